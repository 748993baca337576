/*
 * Exercises the edits that add or remove nodes and members on small models built by hand:
 * splitting a member, joining two at their crossing, adding a joint at a node and deleting a grid
 * wall. A fixture fills 1-based tables through Node and Member, an edit changes model and view in
 * place, and the test then reads the tables back. Much of the checking concerns renumbering,
 * because loads and joint frames refer to members and nodes by number and have to move with them.
 * Limit checks and refused edits are tested separately from the edits themselves.
 */
#include "frame/picking/element_edits.h"

#include <gtest/gtest.h>

#include "frame/document/member_compaction.h"

namespace frame {
namespace {

struct ModelFixture : testing::Test {
  ModelTables model;
  ViewState view;

  // Appends a node and returns its number, the first being 1. The record is cleared before the
  // coordinates are set, so nothing left in the slot carries over.
  int Node(double x, double y, double z) {
    const int n = ++model.Nodes.Count;
    model.Nodes.Rec[n] = NodeRecord{};
    model.Nodes.Rec[n].X = x;
    model.Nodes.Rec[n].Y = y;
    model.Nodes.Rec[n].Z = z;
    return n;
  }
  int Member(int a, int b, int material = 1, double angle = 0) {
    const int e = ++model.Elems.Count;
    // Braces do not allow narrowing from int to std::int16_t, hence the casts.
    model.Elems.Rec[e] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b),
                          static_cast<std::int16_t>(material), angle};
    return e;
  }
  std::pair<int, int> Ends(int e) const { return {model.Elems.Rec[e].StartNode, model.Elems.Rec[e].EndNode}; }
};

// Ten members in a row along X; member e from node e to node e + 1.
struct RowFixture : ModelFixture {
  void SetUp() override {
    for (int i = 0; i <= 10; ++i) Node(i * 1000.0, 0, 0);
    for (int e = 1; e <= 10; ++e) {
      // Neighbouring members differ in material and each has its own angle and load, so a row
      // moved to the wrong place shows up. Member 5 gets material 3, angle 25 and load 5.
      Member(e, e + 1, e % 3 + 1, e * 5.0);
      model.Patterns.Rec[4].Loads.DistLoad[e] = {static_cast<double>(e), 0, -1};
      model.PLoadWork.Loads.DistLoad[e] = {0, static_cast<double>(e), 0};
    }
    // A joint at node 8 in the axes of member 7 (which ends there).
    model.Joints.Count = 1;
    model.Joints.Rec[1].Node1 = 8;
    model.Joints.Rec[1].Node2 = 8;
    // The frame names its member by number inside a text, so renumbering members has to rewrite
    // the text as well.
    model.Joints.Rec[1].ReferenceFrame = std::string(kMemberFramePrefix) + "7";
    // What an earlier, removed node left in slot 12.
    model.Nodes.Rec[12].SupportKind = "ピン";
    model.Nodes.Rec[12].Mass = 5;
    model.Patterns.Rec[1].Loads.PointLoad[12] = {1, 2, 3};
  }
};

TEST_F(RowFixture, InsertAtTheMiddleSplitsTheMemberAndMovesEverythingAbove) {
  const ModelTables before = model;
  // The node goes to the end as 11 + 1 = 12, but the second half of the member goes directly after
  // the first. Member 5 becomes 5 (nodes 5 to 12) and 6 (nodes 12 to 6), and the old members 6 to
  // 10 become 7 to 11.
  const int n = InsertNodeOnElement(model, view, 5, ElementMiddle(model, 5));
  EXPECT_EQ(n, 12);
  EXPECT_EQ(model.Nodes.Count, 12);
  EXPECT_EQ(model.Nodes.Rec[12].X, 4500);
  EXPECT_EQ(model.Elems.Count, 11);
  EXPECT_EQ(Ends(5), std::make_pair(5, 12));
  EXPECT_EQ(Ends(6), std::make_pair(12, 6));
  // Both halves keep the material, angle and distributed load of the whole member, in the patterns
  // and in the working copy alike.
  for (int e : {5, 6}) {
    EXPECT_EQ(model.Elems.Rec[e].Material, before.Elems.Rec[5].Material);
    EXPECT_EQ(model.Elems.Rec[e].Angle, 25);
    EXPECT_EQ(model.Patterns.Rec[4].Loads.DistLoad[e][0], 5);
    EXPECT_EQ(model.PLoadWork.Loads.DistLoad[e][1], 5);
  }
  for (int e = 7; e <= 11; ++e) {
    EXPECT_EQ(model.Elems.Rec[e], before.Elems.Rec[e - 1]) << e;
    EXPECT_EQ(model.Patterns.Rec[4].Loads.DistLoad[e], before.Patterns.Rec[4].Loads.DistLoad[e - 1]);
  }
  EXPECT_EQ(model.Joints.Rec[1].ReferenceFrame, std::string(kMemberFramePrefix) + "8");
  EXPECT_EQ(view.GroupNodeIn[12], 1);
}

