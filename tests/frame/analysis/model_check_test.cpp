// The floating and isolated node check and its repairs on small models.

#include "frame/analysis/model_check.h"

#include <gtest/gtest.h>

namespace frame {
namespace {

// Nodes 1 (0,0,0), 2 (1000,0,0), 3 near the middle of member 1 (1 - 2), 0.5
// off the line; lengths in mm.
ModelTables LineModel() {
  // Node 1 relies on coordinates that default to zero. The 0.5 offset of node 3 lies between the
  // two levels tried later, 1.0 and 0.1.
  ModelTables m;
  m.Units.Length = 0;
  m.Nodes.Count = 3;
  m.Nodes.Rec[2].X = 1000;
  m.Nodes.Rec[3].X = 500;
  m.Nodes.Rec[3].Y = 0.5;
  m.Elems.Count = 1;
  m.Elems.Rec[1] = {1, 2, 7, 15};
  return m;
}

TEST(ModelCheck, FloatingNodeFoundWithinTheLevelOnly) {
  const ModelTables m = LineModel();
  // The level is text in mm, converted to the model's length unit: 10.0 becomes 0.01 under unit
  // code 2. A level of zero still yields 0.001, so the tolerance never vanishes here.
  EXPECT_DOUBLE_EQ(ElemCheckTolerance("10.0", 2), 0.01);
  EXPECT_DOUBLE_EQ(ElemCheckTolerance("0", 0), 0.001);
  const auto found = NextFloatingNode(m, ElemCheckTolerance(" 1.0", 0));
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->Elem, 1);
  EXPECT_EQ(found->Node, 3);
  EXPECT_FALSE(NextFloatingNode(m, ElemCheckTolerance(" 0.1", 0)).has_value());
  // Passing the last pair resumes the search behind it, which lets a caller walk through all hits
  // without meeting the same one again.
  EXPECT_FALSE(NextFloatingNode(m, 1.0, *found).has_value()) << "the scan goes on after the pair reported";
  EXPECT_FALSE(NodeOnElement(m, 1, 2, 1.0)) << "an end is never floating";
}

TEST(ModelCheck, SplitCarriesLoadsAndRenumbersJointReferences) {
  ModelTables m = LineModel();
  m.Elems.Count = 2;  // member 2 (2 - 3) follows and moves to 3
  m.Elems.Rec[2] = {2, 3, 4, 0};
  m.Patterns.Rec[5].Loads.DistLoad[1] = {0, 0, -2};
  m.PLoadWork.Loads.DistLoad[2] = {1, 0, 0};
  m.Joints.Count = 1;
  m.Joints.Rec[1].ReferenceFrame = "部材座標:2";
  std::vector<std::string> log;
  // The first half keeps number 1 and the second is inserted as 2, so everything from 2 on moves
  // up by one: loads in every pattern and in the working set, and the member number inside a
  // joint's frame text. Both halves copy the material and the uniform load. Members 2 (3 - 2) and
  // 3 (2 - 3) now join the same nodes and both stay, as duplicates are handled by another
  // function.
  const SplitResult r = SplitFloatingNodes(m, 1.0, log);
  EXPECT_EQ(r.Splits, 1);
  EXPECT_FALSE(r.TableFull);
  ASSERT_EQ(m.Elems.Count, 3);
  EXPECT_EQ(m.Elems.Rec[1], (ElemRecord{1, 3, 7, 15}));
  EXPECT_EQ(m.Elems.Rec[2], (ElemRecord{3, 2, 7, 15}));
  EXPECT_EQ(m.Elems.Rec[3], (ElemRecord{2, 3, 4, 0}));
  EXPECT_EQ(m.Patterns.Rec[5].Loads.DistLoad[2], (std::array<double, 3>{0, 0, -2}));
  EXPECT_EQ(m.PLoadWork.Loads.DistLoad[3], (std::array<double, 3>{1, 0, 0}));
  EXPECT_EQ(m.Joints.Rec[1].ReferenceFrame, "部材座標:3");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "節点 1 - 2 の要素に節点 3 を挿入し、節点 1 - 3、節点 3 - 2 の要素に分割しました．");
}

