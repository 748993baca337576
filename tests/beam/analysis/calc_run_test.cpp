// The Calculate command without its window: the checks with their exact
// messages, the questions, the failed runs and what they leave, the shear
// values taken to the span ends, the step command, the safety-class box
// and the values of the material panel.

#include "beam/analysis/calc_run.h"

#include <gtest/gtest.h>

#include <string>

#include "beam/document/beam_model_ops.h"
#include "tests/beam/beam_test_models.h"

namespace beam {
namespace {

using platform::MsgButtons;
using platform::MsgIcon;
using test::MakeBeam;
using test::Settings;

struct RefusalCase {
  const char* name;
  BeamModel (*model)();
  bool useShearArea;
  const char* text;
  int page;
};

BeamModel NoNodes() { return MakeBeam({}); }
BeamModel ZeroXAtNode2() { return MakeBeam({{-500, kSupportPinned}, {0, kSupportFree}, {500, kSupportPinned}}); }
BeamModel RepeatedX() { return MakeBeam({{0, kSupportPinned}, {1000, kSupportFree}, {1000, kSupportPinned}}); }
BeamModel DecreasingX() { return MakeBeam({{0, kSupportPinned}, {1000, kSupportFree}, {900, kSupportPinned}}); }
BeamModel Material(double a, double i, double z, double as) {
  BeamModel m = MakeBeam({{0, kSupportPinned}, {1000, kSupportFree}, {2000, kSupportPinned}});
  m.Nodes.Rec[2].MaterialNo = 7;
  m.Materials.Rec[7] = m.Materials.Rec[1];
  BeamMaterial& mat = m.Materials.Rec[7];
  mat.A = a;
  mat.I = i;
  mat.Z = z;
  mat.As = as;
  return m;
}
BeamModel NoArea() { return Material(0, 1, 1, 1); }
BeamModel NoSecondMoment() { return Material(1, 0, 1, 1); }
BeamModel NoModulus() { return Material(1, 1, 0, 1); }
BeamModel NoShearArea() { return Material(1, 1, 1, 0); }
// A value below zero would be calculated with the signs of its deflections
// or stresses turned over: refused as a zero is, naming the material or
// the node.
BeamModel NegativeArea() { return Material(-1, 1, 1, 1); }
BeamModel NegativeSecondMoment() { return Material(1, -1, 1, 1); }
BeamModel NegativeSectionModulus() { return Material(1, 1, -1, 1); }
BeamModel NegativeShearArea() { return Material(1, 1, 1, -1); }
BeamModel NegativeYoungsModulus() {
  BeamModel m = Material(1, 1, 1, 1);
  m.Materials.Rec[7].E = -20000;
  return m;
}
BeamModel NoYoungsModulus() {
  BeamModel m = Material(1, 1, 1, 1);
  m.Materials.Rec[7].E = 0;
  return m;
}
BeamModel NegativeSpringAtTheLastNode() {
  return MakeBeam({{0, kSupportPinned}, {1000, kSupportPinned}, {2000, kSupportSpring, -50}});
}
BeamModel NegativeSpringOfAMovingCondition() {
  BeamModel m = MakeBeam({{0, kSupportPinned}, {2000, kSupportPinned}});
  m.MoveNodes.Count = 2;
  m.MoveNodes.Rec[1] = {1, 500, kSupportFree, 0, 10, 0, 0};
  m.MoveNodes.Rec[2] = {1, 800, kSupportSpring, -5, 0, 0, 0};
  return m;
}
BeamModel LoadWithoutEndNode() {
  BeamModel m = MakeBeam({{0, kSupportPinned}, {1000, kSupportPinned}});
  test::UniformLoad(m, 1, 2, 1);
  m.LoadWork.TrapCount = 2;
  m.LoadWork.Trap[2] = {1, 0, 1, 1, 0, 0};
  return m;
}
BeamModel LoadBeyondTheNodes() {
  BeamModel m = MakeBeam({{0, kSupportPinned}, {1000, kSupportPinned}});
  m.LoadWork.TrapCount = 1;
  m.LoadWork.Trap[1] = {1, 3, 1, 1, 0, 0};
  return m;
}

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, MessageTextPageAndNothingCalculated) {
  const RefusalCase& c = GetParam();
  BeamModel m = c.model();
  m.Patterns.Rec[1].ClcFlag = 1;
  CalcSettings s = Settings(4);
  s.UseShearArea = c.useShearArea;
  const CalcChecks checks = CheckCalcData(m, s);
  ASSERT_TRUE(checks.Refusal);
  EXPECT_EQ(checks.Refusal->Box.text, c.text);
  EXPECT_EQ(checks.Refusal->Box.title, "データチェック");
  EXPECT_EQ(checks.Refusal->Box.icon, MsgIcon::Error);
  EXPECT_EQ(checks.Refusal->Box.buttons, MsgButtons::Ok);
  EXPECT_EQ(checks.Refusal->Page, c.page);
  EXPECT_FALSE(checks.OverlapQuestion);
}

INSTANTIATE_TEST_SUITE_P(
    DataChecks, Refusals,
    ::testing::Values(RefusalCase{"NoNodes", NoNodes, true, "節点データがありません.", -1},
                      RefusalCase{"ZeroXAtNode2", ZeroXAtNode2, true, "節点(2)の距離が０になっています.", 0},
                      RefusalCase{"RepeatedX", RepeatedX, true, "節点間(2-3)の距離が０かマイナスになっています.", 0},
                      RefusalCase{"DecreasingX", DecreasingX, true, "節点間(2-3)の距離が０かマイナスになっています.", 0},
                      RefusalCase{"NoArea", NoArea, true, "材料7の断面積が０になっています.", 1},
                      RefusalCase{"NoSecondMoment", NoSecondMoment, true, "材料7の断面２次モーメントが０になっています.", 1},
                      RefusalCase{"NoModulus", NoModulus, true, "材料7の断面係数が０になっています.", 1},
                      RefusalCase{"NoShearArea", NoShearArea, true, "材料7のせん断有効断面積が０になっています.", 1},
                      RefusalCase{"NegativeArea", NegativeArea, true, "材料7の断面積がマイナスになっています.", 1},
                      RefusalCase{"NegativeSecondMoment", NegativeSecondMoment, true,
                                  "材料7の断面２次モーメントがマイナスになっています.", 1},
                      RefusalCase{"NegativeSectionModulus", NegativeSectionModulus, true,
                                  "材料7の断面係数がマイナスになっています.", 1},
                      RefusalCase{"NegativeShearArea", NegativeShearArea, true,
                                  "材料7のせん断有効断面積がマイナスになっています.", 1},
                      RefusalCase{"NegativeYoungsModulus", NegativeYoungsModulus, true,
                                  "材料7の縦弾性係数がマイナスになっています.", 1},
                      RefusalCase{"NoYoungsModulus", NoYoungsModulus, true, "材料7の縦弾性係数が０になっています.", 1},
                      RefusalCase{"NegativeSpringAtTheLastNode", NegativeSpringAtTheLastNode, true,
                                  "節点(3)のばね定数がマイナスになっています.", 0},
                      RefusalCase{"NegativeSpringOfAMovingCondition", NegativeSpringOfAMovingCondition, true,
                                  "可動節点No2のばね定数がマイナスになっています.", 3},
                      RefusalCase{"LoadWithoutEndNode", LoadWithoutEndNode, true, "分布荷重No2の節点が未選択です.", 2},
                      RefusalCase{"LoadBeyondTheNodes", LoadBeyondTheNodes, true, "分布荷重No1の節点が未選択です.", 2}),
    [](const ::testing::TestParamInfo<RefusalCase>& i) { return std::string(i.param.name); });

// What passes: the last node is not checked for X = 0, a material only
// the last node names is not checked, As = 0 or below passes with the
// setting off.
TEST(Checks, WhatPasses) {
  EXPECT_FALSE(CheckCalcData(MakeBeam({{-500, kSupportPinned}, {0, kSupportPinned}}), Settings(4)).Refusal);
  BeamModel lastOnly = MakeBeam({{0, kSupportPinned}, {1000, kSupportPinned}});
  lastOnly.Nodes.Rec[2].MaterialNo = 9;
  EXPECT_FALSE(CheckCalcData(lastOnly, Settings(4)).Refusal);
  CalcSettings off = Settings(4);
  off.UseShearArea = false;
  EXPECT_FALSE(CheckCalcData(NoShearArea(), off).Refusal);
  EXPECT_FALSE(CheckCalcData(NegativeShearArea(), off).Refusal) << "the elements take A";
}

// Overlapping distributed loads ask; loads that only touch do not, nor one
// entered from its end node.
TEST(Checks, OverlappingDistributedLoads) {
  BeamModel m = MakeBeam({{0, kSupportPinned}, {1000, kSupportFree}, {2000, kSupportFree}, {3000, kSupportPinned}});
  test::UniformLoad(m, 1, 2, 1);
  test::UniformLoad(m, 2, 3, 1);
  test::UniformLoad(m, 4, 3, 1);
  EXPECT_FALSE(CheckCalcData(m, Settings(4)).OverlapQuestion);
  test::UniformLoad(m, 3, 1, 2);
  const CalcChecks c = CheckCalcData(m, Settings(4));
  ASSERT_TRUE(c.OverlapQuestion);
  EXPECT_EQ(c.OverlapQuestion->Box.text, "分布荷重の範囲設定に重なりがあります。\r\n計算を開始してもよろしいですか？");
  EXPECT_EQ(c.OverlapQuestion->Box.title, "分布荷重チェック");
  EXPECT_EQ(c.OverlapQuestion->Box.icon, MsgIcon::Question);
  EXPECT_EQ(c.OverlapQuestion->Box.buttons, MsgButtons::YesNo);
}

// Neighbouring spans of 1 and 2000 warn once, for the node between them.
TEST(Checks, SpanLengthRatio) {
  const CalcChecks c = CheckCalcData(
      MakeBeam({{0, kSupportPinned}, {1, kSupportFree}, {2001, kSupportFree}, {2002, kSupportPinned}}), Settings(4));
  ASSERT_TRUE(c.RatioWarning);
  EXPECT_EQ(c.RatioWarning->Box.text, "節点2前後の要素の長さに差がありすぎ計算結果が信頼できない可能性があります.");
  EXPECT_EQ(c.RatioWarning->Box.icon, MsgIcon::Warning);
  EXPECT_FALSE(CheckCalcData(MakeBeam({{0, kSupportPinned}, {1, kSupportFree}, {1500, kSupportPinned}}), Settings(4))
                   .RatioWarning);
}

TEST(Checks, Divisions) {
  const BeamModel m = MakeBeam({{0, kSupportPinned}, {1000, kSupportPinned}});
  for (int setting : {-3, 0, 1}) {
    const CalcChecks c = CheckCalcData(m, Settings(setting));
    EXPECT_EQ(c.Divisions, 2);
    EXPECT_TRUE(c.RaiseSetting);
  }
  EXPECT_FALSE(CheckCalcData(m, Settings(16)).DivisionsQuestion);
  const CalcChecks c = CheckCalcData(m, Settings(17));
  EXPECT_EQ(c.Divisions, 17);
  EXPECT_FALSE(c.RaiseSetting);
  ASSERT_TRUE(c.DivisionsQuestion);
  EXPECT_EQ(c.DivisionsQuestion->Box.text, "計算精度が高いので計算時間がかかります。\r\n計算を開始してもよろしいですか？");
  EXPECT_EQ(c.DivisionsQuestion->Box.title, "計算精度チェック");
}

struct FailureCase {
  const char* name;
  BeamModel (*model)();
  FemResultState state;
  const char* text;
  const char* title;
};

// All free.
BeamModel Floating() {
  BeamModel m = MakeBeam({{0, kSupportFree}, {1000, kSupportFree}, {2000, kSupportFree}});
  test::PointLoad(m, 2, 1);
  return m;
}
// One pin: the beam turns about it. Of stiffnesses near 1 the pivot of the
// turn is round-off far below 1e-10; of a steel beam in N and mm it is
// round-off of the size of its stiffnesses, above 1e-10, and the beam
// moves beyond every limit instead (the elimination of a full matrix with
// the first usable pivot finds the same, see fem_engine_test).
BeamModel Mechanism() {
  BeamModel m = MakeBeam({{0, kSupportPinned}, {500, kSupportFree}, {1000, kSupportFree}}, 1, 1, 1, 1, 1);
  test::PointLoad(m, 3, 1e-6);
  return m;
}
BeamModel MechanismOfSteel() {
  BeamModel m = MakeBeam({{0, kSupportPinned}, {500, kSupportFree}, {1000, kSupportFree}}, 205000, 5000, 1.0e8);
  test::PointLoad(m, 3, 1);
  return m;
}
// Two nodes so close for their position that the nodes between them fall
// on one another.
BeamModel NodesOnOneAnother() {
  BeamModel m = MakeBeam({{0, kSupportPinned}, {1e16, kSupportFree}, {1e16 + 2, kSupportPinned}});
  test::PointLoad(m, 2, 1);
  return m;
}
// A load far beyond what the beam carries.
BeamModel Overloaded() {
  BeamModel m = MakeBeam({{0, kSupportFixed}, {1000, kSupportFree}}, 1, 1, 1, 1, 1);
  test::PointLoad(m, 2, 1);
  return m;
}

constexpr char kAbnormalText[] =
    "異常な変位がありましたので計算を中止します．\r\n荷重が過大か材料の強度が弱すぎると思われますのでチェックしてみてください．";
constexpr char kSingularText[] =
    "剛性マトリックスに異常がありましたので計算を中止します．\r\n支持条件に問題があると思われますのでチェックしてみてください．";

class Failures : public ::testing::TestWithParam<FailureCase> {};

// A failed run leaves the pattern without results and flag, the run state
// failed; the other patterns keep theirs when the node count stays.
TEST_P(Failures, MessageAndNothingLeft) {
  const FailureCase& c = GetParam();
  BeamModel m = c.model();
  ASSERT_FALSE(CheckCalcData(m, Settings(4)).Refusal);
  FemModel fem;
  // Pattern 2 calculated first on a sound beam of as many nodes.
  BeamModel sound = m.Nodes.Count == 2 ? MakeBeam({{0, kSupportFixed}, {1000, kSupportPinned}})
                                       : MakeBeam({{0, kSupportFixed}, {1000, kSupportFree}, {2000, kSupportPinned}});
  sound.Patterns.Current = 2;
  test::PointLoad(sound, 2, 1);
  ASSERT_EQ(RunCalculation(sound, fem, Settings(4)).RunState, CalcRunState::Passed);
  m.Results = sound.Results;
  m.Patterns.Rec[2].ClcFlag = 1;
  m.Patterns.Rec[1].ClcFlag = 1;
  const CalcOutcome o = RunCalculation(m, fem, Settings(4));
  EXPECT_EQ(o.State, c.state);
  EXPECT_EQ(o.RunState, CalcRunState::Failed);
  ASSERT_TRUE(o.Failure);
  EXPECT_EQ(o.Failure->Box.text, c.text);
  EXPECT_EQ(o.Failure->Box.title, c.title);
  EXPECT_EQ(o.Failure->Box.icon, MsgIcon::Error);
  EXPECT_EQ(m.Patterns.Rec[1].ClcFlag, 0);
  EXPECT_TRUE(m.Results.Patterns[1].Disp.empty());
  EXPECT_EQ(m.Patterns.Rec[2].ClcFlag, 1);
  EXPECT_EQ(m.Results.Patterns[2], sound.Results.Patterns[2]);
  EXPECT_EQ(fem.NodeCount, (m.Results.RowCount - 1) * 4 + 1) << "the springs taken off again";
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Failures,
    ::testing::Values(
        FailureCase{"Floating", Floating, FemResultState::Singular, kSingularText, "ＦＥＭ計算エラー"},
        FailureCase{"Mechanism", Mechanism, FemResultState::Singular, kSingularText, "ＦＥＭ計算エラー"},
        FailureCase{"MechanismOfSteel", MechanismOfSteel, FemResultState::Abnormal, kAbnormalText, "ＦＥＭ計算エラー"},
        FailureCase{"NodesOnOneAnother", NodesOnOneAnother, FemResultState::ZeroLength,
                    "要素の長さが０のものがありましたので計算を中止します．", "データチェック"},
        FailureCase{"Overloaded", Overloaded, FemResultState::Abnormal, kAbnormalText, "ＦＥＭ計算エラー"}),
    [](const ::testing::TestParamInfo<FailureCase>& i) { return std::string(i.param.name); });

// A run that passes sets the flag of its pattern and the run state.
TEST(Runs, PassedRunSetsTheFlag) {
  BeamModel m = MakeBeam({{0, kSupportPinned}, {1000, kSupportPinned}});
  test::UniformLoad(m, 1, 2, 1);
  m.Patterns.Current = 5;
  LoadLoadWork(m);
  FemModel fem;
  const CalcOutcome o = RunCalculation(m, fem, Settings(4));
  EXPECT_EQ(o.RunState, CalcRunState::Passed);
  EXPECT_FALSE(o.Failure);
  EXPECT_EQ(m.Patterns.Rec[5].ClcFlag, 1);
  EXPECT_EQ(m.Patterns.Rec[1].ClcFlag, 0);
}

// Element shears of a linear shear line are taken to its values at the
// nodes and span ends; the shear stresses keep sigma2 = f2 / As and
// sigma3 = -f5 / As. Nothing else changes.
TEST(ShearRefinement, LinearShearReachesTheSpanEnds) {
  for (int n : {2, 3, 4}) {
    SCOPED_TRACE("n " + std::to_string(n));
    BeamResultTables r;
    r.RowCount = 3;
    r.Divisions = static_cast<std::int16_t>(n);
    BeamPatternResults& p = r.Patterns[1];
    const int elems = 2 * n;
    p.EndForce.assign(elems + 12, {});
    p.Stress.assign(elems + 12, {});
    // Element e of a span carries a constant shear V at its middle: the
    // shear line 10 - 2x of the span, x in element lengths.
    const double as = 4;
    for (int span = 0; span < 2; ++span)
      for (int k = 1; k <= n; ++k) {
        const int e = span * n + k;
        const double v = 10 - 2 * (k - 0.5) + 100 * span;
        p.EndForce[e] = {1, v, 3, -1, -v, 6};
        p.Stress[e] = {0.5, v / as, v / as, 7, 8};
      }
    RefineShear(r, 1);
    for (int span = 0; span < 2; ++span)
      for (int k = 1; k <= n; ++k) {
        const int e = span * n + k;
        const double start = 10 - 2 * (k - 1) + 100 * span;
        const double end = 10 - 2 * k + 100 * span;
        EXPECT_DOUBLE_EQ(p.EndForce[e][1], start) << e;
        EXPECT_DOUBLE_EQ(p.EndForce[e][4], -end) << e;
        EXPECT_DOUBLE_EQ(p.Stress[e][1], start / as) << e;
        EXPECT_DOUBLE_EQ(p.Stress[e][2], end / as) << e;
        EXPECT_EQ(p.EndForce[e][0], 1);
        EXPECT_EQ(p.EndForce[e][2], 3);
        EXPECT_EQ(p.EndForce[e][5], 6);
        EXPECT_EQ(p.Stress[e][0], 0.5);
        EXPECT_EQ(p.Stress[e][3], 7);
        EXPECT_EQ(p.Stress[e][4], 8);
      }
  }
}

TEST(StepCommand, BasePointsMoveAndReturn) {
  BeamModel m = MakeBeam({{0, kSupportPinned}, {1000, kSupportPinned}});
  MoveNodeTable& mv = m.MoveNodes;
  mv.BaseX[1] = 100;
  mv.BaseX[3] = 0.1;
  mv.StepText[1] = "250";
  mv.StepText[3] = "0.2";
  m.Patterns.Rec[4].ClcFlag = 2;
  const StepStartPositions start = RecordStepStart(mv);
  const auto texts = StepBasePoints(m, 1, start);
  EXPECT_EQ(mv.BaseX[1], 350);
  EXPECT_EQ(texts[1], "350");
  EXPECT_EQ(texts[3], "0.3");
  EXPECT_EQ(texts[2], "0");
  EXPECT_EQ(m.Patterns.Rec[4].ClcFlag, 0) << "results at the old positions are not shown";
  StepBasePoints(m, 1, start);
  StepBasePoints(m, 1, start);
  EXPECT_EQ(mv.BaseX[1], 850);
  StepBasePoints(m, 0, start);
  EXPECT_EQ(mv.BaseX[1], 600);
  StepBasePoints(m, 2, start);
  EXPECT_EQ(mv.BaseX, start);
}

TEST(StepCommand, ButtonsEnabledByTheStepsOfUsedBasePoints) {
  MoveNodeTable mv;
  EXPECT_FALSE(StepButtonsEnabled(mv));
  mv.StepText[4] = "50";
  EXPECT_FALSE(StepButtonsEnabled(mv)) << "no condition";
  mv.Count = 2;
  mv.Rec[1].BaseNo = 2;
  mv.Rec[2].BaseNo = 3;
  EXPECT_FALSE(StepButtonsEnabled(mv)) << "steps of 0";
  mv.Rec[2].BaseNo = 4;
  EXPECT_TRUE(StepButtonsEnabled(mv));
  mv.StepText[4] = "-0.5";
  EXPECT_TRUE(StepButtonsEnabled(mv));
}

TEST(SafetyClass, PatternName) {
  struct Case {
    const char* name;
    bool shortTerm;
    const char* result;
  };
  for (const Case& c : {Case{"地震時", true, "地震時(短期)"}, Case{"短期荷重", true, "短期荷重"},
                        Case{"積雪(短期)", true, "積雪(短期)"}, Case{"", true, "(短期)"},
                        Case{"積雪(短期)", false, "積雪"}, Case{"短期荷重", false, "短期荷重"},
                        Case{"(短期)積雪", false, "(短期)積雪"}, Case{"短期", false, "短期"}}) {
    EXPECT_EQ(SafetyClassName(c.name, c.shortTerm), c.result) << c.name << " " << c.shortTerm;
  }
}

TEST(SafetyClass, CheckBoxSetsTheClassAndClearsTheFlag) {
  BeamModel m = MakeBeam({});
  m.Patterns.Current = 3;
  m.Patterns.Rec[3].Name = "風";
  m.Patterns.Rec[3].ClcFlag = 1;
  m.Patterns.Rec[4].ClcFlag = 1;
  SafetyClassUndo u = ApplySafetyClass(m, true);
  EXPECT_EQ(m.Patterns.Rec[3].Name, "風(短期)");
  EXPECT_EQ(m.Patterns.Rec[3].SafetyClass, 1);
  EXPECT_EQ(m.Patterns.Rec[3].ClcFlag, 0);
  EXPECT_EQ(m.Patterns.Rec[4].ClcFlag, 1);
  EXPECT_EQ(u.Kind, 27);
  EXPECT_EQ(u.Pattern, 3);
  EXPECT_EQ(u.OldText, "0");
  EXPECT_EQ(u.NewText, "1");
  u = ApplySafetyClass(m, false);
  EXPECT_EQ(m.Patterns.Rec[3].Name, "風");
  EXPECT_EQ(m.Patterns.Rec[3].SafetyClass, 0);
  EXPECT_EQ(u.OldText, "1");
  EXPECT_EQ(u.NewText, "0");
}

}  // namespace
}  // namespace beam
