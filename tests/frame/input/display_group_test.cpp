// The display group on a small portal frame with a brace and a beam that
// reaches out past the portal: which nodes and members each choice of the
// group dialog selects, what its OK keeps, the picking of its two nodes and
// the joints that bring a node's partner into the group.

#include "frame/input/display_group.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace frame {
namespace {

using Numbers = std::set<int>;

//   2 ------ 3
//   |      / |
//   |    /   |          5
//   1 /      4 -------- 5 (beam along X on the ground)
ModelTables Portal() {
  // All nodes lie at Y = 0, so the frame is plane in XZ. Node 5 stands 1000 beyond the portal's
  // right column, which puts only member 5 partly outside the box spanned by nodes 1 and 3.
  ModelTables m;
  m.Nodes.Count = 5;
  m.Nodes.Rec[1] = {0, 0, 0, "自由", 0, ""};
  m.Nodes.Rec[2] = {0, 0, 3000, "自由", 0, ""};
  m.Nodes.Rec[3] = {6000, 0, 3000, "自由", 0, ""};
  m.Nodes.Rec[4] = {6000, 0, 0, "自由", 0, ""};
  m.Nodes.Rec[5] = {7000, 0, 0, "自由", 0, ""};
  m.Elems.Count = 5;
  m.Elems.Rec[1] = {1, 2, 1, 0};  // column
  m.Elems.Rec[2] = {2, 3, 1, 0};  // beam
  m.Elems.Rec[3] = {3, 4, 1, 0};  // column
  m.Elems.Rec[4] = {1, 3, 2, 0};  // brace in the XZ plane
  m.Elems.Rec[5] = {4, 5, 1, 0};  // beam outside the portal's box
  m.Materials.Rec[1].Name = "柱梁";
  m.Materials.Rec[2].Name = "ブレース";
  // Kind 2 makes this material a brace; no material is a truss, so the truss choice has nothing to
  // find.
  m.Materials.Rec[2].TrussKind = 2;
  return m;
}

// Turns a flag array, indexed by node or member number, into the set of numbers flagged 1. The
// scan starts at slot 0, so a stray flag there would show up as a 0 in the set.
Numbers Members(const std::array<std::int16_t, 1000>& flags) {
  Numbers out;
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (flags[i] == 1) out.insert(static_cast<int>(i));
  }
  return out;
}

// As the cases below show, 1 is along X, 3 along Z, 4 inclined in XY, 5 inclined in XZ, and 0 no
// choice made.
DisplayGroupChoices Direction(int d) {
  DisplayGroupChoices c;
  c.ByDirection = true;
  c.Direction = d;
  return c;
}
// Any two opposite corners will do, in either order; a node number of 0 stands for a box left
// without that node.
DisplayGroupChoices Box(int n1, int n2) {
  DisplayGroupChoices c;
  c.ByNodes = true;
  c.Node1 = n1;
  c.Node2 = n2;
  return c;
}
// Choices 1 to 3 are the member kinds (truss, brace, both); from 4 on the material number is the
// choice less 3, so 4 is material 1 and 6 is material 3.
DisplayGroupChoices Material(int choice) {
  DisplayGroupChoices c;
  c.ByZai = true;
  c.ZaiChoice = choice;
  return c;
}

TEST(DisplayGroupTest, ChoicesSelectTheirMembers) {
  // Ticked criteria narrow each other: the box gives members 1 to 4, direction X gives 2 and 5,
  // and only beam 2 meets both.
  DisplayGroupChoices boxAndX = Box(1, 3);
  boxAndX.ByDirection = true;
  boxAndX.Direction = 1;
  DisplayGroupChoices nodeTwoMissing = Box(1, 0);
  struct Case {
    const char* name;
    DisplayGroupChoices choices;
    Numbers nodes, elems;
    // Not simply the number of members: the box of one column expects 2, for two nodes and one
    // member, while Z only expects 2 for four nodes and two members.
    int count;
  } cases[] = {
      {"Z only: the columns and their ends", Direction(3), {1, 2, 3, 4}, {1, 3}, 2},
      {"X only: the beams", Direction(1), {2, 3, 4, 5}, {2, 5}, 2},
      {"inclined in XZ: the brace", Direction(5), {1, 3}, {4}, 1},
      {"inclined in XY: nothing", Direction(4), {}, {}, 0},
      {"direction ticked without a choice: nothing", Direction(0), {}, {}, 0},
      {"box faces count as inside; a member leaving the box is out", Box(1, 3), {1, 2, 3, 4}, {1, 2, 3, 4}, 4},
      {"box of one column", Box(2, 1), {1, 2}, {1}, 2},
      {"box and direction", boxAndX, {2, 3}, {2}, 1},
      {"braces", Material(2), {1, 3}, {4}, 1},
      {"trusses: none", Material(1), {}, {}, 0},
      {"trusses and braces", Material(3), {1, 3}, {4}, 1},
      {"material 1", Material(4), {1, 2, 3, 4, 5}, {1, 2, 3, 5}, 4},
      {"material 3 unused", Material(6), {}, {}, 0},
      {"two-node box without node 2: everything", nodeTwoMissing, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, 5},
      {"nothing ticked: everything", DisplayGroupChoices{}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, 5},
  };
  const ModelTables m = Portal();
  for (Case& c : cases) {
    // The selection may change the choices it is given, so each case works on a copy.
    DisplayGroupChoices choices = c.choices;
    const DisplayGroupMembers g = SelectDisplayGroup(m, choices);
    EXPECT_EQ(Members(g.Nodes), c.nodes) << c.name;
    EXPECT_EQ(Members(g.Elems), c.elems) << c.name;
    EXPECT_EQ(g.Count, c.count) << c.name;
  }
  SelectDisplayGroup(m, nodeTwoMissing);
  // A box lacking a node is unticked in the caller's choices, which is why that case selects
  // everything.
  EXPECT_FALSE(nodeTwoMissing.ByNodes);
}

