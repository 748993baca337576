// The table-wide joint, spring and forced-displacement commands, and the
// merge of a joint's two nodes.

#include "frame/input/support_commands.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace frame {
namespace {

std::vector<std::pair<std::string, std::string>> Conditions(const ModelTables& m) {
  std::vector<std::pair<std::string, std::string>> c;
  for (int j = 1; j <= m.Joints.Count; ++j) {
    c.emplace_back(m.Joints.Rec[j].PositionConstraint, m.Joints.Rec[j].RotationConstraint);
  }
  return c;
}

// Three joints on first nodes 1, 2 and 3; node 2 outside the display group
// when the group is on.
TEST(SetShownJoints, EachPresetSetsTheShownJointsAndKeepsTheirFrames) {
  struct Case {
    JointPreset preset;
    bool group;
    std::vector<std::pair<std::string, std::string>> expected;
  };
  // This pair differs from what each of the presets sets, so a joint that was skipped cannot be
  // mistaken for one that was changed.
  const std::pair<std::string, std::string> before{"全可動", "全拘束"};
  const Case cases[] = {
      {JointPreset::Pin, false, {{"全拘束", "全回転"}, {"全拘束", "全回転"}, {"全拘束", "全回転"}}},
      {JointPreset::Rigid, false, {{"全拘束", "全拘束"}, {"全拘束", "全拘束"}, {"全拘束", "全拘束"}}},
      {JointPreset::Ineffective, false, {{"全可動", "全回転"}, {"全可動", "全回転"}, {"全可動", "全回転"}}},
      {JointPreset::Pin, true, {{"全拘束", "全回転"}, before, {"全拘束", "全回転"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.preset) * 10 + c.group);
    ModelTables m;
    m.Nodes.Count = 6;
    m.Joints.Count = 3;
    for (int j = 1; j <= 3; ++j) {
      // The joints connect 1-4, 2-5 and 3-6. Nodes 4 to 6 are never in the group, yet joints 1 and
      // 3 are expected to change with the group on, so the first node alone decides whether a
      // joint is shown.
      m.Joints.Rec[j] = {static_cast<std::int16_t>(j), static_cast<std::int16_t>(j + 3), 0, 0, 0,
                         before.first, before.second, "部材座標:1", 0};
    }
    ViewState view;
    view.GroupDspOn = c.group ? 1 : 0;
    // Membership is filled in for the ungrouped cases too. There node 2 is still outside the group
    // but its joint must change, which shows that the flags count only while GroupDspOn is set.
    for (int n : {1, 3}) view.GroupNodeIn[static_cast<std::size_t>(n)] = 1;

    SetShownJoints(m, view, c.preset);

    EXPECT_EQ(Conditions(m), c.expected);
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(m.Joints.Rec[j].ReferenceFrame, "部材座標:1");
  }
}

TEST(CopyFirstToAll, TheFirstShownEntryGivesItsValuesToTheOtherShownEntries) {
  for (const bool group : {false, true}) {
    SCOPED_TRACE(group);
    ModelTables m;
    m.Springs.Count = 3;
    m.Kyousei.Count = 3;
    // The entry order differs from the node order on purpose: the source is the first shown entry,
    // node 4, and not the lowest node number.
    const int entries[] = {4, 2, 6};
    for (int e = 1; e <= 3; ++e) {
      const int n = entries[e - 1];
      m.Springs.EntryNode[e] = static_cast<std::int16_t>(n);
      m.Springs.K[n] = {double(n), double(n) + 0.5, 0};
      m.Kyousei.EntryNode[e] = static_cast<std::int16_t>(n);
      m.Kyousei.Values[n] = {std::to_string(n), "", "", "", "", "-" + std::to_string(n)};
    }
    m.Springs.K[5] = {7, 7, 7};  // no entry: never touched
    ViewState view;
    view.GroupDspOn = group ? 1 : 0;
    for (int n : {2, 6}) view.GroupNodeIn[static_cast<std::size_t>(n)] = 1;

    ASSERT_TRUE(CopyFirstSpringToAll(m.Springs, view));
    ASSERT_TRUE(CopyFirstKyouseiToAll(m.Kyousei, view));

    // Without a group node 4 (entry 1) is first; with it node 2.
    const int first = group ? 2 : 4;
    // Nodes 2 and 6 are shown in both runs. With the group on, node 2 is itself the source and
    // must come through with its own values.
    for (int n : {2, 6}) {
      EXPECT_EQ(m.Springs.K[n], (std::array<double, 3>{double(first), first + 0.5, 0})) << n;
      EXPECT_EQ(m.Kyousei.Values[n][0], std::to_string(first)) << n;
    }
    EXPECT_EQ(m.Springs.K[4][0], 4);  // the first, or hidden: as it was
    EXPECT_EQ(m.Springs.K[5], (std::array<double, 3>{7, 7, 7}));
  }
  // With no entry there is nothing to copy from, and the command reports this by returning false.
  SpringTable empty;
  EXPECT_FALSE(CopyFirstSpringToAll(empty, ViewState{}));
}

// Six nodes in a row, with node 5 standing on node 2 and joined to it by
// joint 1; members 1-2, 5-3 and 3-6; a trapezoid set from 5 to 6 in pattern
// 4; springs at 5 and 6; a second joint (3, 6).
TEST(MergeJointNodes, EveryReferenceToTheSecondNodeGoesToTheFirstAndLaterNodesMoveDown) {
  ModelTables m;
  m.Nodes.Count = 6;
  // Node 5 has the x of node 2, 1000. The other x values are all different, so a node can be
  // recognised by its x after the numbers move down.
  const double xs[] = {0, 1000, 2000, 3000, 1000, 4000};
  for (int n = 1; n <= 6; ++n) m.Nodes.Rec[n].X = xs[n - 1];
  m.Nodes.Rec[6].Mass = 60;
  m.Elems.Count = 3;
  m.Elems.Rec[1] = {1, 2, 1, 0};
  m.Elems.Rec[2] = {5, 3, 1, 0};
  m.Elems.Rec[3] = {3, 6, 1, 0};
  m.Joints.Count = 2;
  m.Joints.Rec[1] = {2, 5, 0, 0, 0, "全拘束", "全回転", "全体座標", 0};
  m.Joints.Rec[2] = {3, 6, 0, 0, 0, "全拘束", "全拘束", "全体座標", 0};
  m.Patterns.Rec[4].Loads.TrapCount = 1;
  m.Patterns.Rec[4].Loads.TrapNodes[1] = {5, 6};
  m.Springs.Count = 2;
  m.Springs.EntryNode[1] = 5;
  m.Springs.EntryNode[2] = 6;
  m.Springs.K[5] = {5, 5, 5};
  m.Springs.K[6] = {6, 6, 6};
  ViewState view;

  // Node 5 is dissolved into node 2 and node 6 moves down to 5, while nodes 1 to 4 keep their
  // numbers. The checks below apply this mapping to each table in turn.
  ASSERT_TRUE(MergeJointNodes(m, view, 1));

  EXPECT_EQ(m.Nodes.Count, 5);
  EXPECT_EQ(m.Nodes.Rec[5].X, 4000);  // former node 6
  EXPECT_EQ(m.Nodes.Rec[5].Mass, 60);
  EXPECT_EQ(m.Elems.Rec[1], (ElemRecord{1, 2, 1, 0}));
  EXPECT_EQ(m.Elems.Rec[2], (ElemRecord{2, 3, 1, 0}));
  EXPECT_EQ(m.Elems.Rec[3], (ElemRecord{3, 5, 1, 0}));
  ASSERT_EQ(m.Joints.Count, 1);  // the dissolved joint is one node now
  EXPECT_EQ(m.Joints.Rec[1].Node1, 3);
  EXPECT_EQ(m.Joints.Rec[1].Node2, 5);
  // Only the second joint had this rotation text, so it proves that the surviving row is the old
  // joint 2 and not the dissolved one with new numbers.
  EXPECT_EQ(m.Joints.Rec[1].RotationConstraint, "全拘束");
  EXPECT_EQ(m.Patterns.Rec[4].Loads.TrapNodes[1], (std::array<std::int16_t, 2>{2, 5}));
  ASSERT_EQ(m.Springs.Count, 2);
  EXPECT_EQ(m.Springs.EntryNode[1], 2);
  // Row 5 of K is both a source and a target: its old values belong to node 2 now, and those of
  // node 6 take their place. The values of node 5 therefore have to be taken over before the later
  // rows move down.
  EXPECT_EQ(m.Springs.K[2], (std::array<double, 3>{5, 5, 5}));
  EXPECT_EQ(m.Springs.EntryNode[2], 5);
  EXPECT_EQ(m.Springs.K[5], (std::array<double, 3>{6, 6, 6}));
}

// Numbers 0 and 3 lie outside the table of two joints, joint 1 names node 2 twice, and joint 2
// names node 9 where only three nodes exist.
TEST(MergeJointNodes, RefusesWithoutAJointOfTwoNodes) {
  ModelTables m;
  m.Nodes.Count = 3;
  m.Joints.Count = 2;
  m.Joints.Rec[1] = {2, 2, 0, 0, 0, "全拘束", "全回転", "全体座標", 0};
  m.Joints.Rec[2] = {2, 9, 0, 0, 0, "全拘束", "全回転", "全体座標", 0};
  ViewState view;
  // One copy serves all four calls, since a refused merge must leave the whole model as it was.
  const ModelTables before = m;
  for (int j : {0, 1, 2, 3}) {
    EXPECT_FALSE(MergeJointNodes(m, view, j)) << j;
    EXPECT_TRUE(m == before) << j;
  }
}

}  // namespace
}  // namespace frame