// The new node starts free and unloaded whatever its slot held before.
TEST_F(RowFixture, ANewNodeStartsFreeAndUnloaded) {
  InsertNodeOnElement(model, view, 2, ElementMiddle(model, 2));
  EXPECT_EQ(model.Nodes.Rec[12].SupportKind, "自由");
  EXPECT_EQ(model.Nodes.Rec[12].Mass, 0);
  EXPECT_EQ(model.Patterns.Rec[1].Loads.PointLoad[12], (std::array<double, 3>{0, 0, 0}));
}

TEST_F(ModelFixture, CrossNodeSplitsBothMembersWhicheverIsNumberedFirst) {
  for (bool secondBelowFirst : {false, true}) {
    // Resets the tables so that numbering starts at 1 again in the second pass.
    model = ModelTables{};
    const int a = Node(0, 0, 0), b = Node(10, 10, 0), c = Node(0, 10, 0), d = Node(10, 0, 0);
    Member(a, b);
    Member(c, d);
    const int first = secondBelowFirst ? 2 : 1, second = secondBelowFirst ? 1 : 2;
    const auto p = ElementCrossing(model, first, second);
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->X, 5, 1e-6);
    EXPECT_NEAR(p->Y, 5, 1e-6);
    // Splitting member 1 turns member 2 into 3, whereas splitting member 2 leaves member 1 in
    // place. The ends expected below are the same for both argument orders, so the edit has to
    // allow for that shift.
    const int n = AddCrossNode(model, view, first, second, *p);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(model.Elems.Count, 4);
    EXPECT_EQ(Ends(1), std::make_pair(a, n));
    EXPECT_EQ(Ends(2), std::make_pair(n, b));
    EXPECT_EQ(Ends(3), std::make_pair(c, n));
    EXPECT_EQ(Ends(4), std::make_pair(n, d));
  }
}

TEST_F(ModelFixture, MembersThatMissOrMeetAtAnEndDoNotCross) {
  // Seen from above, members 1 and 2 cross at (5, 0), but at heights 0 and 1.
  const int a = Node(0, 0, 0), b = Node(10, 0, 0), c = Node(5, -5, 1), d = Node(5, 5, 1), e = Node(10, 10, 0);
  Member(a, b);
  Member(c, d);  // passes 1 above
  Member(b, e);  // meets member 1 at its end
  EXPECT_FALSE(ElementCrossing(model, 1, 2).has_value());
  EXPECT_FALSE(ElementCrossing(model, 1, 3).has_value());
}

TEST_F(ModelFixture, LimitsRefuseTheLastNodeOrMember) {
  model.Nodes.Count = kMaxNodes - 1;
  EXPECT_FALSE(CheckInsertLimits(model).has_value());
  model.Nodes.Count = kMaxNodes;
  EXPECT_EQ(CheckInsertLimits(model)->Title, "節点挿入");
  EXPECT_TRUE(CheckJointAddLimits(model).has_value());
  model.Nodes.Count = 5;
  // A crossing splits two members and so adds two; room for one is not enough.
  model.Elems.Count = kMaxElems - 1;
  EXPECT_EQ(CheckCrossLimits(model)->Message, "最大要素数を越えますので、交差節点は作成できません");
  model.Joints.Count = kMaxJoints;
  EXPECT_TRUE(CheckJointAddLimits(model).has_value());
  // The member count is still one below its limit here, which does not matter: a joint adds a node
  // but no member.
  model.Joints.Count = kMaxJoints - 1;
  EXPECT_FALSE(CheckJointAddLimits(model).has_value());
}

TEST_F(ModelFixture, JointAddMakesOneNodeAtTheSamePlaceAndOneJoint) {
  // An extra node in front makes the chosen node 2, so it cannot be confused with joint number 1.
  Node(1, 2, 3);
  const int p = Node(4, 5, 6);
  const int j = AddJointAtNode(model, view, p);
  EXPECT_EQ(j, 1);
  EXPECT_EQ(model.Nodes.Count, 3);
  EXPECT_EQ(model.Nodes.Rec[3].X, 4);
  EXPECT_EQ(model.Nodes.Rec[3].Z, 6);
  EXPECT_EQ(model.Joints.Rec[1].Node1, p);
  EXPECT_EQ(model.Joints.Rec[1].Node2, 3);
  EXPECT_EQ(model.Joints.Rec[1].PositionConstraint, "全拘束");
  EXPECT_EQ(model.Joints.Rec[1].RotationConstraint, "全回転");
  EXPECT_EQ(model.Joints.Rec[1].ReferenceFrame, "全体座標");
}

