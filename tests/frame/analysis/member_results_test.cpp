/*
 * Checks how solved end forces become stresses, equivalent moments and safety factors, and how
 * reactions and member shears are corrected around that step. The inputs are filled in by hand, so
 * the expected numbers can be followed on paper. On the one-element fixture, section numbers are
 * first recorded from the analysis model into the results, then the stresses are computed from
 * whatever forces, strengths and options are set at that moment. Separate tests cover load
 * subtraction at supports and shear extrapolation over cut members. The last test drives the whole
 * step through a stop, a completed run and a failed solve, each call starting from the counts the
 * one before left. Tables are addressed from 1, with entry 0 unused.
 */
#include "frame/analysis/member_results.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace frame {
namespace {

// One beam element of material 1 between nodes 1 and 2, pattern 1, with
// hand-friendly section values (mm units) and strengths.
class MemberEndTest : public ::testing::Test {
 protected:
  // GoogleTest builds a fresh fixture for each test, so a test may change sections, strengths or
  // forces without affecting the next one.
  void SetUp() override {
    MaterialRecord& m = model.Materials.Rec[1];
    m.A = 100;
    m.Ay = 50;
    m.Az = 25;
    m.ZxB = 1000;
    m.ZyB = 2000;
    m.ZzB = 4000;
    m.Strength = {300, 200, 400, 150, 100};  // tension, compression, bending, shear, torsion
    model.Elems.Count = 1;
    model.Elems.Rec[1] = {1, 2, 1, 0};
    an.Resize(2, 1);
    an.anNodeCount = an.anNodeTotal = 2;
    an.anElemCount = an.anElemTotal = 1;
    an.anElemSection[1] = 1;
    results.Redim(2, 1);
    // End 1 holds the forces on the element at end 1; end 2 the opposite
    // (no load along the element, end moments chosen freely).
    SetForces({-1000, 500, 250, 3000, 4000, -4000});
  }
  // Takes the six components from 0 and stores them at 1 to 6. End 2 gets the negated values, so
  // an end force of -1000 at end 1 is +1000 at end 2 although both describe the same tension.
  void SetForces(std::array<double, 6> f1) {
    auto& ends = results.Writable(1).Elem[1];
    for (int c = 1; c <= 6; ++c) {
      ends[1].EndForce[c] = f1[c - 1];
      ends[2].EndForce[c] = -f1[c - 1];
    }
  }
  // Reads axialSign, clc and the model at the time of the call, so a test has to change them
  // before it runs.
  void Run() { CalcElemStresses(model, clc, an, 1, axialSign, results); }
  const ElemEndResult& End(int j) const { return results.ElemAt(1, 1, j); }
  void Record() { RecordElemSections(an, 1, results); }

