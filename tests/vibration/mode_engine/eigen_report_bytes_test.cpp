// The bytes of the eigen report and of the matrix file as a calculation
// writes them into the work folder, pinned by golden files the project
// wrote itself from a run made up of a wide table of values (zero, the
// extremes of a double, subnormals, the places where a number text changes
// its form, ties of the 15th digit, pseudo-random values over every
// decade): every number text the report can hold. And the modes read back
// from that report are the values the general reading of each field gives.

#include <gtest/gtest.h>

#include <limits>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "tests/support/golden_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"
#include "tests/support/wide_numbers.h"
#include "vibration/exchange/vib_numbers.h"
#include "vibration/mode_engine/eigen_report.h"
#include "vibration/mode_files/matrix_file.h"
#include "vibration/mode_files/run_files.h"

namespace vibration::mode {
namespace {

namespace fs = std::filesystem;

// The values the made-up run takes in turn: the table's fixed values and
// powers of ten of both signs, and some of its random ones; not those
// whose 15-digit text lies beyond the range of a double (above
// 1.79769313486231E+308), which no text could give back.
std::vector<double> ReportValues() {
  const std::vector<double> wide = testsupport::WideNumbers();
  const std::size_t half = wide.size() / 2;  // the positive ones, then their negatives
  std::vector<double> v;
  const auto add = [&v](double x) {
    if (std::fabs(x) <= 1.79769313486231e308) v.push_back(x);
  };
  for (std::size_t i = 0; i < 669; ++i) add(wide[i]);
  for (std::size_t i = 0; i < 669; ++i) add(wide[half + i]);
  for (std::size_t i = 669; i < half; i += 97) add(wide[i]);
  return v;
}

// A run of 60 nodes: node 1 held in every direction, node 2 turning freely
// (its rotations no rows), every other node free: 351 rows, their
// components, the eigenvalues (one of them 0, one negative) and the
// largest entries taken from the values in turn.
// largest: the largest magnitude a value takes; normalOnly: no denormal
// among them (a report read back holds none).
EngineRun MadeUpRun(bool damped, double largest = 1.79769313486231e308, bool normalOnly = false) {
  std::vector<double> values = ReportValues();
  std::erase_if(values, [largest, normalOnly](double x) {
    return std::fabs(x) > largest || (normalOnly && x != 0 && std::fabs(x) < std::numeric_limits<double>::min());
  });
  std::size_t next = 0;
  const auto take = [&] { return values[next++ % values.size()]; };
  EngineRun run;
  run.NodeCount = 60;
  run.NodeDirs.assign(6 * 60, {});
  for (int node = 2; node <= 60; ++node) {
    for (int dir = 1; dir <= (node == 2 ? 3 : 6); ++dir) {
      run.NodeDirs[static_cast<std::size_t>(6 * (node - 1) + dir - 1)] = {{static_cast<int>(run.Rows.size()), 1.0}};
      run.Rows.push_back({node, dir});
      run.RowMass.push_back(std::fabs(take()));
    }
  }
  run.Lambda = {0, -2.5, 1e-30, 39.47841760435743, 1.2345678901234567e12, 7.5e299};
  for (std::size_t m = 0; m < run.Lambda.size(); ++m) {
    std::vector<double> vector;
    for (std::size_t r = 0; r < run.Rows.size(); ++r) vector.push_back(take());
    run.Vectors.push_back(vector);
    run.CheckRatio.push_back(take());
    run.CheckReference.push_back(std::fabs(take()));
  }
  run.MassMax = 1.5e-7;
  run.StiffMax = 2.0000000000000004e12;
  run.DampMax = 12345.678901234567;
  if (damped) {
    run.MassCoef = 0.30000000000000004;
    run.StiffCoef = 2.5e-3;
  }
  run.Iterative = damped;
  return run;
}

ModeModel MadeUpModel() {
  ModeModel model;
  model.Nodes.resize(61);
  model.Mats.resize(5);
  const double densities[] = {0, 7850, 1, 2400.5, 0};
  for (std::size_t i = 1; i < 5; ++i) model.Mats[i].Density = densities[i];
  return model;
}

// The bytes of the file the lines become in the work folder.
std::string WrittenBytes(const std::vector<std::string>& lines) {
  testsupport::TempFolder dir("eigen_report_bytes");
  const std::string path = (dir.Path() / "SolverRV1V.rep").string();
  textfile::WriteLines(path, lines);
  return testsupport::FileBytes(path);
}

fs::path Golden(const std::string& name) { return fs::path(testsupport::SourceDir()) / "tests/data/vibration" / name; }

const ReportHead kHead{kReportTitleLine, "/work/QXMODETMP_10DESolverRV1V.dat"};

TEST(EigenReportBytes, TheReportAndTheMatrixFileAsTheGoldenFilesHoldThem) {
  for (const bool damped : {false, true}) {
    SCOPED_TRACE(damped ? "damped" : "undamped");
    const EngineRun run = MadeUpRun(damped);
    const std::string kind = damped ? "damped" : "undamped";
    testsupport::ExpectGoldenBytes(Golden("eigen_report_" + kind + ".rep"), WrittenBytes(EigenReportLines(run, kHead)));
    testsupport::ExpectGoldenBytes(Golden("matrix_file_" + kind + ".dat"),
                                   WrittenBytes(MatrixFileLines(MadeUpModel(), run)));
  }
}

// Each field of a node's lines as the general reading gives it.
double FieldValue(const std::string& line, int field) {
  return basic::Val(textfile::SplitRecordAtEveryComma(line)[field]);
}

TEST(EigenReportBytes, TheModesReadBackAreTheGeneralReadingOfEachField) {
  for (const bool damped : {false, true}) {
    SCOPED_TRACE(damped ? "damped" : "undamped");
    // Every component a figure the window shows (0, or a normal number up
    // to kLargestShown): a larger one, or a denormal, is refused. So are
    // the damped pairs: the largest eigenvalue one whose roots the numbers
    // hold.
    EngineRun run = MadeUpRun(damped, kLargestShown, true);
    run.Lambda.back() = 7.5e99;
    const std::vector<std::string> lines = EigenReportLines(run, kHead);
    textfile::LineSource in("SolverRV1V.rep", lines);
    ReadModeOptions options;
    options.NodeCount = 60;
    const ModeResults r = ReadEigenReport(in, options);
    ASSERT_EQ(r.Count, 6);
    // The frequency rows follow the caption; the vector blocks the
    // separator after them.
    std::size_t at = 0;
    while (lines[at].find("固有振動数") == std::string::npos) ++at;
    for (int k = 1; k <= 6; ++k) {
      const std::size_t row = at + static_cast<std::size_t>(damped ? 2 * k : k);
      EXPECT_EQ(r.Freq[static_cast<std::size_t>(k)], FieldValue(lines[row], damped ? 5 : 3)) << k;
    }
    at += (damped ? 12 : 6) + 1;
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(r.CheckRatio[static_cast<std::size_t>(k)], FieldValue(lines[at + 3], 1)) << k;
      at += 4;
      for (int c = 1; c <= 60; ++c) {
        const NodeShape& s = r.Shape[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
        const std::string& d = lines[at + 1];
        const std::string& t = lines[at + 2];
        ASSERT_EQ(s.DispX, 1000 * FieldValue(d, 2)) << k << " " << c;
        ASSERT_EQ(s.DispY, 1000 * FieldValue(d, 4)) << k << " " << c;
        ASSERT_EQ(s.DispZ, 1000 * FieldValue(d, 6)) << k << " " << c;
        ASSERT_EQ(s.RotX, FieldValue(t, 2)) << k << " " << c;
        ASSERT_EQ(s.RotY, FieldValue(t, 4)) << k << " " << c;
        ASSERT_EQ(s.RotZ, FieldValue(t, 6)) << k << " " << c;
        at += 3;
      }
      if (damped) at += 3;  // the partner's three lines
    }
  }
}

// A run of 4 000 free nodes and six modes, each component a value of its
// own: a report large enough that its blocks are made several at a time and
// its file a stretch of lines at a time.
EngineRun LargeRun(bool damped) {
  EngineRun run;
  run.NodeCount = 4000;
  run.NodeDirs.assign(6 * 4000, {});
  for (int node = 1; node <= 4000; ++node) {
    for (int dir = 1; dir <= 6; ++dir) {
      run.NodeDirs[static_cast<std::size_t>(6 * (node - 1) + dir - 1)] = {{static_cast<int>(run.Rows.size()), 1.0}};
      run.Rows.push_back({node, dir});
      run.RowMass.push_back(1 + dir);
    }
  }
  for (int m = 0; m < 6; ++m) {
    run.Lambda.push_back(10.0 * (m + 1) * (m + 1));
    std::vector<double> vector;
    for (std::size_t r = 0; r < run.Rows.size(); ++r) vector.push_back(std::sin(0.37 * static_cast<double>(r) + m) * std::pow(10.0, -static_cast<double>(r % 9)));
    run.Vectors.push_back(vector);
    run.CheckRatio.push_back(1e-12 * (m + 1));
    run.CheckReference.push_back(1e6 + m);
  }
  run.MassMax = 7;
  run.StiffMax = 1e9;
  if (damped) run.MassCoef = 0.25;
  return run;
}

// The value a 15-digit text of v reads back as, by the C library.
double Read15(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.14e", v);
  return std::strtod(text, nullptr);
}

// The modes of a large report read back in their order, node by node, as
// their 15-digit values; and its work file holds the bytes of its lines
// written one by one.
TEST(EigenReportBytes, ALargeReportHoldsEveryModeInOrderAndItsFileItsLinesBytes) {
  for (const bool damped : {false, true}) {
    SCOPED_TRACE(damped ? "damped" : "undamped");
    const EngineRun run = LargeRun(damped);
    const std::vector<std::string> lines = EigenReportLines(run, kHead);
    textfile::LineSource in("SolverRV1V.rep", lines);
    ReadModeOptions options;
    options.NodeCount = 4000;
    const ModeResults r = ReadEigenReport(in, options);
    ASSERT_EQ(r.Count, 6);
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(r.CheckRatio[static_cast<std::size_t>(k)], Read15(1e-12 * k));
      for (int c = 1; c <= 4000; ++c) {
        const NodeShape& s = r.Shape[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
        const auto component = [&](int dir) { return Read15(run.Component(static_cast<std::size_t>(k - 1), c, dir)); };
        ASSERT_EQ(s.DispX, 1000 * component(1)) << k << " " << c;
        ASSERT_EQ(s.DispZ, 1000 * component(3)) << k << " " << c;
        ASSERT_EQ(s.RotY, component(5)) << k << " " << c;
      }
    }
    testsupport::TempFolder dir("eigen_report_bytes_large");
    const RunFilePaths paths{"", (dir.Path() / "SolverRV1V.rep").string()};
    WriteRunFiles(ModeModel{}, run, lines, paths);
    const std::string got = testsupport::FileBytes(paths.ReportFile), want = WrittenBytes(lines);
    const auto differ = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
    ASSERT_TRUE(got == want) << "the bytes differ from " << (differ.first - got.begin()) << " on, of " << got.size()
                             << " and " << want.size();
  }
}

}  // namespace
}  // namespace vibration::mode
