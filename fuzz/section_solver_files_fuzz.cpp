// Any bytes as the torsion solver's input file, and as its report: each is
// either refused with a file error or read into tables that keep their
// counts; a read input is solved (or refused with a status) and its report
// written and read back. A crash, a hang or a sanitizer report is a fault.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/textfile/file_error.h"
#include "fuzz/fuzz_files.h"
#include "section/analysis/solver_files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string folder = fuzzfiles::FreshFolder("section_solver");
  const std::string dat = folder + "/" + section::kSolverInputName;
  const std::string rep = folder + "/" + section::kSolverReportName;
  fuzzfiles::WriteBytes(dat, std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    const section::SolverInput in = section::ReadSolverInput(dat);
    for (const auto& e : in.mesh.elements)
      for (std::int32_t id : e)
        if (id < 0 || static_cast<std::size_t>(id) >= in.mesh.nodes.size()) throw std::logic_error("node outside the list");
    if (in.mesh.nodes.size() <= 200 && in.mesh.elements.size() <= 50) {
      const section::TorsionResult r = section::SolveTorsion(in.mesh, in.shearModulus, in.moment);
      section::WriteSolverReport(rep, dat, in.mesh, r);
      const section::SolverReport back = section::ReadSolverReport(rep, static_cast<std::int32_t>(in.mesh.nodes.size()));
      if (back.failed != (r.status != section::TorsionStatus::Solved)) throw std::logic_error("report read back wrong");
    }
  } catch (const textfile::FileError&) {
  }
  try {
    section::ReadSolverReport(dat, 8);
  } catch (const textfile::FileError&) {
  }
  return 0;
}
