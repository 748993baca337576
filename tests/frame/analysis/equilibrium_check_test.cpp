// The balance of a solve's results: sound results balance to their
// rounding, whatever the member axes, the sign switches of the results, the
// springs and the partly held supports; a force out of balance at a node or
// in the reactions is found as its share of the forces of the structure.

#include "frame/analysis/equilibrium_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/frame/analysis/analysis_hand_model.h"

namespace frame {
namespace {

using test::HandModel;

void AddSpring(AnalysisModel& an, int node, const std::array<double, 6>& k) {
  if (an.anSpringNode.empty()) {
    an.anSpringNode.push_back(0);
    an.anSpringK.push_back({});
    an.anSpringRhs.push_back({});
  }
  an.anSpringNode.push_back(node);
  // The table holds the spring constants negated.
  an.anSpringK.push_back({0, -k[0], -k[1], -k[2], -k[3], -k[4], -k[5]});
  an.anSpringRhs.push_back({});
}

// A cantilever along X of length L, fixed at node 1, P along Z at node 2;
// true when it solved.
bool SolveCantilever(HandModel& h, double L, double P) {
  h.Node(0, 0, 0, "全固定");
  h.Node(L, 0, 0);
  h.Elem(1, 2);
  h.Fix(1);
  h.an.anNodeLoad[2] = {0, 0, P, 0, 0, 0};
  return h.BuildAndSolve().solved;
}

TEST(EquilibriumCheck, SoundResultsBalance) {
  HandModel h;
  // A bent frame out of plane: a column, a skew beam at a code angle, a
  // pinned foot, a spring under the far end and loads with moments.
  h.Node(0, 0, 0, "全固定");
  h.Node(0, 0, 3000);
  h.Node(4000, 2500, 3500);
  h.Node(4000, 2500, 0, "ピン支持");
  h.Elem(1, 2);
  h.an.anElemAngle[h.Elem(2, 3)] = 30;
  h.Elem(3, 4);
  h.Fix(1);
  h.Support(4, {1, 1, 1, 0, 0, 0});
  AddSpring(h.an, 3, {0, 0, 50, 0, 0, 0});
  h.an.anNodeLoad[2] = {1200, -300, -5000, 2e5, 0, -1e5};
  h.an.anNodeLoad[3] = {0, 800, -7000, 0, 3e5, 0};
  h.run.runAxialSign = -1;
  h.run.runMySign = -1;
  h.run.runMzSign = -1;
  ASSERT_TRUE(h.BuildAndSolve().solved) << static_cast<int>(h.run.runState);
  const EquilibriumCheck c = CheckEquilibrium(h.an, h.rows, h.results.Of(h.in.curPattern), h.run);
  EXPECT_LT(c.NodeForce, 1e-13);
  EXPECT_LT(c.NodeMoment, 1e-13);
  EXPECT_LT(c.TotalForce, 1e-13);
  EXPECT_LT(c.TotalMoment, 1e-13);
  EXPECT_TRUE(c.Balanced());
}

// The cantilever's forces: the load P and the reaction P, and the reaction
// moment PL through the arm of L/2 from the centre: 2P + (PL + PL) / (L/2)
// = 6P.
// The terms of the tip's Z balance: the shear of the member,
// 12EI/L^3 . PL^3/3EI + 6EI/L^2 . PL^2/2EI = 7P, and the load P; those of
// the root's the same shear 7P. A balance may miss by 16 units of rounding
// of its terms and of the forces of the structure: at the tip
// 16 eps (8P + 6P), over the whole along Z 16 eps (7P + 8P + 6P).
TEST(EquilibriumCheck, ForcesOutOfBalanceAreFoundAgainstTheRoundingOfTheirTerms) {
  constexpr double L = 3000, P = 1000;
  constexpr double eps = std::numeric_limits<double>::epsilon();
  const double atTip = 16 * eps * (8 * P + 6 * P);
  const double overAll = 16 * eps * (7 * P + 8 * P + 6 * P);
  HandModel h;
  ASSERT_TRUE(SolveCantilever(h, L, P));
  PatternResults& p = h.results.Writable(h.in.curPattern);
  const PatternResults sound = p;
  EXPECT_TRUE(CheckEquilibrium(h.an, h.rows, p, h.run).Balanced());

  // The member takes three roundings too much from the tip along Z.
  p.Elem[1][2].EndForce[3] += 3 * atTip;
  EquilibriumCheck c = CheckEquilibrium(h.an, h.rows, p, h.run);
  EXPECT_NEAR(c.NodeExcess, 3, 0.05);  // with the sound solve's own rounding
  EXPECT_NEAR(c.NodeForce, 3 * atTip / (6 * P), 0.01 * atTip / P);
  EXPECT_EQ(c.WorstNode, h.an.anRenumNew[2]);
  EXPECT_EQ(c.WorstDof, 3);
  EXPECT_FALSE(c.Balanced());
  p = sound;
  p.Elem[1][2].EndForce[3] += 0.5 * atTip;
  EXPECT_TRUE(CheckEquilibrium(h.an, h.rows, p, h.run).Balanced());

  // A reaction short of the load by three roundings of the whole: the sums
  // fail, along Z.
  p = sound;
  p.Node[static_cast<std::size_t>(h.an.anRenumNew[1])].Reaction[3] += 3 * overAll;
  c = CheckEquilibrium(h.an, h.rows, p, h.run);
  EXPECT_NEAR(c.TotalExcess, 3, 0.05);
  EXPECT_EQ(c.WorstTotalDof, 3);
  EXPECT_TRUE(c.TotalFails());
  EXPECT_FALSE(c.Balanced());
  p = sound;
  p.Node[static_cast<std::size_t>(h.an.anRenumNew[1])].Reaction[3] += 0.5 * overAll;
  EXPECT_TRUE(CheckEquilibrium(h.an, h.rows, p, h.run).Balanced());

  // Whatever the rounding, a node may not miss by a hundredth of the forces.
  p = sound;
  p.Elem[1][2].EndForce[3] += 6 * P * 2e-2;
  EXPECT_NEAR(CheckEquilibrium(h.an, h.rows, p, h.run).NodeForce, 2e-2, 1e-12);
}

// The correction a solve would still make: a tip displacement known only
// to 1e-7 of itself, moving the member's forces, is an unfinished solve;
// one of 1e-9 is not.
TEST(EquilibriumCheck, ASolveWhoseCorrectionWouldStillMoveItsForcesIsUnfinished) {
  constexpr double L = 3000, P = 1000;
  HandModel h;
  ASSERT_TRUE(SolveCantilever(h, L, P));
  const PatternResults& p = h.results.Of(h.in.curPattern);
  const double tip = p.Node[static_cast<std::size_t>(h.an.anRenumNew[2])].Dz;
  std::vector<double> remaining(static_cast<std::size_t>(h.an.anNodeCount) * 6 + 1, 0.0);
  const std::size_t tipZ = static_cast<std::size_t>(h.an.anRenumNew[2] - 1) * 6 + 3;
  remaining[tipZ] = 1e-7 * tip;
  EquilibriumCheck c = CheckEquilibrium(h.an, h.rows, p, h.run, remaining);
  EXPECT_NEAR(c.RemainingCorrection, 1e-7, 1e-11);
  // The shear it makes, 12EI/L^3 . 1e-7 PL^3/3EI = 4e-7 P, against 6P.
  EXPECT_NEAR(c.RemainingForceChange, 4e-7 / 6, 1e-11);
  EXPECT_TRUE(c.SolveUnfinished());
  EXPECT_FALSE(c.Balanced());
  remaining[tipZ] = 1e-9 * tip;
  EXPECT_TRUE(CheckEquilibrium(h.an, h.rows, p, h.run, remaining).Balanced());
}

}  // namespace
}  // namespace frame
