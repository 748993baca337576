#include "frame/analysis/solve_sequence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "analysis_hand_model.h"

namespace frame {
namespace {

using test::HandModel;

TEST(Renumbering, SortAxesPutTheMostParallelAxisLast) {
  struct Case {
    const char* name;
    std::vector<std::array<double, 3>> ends;  // second node of an element from the origin
    std::array<int, 3> axes;
  };
  const Case cases[] = {
      {"nothing parallel: X, Y, Z", {{1, 1, 1}}, {0, 1, 2}},
      {"X = Y > Z: test 3 decides", {{1, 0, 0}, {0, 1, 0}}, {2, 0, 1}},
      {"X > Y > Z", {{1, 0, 0}, {2, 0, 0}, {0, 1, 0}}, {2, 1, 0}},
      {"Z > X > Y", {{0, 0, 1}, {0, 0, 2}, {1, 0, 0}}, {1, 0, 2}},
      {"X = Z > Y: test 5 decides", {{1, 0, 0}, {0, 0, 1}}, {1, 0, 2}},
  };
  for (const auto& c : cases) {
    HandModel h;
    const int o = h.Node(0, 0, 0);
    for (const auto& e : c.ends) h.Elem(o, h.Node(e[0], e[1], e[2]));
    EXPECT_EQ(SortAxes(h.an), c.axes) << c.name;
  }
}

// The joint model of the link tests: members 1-2 and 3-4 along X, the joint
// nodes 2 and 3 at the same point, link nodes 5..10 at +x, +y, +z, -x, -y,
// -z of it.
void BuildJointModel(HandModel& h, const char* rotation) {
  const double L = 1000, off = 100;
  const int n1 = h.Node(0, 0, 0), a = h.Node(L, 0, 0), b = h.Node(L, 0, 0), n4 = h.Node(2 * L, 0, 0);
  h.Elem(n1, a);
  h.Elem(b, n4);
  const double dirs[6][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
  for (const auto& d : dirs) h.Node(L + off * d[0], off * d[1], off * d[2], "link");
  h.ReserveElems(12);
  h.Fix(n1);
  h.Fix(n4);
  h.an.anNodeLoad[a][2] = -1000;
  h.model.Joints.Count = 1;
  h.model.Joints.Rec[1] = JointRecord{2, 3, L, 0, 0, "全拘束", rotation};
  h.state.effectiveJoints = {1};
  BuildLinkElements(h.an, h.model.Joints, h.state);
}

// Six elements along X and four along each of Y and Z: tests 1 and 2 hold,
// test 2 decides (Y, Z, X), so the order is by X, then Z, then Y, and the
// two joint nodes, equal in all three, keep their order.
TEST(Renumbering, OrderMapsAndEveryNodeReferenceFollow) {
  HandModel h;
  BuildJointModel(h, "全回転");
  h.an.anSpringNode = {0, 3};
  h.an.anSpringK.assign(2, {});
  h.an.anSpringRhs.assign(2, {});
  BuildLoadEntries(h.an);
  const AnalysisModel before = h.an;
  std::vector<int> seen;
  RenumberNodes(h.an, h.run, [&seen](int v) { seen.push_back(v); });

  EXPECT_EQ(seen, (std::vector<int>{4, 6, 8}));
  const std::vector<std::int32_t> old = {0, 1, 8, 10, 9, 2, 3, 6, 7, 5, 4};
  ASSERT_EQ(h.an.anRenumOld, old);
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(h.an.anRenumNew[old[i]], i);
    EXPECT_EQ(h.an.anNodeX[i], before.anNodeX[old[i]]);
    EXPECT_EQ(h.an.anNodeY[i], before.anNodeY[old[i]]);
    EXPECT_EQ(h.an.anNodeZ[i], before.anNodeZ[old[i]]);
  }
  for (int e = 1; e <= h.an.anElemCount; ++e)
    for (int end = 0; end < 2; ++end)
      EXPECT_EQ(h.an.anElemNode[e][end], h.an.anRenumNew[before.anElemNode[e][end]]) << e;
  EXPECT_EQ(h.an.anSupportNode, (std::vector<std::int32_t>{0, 1, 10}));
  EXPECT_EQ(h.an.anLoadEntryNode, (std::vector<std::int32_t>{0, 5}));
  EXPECT_EQ(h.an.anSpringNode, (std::vector<std::int32_t>{0, 6}));
  EXPECT_EQ(h.an.anNodeLoad, before.anNodeLoad);  // stays in the old numbering
}

TEST(Renumbering, StopAtASortCheckpointLeavesBeforeTheReferencesChange) {
  HandModel h;
  BuildJointModel(h, "全回転");
  const AnalysisModel before = h.an;
  std::vector<int> seen;
  RenumberNodes(h.an, h.run, [&](int v) {
    seen.push_back(v);
    if (v == 6) h.run.runStopFlag = 1;
  });
  EXPECT_EQ(seen, (std::vector<int>{4, 6}));
  EXPECT_EQ(h.an.anElemNode, before.anElemNode);
}

// A displacement over the limit names the node by its number before
// renumbering, and leaves the pattern without results.
TEST(SolveSequence, NodeOverTheLimitIsNamedByItsOldNumber) {
  HandModel h;
  BuildJointModel(h, "全回転");
  ASSERT_TRUE(h.BuildAndSolve().solved);
  EXPECT_EQ(h.state.reSolvePasses, 0);
  int firstMoving = 0;
  for (int n = 1; n <= h.an.anNodeCount && firstMoving == 0; ++n)
    if (h.results.NodeAt(1, n).Dabs > 0) firstMoving = n;
  ASSERT_GT(firstMoving, 0);
  ASSERT_NE(h.an.anRenumOld[firstMoving], firstMoving);

  h.run.runDispLimit = 0;
  const SolveSequenceOutcome out = SolveWithReSolves(h.model, h.in, h.state, h.an, h.rows, h.run, h.results, {});
  EXPECT_FALSE(out.solved);
  EXPECT_EQ(h.run.runState, RunStateCode::DispOverLimit);
  EXPECT_EQ(h.run.runBadNode, h.an.anRenumOld[firstMoving]);
  EXPECT_FALSE(h.results.Holds(1));
}

// A beam fixed at node 1, on a "Ｚ＋自由" support at node 2 (it can push up,
// not pull down) and with an overhang to node 3. An upward load Q at the
// tip makes the members pull node 2 down by 2.5 Q; a downward load P at
// node 2 goes straight into the support. The support's true reaction is
// P - 2.5 Q: it holds when that is positive and lifts off otherwise, in two
// passes (the transverse restraints first, then Z).
TEST(SolveSequence, OneWaySupportIsJudgedByItsTrueReaction) {
  const double L = 1000, Q = 100;
  struct Case {
    double P;
    bool lifts;
  };
  for (const Case c : {Case{400, false}, Case{100, true}}) {
    SCOPED_TRACE(c.P);
    HandModel h;
    const int n1 = h.Node(0, 0, 0, "全固定"), n2 = h.Node(L, 0, 0, "Ｚ＋自由"), n3 = h.Node(2 * L, 0, 0);
    h.Elem(n1, n2);
    h.Elem(n2, n3);
    h.Fix(n1);
    h.Support(n2, {1, 1, 1, 0, 0, 0});
    h.an.anNodeLoad[n2][2] = -c.P;
    h.an.anNodeLoad[n3][2] = Q;
    h.state.reSolveNeeded = true;
    const SolveSequenceOutcome out = h.BuildAndSolve();
    ASSERT_TRUE(out.solved) << out.error;
    EXPECT_TRUE(h.state.reSolveConverged);
    const auto& flags = h.an.anSupportFlag[2];
    if (!c.lifts) {
      EXPECT_EQ(h.state.reSolvePasses, 0);
      EXPECT_EQ(flags, (std::array<std::int32_t, 7>{0, 1, 1, 1, 0, 0, 0}));
      // K.d alone says the members pull down; the support pushes up by P - 2.5 Q.
      EXPECT_NEAR(h.NodeAt(n2).Reaction[3], -2.5 * Q, 1e-6);
      EXPECT_NEAR(h.NodeAt(n2).Reaction[3] + c.P, c.P - 2.5 * Q, 1e-6);
    } else {
      EXPECT_EQ(h.state.reSolvePasses, 2);
      EXPECT_EQ(flags, (std::array<std::int32_t, 7>{}));
      const double EI = test::kSteelE * test::kBeamI;
      const double tip = (8 * Q / 3 - 5 * c.P / 6) * L * L * L / EI;
      EXPECT_NEAR(h.NodeAt(n3).Dz, tip, 1e-9 * std::fabs(tip));
    }
  }
}

// A portal frame in the XZ plane with crossed braces (truss kind 2) and a
// horizontal load: the brace that shortens is switched off in one pass and
// the other, in tension, carries the panel.
TEST(SolveSequence, CompressedBraceOfATensionOnlyPanelDropsOut) {
  HandModel h;
  h.Material(2, 1000, 0, 2);
  const int n1 = h.Node(0, 0, 0, "全固定"), n2 = h.Node(4000, 0, 0, "全固定");
  const int n3 = h.Node(0, 0, 3000), n4 = h.Node(4000, 0, 3000);
  h.Elem(n1, n3);
  h.Elem(n2, n4);
  h.Elem(n3, n4);
  const int tension = h.Elem(n1, n4, 2), compression = h.Elem(n2, n3, 2);
  h.Fix(n1);
  h.Fix(n2);
  h.an.anNodeLoad[n3][0] = 10000;
  const SolveSequenceOutcome out = h.BuildAndSolve();
  ASSERT_TRUE(h.state.reSolveNeeded);
  ASSERT_TRUE(out.solved) << out.error;
  EXPECT_EQ(h.state.reSolvePasses, 1);
  EXPECT_TRUE(h.state.reSolveConverged);
  EXPECT_EQ(h.an.anElemSection[compression], 0);
  EXPECT_EQ(h.an.anElemSection[tension], 2);
  EXPECT_EQ(h.results.ElemSectionAt(1, compression), 0);
  EXPECT_EQ(h.results.ElemSectionAt(1, tension), 2);
  EXPECT_EQ(h.End(compression, 1).EndForce[1], 0);
  EXPECT_LT(h.End(tension, 1).EndForce[1], -1000);  // tension, a good part of the load
}

// Twelve braces of different lengths prop a loaded top node held against
// sway: all are compressed and none is in tension, so each pass switches
// off only the most compressed one. Ten re-solves leave two still
// compressed: the run reports that it did not converge.
TEST(SolveSequence, TenPassesThatStillChangeSomethingAreReportedAsNotConverged) {
  HandModel h;
  h.Material(2, 500, 0, 2);
  const double H = 3000;
  const int top = h.Node(0, 0, H), base = h.Node(0, 0, 0, "全固定");
  h.Elem(base, top);
  h.Fix(base);
  h.Support(top, {1, 1, 0, 0, 0, 0});
  std::vector<int> braces;
  for (int i = 1; i <= 12; ++i) {
    const double r = 300.0 * i, t = 0.5 * i;
    const int n = h.Node(r * std::cos(t), r * std::sin(t), 0, "全固定");
    h.Fix(n);
    braces.push_back(h.Elem(n, top, 2));
  }
  h.an.anNodeLoad[top][2] = -100000;
  const SolveSequenceOutcome out = h.BuildAndSolve();
  ASSERT_TRUE(out.solved) << out.error;
  EXPECT_EQ(h.state.reSolvePasses, kMaxReSolvePasses);
  EXPECT_FALSE(h.state.reSolveConverged);
  // The shortest braces carry most and go first.
  for (std::size_t i = 0; i < braces.size(); ++i)
    EXPECT_EQ(h.an.anElemSection[braces[i]], i < 10 ? 0 : 2) << "brace " << i + 1;
  EXPECT_GT(h.End(braces[11], 1).EndForce[1], 0);
}

}  // namespace
}  // namespace frame
