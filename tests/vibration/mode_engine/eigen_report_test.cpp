// The eigen report: its lines as the window and a saved result read them,
// the modes read back equal to the engine's, the damped pairs, the refusal
// of a short report, and the spurious-mode filter, which leaves out only
// modes of no energy and keeps a mode that turns no node.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/basic/number_text.h"

#include "tests/vibration/mode_engine/mode_test_models.h"
#include "vibration/mode_engine/eigen_report.h"

namespace vibration::mode {
namespace {

using test::Section;
using test::TablesBuilder;

ModeModel ColumnModel(const std::string& baseSupport, int divisions) {
  TablesBuilder b;
  const int base = b.Node(0, 0, 0, baseSupport);
  const int top = b.Node(0, 0, 3, "自由", 2000);
  b.Member(base, top, b.Material(Section{}));
  ModeModelSettings settings;
  settings.Divisions = divisions;
  settings.NodeMasses = test::NodeMassesOf(b.Tables());
  return BuildModeModel(b.Tables(), settings).Model;
}

ModeResults ReadBack(const std::vector<std::string>& lines, int nodes, bool omit = false, int requested = 0) {
  textfile::LineSource in("SolverRV1V.rep", lines);
  ReadModeOptions options;
  options.NodeCount = nodes;
  options.OmitSpurious = omit;
  options.Requested = requested;
  return ReadEigenReport(in, options);
}

TEST(EigenReport, LinesAndModesReadBack) {
  const ModeModel model = ColumnModel("全固定", 4);
  EngineInput input;
  input.ModeCount = 4;
  const EngineRun run = RunModeEngine(model, input);
  ASSERT_EQ(run.Status, EngineStatus::Solved);
  const std::vector<std::string> lines = EigenReportLines(run, {kReportTitleLine, "/work/SolverRV1V.dat"});
  EXPECT_EQ(lines[0], "\"＜＜ＭＫ型固有値解析の結果＞＞\"");
  EXPECT_EQ(lines[1], "\"VORMIND立体構造データ\"");
  EXPECT_EQ(lines[2], "\"［入力データファイル］\",\"/work/SolverRV1V.dat\"");
  EXPECT_EQ(lines[4], "\"固有値の小さい順の数\",4");
  EXPECT_EQ(lines[10], "\"" + std::string(55, '-') + "\"");
  EXPECT_EQ(lines[15], "\"No.、      固有値、       固有振動数\"");
  // Aligned rows: the number from column 1, the eigenvalue from column 11,
  // the frequency from column 26 (or right after a longer eigenvalue).
  const std::string& row1 = lines[16];
  EXPECT_EQ(row1.substr(0, 10), " 1,       ");
  EXPECT_EQ(row1.substr(10, basic::Str(run.Lambda[0]).size()), basic::Str(run.Lambda[0]));
  EXPECT_EQ(lines.back(), "");

  const ModeResults r = ReadBack(lines, model.NodeCount());
  ASSERT_EQ(r.Count, 4);
  EXPECT_FALSE(r.Damped);
  EXPECT_NEAR(r.MassMax / run.MassMax, 1, 1e-14);
  EXPECT_NEAR(r.StiffMax / run.StiffMax, 1, 1e-14);
  for (int k = 1; k <= 4; ++k) {
    const double lambda = run.Lambda[static_cast<std::size_t>(k - 1)];
    EXPECT_NEAR(r.Freq[static_cast<std::size_t>(k)] / (std::sqrt(lambda) / (2 * std::numbers::pi)), 1, 1e-14);
    EXPECT_NEAR(r.Period[static_cast<std::size_t>(k)] * r.Freq[static_cast<std::size_t>(k)], 1, 1e-14);
    EXPECT_NEAR(r.CheckRatio[static_cast<std::size_t>(k)], run.CheckRatio[static_cast<std::size_t>(k - 1)], 1e-20);
    EXPECT_LT(std::fabs(r.CheckRatio[static_cast<std::size_t>(k)]), 1e-8) << "the first equation holds";
    // The vector per node: translations × 1000, restrained directions 0.
    for (std::size_t row = 0; row < run.Rows.size(); ++row) {
      const NodeShape& s = r.Shape[static_cast<std::size_t>(k)][static_cast<std::size_t>(run.Rows[row].Node)];
      const double v = run.Vectors[static_cast<std::size_t>(k - 1)][row];
      const double read[7] = {0, s.DispX / 1000, s.DispY / 1000, s.DispZ / 1000, s.RotX, s.RotY, s.RotZ};
      EXPECT_NEAR(read[run.Rows[row].Dir], v, 1e-15);
    }
    const NodeShape& base = r.Shape[static_cast<std::size_t>(k)][1];
    EXPECT_EQ(base.DispAbs + std::fabs(base.RotX) + std::fabs(base.RotY) + std::fabs(base.RotZ), 0);
  }
}

TEST(EigenReport, DampedPairsHaveTheChosenRatio) {
  // Rayleigh damping ζ(ω) = α/(2ω) + βω/2: a pair's real part is −ζω, its
  // imaginary part ω√(1 − ζ²), its frequency ω√(1 − ζ²)/2π.
  const ModeModel model = ColumnModel("全固定", 4);
  EngineInput input;
  input.ModeCount = 2;
  input.MassCoef = 0.8;
  input.StiffCoef = 0.002;
  const EngineRun run = RunModeEngine(model, input);
  ASSERT_EQ(run.Status, EngineStatus::Solved);
  const std::vector<std::string> lines = EigenReportLines(run, {});
  EXPECT_EQ(lines[0], "\"＜＜ＭＣＫ型固有値解析の結果＞＞\"");
  EXPECT_EQ(lines[4], "\"固有値の小さい順の対の数\",2");
  EXPECT_EQ(lines[12].rfind("\"Ｃ行列要素の最大値\",", 0), 0u);
  int partners = 0;
  for (const std::string& l : lines) partners += l == "\"  前記ベクトルと同じ\"";
  EXPECT_EQ(partners, 2);
  const ModeResults r = ReadBack(lines, model.NodeCount());
  ASSERT_TRUE(r.Damped);
  ASSERT_EQ(r.Count, 2);
  for (int k = 1; k <= 2; ++k) {
    const double w = std::sqrt(run.Lambda[static_cast<std::size_t>(k - 1)]);
    const double zeta = input.MassCoef / (2 * w) + input.StiffCoef * w / 2;
    const DampedPair p = DampedPairOf(w * w, input.MassCoef, input.StiffCoef);
    EXPECT_NEAR(p.Real / (-zeta * w), 1, 1e-12);
    EXPECT_NEAR(p.Imag / (w * std::sqrt(1 - zeta * zeta)), 1, 1e-12);
    EXPECT_NEAR(p.Magnitude / w, 1, 1e-12);
    EXPECT_NEAR(r.Freq[static_cast<std::size_t>(k)] / (w * std::sqrt(1 - zeta * zeta) / (2 * std::numbers::pi)), 1, 1e-13);
  }
  // Overdamped: both roots real, frequency 0.
  const DampedPair over = DampedPairOf(100, 30, 0);
  EXPECT_EQ(over.Imag, 0);
  EXPECT_EQ(over.Frequency, 0);
  EXPECT_NEAR(over.Real, -15 + std::sqrt(125.0), 1e-12);
}

TEST(EigenReport, ShortOrOversizedReportsAreRefused) {
  const ModeModel model = ColumnModel("全固定", 2);
  EngineInput input;
  input.ModeCount = 2;
  const std::vector<std::string> lines = EigenReportLines(RunModeEngine(model, input), {});
  // Cut inside the last node block.
  std::vector<std::string> cut(lines.begin(), lines.end() - 4);
  EXPECT_THROW(ReadBack(cut, model.NodeCount()), textfile::FileError);
  // A model with more nodes than the report holds.
  EXPECT_THROW(ReadBack(lines, model.NodeCount() + 1), textfile::FileError);
  std::vector<std::string> many = lines;
  many[4] = "\"固有値の小さい順の数\",21";
  EXPECT_THROW(ReadBack(many, model.NodeCount()), textfile::FileError);
}

TEST(EigenReport, FilterLeavesOutOnlyModesOfNoEnergy) {
  // A column pinned at its foot with a mass on top: it tips over about X
  // and Y and turns about its axis without straining (three modes of no
  // energy); among its vibrations is the axial one, which turns no node.
  const ModeModel model = ColumnModel("ピン支持", 4);
  EngineInput input;
  input.ModeCount = 10;
  const EngineRun run = RunModeEngine(model, input);
  ASSERT_EQ(run.Status, EngineStatus::Solved) << EngineMessage(run);
  const std::vector<std::string> lines = EigenReportLines(run, {});
  const ModeResults all = ReadBack(lines, model.NodeCount());
  EXPECT_EQ(all.Count, 10);
  EXPECT_TRUE(all.Dropped.empty());
  const ModeResults kept = ReadBack(lines, model.NodeCount(), true);
  ASSERT_EQ(kept.Dropped.size(), 3u);
  for (const DroppedMode& d : kept.Dropped) EXPECT_LE(d.Number, 3);
  ASSERT_EQ(kept.Count, 7);
  EXPECT_DOUBLE_EQ(kept.Freq[1], all.Freq[4]);
  // Among the kept modes is the axial one: the top moves along Z only and
  // no node turns (its rotations are round-off, far below the 1e-5 below
  // which a mode used to be taken for an abnormal one).
  int axial = 0;
  for (int k = 1; k <= kept.Count; ++k) {
    const std::vector<NodeShape>& shape = kept.Shape[static_cast<std::size_t>(k)];
    double rot = 0, lateral = 0;
    for (std::size_t c = 1; c < shape.size(); ++c) {
      rot = std::max({rot, std::fabs(shape[c].RotX), std::fabs(shape[c].RotY), std::fabs(shape[c].RotZ)});
      lateral = std::max({lateral, std::fabs(shape[c].DispX), std::fabs(shape[c].DispY)});
    }
    if (rot < 1e-9 && lateral < 1e-6 && std::fabs(shape[2].DispZ) > 100) axial = k;
  }
  EXPECT_GT(axial, 0) << "the axial mode is kept";
  // At most the requested count, the lowest first.
  const ModeResults two = ReadBack(lines, model.NodeCount(), true, 2);
  EXPECT_EQ(two.Count, 2);
  EXPECT_DOUBLE_EQ(two.Freq[2], all.Freq[5]);
}

}  // namespace
}  // namespace vibration::mode