TEST(DisplayGroupTest, OkKeepsTheGroupAndItsChoicesAndARefusalChangesNothing) {
  const ModelTables m = Portal();
  ViewState v;
  // Starts with a pick state other than -1, so the check below shows that OK ends the picking.
  v.GroupPickState = 3;
  DisplayGroupChoices z = Direction(3);
  z.Fade = true;
  z.ZaiChoice = 5;  // remembered, not ticked
  ASSERT_TRUE(ConfirmDisplayGroup(v, m, z));
  EXPECT_EQ(v.GroupDspOn, 1);
  EXPECT_EQ(v.GroupPickState, -1);
  EXPECT_EQ(Members(v.GroupElemIn), (Numbers{1, 3}));
  // All choices come back, including the fade and the material choice that was not ticked.
  EXPECT_EQ(OpeningGroupChoices(v), z);

  const ViewState before = v;
  // The portal has no trusses, so the selection is empty and OK is refused; the previous group
  // must survive whole.
  EXPECT_FALSE(ConfirmDisplayGroup(v, m, Material(1)));
  EXPECT_EQ(v, before);

  // Off keeps the membership and the choices; on shows the same subset.
  SwitchOffDisplayGroup(v);
  EXPECT_EQ(v.GroupDspOn, 0);
  // With the group off every node counts as shown, even node 5, which the stored membership leaves
  // out.
  EXPECT_TRUE(NodeInDisplayGroup(v, 5));
  SetDisplayGroupOn(v, true);
  EXPECT_FALSE(NodeInDisplayGroup(v, 5));
  EXPECT_TRUE(ElemInDisplayGroup(v, 3));
  EXPECT_EQ(OpeningGroupChoices(v), z);
}

TEST(DisplayGroupTest, TwoNodesPickedOnThePicturePresetTheDialog) {
  ViewState v;
  v.GroupNode1 = 4;
  v.GroupNode2 = 5;
  StartGroupNodePick(v);
  EXPECT_EQ(OpeningGroupChoices(v).Node1, 4);  // still picking: the saved nodes
  EXPECT_FALSE(TakeGroupNodePick(v, 2));
  // True tells that the pair is complete; the first pick answers false.
  EXPECT_TRUE(TakeGroupNodePick(v, 3));
  const DisplayGroupChoices c = OpeningGroupChoices(v);
  EXPECT_TRUE(c.ByNodes);
  EXPECT_EQ(c.Node1, 2);
  EXPECT_EQ(c.Node2, 3);
  EXPECT_FALSE(TakeGroupNodePick(v, 1));  // no third pick

  CancelGroupNodePick(v);
  EXPECT_EQ(v.GroupPickState, -1);
  // The picks never overwrote the saved nodes, so cancelling brings back 4 instead of 2.
  EXPECT_EQ(OpeningGroupChoices(v).Node1, 4);
}

TEST(DisplayGroupTest, JointsBringTheirOtherNodeInInOnePass) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> joints;
    Numbers before, after;
  } cases[] = {
      {"first node a member", {{1, 7}}, {1}, {1, 7}},
      {"second node a member", {{7, 1}}, {1}, {1, 7}},
      {"neither", {{6, 7}}, {1}, {1}},
      {"a chain in table order", {{1, 6}, {6, 7}}, {1}, {1, 6, 7}},
      {"a chain against table order: one pass only", {{6, 7}, {1, 6}}, {1}, {1, 6}},
  };
  for (const Case& c : cases) {
    ViewState v;
    for (int n : c.before) v.GroupNodeIn[static_cast<std::size_t>(n)] = 1;
    SetugouTable joints;
    for (const auto& [a, b] : c.joints) {
      // Joint records count from 1, so the count is raised before it serves as the index.
      ++joints.Count;
      joints.Rec[joints.Count].Node1 = static_cast<std::int16_t>(a);
      joints.Rec[joints.Count].Node2 = static_cast<std::int16_t>(b);
    }
    // Each joint sees the nodes brought in by those before it. With {6, 7} ahead of {1, 6},
    // neither 6 nor 7 is in yet at the first joint, so 7 stays out.
    PropagateGroupThroughJoints(v, joints);
    EXPECT_EQ(Members(v.GroupNodeIn), c.after) << c.name;
  }
}

TEST(DisplayGroupTest, ListsOfTheDialogAndOfTheMaterialResults) {
  const ModelTables m = Portal();
  const std::vector<std::string> items = GroupMaterialItems(m.Materials);
  // Three member kinds followed by 200 materials; a list index is the dialog's choice less 1.
  ASSERT_EQ(items.size(), 203u);
  EXPECT_EQ(items[2], "  トラス部材＋ブレース材");
  EXPECT_EQ(items[3], "  1 柱梁");
  EXPECT_EQ(items[202], "200 ");
  EXPECT_EQ(GroupDirectionItems().size(), 6u);

  ViewState v;
  EXPECT_EQ(ListedMaterials(v, m), (std::vector<int>{1, 2}));
  // Choice 5 is material 2, the brace's.
  ASSERT_TRUE(ConfirmDisplayGroup(v, m, Material(5)));
  EXPECT_EQ(ListedMaterials(v, m), (std::vector<int>{2}));
  EXPECT_EQ(GroupMaterialNumber(v), 2);
  v.GroupZaiNo = 3;  // a member kind names no material
  EXPECT_EQ(GroupMaterialNumber(v), 0);
}

}  // namespace
}  // namespace frame
