// The extreme values of a pattern: which element end wins, what sign and
// position it carries, which elements take part, the displacement over all
// patterns and the rounding of reactions for display.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "frame/results/result_maxima.h"
#include "tests/frame/results/result_fixture.h"

namespace frame {
namespace {

// Two members of two segments each along X: elements 1 (node 1 at 0 to the
// inner node 4 at 500), 2 (500 to node 2 at 1000), 3 (1000 to the inner node
// 5 at 1500) and 4 (1500 to node 3 at 2000).
struct MaximaTest : ::testing::Test {
  // A test may change the model and the results through this fixture after SetUp, and the next
  // Source or Scan call picks the change up.
  test::ResultFixture f;
  // Analyse comes last because it splits the members that exist by then into two segments each and
  // fills patterns 1, 2 and 3. Nodes 1 to 3 are the input nodes, so the inner nodes become 4 and
  // 5.
  void SetUp() override {
    f.Node(0, 0, 0, "固定");
    f.Node(1000, 0, 0);
    f.Node(2000, 0, 0, "固定");
    f.Member(1, 2);
    f.Member(2, 3);
    f.Analyse(2, {1, 2, 3});
  }
  // Dereferences the optional without a check, so the pattern asked for must be solved and its
  // results must fit the model.
  ResultSource Source(int p = 1) { return *MakeResultSource(f.doc.Model, f.doc.Session, p).Source; }
  // Takes the record by value, so a test can hand in one with old contents and still compare
  // against its own copy afterwards.
  ResultMaxima Scan(ResultMaxima m = {}) {
    ScanResultMaxima(Source(), m);
    return m;
  }
  // Puts the four elements back to zero forces and stresses. Safety gets 999999 instead of 0,
  // since the scan looks for the smallest factor and a 0 would win at once.
  void ClearElements() {
    for (int e = 1; e <= 4; ++e) {
      for (int end = 1; end <= 2; ++end) {
        f.End(e, end) = ElemEndResult{};
        f.End(e, end).Safety.fill(999999);
      }
    }
  }
};

struct At {
  int elem, end;
  double v;
};

// Runs the same four cases on eight quantities, so a quantity wired to the wrong slot or record
// shows up under its own name.
TEST_F(MaximaTest, ExtremeRecordsKeepTheFirstEndWithTheSignOfAnEnd1) {
  struct Record {
    const char* name;
    // Returns the address of the stored slot, because the test writes its values through it.
    double* (*quantity)(ElemEndResult&);
    ExtremeRecord ResultMaxima::*record;
  };
  const Record records[] = {
      {"MyB", [](ElemEndResult& r) { return &r.EndForce[5]; }, &ResultMaxima::maxMyB},
      {"MzB", [](ElemEndResult& r) { return &r.EndForce[6]; }, &ResultMaxima::maxMzB},
      {"σyB", [](ElemEndResult& r) { return &r.Stress[5]; }, &ResultMaxima::maxSigmaYB},
      {"σzB", [](ElemEndResult& r) { return &r.Stress[6]; }, &ResultMaxima::maxSigmaZB},
      {"FyB", [](ElemEndResult& r) { return &r.EndForce[2]; }, &ResultMaxima::maxFyB},
      {"FzB", [](ElemEndResult& r) { return &r.EndForce[3]; }, &ResultMaxima::maxFzB},
      {"τyB", [](ElemEndResult& r) { return &r.Stress[2]; }, &ResultMaxima::maxTauYB},
      {"τzB", [](ElemEndResult& r) { return &r.Stress[3]; }, &ResultMaxima::maxTauZB},
  };
  // The expected value is in the convention of end 1, and x is the place along the whole line, not
  // within the member.
  struct Case {
    const char* what;
    std::initializer_list<At> values;
    double value;
    int member;
    double x;
  };
  // In the first case 5 is stored at end 2 of element 2. It is negated to -5, and that end is node
  // 2, so the record names member 1 at 1000. In the last case 6 beats 2 and comes from end 2 of
  // element 3, the inner node at 1500. Equal magnitudes do not replace an earlier record, which
  // fixes the two ties.
  const Case cases[] = {
      {"an end 2 is negated", {{2, 2, 5}}, -5, 1, 1000},
      {"the first element keeps a tie", {{2, 2, 7}, {4, 1, -7}}, -7, 1, 1000},
      {"end 1 keeps a tie with end 2", {{4, 1, -4}, {4, 2, 4}}, -4, 2, 1500},
      {"a larger value later wins", {{1, 1, 2}, {3, 2, -6}}, 6, 2, 1500},
  };
  for (const Record& r : records) {
    for (const Case& c : cases) {
      // Without this the -7 of the second case would still be there in the third and beat its 4.
      ClearElements();
      for (const At& a : c.values) *r.quantity(f.End(a.elem, a.end)) = a.v;
      const ExtremeRecord got = Scan().*r.record;
      EXPECT_EQ(got.AbsMax, std::fabs(c.value)) << r.name << ": " << c.what;
      EXPECT_EQ(got.Value, c.value) << r.name << ": " << c.what;
      EXPECT_EQ(got.Member, c.member) << r.name << ": " << c.what;
      EXPECT_EQ(got.X, c.x) << r.name << ": " << c.what;
    }
  }
}

// Element 1 gets the largest moment, the lowest safety factor and the only stress, so a scan that
// still read it would change each value checked below.
TEST_F(MaximaTest, SwitchedOffElementsTakeNoPart) {
  f.End(1, 1).EndForce[5] = 9;
  f.End(1, 1).Safety[5] = 0.5;
  f.End(1, 1).Stress[1] = 80;
  f.End(3, 1).EndForce[5] = 2;
  // A section number of 0 in the pattern's own results is what takes the element out; the model's
  // member is not touched.
  f.doc.Model.Results.Writable(1).ElemSection[1] = 0;
  const ResultMaxima m = Scan();
  // The 2 of element 3, in member 2, wins although element 1 holds 9.
  EXPECT_EQ(m.maxMyB.AbsMax, 2);
  EXPECT_EQ(m.maxMyB.Member, 2);
  EXPECT_EQ(m.minBendSafety.Value, 999999);
  EXPECT_EQ(m.maxSigmaXB.Value, 0);
  EXPECT_EQ(m.stressMax[7], 0);
}

// Bending takes the smaller of factors 5 and 6, shear the smaller of 2 and 3. The 2.5 at end 1 of
// element 2 gives member 1 at 500, and the 3 at end 2 of element 4 gives member 2 at 2000.
TEST_F(MaximaTest, SmallestSafetyFactorsTakeBothDirections) {
  f.End(2, 1).Safety[6] = 2.5;
  f.End(3, 2).Safety[5] = 2.5;  // a tie: the first element stays
  f.End(4, 2).Safety[3] = 3;
  f.End(4, 1).Safety[2] = 4;
  const ResultMaxima m = Scan();
  EXPECT_EQ(m.minBendSafety.Value, 2.5);
  EXPECT_EQ(m.minBendSafety.Member, 1);
  EXPECT_EQ(m.minBendSafety.X, 500);
  EXPECT_EQ(m.minShearSafety.Value, 3);
  EXPECT_EQ(m.minShearSafety.Member, 2);
  EXPECT_EQ(m.minShearSafety.X, 2000);
}

// The axial sign only decides which extreme is called tensile. With sign 1 the minimum -3 is the
// tensile entry and the maximum 5 the compressive one; with -1 they change places, while the
// signed extremes and their members stay as they are.
TEST_F(MaximaTest, AxialExtremesAndTensionCompressionFollowTheAxialSign) {
  f.End(1, 1).EndForce[1] = -30;
  f.End(1, 1).Stress[1] = -3;
  // End 2 stores its axial force acting the other way round: -50 there is
  // +50 in the convention of end 1.
  f.End(3, 2).EndForce[1] = -50;
  f.End(3, 2).Stress[1] = -5;
  struct Case {
    int sign;
    double tensile, compressive;  // stressMax 6 and 7
  };
  for (const Case c : {Case{1, -3, 5}, Case{-1, 5, -3}}) {
    f.doc.Model.Results.Writable(1).Basis.AxialSign = static_cast<std::int16_t>(c.sign);
    const ResultMaxima m = Scan();
    EXPECT_EQ(m.stressMax[6], c.tensile) << "sign " << c.sign;
    EXPECT_EQ(m.stressMax[7], c.compressive) << "sign " << c.sign;
    EXPECT_EQ(m.maxFxB, (SignedExtreme{50, 2}));
    EXPECT_EQ(m.minFxB, (SignedExtreme{-30, 1}));
    EXPECT_EQ(m.maxSigmaXB, (SignedExtreme{5, 2}));
    EXPECT_EQ(m.minSigmaXB, (SignedExtreme{-3, 1}));
  }
}

// End 2 has to be negated before it is compared. Read as stored, its -40 would become the minimum
// force and its -4 the minimum stress, and the member would count as tensile too.
TEST_F(MaximaTest, AMemberInCompressionIsNotTakenForTheMostTensileThroughItsFarEnd) {
  // One member in compression along its length: +40 at end 1, stored as -40
  // at end 2. No member carries tension, so the smallest axial force is 0.
  f.End(2, 1).EndForce[1] = 40;
  f.End(2, 2).EndForce[1] = -40;
  f.End(2, 1).Stress[1] = 4;
  f.End(2, 2).Stress[1] = -4;
  const ResultMaxima m = Scan();
  EXPECT_EQ(m.maxFxB.Value, 40);
  EXPECT_EQ(m.minFxB.Value, 0);
  EXPECT_EQ(m.maxSigmaXB.Value, 4);
  EXPECT_EQ(m.minSigmaXB.Value, 0);
  EXPECT_EQ(m.stressMax[7], 4);  // most compressive
  EXPECT_EQ(m.stressMax[6], 0);  // most tensile: none
}

// The cut lies between 5e-11, which becomes 0 in entry 2, and 2e-10, which entry 4 keeps. It
// applies to the list of stress maxima, not to the record the value came from.
TEST_F(MaximaTest, StressMaximaBelowTheThresholdAreZeroButRecordsKeepTheirValue) {
  f.End(1, 1).Stress[4] = -7;
  f.End(2, 2).EqStress[1] = 8;
  f.End(2, 2).EqStress[2] = -9;
  f.End(3, 1).EqStress[3] = 10;
  f.End(3, 1).CombStress[1] = 11;
  f.End(4, 1).CombStress[2] = -12;
  f.End(4, 2).CombStress[3] = 13;
  f.End(1, 2).Stress[5] = 5e-11;  // σyB
  f.End(2, 1).Stress[6] = -4;     // σzB
  f.End(3, 1).Stress[2] = 2e-10;  // τyB: kept
  const ResultMaxima m = Scan();
  // The entries are magnitudes, so the stored -7, -4, -9 and -12 appear as 7, 4, 9 and 12. Entries
  // 8 to 10 take the three equivalent stresses and 11 to 13 the three combined ones; slot 0 is not
  // used.
  const double expected[] = {0, 7, 0, 4, 2e-10, 0, 0, 0, 8, 9, 10, 11, 12, 13};
  for (std::size_t k = 1; k <= 13; ++k) EXPECT_EQ(m.stressMax[k], expected[k]) << "entry " << k;
  EXPECT_EQ(m.maxSigmaYB.AbsMax, 5e-11);
  // The larger magnitude of the two bending stresses, here 4 from σzB against 5e-11 from σyB.
  EXPECT_EQ(m.maxBendStress, 4);
}

// A record passed in again keeps its old member and position when no value beats the starting one,
// so a position means something only together with its value.
TEST_F(MaximaTest, ValuesAreResetWhilePositionsNoValueReachesStay) {
  ResultMaxima before;
  before.maxMyB = {9, 9, 42, 1, 2, 3};
  before.minBendSafety = {0.5, 42, 1, 2, 3};
  before.maxFxB = {9, 42};
  before.maxDisp = 9;
  before.maxDispX = 77;
  before.stressMax.fill(9);
  const ResultMaxima m = Scan(before);
  EXPECT_EQ(m.maxMyB, (ExtremeRecord{0, 9, 42, 1, 2, 3}));
  EXPECT_EQ(m.minBendSafety, (SafetyExtreme{999999, 42, 1, 2, 3}));
  EXPECT_EQ(m.maxFxB, (SignedExtreme{0, 42}));
  EXPECT_EQ(m.maxDisp, 0);
  EXPECT_EQ(m.maxDispX, 77);  // nothing moved: the position is not recomputed
  for (std::size_t k = 1; k <= 13; ++k) EXPECT_EQ(m.stressMax[k], 0) << "entry " << k;
}

// On a tie the node that comes first in input order stays. Nodes 3 and 4 both move by 3, and node
// 3 at 2000 wins; a walk along the members would have met node 4 at 500 first.
TEST_F(MaximaTest, LargestDisplacementIsFoundOverInnerNodesInInputOrder) {
  f.NodeRes(3).Dabs = 3;  // node 3 comes before the inner node 4 in input order
  f.NodeRes(4).Dabs = 3;
  f.NodeRes(1).Dabs = 1;
  ResultMaxima m = Scan();
  EXPECT_EQ(m.maxDisp, 3);
  EXPECT_EQ(m.maxDispX, 2000);
  f.NodeRes(5).Dabs = 4;  // an inner node of member 2
  m = Scan();
  EXPECT_EQ(m.maxDisp, 4);
  EXPECT_EQ(m.maxDispX, 1500);
}

// Patterns 1 to 3 reach 4, 6 and 9, and the answer is 9 whichever of them is current. Pattern 4
// holds 50 but is not marked as solved, so it must not count.
TEST_F(MaximaTest, AllPatternsDisplacementIsTheLargestOfTheSolvedPatterns) {
  f.NodeRes(2, 1).Dabs = 4;
  f.NodeRes(5, 2).Dabs = 6;  // an inner node
  f.NodeRes(1, 3).Dabs = 9;
  f.doc.Model.Results.Writable(4).Node.at(1).Dabs = 50;  // held but not solved
  for (int current = 1; current <= 3; ++current) {
    f.doc.Model.Model.Patterns.Current = static_cast<std::int16_t>(current);
    const ResultSource src = Source(current);
    ResultMaxima m;
    ScanResultMaxima(src, m);
    EXPECT_EQ(AllPatternsMaxDisplacement(f.doc.Model, f.doc.Session, src, m.maxDisp), 9) << "current " << current;
  }
  // With pattern 3 no longer solved, its 9 drops out and the 6 of pattern 2 is left.
  f.doc.Model.Model.Patterns.Rec[3].Solved = 0;
  EXPECT_EQ(AllPatternsMaxDisplacement(f.doc.Model, f.doc.Session, Source(1), 4), 6);
}

// The last pattern takes part as every other does.
TEST(AllPatternsMaxima, TheLastPatternsDisplacementCounts) {
  test::ResultFixture f;
  f.Node(0, 0, 0, "固定");
  f.Node(1000, 0, 0);
  f.Member(1, 2);
  // Only the first and the last pattern are solved, so the search has to pass over the gap and
  // include the upper bound.
  f.Analyse(2, {1, kMaxLoadPatterns});
  f.NodeRes(2, 1).Dabs = 4;
  f.NodeRes(2, kMaxLoadPatterns).Dabs = 7;
  const ResultSource first = *MakeResultSource(f.doc.Model, f.doc.Session, 1).Source;
  EXPECT_EQ(AllPatternsMaxDisplacement(f.doc.Model, f.doc.Session, first, 4), 7);
  const ResultSource last = *MakeResultSource(f.doc.Model, f.doc.Session, kMaxLoadPatterns).Source;
  // The maximum passed in stands for the source's own pattern, which is not read again: with 3
  // given, the stored 7 is ignored and the 4 of pattern 1 wins.
  EXPECT_EQ(AllPatternsMaxDisplacement(f.doc.Model, f.doc.Session, last, 3), 4);
}

TEST(ReactionRounding, RoundsToTheEighthDecimalHalvesUpwards) {
  struct Case {
    double in, out;
  };
  // Counted in units of the eighth decimal, -6e-9 is -0.6 and goes to -1, while 4e-9 is 0.4 and
  // goes to 0. The values of 1e300 must come back unchanged, which a detour through an integer
  // type could not do.
  const Case cases[] = {
      {-6e-9, -1e-8}, {4e-9, 0}, {-4e-9, 0}, {6e-9, 1e-8}, {12.5, 12.5}, {1e300, 1e300}, {-1e300, -1e300},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundedReaction(c.in), c.out) << c.in;
  NodeResult node;
  node.Reaction = {7, -6e-9, 4e-9, 3, 0, 0, -4e-9};
  const std::array<double, 7> r = RoundedReactions(node);
  EXPECT_EQ(r[0], 0);  // not a degree of freedom
  EXPECT_DOUBLE_EQ(r[1], -1e-8);
  EXPECT_EQ(r[2], 0);
  EXPECT_EQ(r[3], 3);
  EXPECT_EQ(r[6], 0);
  // Rounding is for display, so the stored reaction keeps its full value.
  EXPECT_EQ(node.Reaction[1], -6e-9);
}

}  // namespace
}  // namespace frame
