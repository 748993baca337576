// Any bytes as a code page 932 data file of the older frame programs, read
// by the Z6R, Z3D, ZR2 or ZR3 reader. A read must either fill the model or
// raise textfile::FileError; any other exception (a table index out of its
// bounds among them), a hang or a sanitizer report is a fault.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/textfile/text_file.h"
#include "frame/document/model_reset.h"
#include "frame/files/format_z3d.h"
#include "frame/files/format_z6r.h"
#include "frame/files/format_zr2.h"
#include "frame/files/format_zr3.h"
#include "frame/files/record_io.h"

namespace {

// One group that is one grade short of full, so that both the matching and
// the bound of the list are reached.
frame::GradeGroups Groups() {
  frame::GradeGroups g;
  frame::GradeGroup steel{"鋼材", "", {}, ""};
  steel.Grades.push_back({"SS400", 2100000, {2400, 2400, 2400, 1386, 1386}, 7.85, 0.3});
  for (int i = 0; i < frame::kMaxGradesPerGroup - 2; ++i) steel.Grades.push_back({"G" + std::to_string(i)});
  g.Groups = {steel};
  g.Current = 0;
  return g;
}

// The state every read starts from; built once, since the empty tables of
// fifty load patterns are large.
const frame::LoadedModel& Start() {
  static const frame::LoadedModel start = [] {
    frame::LoadedModel m;
    m.Clc.StrengthRatios = {1.0, 1.0, 1.0, 0.78, 0.67};
    m.Clc.SelfWeightFactors = {"0", "0", "-1"};
    frame::ResetModel(m.Model, m.Clc);
    m.Grades = Groups();
    return m;
  }();
  return start;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the reader; the rest is the file.
  const unsigned plan = data[0];
  const std::string text =
      textfile::FromCp932(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));

  frame::LoadedModel out = Start();
  frame::LineSource in("fuzz", textfile::SplitLines(text));
  try {
    switch (plan & 3u) {
      case 0: frame::ReadDataFileZ6RInto(in, out); break;
      case 1: frame::ReadDataFileZ3DInto(in, out); break;
      case 2: frame::ReadDataFileZR2Into(in, out); break;
      default: frame::ReadDataFileZR3Into(in, out); break;
    }
  } catch (const textfile::FileError&) {
    // The file's fault, reported with its place.
  }
  return 0;
}
