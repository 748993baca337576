// What the solve leaves as rounding is no value: a moment, shear or stress
// whose true value is 0 (a free end's moment, the shear at the middle of a
// symmetric span) is stored as 0 at every number of divisions, so that the
// result table shows 0 and "*****" where it shows none, as every output
// that copies it does; the values beside it stay what the beam's statics
// give. A run whose values the solve cannot give to the digits shown is
// refused rather than shown.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "beam/export/output_tables.h"
#include "beam/results/result_table.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "tests/beam/beam_test_models.h"
#include "tests/beam/export/beam_export_fixture.h"

namespace beam {
namespace {

struct NodeAt {
  double x;
  const char* support;
};

// The sample's units (kN, m) and first material, the nodes given on it,
// pattern 1 with a uniform load over the whole beam and a point load at
// the last node, calculated at the divisions given.
struct Solved {
  test::CalculatedSample Sample;
  CalcOutcome Outcome;
};
Solved Solve(std::initializer_list<NodeAt> nodes, double w, double tipLoad, int divisions) {
  std::unique_ptr<BeamDoc> doc = test::SampleDoc();
  BeamModel& m = doc->Model;
  m.Nodes.Count = static_cast<std::int16_t>(nodes.size());
  int i = 0;
  for (const NodeAt& at : nodes) {
    BeamNode& n = m.Nodes.Rec[++i];
    n = BeamNode{};
    n.X = at.x;
    n.SupportKind = at.support;
    n.MaterialNo = 1;
  }
  m.MoveNodes.Count = 0;
  BeamLoadPattern& p = m.Patterns.Rec[1];
  p.Loads = BeamLoadSet{};
  p.GV = 0;
  p.Loads.P[i] = tipLoad;
  p.Loads.TrapCount = 1;
  p.Loads.Trap[1] = {1, static_cast<std::int16_t>(i), w, w, m.Nodes.Rec[1].X, m.Nodes.Rec[i].X};
  doc->Session.ClcSet.PrecisionFactor = static_cast<std::int16_t>(divisions);
  test::CalculatedSample s;
  s.Doc = std::move(doc);
  BeamDoc& d = *s.Doc;
  LoadLoadWork(d.Model);
  CalcSettings c;
  c.Divisions = divisions;
  c.GV = 0;  // no self weight
  c.Factors = UnitFactorsOf(d.Model.Units);
  FemModel fem;
  const CalcOutcome outcome = RunCalculation(d.Model, fem, c);
  s.Table.Factors = c.Factors;
  s.Table.Captions = UnitCaptionsOf(d.Model.Units);
  return {std::move(s), outcome};
}

test::CalculatedSample Calculated(std::initializer_list<NodeAt> nodes, double w, double tipLoad, int divisions) {
  Solved s = Solve(nodes, w, tipLoad, divisions);
  EXPECT_EQ(s.Outcome.RunState, CalcRunState::Passed);
  return std::move(s.Sample);
}

// Three spans of 5, 7 and 4 m on pins with a 1.5 m cantilever, 12 kN/m over
// all and 30 kN at the tip.
Solved Cantilevered(int divisions) {
  return Solve({{0, kSupportPinned}, {5, kSupportPinned}, {12, kSupportPinned}, {16, kSupportPinned},
                {17.5, kSupportFree}},
               12, 30, divisions);
}

std::string Trimmed(const std::string& cell) { return basic::Trim(cell); }

// A cell that reads 0, aligned with its column ("0", "0.0", "0.00"...).
bool ReadsZero(const std::string& cell) {
  const std::string t = Trimmed(cell);
  return !t.empty() && t.find_first_not_of("0.") == std::string::npos;
}

class SolveRounding : public ::testing::TestWithParam<int> {};

TEST_P(SolveRounding, AFreeEndCarriesNoMomentNorStressAndNoSafetyFactor) {
  const int divisions = GetParam();
  Solved solved = Cantilevered(divisions);
  ASSERT_EQ(solved.Outcome.RunState, CalcRunState::Passed);
  const test::CalculatedSample& s = solved.Sample;
  const BeamDoc& doc = *s.Doc;
  const BeamPatternResults& r = doc.Model.Results.Patterns[1];
  const int tip = static_cast<int>(doc.Model.Results.RowCount) * divisions - divisions;  // the last element
  EXPECT_EQ(r.EndForce.at(static_cast<std::size_t>(tip))[5], 0.0) << "the tip's end moment";
  EXPECT_EQ(r.Stress.at(static_cast<std::size_t>(tip))[4], 0.0) << "the tip's bending stress";

  const ResultTable t = DspGridRes(doc.Model, s.Table);
  const ResultGridRow& row = t.Cells.at(5);
  EXPECT_TRUE(ReadsZero(row[6])) << row[6];
  EXPECT_TRUE(ReadsZero(row[7])) << row[7];
  EXPECT_EQ(Trimmed(row[8]), "*****");
  EXPECT_EQ(t.SafeRates.Bending[5], "*****");
  // The tip's shear is the point load's, its safety factor a number.
  EXPECT_EQ(Trimmed(row[9]).rfind("30", 0), 0u) << row[9];
  EXPECT_NE(Trimmed(row[11]), "*****");
  // The cantilever's moment at the last support is its statics'.
  const double atSupport = 30 * 1.5 + 12 * 1.5 * 1.5 / 2;
  EXPECT_NEAR(std::fabs(basic::Val(t.Texts[4][6])), atSupport, atSupport * 1e-3);
  // (to the solve's rounding, far below the digits shown)
  EXPECT_NEAR(std::fabs(r.EndForce.at(static_cast<std::size_t>(tip - divisions + 1))[2]), atSupport, atSupport * 1e-7);

  // The CSV's row of the tip writes what the grid shows.
  const BeamOutputView v = test::WindowView(s, "[beam]");
  const std::vector<tables::Row> csv = ResultTableRows(doc.Model, v, s.Template, tables::Format::Csv);
  ASSERT_EQ(csv.size(), 6u);
  EXPECT_EQ(Trimmed(csv[5][8].Text), "*****");
}

// A simple span of 10 m under a uniform load: at its middle the shear is
// 0, with no stress and no safety factor.
TEST_P(SolveRounding, TheMiddleOfASymmetricSpanCarriesNoShear) {
  const int divisions = GetParam();
  const test::CalculatedSample s =
      Calculated({{0, kSupportPinned}, {5, kSupportFree}, {10, kSupportPinned}}, 12, 0, divisions);
  const ResultTable t = DspGridRes(s.Doc->Model, s.Table);
  const ResultGridRow& middle = t.Cells.at(2);
  EXPECT_TRUE(ReadsZero(middle[9])) << middle[9];
  EXPECT_TRUE(ReadsZero(middle[10])) << middle[10];
  EXPECT_EQ(Trimmed(middle[11]), "*****");
  // The moment there is wL²/8.
  EXPECT_NEAR(std::fabs(basic::Val(t.Texts[2][6])), 12 * 10 * 10 / 8.0, 150 * 1e-3);
}

// The accuracies of the settings (標準 4, 高 8), finer ones of 任意, and
// the finest the solve still gives to the digits shown for these beams.
INSTANTIATE_TEST_SUITE_P(Divisions, SolveRounding, ::testing::Values(4, 8, 16, 64, 8000));

// The finest divisions give the numbers of the coarse ones, up to the
// largest precision factor: the beam is solved from its joints, whose
// system does not grow with the divisions.
TEST(SolveRounding, FineDivisionsKeepTheirDigits) {
  const Solved coarse = Cantilevered(64);
  const ResultTable a = DspGridRes(coarse.Sample.Doc->Model, coarse.Sample.Table);
  const double largest = a.Maxima.Moment;
  ASSERT_GT(largest, 50);
  for (const int divisions : {8000, 32767}) {
    SCOPED_TRACE(divisions);
    const Solved fine = Cantilevered(divisions);
    ASSERT_EQ(fine.Outcome.RunState, CalcRunState::Passed);
    const ResultTable b = DspGridRes(fine.Sample.Doc->Model, fine.Sample.Table);
    for (std::size_t row = 1; row <= 5; ++row) {
      SCOPED_TRACE(row);
      EXPECT_NEAR(basic::Val(b.Texts[row][6]), basic::Val(a.Texts[row][6]), largest * 1e-3);
      EXPECT_NEAR(basic::Val(b.Texts[row][5].empty() ? "0" : b.Texts[row][5]),
                  basic::Val(a.Texts[row][5].empty() ? "0" : a.Texts[row][5]), 1e-2);
    }
    // The tip's shear is the point load's at every division.
    EXPECT_EQ(Trimmed(b.Texts[5][9]), "30");
  }
}

// A run whose numbers the calculation cannot decide at the digits shown
// is refused with what helps: fewer divisions where the same pattern with
// two elements a span is decided, else the most digits the results are
// decided at. The bounds are made wider by hand here (no beam the input
// allows leaves the solve that uncertain).
TEST(SolveRounding, ARefusalSaysWhatHelps) {
  BeamModel m = test::MakeBeam({{0, kSupportPinned}, {1000, kSupportFree}, {2000, kSupportPinned}});
  test::PointLoad(m, 2, 100);
  test::UniformLoad(m, 1, 3, 0.3);
  for (const int divisions : {2, 64}) {
    SCOPED_TRACE(divisions);
    BeamModel run = m;
    CalcSettings s = test::Settings(divisions);
    s.SigDigits = 15;
    FemModel fem;
    ASSERT_EQ(RunCalculation(run, fem, s).RunState, CalcRunState::Passed);
    EXPECT_TRUE(PreciseEnough(run, fem, 1, 15));
    // The mid-span moment (the table takes its left side) uncertain by a
    // millionth of itself: 6 digits decided at most.
    PreciseValue& moment = run.Results.Patterns[1].RowValues.at(2).MomentLeft;
    moment.Err = std::fabs(moment.Hi) * 1e-6;
    EXPECT_FALSE(PreciseEnough(run, fem, 1, 15));
    const CalcMessage refusal = PrecisionRefusal(run, fem, s, 15);
    EXPECT_EQ(refusal.Box.title, "ＦＥＭ計算エラー");
    if (divisions > 2) {
      EXPECT_EQ(refusal.Box.text,
                "要素の分割数が多すぎて計算結果を有効桁数15桁まで求められませんので計算を中止します．\r\n"
                "計算精度の分割数を小さくしてください．");
      continue;
    }
    const std::string first = "この梁の計算結果は有効桁数15桁まで求められませんので計算を中止します．\r\n計算設定の有効桁数を";
    ASSERT_EQ(refusal.Box.text.rfind(first, 0), 0u) << refusal.Box.text;
    const std::string rest = refusal.Box.text.substr(first.size());
    const int fewer = std::stoi(rest);
    EXPECT_EQ(rest, std::to_string(fewer) + "桁以下にしてください．");
    EXPECT_GE(fewer, 3);
    EXPECT_LE(fewer, 6);
    EXPECT_TRUE(PreciseEnough(run, fem, 1, fewer));
    EXPECT_FALSE(PreciseEnough(run, fem, 1, fewer + 1));
    // Uncertain by half of itself: not even the least count of digits is
    // decided, and the beam's data is what to look at.
    moment.Err = std::fabs(moment.Hi) * 0.5;
    EXPECT_FALSE(PreciseEnough(run, fem, 1, 3));
    EXPECT_EQ(PrecisionRefusal(run, fem, s, 15).Box.text,
              "この梁の計算結果は有効桁数15桁まで求められませんので計算を中止します．\r\n"
              "支持条件と断面をチェックしてみてください．");
  }
}

}  // namespace
}  // namespace beam
