// The data checks against plain scans written here: every pair of members,
// every member's length, every coordinate's two texts.

#include "frame/input/model_checks.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "frame/document/member_compaction.h"

namespace frame {
namespace {

// Builds small models by hand or from seeded random numbers and compares the checks with answers
// worked out here. The two Add helpers fill nodes and members from slot 1 up. Each member's angle
// and loads carry its own number, so the tests can still tell which member stands in which slot
// after a repair has renumbered them. That repair must give the same model as a slow loop that
// removes one duplicate and scans again. The coordinate report must leave the model unchanged,
// while the correction writes to it.
void AddNode(ModelTables& m, double x, double y = 0, double z = 0) {
  const int n = ++m.Nodes.Count;
  m.Nodes.Rec[n].X = x;
  m.Nodes.Rec[n].Y = y;
  m.Nodes.Rec[n].Z = z;
}

void AddElem(ModelTables& m, int start, int end, int material = 1) {
  const int e = ++m.Elems.Count;
  m.Elems.Rec[e] = {static_cast<std::int16_t>(start), static_cast<std::int16_t>(end),
                    static_cast<std::int16_t>(material), e * 1.0};
  m.PLoadWork.Loads.DistLoad[e] = {e * 1.0, 0, 0};
  m.Patterns.Rec[50].Loads.DistLoad[e] = {0, e * 1.0, 0};
}

std::vector<DuplicatePair> BruteForcePairs(const ModelTables& m) {
  std::vector<DuplicatePair> pairs;
  for (int i = 1; i <= m.Elems.Count; ++i) {
    for (int j = i + 1; j <= m.Elems.Count; ++j) {
      const ElemRecord &a = m.Elems.Rec[i], &b = m.Elems.Rec[j];
      if ((a.StartNode == b.StartNode && a.EndNode == b.EndNode) ||
          (a.StartNode == b.EndNode && a.EndNode == b.StartNode)) {
        pairs.push_back({i, j});
      }
    }
  }
  return pairs;
}

// The repair as the scan-and-restart loop does it: remove the later member
// of the first pair, scan again from the start.
int BruteForceRepair(ModelTables& m) {
  int removed = 0;
  for (std::vector<DuplicatePair> p = BruteForcePairs(m); !p.empty(); p = BruteForcePairs(m)) {
    // Removing a member shifts the numbers of those behind it, so the rest of the pair list is out
    // of date and only its first pair is used. Each pass takes one member away, so the loop ends.
    const int j = p.front().Second;
    CompactMembers(m, [j](int e) { return e != j; });
    ++removed;
  }
  return removed;
}

TEST(DuplicateMembers, PairsAndRepairMatchTheBruteForceScanOnRandomModels) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    // Five nodes allow 10 different pairs plus 5 members with both ends on one node, so a model of
    // more than 15 members is sure to hold duplicates, and a count of 0 tests the empty model.
    std::uniform_int_distribution<int> node(1, 5), count(0, 30);
    ModelTables m;
    for (int n = 1; n <= 5; ++n) AddNode(m, n, n % 2);
    for (int e = count(rng); e > 0; --e) AddElem(m, node(rng), node(rng), node(rng));
    m.Joints.Count = 1;
    m.Joints.Rec[1].Node1 = 1;
    m.Joints.Rec[1].Node2 = 1;
    // The joint names the last member by number inside a text, so the comparison with the expected
    // model also covers that reference after renumbering.
    if (m.Elems.Count > 0) m.Joints.Rec[1].ReferenceFrame = "部材座標:" + std::to_string(m.Elems.Count);
    EXPECT_EQ(DuplicatePairs(m), BruteForcePairs(m));

    ModelTables expected = m;
    const int expectedRemoved = BruteForceRepair(expected);
    ViewState view;
    for (int e = 1; e <= m.Elems.Count; ++e) view.GroupElemIn.at(static_cast<std::size_t>(e)) = static_cast<std::int16_t>(e % 2);
    EXPECT_EQ(RemoveDuplicateMembers(m, view), expectedRemoved);
    EXPECT_EQ(m, expected);
    EXPECT_TRUE(DuplicatePairs(m).empty());
    // The group flags went with the surviving members.
    for (int e = 1; e <= m.Elems.Count; ++e) {
      // The angle is still the member's old number: if old member 4 now stands in slot 2, its
      // angle is 4 and its flag must be 4 % 2 = 0, as set before the repair.
      EXPECT_EQ(view.GroupElemIn.at(static_cast<std::size_t>(e)), static_cast<std::int16_t>(static_cast<int>(m.Elems.Rec[e].Angle) % 2));
    }
  }
}

