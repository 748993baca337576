// The whole calculation (checks, model build, solve, shear refinement) on
// beams whose answers are known in closed form. A beam loaded only at its
// nodes is solved exactly by the Hermite elements, whatever the divisions,
// so those cases must agree to round-off; distributed loads are lumped on
// the analysis nodes without fixed-end moments, and the two-span beam
// under a uniform load is checked against the exact values of that lumped
// model, 1 - 1/n² of the moment at the middle support and so on.
//
// Signs: +y is the direction of gravity, so a load along +y deflects the
// beam by a positive y; the result table's moment is positive where the
// beam sags and its reaction positive against the loads.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "beam/results/result_table.h"
#include "tests/beam/beam_test_models.h"

namespace beam {
namespace {

using test::Calculate;
using test::MakeBeam;
using test::Settings;

constexpr double kE = 20000;
constexpr double kI = 1.0e6;
constexpr double kEI = kE * kI;

// Round-off of the solve against values of order `scale`.
::testing::AssertionResult Near(double actual, double expected, double scale, double rel = 1e-9) {
  if (std::fabs(actual - expected) <= rel * std::fabs(scale)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << actual << " against " << expected << " (scale " << scale << ")";
}

ResultRowValues RowValues(const BeamModel& m, int row) {
  ResultTableSettings s;
  s.Factors = {1, 1, 1};
  s.AngleInRadians = true;
  return RowValuesOf(m, s, row);
}

class NodeLoads : public ::testing::TestWithParam<int> {};

// Cantilever fixed at X = 0, load P at the free end: tip deflection
// PL³/3EI, tip slope PL²/2EI, fixed-end moment PL (hogging) and reaction P.
TEST_P(NodeLoads, CantileverTipLoad) {
  const double L = 3000, P = 250;
  BeamModel m = MakeBeam({{0, kSupportFixed}, {L, kSupportFree}});
  test::PointLoad(m, 2, P);
  const test::Run r = Calculate(m, Settings(GetParam()));
  ASSERT_EQ(r.outcome.RunState, CalcRunState::Passed);
  EXPECT_TRUE(Near(test::Deflection(r.model, 2), P * L * L * L / (3 * kEI), P * L * L * L / kEI));
  EXPECT_TRUE(Near(test::Rotation(r.model, 2), P * L * L / (2 * kEI), P * L * L / kEI));
  const ResultRowValues root = RowValues(r.model, 1);
  EXPECT_TRUE(Near(root.Moment, -P * L, P * L));
  ASSERT_TRUE(root.HasReaction);
  EXPECT_TRUE(Near(root.Reaction, P, P));
  EXPECT_FALSE(RowValues(r.model, 2).HasReaction);
  EXPECT_TRUE(Near(RowValues(r.model, 2).Moment, 0, P * L));
}

// Simply supported span with a node at mid-span carrying P: deflection
// PL³/48EI, reactions P/2, mid-span moment PL/4, no end moments.
TEST_P(NodeLoads, SimplySupportedMidSpanLoad) {
  const double L = 4000, P = 100;
  BeamModel m = MakeBeam({{0, kSupportPinned}, {L / 2, kSupportFree}, {L, kSupportPinned}});
  test::PointLoad(m, 2, P);
  const test::Run r = Calculate(m, Settings(GetParam()));
  ASSERT_EQ(r.outcome.RunState, CalcRunState::Passed);
  EXPECT_TRUE(Near(test::Deflection(r.model, 2), P * L * L * L / (48 * kEI), P * L * L * L / kEI));
  for (int row : {1, 3}) {
    EXPECT_TRUE(Near(RowValues(r.model, row).Reaction, P / 2, P)) << row;
    EXPECT_TRUE(Near(RowValues(r.model, row).Moment, 0, P * L)) << row;
  }
  EXPECT_TRUE(Near(RowValues(r.model, 2).Moment, P * L / 4, P * L));
  // The shear jumps by P under the load: P/2 on the left, -P/2 on the right.
  EXPECT_TRUE(Near(RowValues(r.model, 2).ShearLeft, P / 2, P));
  EXPECT_TRUE(Near(RowValues(r.model, 2).ShearRight, -P / 2, P));
}

// Fixed at both ends, P at mid-span: end moments PL/8 (hogging), mid-span
// moment PL/8 and deflection PL³/192EI.
TEST_P(NodeLoads, FixedFixedMidSpanLoad) {
  const double L = 5000, P = 80;
  BeamModel m = MakeBeam({{0, kSupportFixed}, {L / 2, kSupportFree}, {L, kSupportFixed}});
  test::PointLoad(m, 2, P);
  const test::Run r = Calculate(m, Settings(GetParam()));
  ASSERT_EQ(r.outcome.RunState, CalcRunState::Passed);
  EXPECT_TRUE(Near(test::Deflection(r.model, 2), P * L * L * L / (192 * kEI), P * L * L * L / kEI));
  EXPECT_TRUE(Near(RowValues(r.model, 1).Moment, -P * L / 8, P * L));
  EXPECT_TRUE(Near(RowValues(r.model, 3).Moment, -P * L / 8, P * L));
  EXPECT_TRUE(Near(RowValues(r.model, 2).Moment, P * L / 8, P * L));
  EXPECT_TRUE(Near(RowValues(r.model, 1).Reaction, P / 2, P));
}

// A spring support at the middle of a simply supported span 2a under P
// there: delta = P / (k + 48EI/(2a)³), the spring carries k delta.
TEST_P(NodeLoads, SpringSupportAtMidSpan) {
  const double a = 1500, P = 300;
  for (double k : {0.5, 20.0, 4000.0}) {
    SCOPED_TRACE("k " + std::to_string(k));
    BeamModel m = MakeBeam({{0, kSupportPinned}, {a, kSupportSpring, k}, {2 * a, kSupportPinned}});
    test::PointLoad(m, 2, P);
    const test::Run r = Calculate(m, Settings(GetParam()));
    ASSERT_EQ(r.outcome.RunState, CalcRunState::Passed);
    const double delta = P / (k + 48 * kEI / (8 * a * a * a));
    EXPECT_TRUE(Near(test::Deflection(r.model, 2), delta, delta));
    EXPECT_TRUE(Near(RowValues(r.model, 2).Reaction, k * delta, P));
    EXPECT_TRUE(Near(RowValues(r.model, 1).Reaction, (P - k * delta) / 2, P));
  }
}

INSTANTIATE_TEST_SUITE_P(Divisions, NodeLoads, ::testing::Values(2, 4, 8, 16),
                         [](const ::testing::TestParamInfo<int>& i) { return "n" + std::to_string(i.param); });

// One moving load P stepped across a simply supported span: at the load
// the reaction of the left support is P(1 - x/L) and the moment Px(L-x)/L.
TEST(MovingLoad, InfluenceLineOfOneSpan) {
  const double L = 6000, P = 50;
  BeamModel m = MakeBeam({{0, kSupportPinned}, {L, kSupportPinned}});
  m.MoveNodes.Count = 1;
  m.MoveNodes.Rec[1].P = P;
  m.MoveNodes.BaseX[1] = 0;
  m.MoveNodes.StepText[1] = std::to_string(L / 8);
  const StepStartPositions start = RecordStepStart(m.MoveNodes);
  test::Run r{m, {}, {}, {}};
  for (int step = 1; step <= 7; ++step) {
    StepBasePoints(r.model, 1, start);
    const double x = step * L / 8;
    SCOPED_TRACE("x " + std::to_string(x));
    r.outcome = RunCalculation(r.model, r.fem, Settings(4));
    ASSERT_EQ(r.outcome.RunState, CalcRunState::Passed);
    ASSERT_EQ(r.model.Results.RowCount, 3);
    EXPECT_EQ(r.model.Results.Rows[2].Label, "m1");
    EXPECT_EQ(r.model.Results.Rows[2].X, x);
    EXPECT_TRUE(Near(RowValues(r.model, 1).Reaction, P * (1 - x / L), P));
    EXPECT_TRUE(Near(RowValues(r.model, 3).Reaction, P * x / L, P));
    EXPECT_TRUE(Near(RowValues(r.model, 2).Moment, P * x * (L - x) / L, P * L));
  }
  // Back to the start: the load stands on the left support, no row of its own.
  StepBasePoints(r.model, 2, start);
  r.outcome = RunCalculation(r.model, r.fem, Settings(4));
  ASSERT_EQ(r.outcome.RunState, CalcRunState::Passed);
  EXPECT_EQ(r.model.Results.RowCount, 2);
  EXPECT_TRUE(Near(RowValues(r.model, 1).Reaction, P, P));
  EXPECT_TRUE(Near(RowValues(r.model, 2).Reaction, 0, P));
}

// Two equal continuous spans (pins at 0, L, 2L), a load at distance a in
// the first: M_B = -P a (L² - a²) / (4 L²).
TEST(MovingLoad, InfluenceLineOfTheMiddleSupportMoment) {
  const double L = 4000, P = 120;
  for (double a : {500.0, 1000.0, 2000.0, 3000.0, 3500.0}) {
    SCOPED_TRACE("a " + std::to_string(a));
    BeamModel m = MakeBeam({{0, kSupportPinned}, {L, kSupportPinned}, {2 * L, kSupportPinned}});
    m.MoveNodes.Count = 1;
    m.MoveNodes.Rec[1] = MoveNode{1, a, kSupportFree, 0, P, 0, 0};
    const test::Run r = Calculate(m, Settings(4));
    ASSERT_EQ(r.outcome.RunState, CalcRunState::Passed);
    ASSERT_EQ(r.model.Results.RowCount, 4);
    ASSERT_EQ(r.model.Results.Rows[3].Label, "2");
    EXPECT_TRUE(Near(RowValues(r.model, 3).Moment, -P * a * (L * L - a * a) / (4 * L * L), P * L));
  }
}

// Two equal spans under one uniform load w, lumped on the analysis nodes:
// the support moment and reactions of that lumped model are exactly
// M_B = -wL²/8 (1 - 1/n²), R_A = wL (3/8 + 1/(8n²)), R_B = wL (5/4 - 1/(4n²));
// the continuous beam's own values (n -> infinity) are the limits.
TEST(UniformLoad, TwoSpansAgainstTheLumpedModel) {
  const double L = 5000, w = 0.8;
  for (int n : {2, 4, 8, 16}) {
    SCOPED_TRACE("n " + std::to_string(n));
    BeamModel m = MakeBeam({{0, kSupportPinned}, {L, kSupportPinned}, {2 * L, kSupportPinned}});
    test::UniformLoad(m, 1, 3, w);
    const test::Run r = Calculate(m, Settings(n));
    ASSERT_EQ(r.outcome.RunState, CalcRunState::Passed);
    const double nn = static_cast<double>(n) * n;
    const double wL = w * L;
    EXPECT_TRUE(Near(RowValues(r.model, 2).Moment, -wL * L / 8 * (1 - 1 / nn), wL * L));
    EXPECT_TRUE(Near(RowValues(r.model, 1).Reaction, wL * (3.0 / 8 + 1 / (8 * nn)), wL));
    EXPECT_TRUE(Near(RowValues(r.model, 3).Reaction, wL * (3.0 / 8 + 1 / (8 * nn)), wL));
    EXPECT_TRUE(Near(RowValues(r.model, 2).Reaction, wL * (5.0 / 4 - 1 / (4 * nn)), wL));
    // The closed form of the beam itself, loosely.
    EXPECT_TRUE(Near(RowValues(r.model, 2).Moment, -wL * L / 8, wL * L, 0.26));
  }
}

// A propped cantilever (fixed, pinned) under a uniform load shows the same
// factor: M_fixed = -wL²/8 (1 - 1/n²).
TEST(UniformLoad, ProppedCantileverAgainstTheLumpedModel) {
  const double L = 3000, w = 1.5;
  for (int n : {2, 4, 8, 16}) {
    SCOPED_TRACE("n " + std::to_string(n));
    BeamModel m = MakeBeam({{0, kSupportFixed}, {L, kSupportPinned}});
    test::UniformLoad(m, 1, 2, w);
    const test::Run r = Calculate(m, Settings(n));
    ASSERT_EQ(r.outcome.RunState, CalcRunState::Passed);
    const double nn = static_cast<double>(n) * n;
    EXPECT_TRUE(Near(RowValues(r.model, 1).Moment, -w * L * L / 8 * (1 - 1 / nn), w * L * L));
  }
}

// A simply supported span under a uniform load: the nodal moments of a
// statically determinate beam are exact, and so are the extrapolated end
// shears; the reaction is wL/2 and the mid-span moment wL²/8.
TEST(UniformLoad, SimplySupportedSpanIsExactAtItsNodes) {
  const double L = 2400, w = 2;
  for (int n : {2, 4, 8}) {
    SCOPED_TRACE("n " + std::to_string(n));
    BeamModel m = MakeBeam({{0, kSupportPinned}, {L / 2, kSupportFree}, {L, kSupportPinned}});
    test::UniformLoad(m, 1, 3, w);
    const test::Run r = Calculate(m, Settings(n));
    ASSERT_EQ(r.outcome.RunState, CalcRunState::Passed);
    EXPECT_TRUE(Near(RowValues(r.model, 2).Moment, w * L * L / 8, w * L * L));
    EXPECT_TRUE(Near(RowValues(r.model, 1).Reaction, w * L / 2, w * L));
    EXPECT_TRUE(Near(RowValues(r.model, 1).ShearLeft, w * L / 2, w * L));
    EXPECT_TRUE(Near(RowValues(r.model, 3).ShearLeft, -w * L / 2, w * L));
    EXPECT_TRUE(Near(RowValues(r.model, 2).ShearLeft, 0, w * L));
  }
}

// Self weight of a 1000 mm span of A = 10000 mm², density 7.85 g/cm³:
// 78.5 kg, with n = 2 lumped as 19.625, 39.25, 19.625 kgf at GV = 1; the
// reactions carry half each.
TEST(SelfWeight, SpanOfSteelWithTwoDivisions) {
  BeamModel m = MakeBeam({{0, kSupportPinned}, {1000, kSupportPinned}}, 20500, 10000, 1.0e7, 1.0e5, 5000);
  m.Materials.Rec[1].Density = 7.85;
  test::Run r = Calculate(m, Settings(2, 1.0));
  ASSERT_EQ(r.outcome.RunState, CalcRunState::Passed);
  EXPECT_NEAR(r.model.Results.TotalMass, 78.5, 1e-12);
  BeamModel built = m;
  FemModel fem;
  BuildCalcModel(built, fem, {2, true, 1.0, 1, 1});
  EXPECT_NEAR(fem.NodeLoad[1][2], 19.625, 1e-12);
  EXPECT_NEAR(fem.NodeLoad[2][2], 39.25, 1e-12);
  EXPECT_NEAR(fem.NodeLoad[3][2], 19.625, 1e-12);
  ResultTableSettings s;
  s.Factors = {1, 1, 1};
  EXPECT_NEAR(RowValuesOf(r.model, s, 1).Reaction, 39.25, 1e-9);
  EXPECT_NEAR(RowValuesOf(r.model, s, 2).Reaction, 39.25, 1e-9);
}

// A trapezoidal load w1 .. w2 on a simple span of n elements of length h:
// lumped on the nodes as its exact integral over the half elements beside
// each, it puts its whole L (w1 + w2) / 2 on the beam and, about the left
// support, the moment of the load itself plus (w2 - w1) h² / 24 (each
// element's half loads sit at its nodes rather than at their centroids).
// The statics of that determinate beam give the reactions exactly:
// R2 = L (w1 + 2 w2) / 6 + (w2 - w1) h² / (24 L), R1 = the rest. The
// shears taken to the span ends would give too little at n = 2 and 4.
TEST(TrapezoidalLoad, ReactionsOfASimpleSpanAreTheStaticsOfItsLumpedLoads) {
  const double L = 6000;
  for (const auto& [w1, w2] : {std::pair{0.2, 0.8}, std::pair{0.8, 0.2}, std::pair{0.0, 1.0}}) {
    for (int n : {2, 4, 16}) {
      SCOPED_TRACE("w " + std::to_string(w1) + " to " + std::to_string(w2) + ", n " + std::to_string(n));
      BeamModel m = MakeBeam({{0, kSupportPinned}, {L, kSupportPinned}});
      test::UniformLoad(m, 1, 2, w1);
      m.LoadWork.Trap[1].EndValue = w2;
      StoreLoadWork(m);
      const test::Run r = Calculate(m, Settings(n));
      ASSERT_EQ(r.outcome.RunState, CalcRunState::Passed);
      const double h = L / n;
      const double total = L * (w1 + w2) / 2;
      const double r2 = L * (w1 + 2 * w2) / 6 + (w2 - w1) * h * h / (24 * L);
      EXPECT_TRUE(Near(RowValues(r.model, 2).Reaction, r2, total));
      EXPECT_TRUE(Near(RowValues(r.model, 1).Reaction, total - r2, total));
    }
  }
}

// Two spans on a pin, a spring and a pin, the first cut by a free node, a
// trapezoidal load over both, a point load at the free node, self weight
// and added mass: the reactions (the spring's force among them) carry the
// whole of it, L (w1 + w2) + P + the weight.
TEST(TrapezoidalLoad, ReactionsOfAContinuousBeamBalanceEveryLoad) {
  const double L = 4000, w1 = 0.3, w2 = 1.1, P = 700;
  for (int n : {2, 3, 4, 8}) {
    SCOPED_TRACE("n " + std::to_string(n));
    BeamModel m = MakeBeam(
        {{0, kSupportPinned}, {L / 2, kSupportFree}, {L, kSupportSpring, 50}, {2 * L, kSupportPinned}}, kE, 10000, kI);
    m.Materials.Rec[1].Density = 7.85;
    m.Materials.Rec[1].AddedMass = 40;  // kg/m
    test::UniformLoad(m, 1, 4, w1);
    m.LoadWork.Trap[1].EndValue = w2;
    m.LoadWork.P[2] = P;
    StoreLoadWork(m);
    const test::Run r = Calculate(m, Settings(n, 1.0));
    ASSERT_EQ(r.outcome.RunState, CalcRunState::Passed);
    // The weight in kgf: 7.85 g/cm³ over 10000 mm² and 40 kg/m, over 2L mm.
    const double weight = 2 * L * (10000 * 7.85 / 1e6 + 40.0 / 1000);
    const double total = 2 * L * (w1 + w2) / 2 + P + weight;
    double sum = 0;
    for (int row = 1; row <= 4; ++row) sum += RowValues(r.model, row).Reaction;
    EXPECT_FALSE(RowValues(r.model, 2).HasReaction);
    EXPECT_TRUE(Near(sum, total, total));
    // The spring's reaction is the force in it: its constant times the
    // deflection it holds.
    EXPECT_TRUE(Near(RowValues(r.model, 3).Reaction, 50 * test::Deflection(r.model, 3), total));
  }
}

// Stresses: sigma_b = M / Z at the ends of each element, sigma_s = Q / As,
// and the result table's stress and force of a row agree through them.
TEST(Stresses, BendingOnZAndShearOnTheShearArea) {
  const double L = 4000, P = 100, Z = 2.0e4, As = 800, A = 1000;
  for (bool useShearArea : {true, false}) {
    BeamModel m = MakeBeam({{0, kSupportPinned}, {L / 2, kSupportFree}, {L, kSupportPinned}}, kE, A, kI, Z, As);
    test::PointLoad(m, 2, P);
    CalcSettings s = Settings(4);
    s.UseShearArea = useShearArea;
    const test::Run r = Calculate(m, s);
    ASSERT_EQ(r.outcome.RunState, CalcRunState::Passed);
    const double shearArea = useShearArea ? As : A;
    // Every element, after the shear values were taken to the nodes:
    // sigma2 = f2 / As and sigma3 = -f5 / As, sigma4 = f3 / Z, sigma5 = -f6 / Z.
    const BeamPatternResults& res = test::PatternOf(r.model);
    for (int e = 1; e <= r.fem.ElemCount; ++e) {
      const auto& f = res.EndForce.at(e);
      const auto& st = res.Stress.at(e);
      EXPECT_TRUE(Near(st[1], f[1] / shearArea, P / shearArea)) << e;
      EXPECT_TRUE(Near(st[2], -f[4] / shearArea, P / shearArea)) << e;
      EXPECT_TRUE(Near(st[3], f[2] / Z, P * L / Z)) << e;
      EXPECT_TRUE(Near(st[4], -f[5] / Z, P * L / Z)) << e;
    }
    // A row's shear stress is the shear force of the side it shows, with
    // its sign, over the shear area.
    for (int row = 1; row <= 3; ++row) {
      const ResultRowValues v = RowValues(r.model, row);
      EXPECT_TRUE(Near(v.BendingStress, v.Moment / Z, P * L / Z)) << row;
      EXPECT_TRUE(Near(v.ShearStress, v.ShearLeft / shearArea, P / shearArea) ||
                  Near(v.ShearStress, v.ShearRight / shearArea, P / shearArea))
          << row;
    }
    EXPECT_TRUE(Near(RowValues(r.model, 1).ShearStress, P / 2 / shearArea, P / shearArea));
    EXPECT_TRUE(Near(RowValues(r.model, 3).ShearStress, -P / 2 / shearArea, P / shearArea));
    EXPECT_EQ(r.model.Materials.Rec[1].As, As) << "the model keeps its own shear area";
  }
}

}  // namespace
}  // namespace beam
