// The cells of the member-force rows: which result of which end each row
// kind shows, the sign of the end row, the truss marks, the node cell and
// the buckling values.

#include <gtest/gtest.h>

#include <set>

#include "frame/results/member_rows.h"
#include "frame/results/result_text.h"
#include "tests/frame/results/result_fixture.h"

namespace frame {
namespace {

// Cell column -> the result it shows and whether an end row reverses it.
enum Field { kForce, kStress, kEqMoment, kEqStress, kComb, kSafety };
// A cell index is two less than the grid column that shows it: cell 1 is column 3 (ＭyB) and cell
// 20 is column 22 (the buckling load).
struct CellSource {
  int cell;
  Field field;
  int index;
  bool reversedAtEnd;
};
// Cells 19 to 21 (length, buckling load and buckling safety) are missing here because they don't
// come from an end result; the tests check them apart. Safety factors carry no direction, so none
// of them is reversed. Mind their order in the equivalent group: cells 24, 27 and 30 read Safety
// 8, 9 and 7, as the two bending groups are shown before torsion.
constexpr CellSource kCells[] = {
    {1, kForce, 5, true},     {2, kStress, 5, true},    {3, kSafety, 5, false},  {4, kForce, 6, true},
    {5, kStress, 6, true},    {6, kSafety, 6, false},   {7, kForce, 4, false},   {8, kStress, 4, false},
    {9, kSafety, 4, false},   {10, kForce, 2, true},    {11, kStress, 2, true},  {12, kSafety, 2, false},
    {13, kForce, 3, true},    {14, kStress, 3, true},   {15, kSafety, 3, false}, {16, kForce, 1, false},
    {17, kStress, 1, false},  {18, kSafety, 1, false},  {22, kEqMoment, 2, true}, {23, kEqStress, 2, true},
    {24, kSafety, 8, false},  {25, kEqMoment, 3, true}, {26, kEqStress, 3, true}, {27, kSafety, 9, false},
    {28, kEqMoment, 1, false}, {29, kEqStress, 1, false}, {30, kSafety, 7, false}, {31, kComb, 1, false},
    {32, kSafety, 10, false}, {33, kComb, 2, false},    {34, kSafety, 11, false}, {35, kComb, 3, false},
    {36, kSafety, 12, false},
};

// Every stored value differs, so a cell that reads the wrong result, end
// or sign shows it: end j, field f, index i holds j*1000 + f*100 + i.
double Stored(int end, Field f, int i) { return end * 1000 + f * 100 + i; }

// Results are indexed from 1. No index passes 12, so the hundreds digit always names the field:
// EqMoment[2] of end 2 is 2*1000 + 2*100 + 2 = 2202. The largest value, 2512, also stays far below
// the 999999 from which a safety factor turns into stars.
void FillDistinct(ElemEndResult& r, int end) {
  for (int i = 1; i <= 6; ++i) r.EndForce[i] = Stored(end, kForce, i), r.Stress[i] = Stored(end, kStress, i);
  for (int i = 1; i <= 3; ++i) {
    r.EqMoment[i] = Stored(end, kEqMoment, i);
    r.EqStress[i] = Stored(end, kEqStress, i);
    r.CombStress[i] = Stored(end, kComb, i);
  }
  for (int i = 1; i <= 12; ++i) r.Safety[i] = Stored(end, kSafety, i);
}

struct RowsTest : ::testing::Test {
  test::ResultFixture f;
  void SetUp() override {
    f.Node(0, 0, 0, "固定", "A");
    f.Node(4000, 0, 0, "自由", "B");
    f.Member(1, 2);  // beam, elements 1 and 2, inner node 3
    f.doc.Model.Model.Materials.Rec[2].TrussKind = 1;
    f.doc.Model.Model.Materials.Rec[2].Ie = 20;
    f.doc.Model.Model.Materials.Rec[2].A = 800;
    // Runs from node 2 back to node 1, so a row that took its nodes in ascending order would show
    // up in the node cell test.
    f.Member(2, 1, 2);  // truss, element 3
    f.Analyse(2);
    // Comes after Analyse, since it overwrites the end results of the run's three elements.
    for (int e = 1; e <= 3; ++e) FillDistinct(f.End(e, 1), 1), FillDistinct(f.End(e, 2), 2);
  }
  // Built anew at each call, so a test that edits the document calls it again. It dereferences the
  // source unchecked and so needs pattern 1 to be solved, which SetUp sees to.
  ResultSource Src() const { return *MakeResultSource(f.doc.Model, f.doc.Session, 1).Source; }
};

// Every case uses element 2, even the first row, so that only the row kind and the axial choice
// can change the outcome.
TEST_F(RowsTest, EachRowKindShowsItsGroupsFromItsEnd) {
  const MemberBuckling buckling{100, "100", "4"};
  const std::set<int> torsionLengthBuckling{7, 8, 9, 19, 20, 21};
  struct Case {
    const char* what;
    MemberRowKind kind;
    EndRowAxial axial;
    int end;                // end the values come from
    bool reversed;          // bending and shear groups negated
    std::set<int> empty;    // cell columns left empty
  };
  const Case cases[] = {
      {"first", MemberRowKind::First, EndRowAxial::Empty, 1, false, {}},
      {"segment", MemberRowKind::Segment, EndRowAxial::Empty, 1, false, torsionLengthBuckling},
      {"end, axial of end 1", MemberRowKind::End, EndRowAxial::FromEnd1, 2, true, torsionLengthBuckling},
      {"end without axial", MemberRowKind::End, EndRowAxial::Empty, 2, true, {7, 8, 9, 16, 17, 18, 19, 20, 21}},
  };
  const ResultSource src = Src();
  for (const Case& c : cases) {
    const MemberRowCells cells = MemberRowTexts(src, {2, c.kind, c.axial, 4000, &buckling});
    for (const CellSource& s : kCells) {
      const std::string& text = cells[static_cast<std::size_t>(s.cell)];
      if (c.empty.count(s.cell) != 0) {
        EXPECT_EQ(text, "") << c.what << " cell " << s.cell;
        continue;
      }
      // The axial group comes from end 1 in every row that shows it and keeps its sign. In the end
      // row, cell 16 therefore shows 1001, while cell 1 shows EndForce[5] of end 2 negated, -2005.
      const bool axial = s.cell >= 16 && s.cell <= 18;
      const double stored = Stored(axial ? 1 : c.end, s.field, s.index);
      EXPECT_EQ(NumberOfText(text), c.reversed && s.reversedAtEnd ? -stored : stored) << c.what << " cell " << s.cell;
    }
    // Cells 19 to 21 are filled or empty together, so cell 19 decides for the three. The two
    // buckling texts must arrive just as the caller passed them.
    if (c.empty.count(19) == 0) {
      EXPECT_EQ(NumberOfText(cells[19]), 4000) << c.what;
      EXPECT_EQ(cells[20], "100") << c.what;
      EXPECT_EQ(cells[21], "4") << c.what;
    }
  }
}

TEST_F(RowsTest, TrussRowsShowTheAxialGroupAndMarks) {
  const ResultSource src = Src();
  // With no buckling passed, cells 20 and 21 stay empty, though the length is still shown.
  const MemberRowCells start = MemberRowTexts(src, {3, MemberRowKind::TrussStart, EndRowAxial::Empty, 4000, nullptr});
  EXPECT_EQ(start[1], "トラス部材");
  for (int k = 2; k <= 15; ++k) EXPECT_EQ(start[static_cast<std::size_t>(k)], "-") << k;
  EXPECT_EQ(NumberOfText(start[16]), Stored(1, kForce, 1));
  EXPECT_EQ(NumberOfText(start[17]), Stored(1, kStress, 1));
  EXPECT_EQ(NumberOfText(start[18]), Stored(1, kSafety, 1));
  EXPECT_EQ(NumberOfText(start[19]), 4000);
  for (int k = 20; k <= 36; ++k) EXPECT_EQ(start[static_cast<std::size_t>(k)], "") << k;

  // The row asks for the axial group and a length on purpose: the kind TrussEnd must win over
  // both.
  const MemberRowCells end = MemberRowTexts(src, {3, MemberRowKind::TrussEnd, EndRowAxial::FromEnd1, 4000, nullptr});
  for (int k = 1; k <= 36; ++k) EXPECT_EQ(end[static_cast<std::size_t>(k)], "") << k;

  f.doc.Model.Results.Writable(1).ElemSection[3] = 0;  // switched off in this pattern
  EXPECT_EQ(MemberRowTexts(Src(), {3, MemberRowKind::TrussStart})[1], "無効部材");
}

// The mark itself already counts as no value: 999999 and 1e7 give stars, 999998.9 is still shown
// as a number.
TEST_F(RowsTest, SafetyFactorsFromTheNoValueMarkShowStars) {
  f.End(1, 1).Safety[5] = 999999;
  f.End(1, 1).Safety[6] = 999998.9;
  f.End(1, 1).Safety[2] = 1e7;
  const MemberRowCells cells = MemberRowTexts(Src(), {1, MemberRowKind::First});
  EXPECT_EQ(cells[3], "*****");
  EXPECT_EQ(cells[6], ResultText(999998.9, 4));
  EXPECT_NE(cells[6], "*****");
  EXPECT_EQ(cells[12], "*****");
}

// Only the first and end rows of a beam take the attention flag. An inner node stands in brackets,
// and truss rows leave the flag out although both of their nodes have one.
TEST_F(RowsTest, NodeCellOfEachRowKind) {
  struct Case {
    std::int32_t elem;
    MemberRowKind kind;
    const char* flagged;
    const char* plain;
  };
  const Case cases[] = {
      {1, MemberRowKind::First, "A1", "1"},      {2, MemberRowKind::Segment, "[3]", "[3]"},
      {2, MemberRowKind::End, "B2", "2"},        {3, MemberRowKind::TrussStart, "2", "2"},
      {3, MemberRowKind::TrussEnd, "1", "1"},
  };
  const ResultSource src = Src();
  for (const Case& c : cases) {
    EXPECT_EQ(MemberRowNodeText(src, c.elem, c.kind, true), c.flagged);
    EXPECT_EQ(MemberRowNodeText(src, c.elem, c.kind, false), c.plain);
  }
}

// A member is compressed when the stored force times the axial sign is above zero. With sign -1
// and -load/4 stored, the product is load/4 and the safety load / (load/4) = 4. Zero force counts
// as not compressed.
TEST_F(RowsTest, BucklingSafetyIsAgainstEndOneCompressionWhateverTheAxialSign) {
  const double load = BucklingOfMember(Src(), 2, 2, 3)->Load;
  ASSERT_GT(load, 0);
  struct Case {
    int axialSign;
    double storedN;
    bool compressed;  // safety load / 4, else none
  };
  const Case cases[] = {
      {1, load / 4, true}, {-1, -load / 4, true}, {1, -load / 4, false}, {-1, load / 4, false}, {1, 0, false},
  };
  for (const Case& c : cases) {
    f.doc.Model.Results.Writable(1).Basis.AxialSign = static_cast<std::int16_t>(c.axialSign);
    f.End(3, 1).EndForce[1] = c.storedN;
    // Given the opposite sign, so that reading this end instead would swap the outcome of every
    // case but the zero one.
    f.End(3, 2).EndForce[1] = -c.storedN;  // the other end never counts
    const auto b = BucklingOfMember(Src(), 2, 2, 3);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->SafetyText, c.compressed ? ResultText(4, 4) : "*****") << c.axialSign << " " << c.storedN;
  }
}

TEST_F(RowsTest, NoBucklingWithoutARadiusOfGyrationOrAMaterial) {
  f.doc.Model.Model.Materials.Rec[2].Ie = 0;
  EXPECT_FALSE(BucklingOfMember(Src(), 2, 2, 3));
  EXPECT_FALSE(BucklingOfMember(Src(), 2, 0, 3));  // switched off
  // Member 1 uses material 1, so clearing material 2 must not take its value away.
  EXPECT_TRUE(BucklingOfMember(Src(), 1, 1, 1));
}

}  // namespace
}  // namespace frame