TEST(DuplicateMembers, ThreeMembersOnTheSameNodes) {
  ModelTables m;
  for (int n = 1; n <= 6; ++n) AddNode(m, n);
  AddElem(m, 5, 6, 1);
  AddElem(m, 6, 5, 2);  // reversed and of another material: still a duplicate
  AddElem(m, 5, 6, 3);
  AddElem(m, 1, 2, 4);
  // Three members on the same nodes make three pairs but need only two removals, so the two counts
  // differ.
  EXPECT_EQ(DuplicatePairs(m), (std::vector<DuplicatePair>{{1, 2}, {1, 3}, {2, 3}}));
  ViewState view;
  EXPECT_EQ(RemoveDuplicateMembers(m, view), 2);
  ASSERT_EQ(m.Elems.Count, 2);
  EXPECT_EQ(m.Elems.Rec[1].Material, 1);  // the lowest number survives
  EXPECT_EQ(m.Elems.Rec[2].Material, 4);  // the old member 4 is now member 2
  EXPECT_EQ(m.PLoadWork.Loads.DistLoad[2][0], 4);
  EXPECT_EQ(m.Patterns.Rec[50].Loads.DistLoad[2][1], 4);
  EXPECT_EQ(m.PLoadWork.Loads.DistLoad[3][0], 0);  // the vacated slots are clear
}

TEST(DuplicateMembers, NothingFoundLeavesTheModelAlone) {
  ModelTables m;
  for (int n = 1; n <= 3; ++n) AddNode(m, n);
  AddElem(m, 1, 2);
  AddElem(m, 2, 3);
  const ModelTables before = m;
  ViewState view;
  EXPECT_TRUE(DuplicatePairs(m).empty());
  EXPECT_EQ(RemoveDuplicateMembers(m, view), 0);
  EXPECT_EQ(m, before);
}

TEST(TinyMembers, BelowOneMillimetreOfTheLengthUnit) {
  struct Case {
    std::int16_t unit;
    double length;
    bool tiny;
  };
  const Case cases[] = {
      {0, 0.999, true}, {0, 1.0, false}, {1, 0.09, true}, {1, 0.1, false},
      {2, 0.0005, true}, {2, 0.001, false}, {2, 0.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.unit) + " " + std::to_string(c.length));
    ModelTables m;
    m.Units.Length = c.unit;
    AddNode(m, 10, 20, 30);
    AddNode(m, 10, 20, 30 + c.length);
    AddElem(m, 1, 2);
    AddElem(m, 1, 1);  // both ends the same node: always tiny
    std::vector<TinyMember> expected;
    // The expected length comes from the stored coordinate, since 30 + 0.0005 - 30 does not give
    // back exactly 0.0005 in doubles.
    if (c.tiny) expected.push_back({1, std::fabs(m.Nodes.Rec[2].Z - 30)});
    expected.push_back({2, 0});
    EXPECT_EQ(TinyMembers(m), expected);
  }
}

TEST(RoundedCoordinates, FindingsCorrectionAndTheTinyValues) {
  ModelTables m;
  m.Units.Length = 0;
  AddNode(m, 1500.0000001, 2.5, -3.00000004);
  AddNode(m, 0.000000001, 7, 0);
  const ModelTables before = m;
  const std::vector<RoundedCoordinate> found = RoundedCoordinates(m);
  ASSERT_EQ(found.size(), 2U);
  EXPECT_EQ(found[0], (RoundedCoordinate{1, 0, " 1500", "1500.0000001", 1500}));
  EXPECT_EQ(found[1].Node, 1);
  EXPECT_EQ(found[1].Axis, 2);
  EXPECT_EQ(found[1].DisplayedValue, -3);
  EXPECT_EQ(m, before);  // the report never writes the model, not even the tiny value

  // The tiny X of node 2 becomes 0 as well but is not counted, so the result equals the two
  // findings of the report.
  EXPECT_EQ(CorrectRoundedCoordinates(m), 2);
  EXPECT_EQ(m.Nodes.Rec[1].X, 1500);
  EXPECT_EQ(m.Nodes.Rec[1].Y, 2.5);
  EXPECT_EQ(m.Nodes.Rec[1].Z, -3);
  EXPECT_EQ(m.Nodes.Rec[2].X, 0);
  EXPECT_TRUE(RoundedCoordinates(m).empty());
}

}  // namespace
}  // namespace frame