TEST(ModelCheck, ReversedDuplicateRemovedAndLaterMembersMoveDown) {
  ModelTables m;
  m.Nodes.Count = 8;
  for (int i = 1; i <= 8; ++i) m.Nodes.Rec[i].X = i * 100.0;
  m.Elems.Count = 3;
  m.Elems.Rec[1] = {3, 7, 1, 0};
  m.Elems.Rec[2] = {7, 3, 2, 0};
  m.Elems.Rec[3] = {1, 8, 3, 0};
  m.Patterns.Rec[1].Loads.DistLoad[3] = {0, 0, 5};
  m.Joints.Count = 2;
  m.Joints.Rec[1].ReferenceFrame = "部材座標:2";
  m.Joints.Rec[2].ReferenceFrame = "部材座標:3";
  std::vector<std::string> log;
  // Direction and material do not matter for a duplicate, and the lower number survives. Old
  // member 3 becomes 2 with its load, and its former slot is cleared so that no stale load
  // remains. A joint frame that named the removed member is set to 0 instead of silently pointing
  // at its successor.
  EXPECT_EQ(RemoveDuplicateElements(m, log), 1);
  ASSERT_EQ(m.Elems.Count, 2);
  EXPECT_EQ(m.Elems.Rec[2], (ElemRecord{1, 8, 3, 0}));
  EXPECT_EQ(m.Patterns.Rec[1].Loads.DistLoad[2], (std::array<double, 3>{0, 0, 5}));
  EXPECT_EQ(m.Patterns.Rec[1].Loads.DistLoad[3], (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(m.Joints.Rec[1].ReferenceFrame, "部材座標:0");
  EXPECT_EQ(m.Joints.Rec[2].ReferenceFrame, "部材座標:2");
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "要素 1と要素 2(節点 3 - 7) が二重になっていたので要素 2を削除しました。");
}

TEST(ModelCheck, IsolatedNodesDeletedWithEveryReferenceRenumbered) {
  ModelTables m;
  m.Nodes.Count = 5;  // nodes 2 and 4 are used by no member
  // X equals the old node number, so a node can still be recognised after it has moved.
  for (int i = 1; i <= 5; ++i) m.Nodes.Rec[i].X = i;
  m.Nodes.Rec[5].SupportKind = "バネ支持";
  m.Elems.Count = 2;
  m.Elems.Rec[1] = {1, 3, 1, 0};
  m.Elems.Rec[2] = {3, 5, 1, 0};
  m.Springs.Count = 2;
  m.Springs.EntryNode[1] = 4;
  m.Springs.EntryNode[2] = 5;
  m.Springs.K[5] = {10, 20, 30};
  m.Patterns.Rec[2].Loads.PointLoad[5] = {0, 0, -9};
  m.PLoadWork.Loads.TrapCount = 1;
  m.PLoadWork.Loads.TrapNodes[1] = {3, 5};
  m.Joints.Count = 2;  // the first loses node 4 and goes, the second keeps its conditions
  m.Joints.Rec[1] = {4, 5, 0, 0, 0, "全拘束", "全回転", "全体座標", 0};
  m.Joints.Rec[2] = {5, 3, 0, 0, 0, "全可動", "全拘束", "全体座標", 12};
  ASSERT_EQ(IsolatedNodes(m), (std::vector<int>{2, 4}));
  // Both numbers refer to the numbering before the call: nodes 1, 3, 5 become 1, 2, 3. Deleting 2
  // first and then reading 4 in the new numbering would remove old node 5.
  DeleteNodes(m, {2, 4});
  ASSERT_EQ(m.Nodes.Count, 3);
  EXPECT_DOUBLE_EQ(m.Nodes.Rec[3].X, 5);
  EXPECT_EQ(m.Nodes.Rec[3].SupportKind, "バネ支持");
  EXPECT_EQ(m.Elems.Rec[1], (ElemRecord{1, 2, 1, 0}));
  EXPECT_EQ(m.Elems.Rec[2], (ElemRecord{2, 3, 1, 0}));
  EXPECT_EQ(m.Springs.Count, 1);
  EXPECT_EQ(m.Springs.EntryNode[1], 3);
  // Spring stiffness is stored by node, not by entry, so K moves from 5 to 3 along with the node
  // while the entry list closes its gap separately.
  EXPECT_EQ(m.Springs.K[3], (std::array<double, 3>{10, 20, 30}));
  EXPECT_EQ(m.Patterns.Rec[2].Loads.PointLoad[3], (std::array<double, 3>{0, 0, -9}));
  EXPECT_EQ(m.PLoadWork.Loads.TrapNodes[1], (std::array<std::int16_t, 2>{2, 3}));
  ASSERT_EQ(m.Joints.Count, 1);
  // The surviving joint moves into slot 1 with nodes 5 and 3 renumbered to 3 and 2. Its condition
  // texts stay, but the last field drops from 12 to 0, and the vacated slot returns to defaults.
  EXPECT_EQ(m.Joints.Rec[1], (JointRecord{3, 2, 0, 0, 0, "全可動", "全拘束", "全体座標", 0}));
  EXPECT_EQ(m.Joints.Rec[2], JointRecord{});
  EXPECT_TRUE(IsolatedNodes(m).empty());
}

}  // namespace
}  // namespace frame