  ModelTables model;
  ClcSettings clc;
  AnalysisModel an;
  ResultTables results;
  std::int16_t axialSign = 1;
};

TEST_F(MemberEndTest, StressesEquivalentMomentsAndSafetyFactorsOfEnd1) {
  // The section number goes into the results before the stresses are computed, the order the other
  // tests on this fixture keep too.
  Record();
  Run();
  const ElemEndResult& r = End(1);
  // N/A, Qy/A, Qz/A, Mx/ZxB', My/ZyB, Mz/ZzB
  const std::array<double, 7> stress{0, -10, 5, 2.5, 3, 2, -1};
  for (int i = 1; i <= 6; ++i) EXPECT_DOUBLE_EQ(r.Stress[i], stress[i]) << "stress " << i;
  // Te = sqrt(3000² + 4000² + 4000²); Mey = 2000 + 5000/2; Mez = -(2000 + 5000/2)
  EXPECT_DOUBLE_EQ(r.EqMoment[1], std::sqrt(41e6));
  // The inner 5000 is sqrt(3000² + 4000²), torsion with one bending moment. The equivalent moment
  // takes the sign of the plain one: My = 4000 gives 4500, Mz = -4000 gives -4500.
  EXPECT_DOUBLE_EQ(r.EqMoment[2], 4500);
  EXPECT_DOUBLE_EQ(r.EqMoment[3], -4500);
  const double te = std::sqrt(41e6) / 1000;
  // Equivalent stresses divide by the same moduli as the plain ones: 4500 / 2000 = 2.25 and -4500
  // / 4000 = -1.125. Their sizes add up to the 3.375 used in the combined stresses below.
  EXPECT_DOUBLE_EQ(r.EqStress[1], te);
  EXPECT_DOUBLE_EQ(r.EqStress[2], 2.25);
  EXPECT_DOUBLE_EQ(r.EqStress[3], -1.125);
  // runAxialSign +1: a negative axial stress is tension.
  EXPECT_DOUBLE_EQ(r.CombStress[1], -10 - 3.375);
  EXPECT_DOUBLE_EQ(r.CombStress[2], -10 + 3.375);
  EXPECT_DOUBLE_EQ(r.CombStress[3], te + std::sqrt(31.25));
  // Each factor is strength over the size of the stress. Tension 300 serves 1, 10 and 11, because
  // -13.375 and -6.625 are both negative; shear 150 serves 2, 3 and 12, torsion 100 serves 4 and
  // 7, bending 400 serves the rest.
  const std::array<double, 13> sf{0,           300.0 / 10,   150.0 / 5,        150.0 / 2.5,
                                  100.0 / 3,   400.0 / 2,    400.0 / 1,        100 / te,
                                  400 / 2.25,  400 / 1.125,  300 / 13.375,     300 / 6.625,
                                  150 / (te + std::sqrt(31.25))};
  for (int i = 1; i <= 12; ++i) EXPECT_DOUBLE_EQ(r.Safety[i], sf[i]) << "safety " << i;
}

// Settings that change single values of the base case above.
struct Variation {
  const char* what;
  std::int16_t shortTerm, shearAreas, plainCombined, axialSign, lengthUnit;
  std::array<double, 6> forces;
  int end;
  // Checked values: stress 1..3, combined 1..3, safety 1, 2, 3, 4, 10, 11.
  double s1, s2, s3, c1, c2, c3, sf1, sf2, sf3, sf4, sf10, sf11;
};

// These two constants stay above the table: objects in one source file are initialised in order of
// definition, and the table's rows read them.
const double kRootShear = std::sqrt(31.25);  // |(5, 2.5)|
const double kTe = std::sqrt(41.0);          // Te / ZxB'
// End 2 rows show that the raw stress keeps its own sign while the combined stress and the choice
// of strength follow the member: +10 at end 2 of a tension member still gives -13.375 and 300 / 10
// = 30. In the cm row, areas shrink by 0.01 and moduli by 0.001, so 1000 / 1 = 1000 and 1500 / 2 =
// 750. There the second combined stress, -1000 + 1125 = 125, turns positive and is checked against
// compression: 200 / 125.
const Variation kVariations[] = {
    {"short term is 1.5 x the long-term ratio", 1, 0, 0, 1, 0, {-1000, 500, 250, 3000, 4000, -4000}, 1,
     -10, 5, 2.5, -13.375, -6.625, kTe + kRootShear, 45, 45, 90, 50, 300 / 13.375 * 1.5, 300 / 6.625 * 1.5},
    {"shear areas Ay, Az; the axial stress keeps A", 0, 1, 0, 1, 0, {-1000, 500, 250, 3000, 4000, -4000}, 1,
     -10, 10, 10, -13.375, -6.625, kTe + std::sqrt(200.0), 30, 15, 15, 100.0 / 3, 300 / 13.375, 300 / 6.625},
    {"plain bending and torsion stresses combined", 0, 0, 1, 1, 0, {-1000, 500, 250, 3000, 4000, -4000}, 1,
     -10, 5, 2.5, -13, -7, 3 + kRootShear, 30, 30, 60, 100.0 / 3, 300.0 / 13, 300.0 / 7},
    {"reversed axial sign: negative is compression", 0, 0, 0, -1, 0, {-1000, 500, 250, 3000, 4000, -4000}, 1,
     -10, 5, 2.5, -10 + 3.375, -10 - 3.375, kTe + kRootShear, 20, 30, 60, 100.0 / 3, 200 / 6.625, 200 / 13.375},
    {"zero stresses give no value", 0, 0, 0, 1, 0, {0, 0, 0, 0, 0, 0}, 1,
     0, 0, 0, 0, 0, 0, kNoSafety, kNoSafety, kNoSafety, kNoSafety, kNoSafety, kNoSafety},
    {"end 2 of a tension member is checked for tension too", 0, 0, 0, 1, 0, {-1000, 500, 250, 3000, 4000, -4000},
     2, 10, -5, -2.5, -13.375, -6.625, kTe + kRootShear, 30, 30, 60, 100.0 / 3, 300 / 13.375, 300 / 6.625},
    {"end 2 of a compression member, reversed sign", 0, 0, 0, -1, 0, {-1000, 0, 0, 0, 0, 0}, 2,
     10, 0, 0, -10, -10, 0, 20, kNoSafety, kNoSafety, kNoSafety, 20, 20},
    {"end 2 of a compression member", 0, 0, 0, 1, 0, {1000, 0, 0, 0, 0, 0}, 2,
     -10, 0, 0, 10, 10, 0, 20, kNoSafety, kNoSafety, kNoSafety, 20, 20},
    {"lengths in cm: stresses per mm² from f² and f³", 0, 0, 0, 1, 1, {-1000, 500, 250, 3000, 0, 0}, 1,
     // Te = 3000, Mey = Mez = 1500 from the torsion alone
     -1000, 500, 250, -1000 - 750 - 375, -1000 + 750 + 375, 3000 + 100 * kRootShear, 0.3, 0.3, 0.6, 100.0 / 3000,
     300.0 / 2125, 200.0 / 125},
};

TEST_F(MemberEndTest, Variations) {
  // All rows share one fixture, so every setting a row can vary is assigned on each pass. A
  // setting added to the table needs its assignment here as well, or one row's value would carry
  // over into the next.
  for (const Variation& v : kVariations) {
    SCOPED_TRACE(v.what);
    model.Patterns.Rec[1].SafetyClass = v.shortTerm;
    clc.ChkSendanVesnor = v.shearAreas;
    clc.ChkCompStress = v.plainCombined;
    axialSign = v.axialSign;
    model.Units.Length = v.lengthUnit;
    SetForces(v.forces);
    Record();
    Run();
    const ElemEndResult& r = End(v.end);
    // The 1 keeps the tolerance above zero for the row without forces; for the cm row, with a
    // stress of 1000, it grows to about 1e-6.
    const double tol = 1e-9 * (1 + std::fabs(v.s1));
    EXPECT_NEAR(r.Stress[1], v.s1, tol);
    EXPECT_NEAR(r.Stress[2], v.s2, tol);
    EXPECT_NEAR(r.Stress[3], v.s3, tol);
    EXPECT_NEAR(r.CombStress[1], v.c1, tol);
    EXPECT_NEAR(r.CombStress[2], v.c2, tol);
    EXPECT_NEAR(r.CombStress[3], v.c3, tol);
    EXPECT_NEAR(r.Safety[1], v.sf1, 1e-9 * v.sf1);
    EXPECT_NEAR(r.Safety[2], v.sf2, 1e-9 * v.sf2);
    EXPECT_NEAR(r.Safety[3], v.sf3, 1e-9 * v.sf3);
    EXPECT_NEAR(r.Safety[4], v.sf4, 1e-9 * v.sf4);
    EXPECT_NEAR(r.Safety[10], v.sf10, 1e-9 * v.sf10);
    EXPECT_NEAR(r.Safety[11], v.sf11, 1e-9 * v.sf11);
  }
}

// With Mx = 0 the formula collapses: Mey = 4000/2 + 4000/2 = 4000, which is My itself, and Te =
// sqrt(4000² + 4000²). A zero torsion stress has no ratio, hence kNoSafety.
TEST_F(MemberEndTest, WithoutTorsionTheEquivalentMomentsAreThePlainOnes) {
  SetForces({0, 0, 0, 0, 4000, -4000});
  Record();
  Run();
  const ElemEndResult& r = End(1);
  EXPECT_DOUBLE_EQ(r.EqMoment[1], std::sqrt(32e6));
  EXPECT_DOUBLE_EQ(r.EqMoment[2], 4000);
  EXPECT_DOUBLE_EQ(r.EqMoment[3], -4000);
  EXPECT_DOUBLE_EQ(r.EqStress[2], r.Stress[5]);
  EXPECT_DOUBLE_EQ(r.EqStress[3], r.Stress[6]);
  EXPECT_EQ(r.Safety[4], kNoSafety);
}

// Section 0 switches the element off. Stresses and safety factors depend on a section and are
// reset, while end forces and equivalent moments do not and keep their values, with opposite signs
// at the two ends.
TEST_F(MemberEndTest, SwitchedOffElementHasNoStressesButKeepsItsForces) {
  Record();
  Run();  // give every value something to be cleared from
  an.anElemSection[1] = 0;
  Record();
  Run();
  for (int j = 1; j <= 2; ++j) {
    const ElemEndResult& r = End(j);
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(r.Stress[i], 0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(r.EqStress[i], 0);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(r.CombStress[i], 0);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(r.Safety[i], kNoSafety);
    EXPECT_EQ(r.EndForce[1], j == 1 ? -1000 : 1000);
    EXPECT_DOUBLE_EQ(r.EqMoment[2], j == 1 ? 4500 : -4500);
  }
  EXPECT_EQ(results.ElemSectionAt(1, 1), 0);
}

TEST_F(MemberEndTest, ZeroSectionModulusIsAnErrorNotAnInfiniteStress) {
  model.Materials.Rec[1].ZyB = 0;
  Record();
  EXPECT_THROW(Run(), std::domain_error);
  // The modulus is restored first, so that the last throw can come from Az alone. A zero divisor
  // is refused when the chosen options really divide by it.
  model.Materials.Rec[1].ZyB = 2000;
  model.Materials.Rec[1].Az = 0;
  EXPECT_NO_THROW(Run());  // Az is not used without the shear-area option
  clc.ChkSendanVesnor = 1;
  EXPECT_THROW(Run(), std::domain_error);
}

TEST(MemberResults, ReactionsTakeTheAppliedLoadOffOncePerNode) {
  AnalysisModel an;
  an.Resize(3, 0);
  an.anNodeCount = an.anNodeTotal = 3;
  an.anRenumOld = {0, 3, 1, 2};  // solver node -> node before renumbering
  an.anNodeLoad[1] = {1, 2, 3, 4, 5, 6};
  an.anNodeLoad[2] = {10, 20, 30, 40, 50, 60};
  an.anNodeLoad[3] = {100, 200, 300, 400, 500, 600};
  // Solver node 1 is a support, node 2 a column base (support and spring
  // entry), node 3 free.
  an.anSupportNode = {0, 1, 2};
  an.anSpringNode = {0, 2};
  ResultTables results;
  results.Redim(3, 0);
  auto& p = results.Writable(1);
  for (int n = 1; n <= 3; ++n)
    for (int d = 1; d <= 6; ++d) p.Node[n].Reaction[d] = 1000.0 * n + d;
  // Loads are stored under the old node number, reactions under the solver's. Solver node 1 was
  // node 3, so its first component becomes 1001 - 100 = 901; solver node 2 was node 1 and gives
  // 2001 - 1 = 2000, subtracted once though it stands in both lists.
  SubtractAppliedLoads(an, 1, results);
  for (int d = 1; d <= 6; ++d) {
    EXPECT_EQ(results.NodeAt(1, 1).Reaction[d], 1000 + d - 100 * d);
    EXPECT_EQ(results.NodeAt(1, 2).Reaction[d], 2000 + d - d);
    EXPECT_EQ(results.NodeAt(1, 3).Reaction[d], 3000 + d);
  }
  // Support node 4 lies past the three nodes and has to be refused rather than read.
  an.anSupportNode = {0, 4};
  EXPECT_THROW(SubtractAppliedLoads(an, 1, results), std::out_of_range);
}

// Member 1 is a truss (one element), member 2 a beam cut in two, member 3 a
// beam without material (one element).
class SegmentShearTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model.Materials.Rec[2].TrussKind = 1;
    model.Elems.Count = 3;
    model.Elems.Rec[1].Material = 2;
    model.Elems.Rec[2].Material = 1;
    model.Elems.Rec[3].Material = 0;
    // With two segments per beam the elements run in member order: 1 for the truss, 2 and 3 for
    // the cut beam, 4 for the member without material, which is not cut.
    an.anElemCount = 4;
    results.Redim(5, 4);
    auto& p = results.Writable(1);
    const double qy1[] = {0, 9, 10, 4, 8};
    const double qz1[] = {0, 1, 2, 6, 3};
    for (int e = 1; e <= 4; ++e) {
      p.Elem[e][1].EndForce[2] = qy1[e];
      p.Elem[e][2].EndForce[2] = -qy1[e];
      p.Elem[e][1].EndForce[3] = qz1[e];
      p.Elem[e][2].EndForce[3] = -qz1[e];
    }
  }
  double Q(int e, int end, int comp) const { return results.ElemAt(1, e, end).EndForce[comp]; }
  ModelTables model;
  AnalysisModel an;
  ResultTables results;
};

