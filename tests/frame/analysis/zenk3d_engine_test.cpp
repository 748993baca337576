#include "frame/analysis/zenk3d_engine.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <vector>

namespace frame {
namespace {

using Zenk3D_Engine::SolveCase;
using Six = std::array<double, 6>;

// Steel-like section in kN and m, with distinct second moments so that a
// mix-up of the bending axes shows.
constexpr double kE = 2.05e8, kNu = 0.3, kA = 0.01, kIz = 2.0e-4, kIy = 5.0e-5, kJ = 3.0e-5;
constexpr double kG = kE / (2 * (1 + kNu));
constexpr double kTol = 1e-9;

// A small analysis model filled by hand, as the driver would leave it.
struct Frame {
  AnalysisModel an;
  SectionRows rows;
  AnalysisRunState run;
  ResultTables results;
  std::vector<int> progressSeen;
  std::function<void(int)> onProgress;

  Frame() { SetRow(1, kE, kNu, kA, kIz, kIy, kJ); }

  void SetRow(int r, double e, double nu, double a, double iz, double iy, double j) {
    rows.secRow[static_cast<std::size_t>(r)] = {.E = e, .Poisson = nu, .Density = 7.85, .A = a, .Iz = iz, .Iy = iy, .J = j};
  }
  int Node(double x, double y, double z) {
    const int n = ++an.anNodeCount;
    for (auto* c : {&an.anNodeX, &an.anNodeY, &an.anNodeZ}) c->resize(static_cast<std::size_t>(n) + 1);
    an.anNodeX[n] = x;
    an.anNodeY[n] = y;
    an.anNodeZ[n] = z;
    return n;
  }
  int Elem(int a, int b, int row = 1, double angle = 0) {
    const int e = ++an.anElemCount;
    an.anElemNode.resize(e + 1);
    an.anElemSection.resize(e + 1);
    an.anElemAngle.resize(e + 1);
    an.anElemNode[e] = {a, b};
    an.anElemSection[e] = row;
    an.anElemAngle[e] = angle;
    return e;
  }
  // Prescribes the flagged degrees of freedom of node n (flag 1) to the values.
  void Support(int n, std::array<int, 6> flags, Six values = {}) {
    if (an.anSupportNode.empty()) {
      an.anSupportNode.push_back(0);
      an.anSupportFlag.push_back({});
      an.anSupportValue.push_back({});
    }
    an.anSupportNode.push_back(n);
    an.anSupportFlag.push_back({0, flags[0], flags[1], flags[2], flags[3], flags[4], flags[5]});
    an.anSupportValue.push_back({0, values[0], values[1], values[2], values[3], values[4], values[5]});
  }
  void Fix(int n) { Support(n, {1, 1, 1, 1, 1, 1}); }
  void Load(int n, Six f) {
    if (an.anLoadEntryNode.empty()) {
      an.anLoadEntryNode.push_back(0);
      an.anLoadEntryValue.push_back({});
    }
    an.anLoadEntryNode.push_back(n);
    an.anLoadEntryValue.push_back({0, f[0], f[1], f[2], f[3], f[4], f[5]});
  }
  // Spring constants k (the table holds their negatives) and right-hand-side terms.
  void Spring(int n, Six k, Six rhs = {}) {
    if (an.anSpringNode.empty()) {
      an.anSpringNode.push_back(0);
      an.anSpringK.push_back({});
      an.anSpringRhs.push_back({});
    }
    an.anSpringNode.push_back(n);
    an.anSpringK.push_back({0, -k[0], -k[1], -k[2], -k[3], -k[4], -k[5]});
    an.anSpringRhs.push_back({0, rhs[0], rhs[1], rhs[2], rhs[3], rhs[4], rhs[5]});
  }
  Zenk3D_Engine::SolveCaseOutcome Solve(int pattern = 1) {
    progressSeen.clear();
    return SolveCase(an, rows, pattern, run, results, [this](int v) {
      progressSeen.push_back(v);
      if (onProgress) onProgress(v);
    });
  }
  const NodeResult& NodeAt(int n, int pattern = 1) const { return results.NodeAt(pattern, n); }
  const ElemEndResult& End(int e, int end, int pattern = 1) const { return results.ElemAt(pattern, e, end); }
};

void ExpectNear(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, kTol * std::max(1.0, std::fabs(expected)) + 1e-300) << what;
}

// Relative comparison for values that are not of order one.
void ExpectRel(double actual, double expected, const char* what) {
  EXPECT_NEAR(actual, expected, kTol * std::fabs(expected)) << what;
}

// A cantilever from the origin along +X, fixed at node 1, loaded at node 2.
struct CantileverCase {
  const char* name;
  double angle;
  Six load;
  Six tipExpected;  // dx, dy, dz, rx, ry, rz at node 2
};

TEST(Zenk3DEngine, CantileverTipDeflectionsMatchBeamTheory) {
  const double L = 4.0, P = 10.0, T = 3.0;
  const CantileverCase cases[] = {
      {"Fy bends about local z (Iz)", 0, {0, P, 0, 0, 0, 0},
       {0, P * L * L * L / (3 * kE * kIz), 0, 0, 0, P * L * L / (2 * kE * kIz)}},
      {"Fz bends about local y (Iy)", 0, {0, 0, P, 0, 0, 0},
       {0, 0, P * L * L * L / (3 * kE * kIy), 0, -P * L * L / (2 * kE * kIy), 0}},
      {"code angle 90 swaps the axes: Fy on Iy", 90, {0, P, 0, 0, 0, 0},
       {0, P * L * L * L / (3 * kE * kIy), 0, 0, 0, P * L * L / (2 * kE * kIy)}},
      {"code angle 90: Fz on Iz", 90, {0, 0, P, 0, 0, 0},
       {0, 0, P * L * L * L / (3 * kE * kIz), 0, -P * L * L / (2 * kE * kIz), 0}},
      {"axial", 0, {P, 0, 0, 0, 0, 0}, {P * L / (kE * kA), 0, 0, 0, 0, 0}},
      {"torsion", 0, {0, 0, 0, T, 0, 0}, {0, 0, 0, T * L / (kG * kJ), 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Frame f;
    const int a = f.Node(0, 0, 0), b = f.Node(L, 0, 0);
    f.Elem(a, b, 1, c.angle);
    f.Fix(a);
    f.Load(b, c.load);
    const auto out = f.Solve();
    ASSERT_TRUE(out.solved);
    ASSERT_EQ(static_cast<int>(f.run.runState), 0);
    const NodeResult& r = f.NodeAt(b);
    const double got[6] = {r.Dx, r.Dy, r.Dz, r.Rx, r.Ry, r.Rz};
    for (int i = 0; i < 6; ++i) ExpectNear(got[i], c.tipExpected[i], "tip dof");
    ExpectNear(r.Dabs, std::hypot(r.Dx, r.Dy, r.Dz), "total displacement");
    // K.d: the fixed end takes the load back with the lever-arm moment; the
    // free end shows the applied load.
    const Six fixedEnd = {-c.load[0], -c.load[1], -c.load[2], -c.load[3], c.load[2] * L, -c.load[1] * L};
    for (int j = 0; j < 6; ++j) {
      ExpectNear(f.NodeAt(a).Reaction[j + 1], fixedEnd[j], "reaction at the fixed end");
      ExpectNear(f.NodeAt(b).Reaction[j + 1], c.load[j], "nodal force at the tip");
    }
    EXPECT_EQ(f.run.lastSolveNodeCount, 2);
    EXPECT_EQ(f.run.lastSolveElemCount, 1);
  }
}

// End forces are the forces the nodes exert on the member, in local axes,
// with the user's sign factors on N, My and Mz.
TEST(Zenk3DEngine, MemberEndForcesWithSignFactors) {
  const double L = 4.0, P = 10.0, Q = 6.0, H = 5.0;
  for (int sign : {1, -1}) {
    SCOPED_TRACE(sign);
    Frame f;
    f.run.runAxialSign = static_cast<std::int16_t>(sign);
    f.run.runMySign = sign;
    f.run.runMzSign = sign;
    const int a = f.Node(0, 0, 0), b = f.Node(L, 0, 0);
    f.Elem(a, b);
    f.Fix(a);
    f.Load(b, {H, P, Q, 0, 0, 0});  // tension H, shear P along local y, Q along local z
    ASSERT_TRUE(f.Solve().solved);
    const ElemEndResult& e1 = f.End(1, 1);
    const ElemEndResult& e2 = f.End(1, 2);
    const Six end1 = {-H * sign, -P, -Q, 0, Q * L * sign, -P * L * sign};
    const Six end2 = {H * sign, P, Q, 0, 0, 0};
    for (int c = 0; c < 6; ++c) {
      ExpectNear(e1.EndForce[c + 1], end1[c], "end 1");
      ExpectNear(e2.EndForce[c + 1], end2[c], "end 2");
    }
  }
}

// A member in a general direction: with equal second moments the tip moves
// by the axial and the transverse part of the load independently of how the
// section axes are turned, which checks the transformation as a whole.
TEST(Zenk3DEngine, SkewCantileverFollowsTheLoadDecomposition) {
  const double ux = 1.0 / 3, uy = 2.0 / 3, uz = 2.0 / 3, L = 6.0, I = 8e-5;
  for (double angle : {0.0, 37.0}) {
    SCOPED_TRACE(angle);
    Frame f;
    f.SetRow(2, kE, kNu, kA, I, I, kJ);
    const int a = f.Node(1, 1, 1), b = f.Node(1 + ux * L, 1 + uy * L, 1 + uz * L);
    f.Elem(a, b, 2, angle);
    f.Fix(a);
    const double F[3] = {3.0, -5.0, 7.0};
    f.Load(b, {F[0], F[1], F[2], 0, 0, 0});
    ASSERT_TRUE(f.Solve().solved);
    const double along = F[0] * ux + F[1] * uy + F[2] * uz;
    const double u[3] = {ux, uy, uz};
    const double got[3] = {f.NodeAt(b).Dx, f.NodeAt(b).Dy, f.NodeAt(b).Dz};
    for (int i = 0; i < 3; ++i) {
      const double expected = along * u[i] * L / (kE * kA) + (F[i] - along * u[i]) * L * L * L / (3 * kE * I);
      ExpectRel(got[i], expected, "tip displacement");
    }
  }
}

TEST(Zenk3DEngine, SettlementAndSpringSupports) {
  const double L = 5.0, delta = 0.01, k = 2000.0, P = 12.0;
  const double kBeam = 3 * kE * kIz / (L * L * L);  // tip stiffness of the cantilever
  struct Case {
    const char* name;
    std::function<void(Frame&, int tip)> setUp;
    double dy, rz, tipForce;  // results at the tip; tipForce = K.d of the members alone
  } cases[] = {
      // A propped cantilever whose prop settles: the tip rotation follows
      // from a zero tip moment, the prop force from the settlement.
      {"prescribed settlement", [&](Frame& f, int tip) { f.Support(tip, {0, 1, 0, 0, 0, 0}, {0, delta, 0, 0, 0, 0}); },
       delta, 1.5 * delta / L, kBeam * delta},
      // A spring adds k to the diagonal; K.d leaves the spring out.
      {"spring under a load", [&](Frame& f, int tip) {
         f.Spring(tip, {0, k, 0, 0, 0, 0});
         f.Load(tip, {0, P, 0, 0, 0, 0});
       },
       P / (k + kBeam), 1.5 * P / (k + kBeam) / L, P * kBeam / (k + kBeam)},
      {"spring right-hand side acts as a load", [&](Frame& f, int tip) { f.Spring(tip, {0, k, 0, 0, 0, 0}, {0, P, 0, 0, 0, 0}); },
       P / (k + kBeam), 1.5 * P / (k + kBeam) / L, P * kBeam / (k + kBeam)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Frame f;
    const int a = f.Node(0, 0, 0), b = f.Node(L, 0, 0);
    f.Elem(a, b);
    f.Fix(a);
    c.setUp(f, b);
    ASSERT_TRUE(f.Solve().solved);
    ExpectRel(f.NodeAt(b).Dy, c.dy, "tip dy");
    ExpectRel(f.NodeAt(b).Rz, c.rz, "tip rz");
    ExpectRel(f.NodeAt(b).Reaction[2], c.tipForce, "K.d at the tip");
    ExpectRel(f.NodeAt(a).Reaction[2], -c.tipForce, "K.d at the fixed end");
  }
}

// More nodes than 16-bit equation numbers allow: a long axial chain.
TEST(Zenk3DEngine, ChainBeyondSixteenBitEquationNumbers) {
  Frame f;
  const int nodes = 6000;
  f.Node(0, 0, 0);
  for (int i = 2; i <= nodes; ++i) f.Elem(i - 1, f.Node(0.5 * (i - 1), 0, 0));
  f.Fix(1);
  for (int i = 2; i <= nodes; ++i) f.Support(i, {0, 1, 1, 1, 1, 1});
  const double P = 50.0;
  f.Load(nodes, {P, 0, 0, 0, 0, 0});
  ASSERT_TRUE(f.Solve().solved);
  ExpectRel(f.NodeAt(nodes).Dx, P * 0.5 * (nodes - 1) / (kE * kA), "tip dx");
  ExpectNear(f.End(nodes - 1, 2).EndForce[1], P, "axial force of the last member");
}

struct FailureCase {
  const char* name;
  std::function<void(Frame&)> build;
  int state;
  int badNode;
};

TEST(Zenk3DEngine, FailuresEndWithStateAndLeaveNoResults) {
  const FailureCase cases[] = {
      {"zero-length element", [](Frame& f) {
         f.Elem(f.Node(0, 0, 0), f.Node(0, 0, 0));
         f.Fix(1);
       }, 2, 0},
      {"free body: exact zero pivot", [](Frame& f) { f.Elem(f.Node(0, 0, 0), f.Node(3, 0, 0)); }, 1, 2},
      {"node without stiffness", [](Frame& f) {
         f.Elem(f.Node(0, 0, 0), f.Node(3, 0, 0));
         f.Node(9, 9, 9);
         f.Fix(1);
       }, 1, 3},
      // Twist about the axis of a beam held only by a spring of 1e-14 of
      // the torsional stiffness: the pivot is not exactly zero, so the
      // structure is solved, and the rotation limit catches the twist of
      // the whole beam from its first node on.
      {"torsion held by a negligible spring", [](Frame& f) {
         f.Elem(f.Node(0, 0, 0), f.Node(3, 0, 0));
         f.Support(1, {1, 1, 1, 0, 1, 1});
         f.Support(2, {0, 1, 1, 0, 1, 1});
         f.Spring(2, {0, 0, 0, 1e-14 * kG * kJ / 3, 0, 0});
         f.Load(2, {0, 0, 0, 1, 0, 0});
       }, 6, 1},
      {"element node outside the model", [](Frame& f) { f.Elem(f.Node(0, 0, 0), 5); }, 4, 0},
      {"section row outside 0..203", [](Frame& f) {
         f.Elem(f.Node(0, 0, 0), f.Node(1, 0, 0), 204);
         f.Fix(1);
       }, 4, 0},
      {"load on node 0", [](Frame& f) {
         f.Elem(f.Node(0, 0, 0), f.Node(1, 0, 0));
         f.Fix(1);
         f.Load(0, {1, 0, 0, 0, 0, 0});
       }, 4, 0},
      {"support beyond the last node", [](Frame& f) {
         f.Elem(f.Node(0, 0, 0), f.Node(1, 0, 0));
         f.Fix(3);
       }, 4, 0},
      {"Poisson ratio -1 gives no shear modulus", [](Frame& f) {
         f.SetRow(1, kE, -1, kA, kIz, kIy, kJ);
         f.Elem(f.Node(0, 0, 0), f.Node(1, 0, 0));
         f.Fix(1);
       }, 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Frame f;
    c.build(f);
    // An earlier result of the pattern at the same counts must not survive.
    f.results.Redim(f.an.anNodeCount, f.an.anElemCount);
    f.results.Writable(1).Elem[1][1].EndForce[1] = 123;
    f.results.Writable(2).Elem[1][1].EndForce[1] = 456;
    f.run.lastSolveNodeCount = f.an.anNodeCount;
    f.run.lastSolveElemCount = f.an.anElemCount;
    f.run.runBadNode = 77;
    const auto out = f.Solve();
    EXPECT_FALSE(out.solved);
    EXPECT_EQ(static_cast<int>(f.run.runState), c.state);
    EXPECT_EQ(f.run.runBadNode, c.badNode);
    EXPECT_EQ(out.error.empty(), c.state != 4) << out.error;
    EXPECT_FALSE(out.allPatternsCleared);
    EXPECT_FALSE(f.results.Holds(1));
    EXPECT_EQ(f.results.ElemAt(2, 1, 1).EndForce[1], 456);  // other patterns keep theirs
  }
  Frame f;
  f.Elem(f.Node(0, 0, 0), f.Node(1, 0, 0));
  for (int pattern : {0, 51}) {
    const auto out = f.Solve(pattern);
    EXPECT_EQ(static_cast<int>(f.run.runState), 4);
    EXPECT_FALSE(out.error.empty());
  }
}

// Node k (1..8) gets the prescribed displacement or rotation of the case;
// every degree of freedom is prescribed, so the results are the values.
TEST(Zenk3DEngine, DisplacementAndRotationLimitsFollowNodeOrder) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, double>> disp, rot;  // node, value
    int state, badNode;
  } cases[] = {
      {"at the limits exactly", {{2, 100}}, {{4, 3.14}, {5, -3.14}}, 0, 0},
      {"rotation at 3, displacement at 7", {{7, 100.5}}, {{3, 3.15}}, 3, 7},
      {"displacement at 3, rotation at 7", {{3, 101}}, {{7, 3.15}}, 3, 3},
      {"both at node 5", {{5, 101}}, {{5, -3.2}}, 3, 5},
      {"rotations at 4 and 6", {}, {{4, -3.15}, {6, 4}}, 6, 4},
      {"displacements at 2 and 6", {{2, 200}, {6, 300}}, {}, 3, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Frame f;
    f.run.runDispLimit = 100;
    for (int i = 1; i <= 8; ++i) f.Node(i, 0, 0);
    f.Elem(1, 2);
    for (int i = 1; i <= 8; ++i) {
      Six v{};
      for (auto [n, d] : c.disp)
        if (n == i) v[2] = d;
      for (auto [n, r] : c.rot)
        if (n == i) v[4] = r;
      f.Support(i, {1, 1, 1, 1, 1, 1}, v);
    }
    const auto out = f.Solve();
    EXPECT_EQ(static_cast<int>(f.run.runState), c.state);
    EXPECT_EQ(f.run.runBadNode, c.badNode);
    EXPECT_EQ(out.solved, c.state == 0);
    EXPECT_EQ(f.results.Holds(1), c.state == 0);
  }
}

// Three nodes (18 equations): the step bar goes 10, then +5 per eliminated
// row until 95, then 90, 95 and 95.
TEST(Zenk3DEngine, ProgressPointsAndStop) {
  auto build = [](Frame& f) {
    f.Elem(f.Node(0, 0, 0), f.Node(2, 0, 0));
    f.Elem(2, f.Node(4, 0, 0));
    f.Fix(1);
    f.Load(3, {0, 1, 0, 0, 0, 0});
  };
  std::vector<int> expected{10};
  for (int v = 15; v <= 95; v += 5) expected.push_back(v);
  expected.insert(expected.end(), {90, 95, 95});
  {
    Frame f;
    build(f);
    ASSERT_TRUE(f.Solve().solved);
    EXPECT_EQ(f.progressSeen, expected);
  }
  // A stop at any point, even the last one, leaves the pattern without results.
  for (std::size_t at : {std::size_t{0}, std::size_t{5}, expected.size() - 2, expected.size() - 1}) {
    SCOPED_TRACE(at);
    Frame f;
    build(f);
    std::size_t seen = 0;
    f.onProgress = [&](int) {
      if (seen++ == at) f.run.runStopFlag = 1;
    };
    const auto out = f.Solve();
    EXPECT_FALSE(out.solved);
    EXPECT_EQ(static_cast<int>(f.run.runState), 0);
    EXPECT_EQ(f.progressSeen.size(), at + 1);
    EXPECT_FALSE(f.results.Holds(1));
    EXPECT_EQ(f.run.lastSolveNodeCount, 0);
  }
  // Fewer than 16 equations: no update during the elimination.
  Frame small;
  small.Elem(small.Node(0, 0, 0), small.Node(2, 0, 0));
  small.Fix(1);
  ASSERT_TRUE(small.Solve().solved);
  EXPECT_EQ(small.progressSeen, (std::vector<int>{10, 90, 95, 95}));
}

TEST(Zenk3DEngine, ResultsOfOtherPatternsSurviveUnlessTheCountsChange) {
  Frame f;
  const int a = f.Node(0, 0, 0), b = f.Node(3, 0, 0);
  f.Elem(a, b);
  f.Fix(a);
  f.Load(b, {0, 1, 0, 0, 0, 0});
  auto first = f.Solve(1);
  EXPECT_TRUE(first.allPatternsCleared);  // first solve sizes the tables
  ASSERT_TRUE(f.Solve(2).solved);
  EXPECT_TRUE(f.results.Holds(1));
  const double pattern1Dy = f.NodeAt(b, 1).Dy;

  // Same counts, a failing solve of pattern 2: pattern 1 stays, 2 is emptied.
  f.an.anNodeX[b] = 0;
  const auto failed = f.Solve(2);
  EXPECT_EQ(static_cast<int>(f.run.runState), 2);
  EXPECT_FALSE(failed.allPatternsCleared);
  EXPECT_FALSE(f.results.Holds(2));
  EXPECT_EQ(f.NodeAt(b, 1).Dy, pattern1Dy);

  // Another node count: every pattern is dropped and the tables resized.
  f.an.anNodeX[b] = 3;
  const int c = f.Node(6, 0, 0);
  f.Elem(b, c);
  const auto grown = f.Solve(3);
  ASSERT_TRUE(grown.solved);
  EXPECT_TRUE(grown.allPatternsCleared);
  EXPECT_FALSE(f.results.Holds(1));
  EXPECT_EQ(f.results.NodeDim(), 3);
  EXPECT_EQ(f.results.ElemDim(), 2);
  EXPECT_EQ(f.run.lastSolveNodeCount, 3);

  // Tables of other dimensions than the counts of the last solve (read from
  // a file, say) are resized rather than written past their end.
  f.results.Redim(1, 1);
  const auto resized = f.Solve(3);
  EXPECT_TRUE(resized.solved);
  EXPECT_TRUE(resized.allPatternsCleared);
  EXPECT_EQ(f.results.NodeDim(), 3);
}

}  // namespace
}  // namespace frame
