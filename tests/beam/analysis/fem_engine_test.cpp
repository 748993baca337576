// The stiffness engine on models made by hand: the element matrices, the
// result states, the signs of what it stores, and which patterns keep
// their results from one solve to the next.

#include "beam/analysis/fem_engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "beam/analysis/calc_model_build.h"
#include "tests/beam/beam_test_models.h"

namespace beam {
namespace {

// A horizontal line of nodes 1..count at the given spacing, joined by
// elements of one section, every degree of freedom free unless restrained.
struct HandModel {
  FemModel fem;
  BeamResultTables results;
  BeamLoadPatternTable patterns;

  HandModel(int count, double spacing, double a = 100, double i = 1.0e4, double e = 1000, int springs = 0) {
    RedimFemArrays(fem, count, count - 1, springs, results, patterns);
    for (int n = 1; n <= count; ++n) {
      fem.EqCode[n] = {0, 1, 1, 1};
      fem.NodeX[n] = (n - 1) * spacing;
    }
    for (int el = 1; el < count; ++el) {
      fem.ElemNode[el] = {0, el, el + 1};
      fem.A[el] = a;
      fem.As[el] = a;
      fem.I[el] = i;
      fem.E[el] = e;
      fem.Z[el] = i / 10;
    }
  }
  void Fix(int node) { fem.EqCode[node] = {0, 0, 0, 0}; }
  FemResultState Solve(int pattern = 1) { return ClcBeamFem(fem, results, patterns, pattern); }
  const BeamPatternResults& Of(int pattern) const { return results.Patterns.at(pattern); }
};

TEST(ElementMatrices, LocalStiffnessOfTheEulerBernoulliElement) {
  // A = 2, L = 4, E = 3, I = 5: EA/L 1.5, 12EI/L³ 2.8125, 6EI/L² 5.625,
  // 4EI/L 15, 2EI/L 7.5.
  const ElemMatrix k = MakeElemStiff(2, 4, 3, 5);
  struct Entry {
    int r, c;
    double v;
  };
  const Entry entries[] = {{1, 1, 1.5},     {4, 4, 1.5},      {4, 1, -1.5},    {2, 2, 2.8125}, {5, 5, 2.8125},
                           {5, 2, -2.8125}, {3, 2, 5.625},    {6, 2, 5.625},   {5, 3, -5.625}, {6, 5, -5.625},
                           {3, 3, 15},      {6, 6, 15},       {6, 3, 7.5},     {2, 1, 0},      {3, 1, 0},
                           {6, 4, 0},       {5, 4, 0},        {3, 4, 0}};
  for (const Entry& e : entries) {
    EXPECT_EQ(k[e.r][e.c], e.v) << e.r << "," << e.c;
    EXPECT_EQ(k[e.c][e.r], e.v) << e.c << "," << e.r;
  }
}

TEST(ElementMatrices, TransformationOfAVerticalElement) {
  ElemMatrix t{};
  double length = 0;
  ASSERT_TRUE(ClcElemLenCos(5, 0, 5, -100, length, t));
  EXPECT_EQ(length, 100);
  EXPECT_EQ(t[1][1], 0);
  EXPECT_EQ(t[1][2], -1);
  EXPECT_EQ(t[2][1], 1);
  EXPECT_EQ(t[4][5], -1);
  EXPECT_EQ(t[6][6], 1);
  // A spring element (A = 100, I = 0, E = k, length 100): only the vertical
  // degrees of freedom are held, with EA/L = k.
  const ElemMatrix g = TransElemStiff(t, MakeElemStiff(100, length, 7, 0));
  for (int r = 1; r <= 6; ++r)
    for (int c = 1; c <= 6; ++c) {
      const bool vertical = (r == 2 || r == 5) && (c == 2 || c == 5);
      const double expected = !vertical ? 0.0 : (r == c ? 7.0 : -7.0);
      EXPECT_EQ(g[r][c], expected) << r << "," << c;
    }
  EXPECT_FALSE(ClcElemLenCos(3, 0, 3, 0, length, t));
  EXPECT_EQ(length, 0);
}

// Two nodes at one place: state 2, nothing stored, no flag.
TEST(ResultStates, ZeroLengthElementStoresNothing) {
  HandModel h(3, 500);
  h.Fix(1);
  h.fem.NodeX[3] = h.fem.NodeX[2];
  h.fem.NodeLoad[3][2] = 10;
  EXPECT_EQ(h.Solve(), FemResultState::ZeroLength);
  EXPECT_EQ(h.fem.State, FemResultState::ZeroLength);
  EXPECT_EQ(h.patterns.Rec[1].ClcFlag, 0);
  EXPECT_TRUE(h.Of(1).Disp.empty());
}

// Every degree of freedom free: singular, no results. Three nodes in a
// line with two equal elements fail first at the x equation of node 3.
TEST(ResultStates, EveryDegreeOfFreedomFreeIsSingular) {
  HandModel h(3, 1000);
  h.fem.NodeLoad[2][2] = 5;
  EXPECT_EQ(h.Solve(), FemResultState::Singular);
  EXPECT_EQ(h.patterns.Rec[1].ClcFlag, 0);
  EXPECT_TRUE(h.Of(1).Disp.empty());
  // The x equations alone: node 1 held along x and y keeps a mechanism in
  // rotation about it, which the same test finds.
  HandModel pinned(3, 1000);
  pinned.fem.EqCode[1] = {0, 0, 0, 1};
  pinned.fem.NodeLoad[2][2] = 5;
  const FemResultState state = pinned.Solve();
  EXPECT_EQ(state, FemResultState::Singular);
}

// The threshold is absolute: a stiffness whose pivots lie below 1e-10 is
// singular, one whose pivots lie above it is solved.
TEST(ResultStates, PivotsBelowTheThresholdAreZero) {
  struct Case {
    double e;
    FemResultState state;
  };
  // A = 1, I = 1, L = 1000: the smallest pivot is about 12EI/L³ = 1.2e-8 E
  // (the deflection of the tip), the axial pivot E/1000.
  for (const Case c : {Case{1e-3, FemResultState::Singular}, Case{5e-3, FemResultState::Singular},
                       Case{2e-2, FemResultState::Solved}, Case{1e6, FemResultState::Solved}}) {
    SCOPED_TRACE("E " + std::to_string(c.e));
    HandModel h(2, 1000, 1, 1, c.e);
    h.Fix(1);
    h.fem.NodeLoad[2][2] = 1e-9;
    EXPECT_EQ(h.Solve(), c.state);
  }
}

// The continuous calculation solves pattern after pattern on one engine,
// which takes the band of the last solve where it is made of the same
// numbers. Solved one after another on one engine, each model ends as it
// ends on an engine of its own: the same state (a modulus that leaves the
// pivots below the threshold, two nodes at one place, a beam held nowhere)
// and the same numbers to the last bit.
TEST(ResultStates, EachSolveOnOneEngineEndsAsOnAnEngineOfItsOwn) {
  struct Case {
    double e;
    bool zeroLength, held;
    double load;
  };
  const Case cases[] = {{2e-2, false, true, 1e-9}, {2e-2, false, true, 3e-9},  {1e-3, false, true, 1e-9},
                        {1e-3, false, true, 1e-9}, {2e-2, false, true, 1e-9},  {2e-2, true, true, 1e-9},
                        {2e-2, true, true, 1e-9},  {3e-2, false, true, 1e-9},  {3e-2, false, false, 1e-9},
                        {3e-2, false, true, 2e-9}, {1e6, false, true, 5e-9},   {1e6, false, true, 5e-9}};
  const auto describe = [](FemModel& fem, BeamResultTables& results, BeamLoadPatternTable& patterns, const Case& c) {
    RedimFemArrays(fem, 3, 2, 0, results, patterns);
    for (int n = 1; n <= 3; ++n) {
      fem.EqCode[n] = {0, 1, 1, 1};
      fem.NodeX[n] = (n - 1) * 1000.0;
    }
    if (c.held) fem.EqCode[1] = {0, 0, 0, 0};
    if (c.zeroLength) fem.NodeX[3] = fem.NodeX[2];
    for (int el = 1; el <= 2; ++el) {
      fem.ElemNode[el] = {0, el, el + 1};
      fem.A[el] = fem.As[el] = 1;
      fem.I[el] = 1;
      fem.E[el] = c.e;
      fem.Z[el] = 0.1;
    }
    fem.NodeLoad[3][2] = c.load;
  };
  FemModel shared;
  BeamResultTables sharedResults;
  BeamLoadPatternTable sharedPatterns;
  for (const Case& c : cases) {
    SCOPED_TRACE("E " + std::to_string(c.e) + (c.zeroLength ? ", two nodes at one place" : "") +
                 (c.held ? "" : ", held nowhere"));
    FemModel own;
    BeamResultTables ownResults;
    BeamLoadPatternTable ownPatterns;
    describe(own, ownResults, ownPatterns, c);
    describe(shared, sharedResults, sharedPatterns, c);
    const FemResultState alone = ClcBeamFem(own, ownResults, ownPatterns, 1);
    ASSERT_EQ(ClcBeamFem(shared, sharedResults, sharedPatterns, 1), alone);
    if (alone != FemResultState::Solved) continue;
    const BeamPatternResults& a = ownResults.Patterns.at(1);
    const BeamPatternResults& b = sharedResults.Patterns.at(1);
    EXPECT_EQ(a.Disp, b.Disp);
    EXPECT_EQ(a.EndForce, b.EndForce);
    EXPECT_EQ(a.Stress, b.Stress);
  }
}

// The stored signs: sigma1 positive in tension; the moment sign factor
// turns the end moments and the bending stresses only.
TEST(StoredResults, AxialSignAndMomentSignFactor) {
  for (double pull : {+50.0, -50.0}) {
    HandModel h(2, 1000);
    h.Fix(1);
    h.fem.NodeLoad[2][1] = pull;
    ASSERT_EQ(h.Solve(), FemResultState::Solved);
    const double sigma1 = h.Of(1).Stress[1][0];
    EXPECT_DOUBLE_EQ(sigma1, pull / 100) << "tension positive";
    EXPECT_DOUBLE_EQ(h.Of(1).Disp[2][0], pull * 1000 / (100 * 1000));
  }
  BeamPatternResults plus, minus;
  for (int sign : {1, -1}) {
    HandModel h(3, 1000);
    h.Fix(1);
    h.fem.NodeLoad[3][2] = 20;
    h.fem.NodeLoad[2][3] = 7000;
    h.fem.MomentSign = sign;
    ASSERT_EQ(h.Solve(), FemResultState::Solved);
    (sign == 1 ? plus : minus) = h.Of(1);
  }
  EXPECT_EQ(plus.Disp, minus.Disp);
  for (int e = 1; e <= 2; ++e) {
    for (int c : {0, 1, 3, 4}) EXPECT_EQ(plus.EndForce[e][c], minus.EndForce[e][c]);
    for (int c : {2, 5}) EXPECT_EQ(plus.EndForce[e][c], -minus.EndForce[e][c]);
    for (int c : {0, 1, 2}) EXPECT_EQ(plus.Stress[e][c], minus.Stress[e][c]);
    for (int c : {3, 4}) EXPECT_EQ(plus.Stress[e][c], -minus.Stress[e][c]);
    EXPECT_NE(plus.Stress[e][3], 0);
  }
}

// Pattern 2 solved after pattern 1 keeps pattern 1; another node count, or
// arrays too short for more springs, give up every pattern with its flag.
TEST(StoredResults, PatternsKeepTheirResultsUntilTheModelOutgrowsThem) {
  HandModel h(3, 1000, 100, 1.0e4, 1000);
  h.Fix(1);
  h.fem.NodeLoad[3][2] = 1;
  ASSERT_EQ(h.Solve(1), FemResultState::Solved);
  const BeamPatternResults first = h.Of(1);
  EXPECT_EQ(h.fem.RecordedNodeCount, 3);

  // The same node count with one spring: arrays of 3 + 10 rows hold it.
  RedimFemArrays(h.fem, 3, 2, 1, h.results, h.patterns);
  EXPECT_EQ(h.patterns.Rec[1].ClcFlag, 1);
  EXPECT_EQ(h.Of(1), first);
  const int rows = h.results.RowBound;
  EXPECT_GE(rows, 4);

  // Springs at the same node count beyond what the arrays hold.
  RedimFemArrays(h.fem, 3, 2, rows, h.results, h.patterns);
  EXPECT_EQ(h.patterns.Rec[1].ClcFlag, 0);
  EXPECT_TRUE(h.Of(1).Disp.empty());
  EXPECT_GE(h.results.RowBound, 3 + rows);

  h.patterns.Rec[7].ClcFlag = 1;
  RedimFemArrays(h.fem, 4, 3, 0, h.results, h.patterns);
  EXPECT_EQ(h.patterns.Rec[7].ClcFlag, 0) << "a node count of its own";
}

// ---- Against the elimination of the full matrix ------------------------------

// The elimination the stiffness engine was first written with: the full
// augmented matrix, for each column the first row from the diagonal down
// whose entry is at least 1e-10 in magnitude as the pivot (smaller entries
// set to 0), rows swapped, the pivot row divided by its pivot, the rows
// below reduced, then back substitution. Empty for a singular matrix.
std::optional<std::vector<double>> DenseFirstUsablePivot(std::vector<std::vector<double>> m, int n) {
  for (int b = 1; b <= n; ++b) {
    int k = b;
    for (; k <= n; ++k) {
      if (std::fabs(m[k][b]) < 1e-10) m[k][b] = 0;
      if (m[k][b] != 0) break;
    }
    if (k > n) return std::nullopt;
    if (k != b)
      for (int j = b; j <= n + 1; ++j) std::swap(m[b][j], m[k][j]);
    for (int j = n + 1; j >= b; --j) m[b][j] = m[b][j] / m[b][b];
    for (int i = b + 1; i <= n; ++i)
      for (int j = b + 1; j <= n + 1; ++j) m[i][j] = m[i][j] - m[b][j] * m[i][b];
  }
  std::vector<double> x(n + 1, 0.0);
  for (int b = n; b >= 1; --b) {
    x[b] = m[b][n + 1] / m[b][b];
    for (int i = b - 1; i >= 1; --i) m[i][n + 1] = m[i][n + 1] - x[b] * m[i][b];
  }
  return x;
}

// The full matrix of a solved model, from its elements' matrices and
// equation numbers: each lower term (w >= v) summed and put on both sides,
// the loads in column NEQ + 1.
std::vector<std::vector<double>> FullMatrixOf(const FemModel& fem) {
  const int n = fem.EqCount;
  std::vector<std::vector<double>> m(n + 1, std::vector<double>(n + 2, 0.0));
  for (int e = 1; e <= fem.ElemCount; ++e) {
    const int a = fem.ElemNode[e][1], b = fem.ElemNode[e][2];
    ElemMatrix t{};
    double length = 0;
    ClcElemLenCos(fem.NodeX[a], fem.NodeY[a], fem.NodeX[b], fem.NodeY[b], length, t);
    const ElemMatrix k = TransElemStiff(t, MakeElemStiff(fem.A[e], length, fem.E[e], fem.I[e]));
    const auto& map = fem.ElemEq[e];
    for (int t = 1; t <= 6; ++t)
      for (int u = 1; u <= 6; ++u)
        if (map[t] != 0 && map[u] != 0 && map[t] >= map[u]) m[map[t]][map[u]] += k[t][u];
  }
  for (int w = 1; w <= n; ++w)
    for (int v = 1; v < w; ++v) m[v][w] = m[w][v];
  for (int node = 1; node <= fem.NodeCount; ++node)
    for (int dof = 1; dof <= 3; ++dof)
      if (fem.EqCode[node][dof] != 0) m[fem.EqCode[node][dof]][n + 1] = fem.NodeLoad[node][dof];
  return m;
}

struct LayoutCase {
  const char* name;
  test::NodeSpec nodes[3];
  double e;  // stiffness scale: about 1, or a steel beam in N and mm
  bool singular;
  bool mechanism = false;  // solved only through round-off: the displacements are noise
};

class AgainstTheFullMatrix : public ::testing::TestWithParam<LayoutCase> {};

// The band finds a model singular exactly where the full matrix does, and
// otherwise the same displacements. A mechanism is singular where its
// round-off stays below 1e-10, and solved, moving beyond every limit,
// where the stiffnesses are large enough to leave round-off above it, in
// both eliminations alike.
TEST_P(AgainstTheFullMatrix, SameSingularModelsAndDisplacements) {
  const LayoutCase& c = GetParam();
  BeamModel m = test::MakeBeam({c.nodes[0], c.nodes[1], c.nodes[2]}, c.e, 40, c.e > 1 ? 1.0e8 : 1, 1, 1);
  m.LoadWork.P[2] = 1;
  m.LoadWork.M[3] = 25;
  FemModel fem;
  BuildCalcModel(m, fem, {4, true, 0, 1, 1});
  const FemResultState state = ClcBeamFem(fem, m.Results, m.Patterns, 1);
  const auto dense = DenseFirstUsablePivot(FullMatrixOf(fem), fem.EqCount);
  EXPECT_EQ(state == FemResultState::Singular, c.singular);
  EXPECT_EQ(!dense.has_value(), c.singular);
  if (!dense || state != FemResultState::Solved) return;
  const BeamPatternResults& r = m.Results.Patterns[1];
  if (c.mechanism) {
    // Both solves move far beyond the calculation's limits.
    double band = 0, full = 0;
    for (int node = 1; node <= fem.NodeCount; ++node) band = std::max(band, std::fabs(r.Disp[node][2]));
    for (int q = 1; q <= fem.EqCount; ++q) full = std::max(full, std::fabs((*dense)[q]));
    EXPECT_GT(band, 1000.0);
    EXPECT_GT(full, 1000.0);
    return;
  }
  double largest = 0;
  for (int q = 1; q <= fem.EqCount; ++q) largest = std::max(largest, std::fabs((*dense)[q]));
  for (int node = 1; node <= fem.NodeCount; ++node)
    for (int dof = 1; dof <= 3; ++dof) {
      const int q = fem.EqCode[node][dof];
      const double expected = q == 0 ? 0.0 : (*dense)[q];
      EXPECT_NEAR(r.Disp[node][dof - 1], expected, 1e-8 * largest) << node << "," << dof;
    }
}

constexpr double kSoft = 1;
constexpr double kSteel = 205000;

INSTANTIATE_TEST_SUITE_P(
    Layouts, AgainstTheFullMatrix,
    ::testing::Values(
        LayoutCase{"AllFree", {{0, kSupportFree}, {600, kSupportFree}, {1000, kSupportFree}}, kSteel, true},
        LayoutCase{"AllFreeSoft", {{0, kSupportFree}, {600, kSupportFree}, {1000, kSupportFree}}, kSoft, true},
        LayoutCase{"OnePinSoft", {{0, kSupportPinned}, {600, kSupportFree}, {1000, kSupportFree}}, kSoft, true},
        LayoutCase{"OnePinSteel", {{0, kSupportPinned}, {600, kSupportFree}, {1000, kSupportFree}}, kSteel, false,
                   true},
        LayoutCase{"OneSpringSoft", {{0, kSupportFree}, {600, kSupportSpring, 5}, {1000, kSupportFree}}, kSoft, true},
        LayoutCase{"TwoPins", {{0, kSupportPinned}, {600, kSupportFree}, {1000, kSupportPinned}}, kSteel, false},
        LayoutCase{"TwoPinsSoft", {{0, kSupportPinned}, {600, kSupportFree}, {1000, kSupportPinned}}, kSoft, false},
        LayoutCase{"Cantilever", {{0, kSupportFixed}, {600, kSupportFree}, {1000, kSupportFree}}, kSteel, false},
        LayoutCase{"Springs", {{0, kSupportSpring, 30}, {600, kSupportSpring, 1}, {1000, kSupportSpring, 2}},
                   kSteel, false},
        LayoutCase{"FixedAndSpring", {{0, kSupportFixed}, {600, kSupportFree}, {1000, kSupportSpring, 8}}, kSoft,
                   false}),
    [](const ::testing::TestParamInfo<LayoutCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace beam