TEST_F(SegmentShearTest, ShearsOfACutMemberAreExtrapolatedToTheSegmentEnds) {
  // Each segment's shear is taken as the value at its middle. From 10 to 4 the line falls by 6 per
  // segment, so half of that, 3, is added at one end and taken off at the other: 13, 7, 7, 1. End
  // 2 values carry the opposite sign, and both sides of the cut agree on 7.
  ExtrapolateSegmentShears(model, 2, an, 1, results);
  // Qy 10 and 4 on the segments become a line from 13 down to 1.
  EXPECT_EQ(Q(2, 1, 2), 13);
  EXPECT_EQ(Q(2, 2, 2), -7);
  EXPECT_EQ(Q(3, 1, 2), 7);
  EXPECT_EQ(Q(3, 2, 2), -1);
  // Qz 2 and 6: a line from 0 up to 8.
  EXPECT_EQ(Q(2, 1, 3), 0);
  EXPECT_EQ(Q(2, 2, 3), -4);
  EXPECT_EQ(Q(3, 1, 3), 4);
  EXPECT_EQ(Q(3, 2, 3), -8);
  // The truss and the member without material keep theirs.
  EXPECT_EQ(Q(1, 1, 2), 9);
  EXPECT_EQ(Q(1, 2, 2), -9);
  EXPECT_EQ(Q(4, 1, 2), 8);
  EXPECT_EQ(Q(4, 2, 3), -3);
}