// A column split at mid-height by a wall panel; a loaded free node and a
// crooked pair of members at another wall node stay.
TEST_F(ModelFixture, GridWallDeleteRemovesOnlyItsOwnFreeNodesAndHealsStraightMembers) {
  model.Materials.Rec[1].Name = "柱";
  model.Materials.Rec[2].Name = "格子壁A1";
  model.Materials.Rec[3].Name = "梁";
  const int base = Node(0, 0, 0), top = Node(0, 0, 10), mid = Node(0, 0, 5);
  const int w1 = Node(5, 0, 5), w2 = Node(5, 0, 10);
  const int loose = Node(20, 0, 0);
  model.Patterns.Rec[1].Loads.PointLoad[loose] = {0, 0, -10};
  const int beamEnd = Node(10, 0, 12);
  Member(base, mid);         // 1 column, lower half
  Member(mid, top);          // 2 column, upper half
  Member(mid, w1, 2);        // 3 wall
  Member(w1, w2, 2);         // 4 wall
  Member(w2, beamEnd, 3);    // 5 beam from a wall node
  Member(top, w2, 3);        // 6 beam into the same wall node, not in line with 5
  // Deleting member 4 takes wall member 3 with it. Node w1 goes because nothing uses it any more,
  // and mid goes because the column halves are joined again: 7 nodes become 5, and 6 members
  // become 3.
  ASSERT_TRUE(DeleteGridWall(model, view, 4));
  // Nodes: base, top, loose, beam end, and w2 (still used by the beams).
  EXPECT_EQ(model.Nodes.Count, 5);
  EXPECT_EQ(model.Elems.Count, 3);
  // Nodes are identified by position, since the deletion may renumber them.
  const auto at = [&](int n) { return std::make_tuple(model.Nodes.Rec[n].X, model.Nodes.Rec[n].Y, model.Nodes.Rec[n].Z); };
  bool column = false;
  for (int e = 1; e <= model.Elems.Count; ++e) {
    if (model.Elems.Rec[e].Material == 1) {
      column = true;
      EXPECT_EQ(at(model.Elems.Rec[e].StartNode), std::make_tuple(0.0, 0.0, 0.0));
      EXPECT_EQ(at(model.Elems.Rec[e].EndNode), std::make_tuple(0.0, 0.0, 10.0));
    }
  }
  EXPECT_TRUE(column);
  bool loadedKept = false;
  for (int n = 1; n <= model.Nodes.Count; ++n) {
    if (at(n) == std::make_tuple(20.0, 0.0, 0.0)) {
      // The loaded node was number 6 and only five nodes remain, so its load row must have moved
      // with it.
      loadedKept = model.Patterns.Rec[1].Loads.PointLoad[n][2] == -10;
    }
  }
  EXPECT_TRUE(loadedKept);
}

TEST_F(ModelFixture, GridWallDeleteIgnoresOtherMembers) {
  model.Materials.Rec[1].Name = "柱";
  Node(0, 0, 0);
  Node(0, 0, 1);
  Member(1, 2);
  // A refused call must leave the tables exactly as they were, not merely return false.
  const ModelTables before = model;
  EXPECT_FALSE(DeleteGridWall(model, view, 1));
  EXPECT_EQ(model, before);
}

TEST_F(ModelFixture, HealingNeedsTheSameMaterialAndAngle) {
  model.Materials.Rec[1].Name = "柱";
  model.Materials.Rec[2].Name = "格子壁";
  const int a = Node(0, 0, 0), m = Node(0, 0, 5), b = Node(0, 0, 10), w = Node(5, 0, 5);
  Member(a, m, 1, 0);
  Member(m, b, 1, 90);  // turned differently
  Member(m, w, 2);
  ASSERT_TRUE(DeleteGridWall(model, view, 3));
  // The halves share material 1 and lie in line, so the angle alone keeps them apart. Their middle
  // node therefore stays, and only w is removed.
  EXPECT_EQ(model.Elems.Count, 2);
  EXPECT_EQ(model.Nodes.Count, 3);
}

}  // namespace
}  // namespace frame
