#include "frame/document/member_compaction.h"

#include <gtest/gtest.h>

#include <memory>

namespace frame {
namespace {

// Four nodes; members 1..4 of which 2 (same node twice) and 4 (node 7 does
// not exist) do not connect two nodes.
std::unique_ptr<ModelTables> FourMembers() {
  auto m = std::make_unique<ModelTables>();
  m->Nodes.Count = 4;
  const int ends[4][2] = {{1, 2}, {3, 3}, {2, 4}, {4, 7}};
  m->Elems.Count = 4;
  for (int i = 1; i <= 4; ++i) {
    m->Elems.Rec[i].StartNode = static_cast<std::int16_t>(ends[i - 1][0]);
    m->Elems.Rec[i].EndNode = static_cast<std::int16_t>(ends[i - 1][1]);
    m->Elems.Rec[i].Material = static_cast<std::int16_t>(10 + i);
    for (int p : {1, 37, 50}) m->Patterns.Rec[p].Loads.DistLoad[i] = {double(p), double(i), 0.5};
    m->PLoadWork.Loads.DistLoad[i] = {0, 0, -double(i)};
  }
  m->Joints.Count = 3;
  m->Joints.Rec[1] = {4, 1, 0, 0, 0, "全拘束", "全回転", "部材座標:3", 0};  // at an end of member 3
  m->Joints.Rec[2].ReferenceFrame = "部材座標:2";
  m->Joints.Rec[3].ReferenceFrame = "全体座標";
  return m;
}

TEST(MemberCompaction, EveryMemberDatumMovesWithItsMember) {
  auto m = FourMembers();
  RemoveDisconnectedMembers(*m);
  ASSERT_EQ(m->Elems.Count, 2);
  EXPECT_EQ(m->Elems.Rec[1].Material, 11);
  EXPECT_EQ(m->Elems.Rec[2].Material, 13);
  for (int p : {1, 37, 50}) {
    EXPECT_EQ(m->Patterns.Rec[p].Loads.DistLoad[2], (std::array<double, 3>{double(p), 3, 0.5})) << p;
    // Nothing of a removed member stays behind at a number beyond the count.
    EXPECT_EQ(m->Patterns.Rec[p].Loads.DistLoad[3], (std::array<double, 3>{})) << p;
  }
  EXPECT_EQ(m->PLoadWork.Loads.DistLoad[2], (std::array<double, 3>{0, 0, -3}));
  EXPECT_EQ(m->Elems.Rec[3].Material, 1);  // a cleared row
  EXPECT_EQ(m->Joints.Rec[1].ReferenceFrame, "部材座標:2");
  // The member is gone: its joint falls back to the global axes.
  EXPECT_EQ(m->Joints.Rec[2].ReferenceFrame, "全体座標");
  EXPECT_EQ(m->Joints.Rec[3].ReferenceFrame, "全体座標");
}

TEST(MemberCompaction, KeepingEveryMemberChangesNothing) {
  auto m = FourMembers();
  const ModelTables before = *m;
  const std::vector<int> map = CompactMembers(*m, [](int) { return true; });
  EXPECT_EQ(map, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(*m == before);
}

}  // namespace
}  // namespace frame