TEST_F(SegmentShearTest, OneSegmentOrAllTrussLeavesEveryShear) {
  const ResultTables before = results;
  an.anElemCount = 3;
  ExtrapolateSegmentShears(model, 1, an, 1, results);
  EXPECT_EQ(results, before);
  // Four segments for the beam would run past the three elements, so the missing exception shows
  // that AllTruss overrides the members' own materials.
  model.Materials.AllTruss = 1;
  ExtrapolateSegmentShears(model, 4, an, 1, results);
  EXPECT_EQ(results, before);
}

TEST_F(SegmentShearTest, MembersReachingPastTheElementsAreAnError) {
  an.anElemCount = 3;  // member 2 in three segments would need elements 2..4
  EXPECT_THROW(ExtrapolateSegmentShears(model, 3, an, 1, results), std::out_of_range);
}

// The whole step on the one-element fixture, with one joint and one pin
// support counted in.
TEST_F(MemberEndTest, FullStepLowersTheCountsAndStopsOrRefusesAsTold) {
  // The counts are two beam nodes plus six link nodes for the joint and one for the pin, and one
  // beam plus twelve links and one. The step has to take exactly these extras off again.
  an.anNodeCount = an.anNodeTotal = 2 + 6 + 1;
  an.anElemCount = an.anElemTotal = 1 + 12 + 1;
  an.Resize(9, 14);
  an.anElemSection[1] = 1;
  an.anRenumOld = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  an.anSupportNode = {0, 1};
  results.Redim(9, 14);
  SetForces({-1000, 500, 250, 3000, 4000, -4000});
  results.Writable(1).Node[1].Reaction[3] = 50;
  // Index 2 here is the third component, since node loads count from 0 and reactions from 1. The
  // support's reaction therefore ends at 50 - 20 = 30.
  an.anNodeLoad[1][2] = 20;
  CalcRun state;
  state.effectiveJoints = {1};
  state.pinList = {2};
  CalcInputs in;
  AnalysisRunState run;
  int progressCalls = 0;

  // Stopped at the progress point: the links stay counted, nothing computed.
  auto stop = [&](int v) {
    EXPECT_EQ(v, 100);
    ++progressCalls;
    run.runStopFlag = 1;
  };
  EXPECT_EQ(CalcMemberResults(model, clc, in, state, an, run, results, stop), MemberResultsEnd::Stopped);
  EXPECT_EQ(an.anNodeCount, 9);
  EXPECT_EQ(an.anElemCount, 14);
  EXPECT_EQ(End(1).Stress[1], 0);
  EXPECT_EQ(progressCalls, 1);

  run.runStopFlag = 0;
  // The stopped call left the counts at 9 and 14, so this call lowers them for the first time. The
  // totals stay, and an empty callback is accepted.
  EXPECT_EQ(CalcMemberResults(model, clc, in, state, an, run, results, {}), MemberResultsEnd::Completed);
  EXPECT_EQ(an.anNodeCount, 2);
  EXPECT_EQ(an.anElemCount, 1);
  EXPECT_EQ(an.anNodeTotal, 9);
  EXPECT_EQ(an.anElemTotal, 14);
  EXPECT_EQ(results.ElemSectionAt(1, 1), 1);
  EXPECT_EQ(results.NodeAt(1, 1).Reaction[3], 30);
  EXPECT_DOUBLE_EQ(End(1).Stress[1], -10);

  // A solve that failed (the engine cleared the pattern) gets no stresses
  // from any older forces.
  ResultTables cleared;
  cleared.Redim(9, 14);
  // The completed call already lowered the counts, so they are raised again; otherwise the joint
  // and pin would be taken off twice.
  an.anNodeCount = 9;
  an.anElemCount = 14;
  run.runState = RunStateCode::DispOverLimit;
  // A failed solve still lowers the counts but must not create pattern 1 in the results, which
  // Holds confirms.
  EXPECT_EQ(CalcMemberResults(model, clc, in, state, an, run, cleared, {}), MemberResultsEnd::NotSolved);
  EXPECT_FALSE(cleared.Holds(1));
  EXPECT_EQ(an.anNodeCount, 2);
}

}  // namespace
}  // namespace frame
