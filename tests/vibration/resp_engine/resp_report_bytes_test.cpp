// The bytes of the response calculation's report as the calculation writes
// it, pinned by a golden file the project wrote itself from blocks made up
// of a wide table of values (zero, the extremes, the places where a number
// text changes its form, ties of the 15th digit, pseudo-random values over
// every decade): every number text a block can hold, and the maxima of
// them.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "tests/support/golden_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"
#include "tests/support/wide_numbers.h"
#include "vibration/resp_engine/resp_report.h"

namespace vibration {
namespace {

namespace fs = std::filesystem;

class KeptLines : public RespReportSink {
 public:
  void Line(std::string_view utf8) override { lines.emplace_back(utf8); }
  std::vector<std::string> lines;
};

// The table's values in turn, without those whose 15-digit text lies
// beyond the range of a double.
class Values {
 public:
  Values() {
    for (const double x : testsupport::WideNumbers()) {
      if (std::fabs(x) <= 1.79769313486231e308) v_.push_back(x);
    }
  }
  double Next() { return v_[(next_ += 37) % v_.size()]; }

 private:
  std::vector<double> v_;
  std::size_t next_ = 0;
};

// Eight nodes, six elements, two supports and two nodes under a force.
RespCalcInput MadeUpInput() {
  RespCalcInput in;
  in.Title = "門型 \"A\", 試験";
  for (int i = 1; i <= 8; ++i) in.Nodes.push_back({i * 1.5, 0, i * 0.5});
  for (int e = 1; e <= 6; ++e) in.Elems.push_back({e, e + 1, 1, 90, e});
  for (const int node : {1, 8}) {
    RestraintEntry r;
    r.Node = node;
    r.Flag = {0, 1, 1, 1, node == 1 ? 1 : 0, 0, 1};
    in.Restraints.push_back(r);
  }
  for (const int node : {3, 6}) in.ForceNodes.push_back({node, {0, 1, 1, 0, 0, 0, 1}});
  return in;
}

std::string ReportBytes() {
  const RespCalcInput in = MadeUpInput();
  KeptLines sink;
  RespReport report(in, sink);
  Values values;
  RespReportHead head;
  head.MatrixPath = "/work/QXRESPTMP_10DESolverRV2V.dat";
  head.EqType = 1;
  head.EndTime = 0.3;
  head.TimeStep = 0.1;
  head.OutputEvery = 1;
  head.MaxM = values.Next(), head.MaxC = values.Next(), head.MaxK = values.Next();
  report.Head(head);
  for (int step = 0; step <= 3; ++step) {
    const double t = step * 0.1;
    std::vector<std::array<double, 7>> applied(in.ForceNodes.size());
    for (auto& a : applied) {
      for (double& x : a) x = values.Next();
    }
    report.ForceAndDisplacements(step, t, step != 2, applied, [&](int, int) { return values.Next(); });
    report.MemberForces(t, [&](int, Vector12& ends, double& area) {
      for (double& x : ends) x = values.Next();
      area = std::fabs(values.Next()) + 1;
    });
    report.NodalForcesAndReactions(
        t,
        [&](std::vector<double>& forces) {
          forces.assign(static_cast<std::size_t>(6 * in.NodeCount()), 0.0);
          for (double& x : forces) x = values.Next();
        },
        std::vector<std::array<double, 7>>(in.Restraints.size(), {0, 1.5, -2.5, 0, 0, 0, 1e-9}));
  }
  report.Maxima();
  testsupport::TempFolder dir("resp_report_bytes");
  const std::string path = (dir.Path() / "SolverRV2V.rep").string();
  textfile::WriteLines(path, sink.lines);
  return testsupport::FileBytes(path);
}

TEST(RespReportBytes, TheReportAsTheGoldenFileHoldsIt) {
  testsupport::ExpectGoldenBytes(fs::path(testsupport::SourceDir()) / "tests/data/vibration/resp_report.rep",
                                 ReportBytes());
}

}  // namespace
}  // namespace vibration
