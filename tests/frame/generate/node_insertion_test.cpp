/*
 * Exercises putting a node on an existing member: InsertMemberOf measures the member,
 * CheckInsertValue judges the typed distance, InsertPosition turns it into coordinates and
 * InsertNodeOnMember changes the tables. Positions are plain arithmetic on the member's line and
 * may fall outside it, so the range rule sits in CheckInsertValue. Insertion renumbers the later
 * members, and their loads and joint references have to move along with them.
 */
#include "frame/generate/node_insertion.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace frame {
namespace {

// Member 2 runs from node 2 (1000, 0, 0) to node 3 (4000, 4000, 0): L 5000.
ModelTables Model() {
  ModelTables m;
  m.Nodes.Count = 4;
  m.Nodes.Rec[2].X = 1000;
  m.Nodes.Rec[3] = {4000, 4000, 0, "自由", 0, ""};
  m.Nodes.Rec[4] = {9000, 0, 0, "自由", 0, ""};
  m.Elems.Count = 3;
  m.Elems.Rec[1] = {1, 2, 1, 0};
  m.Elems.Rec[2] = {2, 3, 7, 30};
  m.Elems.Rec[3] = {3, 4, 2, 0};
  for (int pt = 1; pt <= kMaxLoadPatterns; ++pt) {
    // The loads differ by pattern and by member, so a load left on the wrong number or copied from
    // another pattern shows up in the comparison.
    m.Patterns.Rec[pt].Loads.DistLoad[2] = {0, 0, -1.0 * pt};
    m.Patterns.Rec[pt].Loads.DistLoad[3] = {0, 0, -100.0 * pt};
  }
  return m;
}

TEST(NodeInsertion, PositionsAlongTheMemberFromEitherEnd) {
  const ModelTables m = Model();
  const InsertMember im = InsertMemberOf(m, 2);
  EXPECT_EQ(im.L, 5000);
  EXPECT_EQ(im.DX, 3000);
  EXPECT_EQ(im.DY, 4000);
  EXPECT_EQ(im.DZ, 0);
  struct Case {
    bool fromEnd;
    int type;
    double v;
    std::array<double, 3> expected;
  };
  // The value is divided by the member's size in the chosen measure: type 0 uses L, 1 uses DX and
  // 2 uses DY. 1500 / 3000 = 0.5 therefore gives the same point as 2500 / 5000, and -500 / 5000 =
  // -0.1 gives 1000 - 300 = 700 and -400.
  const std::vector<Case> cases{
      {false, 0, 2500, {2500, 2000, 0}},   // half way
      {false, 1, 1500, {2500, 2000, 0}},   // the same point by its X dimension
      {false, 2, 2000, {2500, 2000, 0}},   // and by its Y dimension
      {true, 0, 0, {4000, 4000, 0}},       // the end node itself
      {true, 0, 5000, {1000, 0, 0}},       // the start node from the end
      {false, 0, 10000, {7000, 8000, 0}},  // beyond the end on the member's line
      {false, 0, -500, {700, -400, 0}},    // behind the start
  };
  for (const Case& c : cases) {
    const std::array<double, 3> p = InsertPosition(m, im, c.fromEnd, c.type, c.v, 1);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(p[i], c.expected[i], 1e-9) << c.type << " " << c.v;
  }
}

TEST(NodeInsertion, SnapsTinyCoordinatesOnlyInMillimetres) {
  ModelTables m;
  m.Nodes.Count = 2;
  m.Nodes.Rec[1].X = -1;
  m.Nodes.Rec[2].X = 9999;
  m.Elems.Count = 1;
  m.Elems.Rec[1] = {1, 2, 1, 0};
  const InsertMember im = InsertMemberOf(m, 1);
  // From x = -1 a distance of 1.0004 ends at 0.0004. With 1 as the last argument this becomes
  // exactly 0; with 0 it is kept.
  EXPECT_EQ(InsertPosition(m, im, false, 0, 1.0004, 1)[0], 0);
  EXPECT_NEAR(InsertPosition(m, im, false, 0, 1.0004, 0)[0], 0.0004, 1e-12);
}

TEST(NodeInsertion, OnlyAPointStrictlyInsideTheMemberIsAccepted) {
  const ModelTables m = Model();
  const InsertMember im = InsertMemberOf(m, 2);
  const std::string outside = "挿入位置は要素の両端の間に指定してください．";
  EXPECT_EQ(CheckInsertValue(im, 0, 0).value_or(""), outside);
  EXPECT_EQ(CheckInsertValue(im, 0, 5000).value_or(""), outside);
  EXPECT_EQ(CheckInsertValue(im, 0, -1).value_or(""), outside);
  // The limit follows the measure: 3000 is well within L = 5000, but as an X dimension it equals
  // DX and so is the end node.
  EXPECT_EQ(CheckInsertValue(im, 1, 3000).value_or(""), outside);
  EXPECT_FALSE(CheckInsertValue(im, 0, 4999.9));
  EXPECT_FALSE(CheckInsertValue(im, 2, 1));

  ModelTables zero = m;
  // Both ends now coincide, so there is no length to divide by. The insertion itself refuses too,
  // and leaves the tables as they were.
  zero.Nodes.Rec[3] = zero.Nodes.Rec[2];
  EXPECT_EQ(CheckInsertValue(InsertMemberOf(zero, 2), 0, 1).value_or(""), "長さが０の要素には節点を挿入できません．");
  ViewState view;
  const ModelTables before = zero;
  EXPECT_TRUE(InsertNodeOnMember(zero, view, 2, {1, 1, 1}));
  EXPECT_EQ(zero, before);
}

TEST(NodeInsertion, SplitsTheMemberAndMovesTheLaterOnesWithTheirLoads) {
  ModelTables m = Model();
  m.Joints.Count = 1;
  m.Joints.Rec[1].Node1 = 3;
  m.Joints.Rec[1].Node2 = 3;
  m.Joints.Rec[1].ReferenceFrame = "部材座標:3";
  ViewState view;
  ASSERT_FALSE(InsertNodeOnMember(m, view, 2, {2500, 2000, 0}));
  ASSERT_EQ(m.Nodes.Count, 5);
  EXPECT_EQ(m.Nodes.Rec[5].X, 2500);
  EXPECT_EQ(m.Nodes.Rec[5].SupportKind, "自由");
  EXPECT_EQ(view.GroupNodeIn[5], 1);
  ASSERT_EQ(m.Elems.Count, 4);
  // The new half takes number 3, directly after the member it was cut from, and the old member 3
  // becomes 4.
  const ElemRecord first = m.Elems.Rec[2], second = m.Elems.Rec[3], moved = m.Elems.Rec[4];
  EXPECT_EQ(first.StartNode, 2);
  EXPECT_EQ(first.EndNode, 5);
  EXPECT_EQ(second.StartNode, 5);
  EXPECT_EQ(second.EndNode, 3);
  EXPECT_EQ(second.Material, 7);
  EXPECT_EQ(second.Angle, 30);
  EXPECT_EQ(moved.StartNode, 3);
  EXPECT_EQ(moved.EndNode, 4);
  for (int pt = 1; pt <= kMaxLoadPatterns; ++pt) {
    const PatternLoads& l = m.Patterns.Rec[pt].Loads;
    // A distributed load acts per unit length, so both halves carry the full value instead of a
    // share of it.
    EXPECT_EQ(l.DistLoad[2][2], -1.0 * pt);
    EXPECT_EQ(l.DistLoad[3][2], -1.0 * pt);
    EXPECT_EQ(l.DistLoad[4][2], -100.0 * pt);
  }
  // The joint on the member that moved up follows it.
  EXPECT_EQ(m.Joints.Rec[1].ReferenceFrame, "部材座標:4");
}

TEST(NodeInsertion, RefusedAtTheTableBounds) {
  ModelTables m = Model();
  // Raising the count alone is enough to reach the bound; the records behind it stay at their
  // defaults.
  m.Nodes.Count = kMaxNodes;
  ViewState view;
  const ModelTables before = m;
  EXPECT_EQ(InsertNodeOnMember(m, view, 2, {2500, 2000, 0}).value_or(""),
            "最大節点数を越えますので、節点の挿入はできません");
  EXPECT_EQ(m, before);
  ModelTables e = Model();
  e.Elems.Count = kMaxElems;
  EXPECT_EQ(InsertNodeOnMember(e, view, 2, {2500, 2000, 0}).value_or(""),
            "最大要素数を越えますので、節点の挿入はできません");
}

}  // namespace
}  // namespace frame
