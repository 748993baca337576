/*
 * Checks copying and moving a plane of nodes together with what hangs on them: members, supports,
 * loads and joints. Apart from the distance check, which needs no model, the tests start from one
 * small portal frame, vary it, and read the tables back by record number. Records count from 1 and
 * copies are appended behind the existing ones, so expected numbers follow from the counts before
 * the call. CopyGridPlane and MoveGridPlane change the model in place and return a text when they
 * refuse, so a false result means the operation went through.
 */
#include "frame/generate/grid_plane.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace frame {
namespace {

// The portal frame in the plane Y = 0: columns 1-2 and 3-4, beam 2-3.
ModelTables Portal() {
  // The extras are spread over different nodes (rotational springs on 1, mass, flag and Kyousei
  // values on 2, springs on 4), so a copy that lands on the wrong node shows up. Tests depend on
  // these numbers.
  ModelTables m;
  m.Nodes.Count = 4;
  m.Nodes.Rec[1] = {0, 0, 0, "全固定", 0, ""};
  m.Nodes.Rec[2] = {0, 0, 3000, "自由", 12, "注"};
  m.Nodes.Rec[3] = {6000, 0, 3000, "自由", 0, ""};
  m.Nodes.Rec[4] = {6000, 0, 0, "バネ支持", 0, ""};
  m.Springs.K[4] = {10, 20, 30};
  m.RotSprings.K[1] = {7, 8, 9};
  m.Kyousei.Values[2] = {"1", "", "", "", "", ""};
  m.Elems.Count = 3;
  m.Elems.Rec[1] = {1, 2, 1, 0};
  m.Elems.Rec[2] = {2, 3, 2, 90};
  m.Elems.Rec[3] = {3, 4, 1, 0};
  return m;
}

std::vector<std::pair<int, int>> Ends(const ModelTables& m, int from = 1) {
  std::vector<std::pair<int, int>> out;
  for (int e = from; e <= m.Elems.Count; ++e) out.emplace_back(m.Elems.Rec[e].StartNode, m.Elems.Rec[e].EndNode);
  return out;
}

// Needs at least one span, since CountIndex is the number of copies less one: two spans give 1.
GridCopyParams Copies(std::vector<std::string> spans) {
  GridCopyParams p;
  for (std::size_t i = 0; i < spans.size(); ++i) p.Spans[i] = spans[i];
  p.CountIndex = static_cast<std::int16_t>(spans.size() - 1);
  return p;
}

// Each span counts from the previous copy, not from the original, so 6000 and 6000 put the copies
// at Y = 6000 and Y = 12000. The copy of node n in round r is n + 4r.
TEST(GridPlaneCopy, PortalCopiedTwiceWithConnectingMembersAboveTheLowestLevel) {
  ModelTables m = Portal();
  const ModelTables original = m;
  GridCopyParams p = Copies({"6000", "6000"});
  p.MakeMembers = 1;
  p.SkipLowest = 1;
  p.MemberMat = 5;
  p.MemberAngle = "45";
  ASSERT_FALSE(CopyGridPlane(m, p));
  ASSERT_EQ(m.Nodes.Count, 12);
  // Every node and member end lies where its original lies, moved by the
  // spans along Y.
  for (int k = 5; k <= 12; ++k) {
    // Wraps the copy's number back to its original: 5 and 9 give 1, 8 and 12 give 4.
    const NodeRecord& from = original.Nodes.Rec[(k - 1) % 4 + 1];
    const double y = k <= 8 ? 6000 : 12000;
    EXPECT_EQ(m.Nodes.Rec[k].X, from.X) << k;
    EXPECT_EQ(m.Nodes.Rec[k].Y, y) << k;
    EXPECT_EQ(m.Nodes.Rec[k].Z, from.Z) << k;
  }
  // Each round appends the three copied members and then its two connecting ones. Nodes 1 and 4
  // lie at Z = 0, the lowest level, and get no connection. The second round starts from the first
  // copy (6 to 10), not from the original (2 to 10).
  EXPECT_EQ(Ends(m, 4), (std::vector<std::pair<int, int>>{{5, 6}, {6, 7}, {7, 8}, {2, 6}, {3, 7},
                                                          {9, 10}, {10, 11}, {11, 12}, {6, 10}, {7, 11}}));
  for (int e = 4; e <= m.Elems.Count; ++e) {
    const ElemRecord& r = m.Elems.Rec[e];
    const NodeRecord& a = m.Nodes.Rec[r.StartNode];
    const NodeRecord& b = m.Nodes.Rec[r.EndNode];
    if (a.Y != b.Y) {  // connecting
      EXPECT_EQ(r.Material, 5);
      EXPECT_EQ(r.Angle, 45);
      EXPECT_EQ(b.Y - a.Y, 6000);
    } else {
      // A round is five members long, so members 4 and 9 give 1 and members 6 and 11 give 3. The
      // results 4 and 5 are the connecting members' places, which the assertion below rules out
      // for a member lying within one plane.
      const int orig = (e - 4) % 5 + 1;  // the copies of 1, 2, 3 come first in each round
      ASSERT_LE(orig, 3);
      EXPECT_EQ(r.Material, original.Elems.Rec[orig].Material);
      EXPECT_EQ(r.Angle, original.Elems.Rec[orig].Angle);
    }
  }
  // The parameters move on to the last copy: index 8 is node 9, the second copy of node 1, because
  // the index counts from 0. A further copy would therefore start from there.
  EXPECT_EQ(p.BaseNodeIndex, 8);
  EXPECT_EQ(p.SpanText, "6000");
  // Supports, springs, column bases, forced displacements, mass and flag.
  EXPECT_EQ(m.Nodes.Rec[9].SupportKind, "全固定");
  EXPECT_EQ(m.RotSprings.K[9], (std::array<double, 3>{7, 8, 9}));
  EXPECT_EQ(m.Springs.K[12], (std::array<double, 3>{10, 20, 30}));
  EXPECT_EQ(m.Kyousei.Values[10][0], "1");
  EXPECT_EQ(m.Nodes.Rec[6].Mass, 12);
  EXPECT_EQ(m.Nodes.Rec[6].Flag, "注");
}

// In a horizontal plane the nodes share one level, so SkipLowest must not drop the connections:
// both 2-5 and 3-6 are expected although it is set. Node 3 is made fixed first, so that its free
// copy, node 6, proves NoSupports works.
TEST(GridPlaneCopy, XyPlaneConnectsEveryNodeAndNoSupportsLeavesCopiesFree) {
  ModelTables m = Portal();
  GridCopyParams p = Copies({"-500"});
  p.Side = 2;
  p.BaseNodeIndex = 1;  // node 2, Z = 3000: nodes 2 and 3 with the beam
  p.MakeMembers = 1;
  p.SkipLowest = 1;
  p.MemberMat = 1;
  p.NoSupports = 1;
  m.Nodes.Rec[3].SupportKind = "全固定";
  ASSERT_FALSE(CopyGridPlane(m, p));
  ASSERT_EQ(m.Nodes.Count, 6);
  EXPECT_EQ(m.Nodes.Rec[5].Z, 2500);
  EXPECT_EQ(m.Nodes.Rec[6].SupportKind, "自由");
  EXPECT_EQ(Ends(m, 4), (std::vector<std::pair<int, int>>{{5, 6}, {2, 5}, {3, 6}}));
}

TEST(GridPlaneCopy, PlaneToleranceIsStrictlyBelowOneHundredMillionth) {
  for (const auto& [y, inPlane] : std::vector<std::pair<double, bool>>{{0.00000001, false}, {0.000000009, true}}) {
    // Only node 3 is shifted, so the plane holds 4 nodes when it counts as inside and 3 when it
    // does not.
    ModelTables m = Portal();
    m.Nodes.Rec[3].Y = y;
    EXPECT_EQ(PlaneNodes(m, 1, 0).size(), inPlane ? 4u : 3u) << y;
  }
}

TEST(GridPlaneCopy, LoadsOfEveryPatternFollowAndTrapezoidsOnlyInTheCurrentOne) {
  ModelTables m = Portal();
  m.Patterns.Current = 3;
  for (int pt = 1; pt <= kMaxLoadPatterns; ++pt) {
    PatternLoads& l = m.Patterns.Rec[pt].Loads;
    // Values scale with the pattern number, so loads copied from the wrong pattern would not
    // match.
    l.PointLoad[2] = {1.0 * pt, 0, 0};
    l.MomentLoad[3] = {0, 2.0 * pt, 0};
    l.DistLoad[2] = {0, 0, -1.0 * pt};
    l.TrapCount = 2;
    l.TrapNodes[1] = {2, 3};  // in the plane
    l.TrapNodes[2] = {2, 2};
    l.TrapValues[1] = {1, 2, 3, 4, 5, 6};
  }
  // An extra node off the plane and a set that leaves the plane.
  m.Nodes.Rec[++m.Nodes.Count] = {0, 9000, 0, "自由", 0, ""};
  m.Patterns.Rec[3].Loads.TrapCount = 3;
  m.Patterns.Rec[3].Loads.TrapNodes[3] = {2, 5};
  m.PLoadWork.Loads = m.Patterns.Rec[3].Loads;
  m.PLoadWork.Loads.PointLoad[2] = {99, 0, 0};  // an edit not yet stored
  GridCopyParams p = Copies({"3000"});
  ASSERT_FALSE(CopyGridPlane(m, p));
  // Copies: 2 -> 7, 3 -> 8 (nodes 1..4 become 6..9); beam 2 -> member 5.
  for (int pt = 1; pt <= kMaxLoadPatterns; ++pt) {
    const PatternLoads& l = m.Patterns.Rec[pt].Loads;
    // The current pattern is expected to carry the working value 99 instead of its stored 3, so
    // the pending edit has to reach the pattern before the loads are copied.
    EXPECT_EQ(l.PointLoad[7][0], pt == 3 ? 99 : 1.0 * pt) << pt;
    EXPECT_EQ(l.MomentLoad[8][1], 2.0 * pt) << pt;
    EXPECT_EQ(l.DistLoad[5][2], -1.0 * pt) << pt;
    // Pattern 3 had three sets. Two are copied, giving 5, while the set on nodes 2 and 5 stays
    // single because node 5 lies at Y = 9000. The other patterns keep their two.
    EXPECT_EQ(l.TrapCount, pt == 3 ? 5 : 2) << pt;
  }
  const PatternLoads& cur = m.Patterns.Rec[3].Loads;
  EXPECT_EQ(cur.TrapNodes[4], (std::array<std::int16_t, 2>{7, 8}));
  EXPECT_EQ(cur.TrapNodes[5], (std::array<std::int16_t, 2>{7, 7}));
  EXPECT_EQ(cur.TrapValues[4], (std::array<double, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(m.PLoadWork.Loads.TrapCount, 5);

  ModelTables bare = Portal();
  bare.Patterns.Rec[1].Loads.PointLoad[2] = {5, 5, 5};
  bare.Patterns.Rec[1].Loads.TrapCount = 1;
  bare.Patterns.Rec[1].Loads.TrapNodes[1] = {2, 3};
  bare.PLoadWork.Loads = bare.Patterns.Rec[1].Loads;
  GridCopyParams none = Copies({"3000"});
  none.NoLoads = 1;
  ASSERT_FALSE(CopyGridPlane(bare, none));
  // This model has four nodes, so node 2's copy is node 6 here, not 7.
  EXPECT_EQ(bare.Patterns.Rec[1].Loads.PointLoad[6], (std::array<double, 3>{}));
  EXPECT_EQ(bare.Patterns.Rec[1].Loads.TrapCount, 1);
  EXPECT_EQ(bare.PLoadWork.Loads.TrapCount, 1);
}

// Nodes 2 and 5 share one position and differ only by number, so the copied joint must be matched
// by node number, not by coordinates. With five nodes the copies are 6 to 10, hence 2 becomes 7
// and 5 becomes 10. The member number inside the reference text has to be renumbered too.
TEST(GridPlaneCopy, JointsBetweenPlaneNodesAreCopiedWithTheirConditions) {
  ModelTables m = Portal();
  m.Nodes.Rec[++m.Nodes.Count] = {0, 0, 3000, "自由", 0, ""};  // node 5 on node 2
  m.Elems.Rec[1].EndNode = 5;
  m.Joints.Count = 1;
  m.Joints.Rec[1].Node1 = 2;
  m.Joints.Rec[1].Node2 = 5;
  m.Joints.Rec[1].PositionConstraint = "ピン";
  m.Joints.Rec[1].ReferenceFrame = "部材座標:2";
  GridCopyParams p = Copies({"4000"});
  ASSERT_FALSE(CopyGridPlane(m, p));
  ASSERT_EQ(m.Joints.Count, 2);
  const JointRecord& j = m.Joints.Rec[2];
  EXPECT_EQ(j.Node1, 7);
  EXPECT_EQ(j.Node2, 10);
  EXPECT_EQ(j.PositionConstraint, "ピン");
  EXPECT_EQ(j.ReferenceFrame, "部材座標:5");  // the copy of member 2
  EXPECT_EQ(j.Y, 4000);
}

TEST(GridPlaneCopy, RefusalsLeaveTheModelAsItWas) {
  ModelTables m = Portal();
  m.Nodes.Count = 997;  // two free nodes per copy too many
  // The filler nodes sit at Y = 50000, outside the copied plane, so one copy adds just four nodes:
  // 997 + 4 = 1001, above 999.
  for (int k = 5; k <= 997; ++k) m.Nodes.Rec[k] = {1.0 * k, 50000, 0, "自由", 0, ""};
  const ModelTables before = m;
  GridCopyParams p = Copies({"1000"});
  const std::optional<std::string> refusal = CopyGridPlane(m, p);
  ASSERT_TRUE(refusal);
  EXPECT_EQ(*refusal, "コピー後の節点数が最大数(999)を越えますので、コピーできません．");
  EXPECT_EQ(m, before);
  EXPECT_EQ(p.BaseNodeIndex, 0);

  ModelTables portal = Portal();
  const ModelTables portalBefore = portal;
  // The first span is valid, so the comparison below also shows that no first copy is left behind
  // when the second is refused.
  GridCopyParams zero = Copies({"1000", "0"});
  EXPECT_TRUE(CopyGridPlane(portal, zero));
  EXPECT_EQ(portal, portalBefore);
}

TEST(GridPlaneCopy, PositionChecksTurnDistancesIntoSpans) {
  struct Case {
    std::vector<double> values;
    bool absolute;
    std::vector<double> spans;
    std::string refusal;
  };
  const std::vector<Case> cases{
      {{3000, 6000}, true, {3000, 3000}, ""},
      {{6000, 3000}, true, {6000, -3000}, ""},
      {{3000, 3000}, false, {3000, 3000}, ""},
      {{3000, -3000}, false, {}, "コピー位置は同じ方向に連続するように設定してください．"},
      {{0}, false, {}, "コピー位置が０のものがあります．"},
      {{6000, 6000}, true, {}, "コピー位置が０のものがあります．"},
      {{-1000, -2500}, true, {-1000, -1500}, ""},
  };
  // Absolute values are distances from the original and become differences: -1000 and -2500 give
  // -1000 and -1500. Turning back is accepted there (6000, 3000 gives 6000, -3000) but refused for
  // relative values. Two equal absolute positions leave a zero span and are refused, and a refusal
  // returns no spans.
  for (const Case& c : cases) {
    const CopySpans got = CheckCopyPositions(c.values, c.absolute);
    EXPECT_EQ(got.Spans, c.spans);
    EXPECT_EQ(got.Refusal, c.refusal);
  }
}

// Being in the same plane is not enough to move; the node must be reachable through members. From
// node 4 that is 3, 2 and 1. The unreadable DistZ counts as no movement, so Z stays while X shifts
// by 500.
TEST(GridPlaneMove, OnlyThePartJoinedToTheBaseNodeMoves) {
  ModelTables m = Portal();
  // A second frame in the same plane, apart, and a lone node.
  m.Nodes.Rec[5] = {20000, 0, 0, "自由", 0, ""};
  m.Nodes.Rec[6] = {20000, 0, 3000, "自由", 0, ""};
  m.Nodes.Rec[7] = {30000, 0, 0, "自由", 0, ""};
  m.Nodes.Count = 7;
  m.Elems.Rec[4] = {5, 6, 1, 0};
  m.Elems.Count = 4;
  const ModelTables before = m;
  GridMoveParams p;
  p.BaseNodeIndex = 3;  // node 4
  p.Side = 0;
  p.DistX = "500";
  p.DistZ = "abc";
  ASSERT_FALSE(MoveGridPlane(m, p));
  for (int k = 1; k <= 7; ++k) {
    const bool moves = k <= 4;
    EXPECT_EQ(m.Nodes.Rec[k].X, before.Nodes.Rec[k].X + (moves ? 500 : 0)) << k;
    EXPECT_EQ(m.Nodes.Rec[k].Y, before.Nodes.Rec[k].Y) << k;
    EXPECT_EQ(m.Nodes.Rec[k].Z, before.Nodes.Rec[k].Z) << k;
  }
  EXPECT_EQ(m.Elems, before.Elems);

  ModelTables lone = before;
  p.BaseNodeIndex = 6;  // node 7 has no member: it moves alone
  ASSERT_FALSE(MoveGridPlane(lone, p));
  EXPECT_EQ(lone.Nodes.Rec[7].X, 30500);
  EXPECT_EQ(lone.Nodes.Rec[6].X, 20000);
}

}  // namespace
}  // namespace frame
