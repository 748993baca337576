// The torsion engine on meshes written by hand: rectangles of several
// aspects against the series solution of Saint-Venant torsion (J and the
// largest stress), a thin plate at a slant one element thick of triangles
// and of elements with a corner of 180 degrees, convergence of J from
// above, the section constants to round-off, the pinned warping of
// separate pieces, the refusals (a folded element, a node without
// stiffness, G <= 0), and the estimated share of J the mesh leaves
// unresolved against the series.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "section/analysis/section_calculation.h"
#include "section/analysis/torsion_engine.h"
#include "tests/section/analysis/rectangle_series.h"

namespace section {
namespace {

constexpr double kEnginePi = series::kPi;

// J = beta a b^3 of an a x b rectangle, and its largest stress per unit
// twist (G theta = 1), by the series solution.
double SeriesJ(double a, double b) { return series::RectangleJ(a, b); }
double SeriesTauUnit(double a, double b) { return series::RectangleTauUnit(a, b); }

// An nx x ny mesh of the rectangle [x0, x0 + w] x [y0, y0 + h].
TorsionMesh RectangleMesh(double x0, double y0, double w, double h, int nx, int ny, TorsionMesh mesh = {}) {
  std::map<std::pair<int, int>, int> id;
  auto node = [&](int i, int j) {
    const auto it = id.find({i, j});
    if (it != id.end()) return it->second;
    mesh.nodes.push_back({x0 + w * i / (2.0 * nx), y0 + h * j / (2.0 * ny)});
    return id[{i, j}] = static_cast<int>(mesh.nodes.size()) - 1;
  };
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      const int x = 2 * i, y = 2 * j;
      mesh.elements.push_back({node(x, y), node(x + 1, y), node(x + 2, y), node(x + 2, y + 1), node(x + 2, y + 2),
                               node(x + 1, y + 2), node(x, y + 2), node(x, y + 1)});
    }
  return mesh;
}

// A mesh of four-corner elements (a triangle repeats its third corner as
// its fourth), the mid-side nodes added at the middle of every side and
// shared by the two elements of a side, as the calculation adds them.
TorsionMesh WithMidSideNodes(std::vector<TorsionNode> nodes, const std::vector<std::array<int, 4>>& corners) {
  TorsionMesh mesh;
  mesh.nodes = std::move(nodes);
  std::map<std::pair<int, int>, int> mid;
  for (const auto& c : corners) {
    TorsionElement e{};
    for (std::size_t w = 0; w < 4; ++w) {
      const int a = c[w], b = c[(w + 1) % 4];
      e[2 * w] = a;
      if (a == b) {
        e[2 * w + 1] = a;
        continue;
      }
      const auto key = std::make_pair(std::min(a, b), std::max(a, b));
      auto it = mid.find(key);
      if (it == mid.end()) {
        const TorsionNode& p = mesh.nodes[static_cast<std::size_t>(a)];
        const TorsionNode& q = mesh.nodes[static_cast<std::size_t>(b)];
        mesh.nodes.push_back({(p.x + q.x) / 2, (p.y + q.y) / 2});
        it = mid.emplace(key, static_cast<int>(mesh.nodes.size()) - 1).first;
      }
      e[2 * w + 1] = it->second;
    }
    mesh.elements.push_back(e);
  }
  return mesh;
}

// A plate l x t turned by `angle` degrees, one element across its
// thickness, as the grid cuts a wall that lies at a slant to it: each
// piece of length l / n cut along its diagonal into two triangles, or each
// such triangle with the middle of its side on the face as a fourth corner
// (a corner of 180 degrees).
TorsionMesh SlantedPlate(double l, double t, int n, double angle, bool fourthCornerOnTheFace) {
  const double c = std::cos(angle * kEnginePi / 180), s = std::sin(angle * kEnginePi / 180);
  std::vector<TorsionNode> nodes;
  auto at = [&](double along, double across) {
    nodes.push_back({5 + c * along - s * across, -3 + s * along + c * across});
    return static_cast<int>(nodes.size()) - 1;
  };
  std::vector<int> bottom, top;
  for (int i = 0; i <= n; ++i) {
    bottom.push_back(at(l * i / n, 0));
    top.push_back(at(l * i / n, t));
  }
  std::vector<std::array<int, 4>> corners;
  for (std::size_t i = 0; i < static_cast<std::size_t>(n); ++i) {
    const int b0 = bottom[i], b1 = bottom[i + 1], t0 = top[i], t1 = top[i + 1];
    if (fourthCornerOnTheFace) {
      const int mb = at(l * (static_cast<double>(i) + 0.5) / n, 0), mt = at(l * (static_cast<double>(i) + 0.5) / n, t);
      corners.push_back({b0, mb, b1, t1});
      corners.push_back({b0, t1, mt, t0});
    } else {
      corners.push_back({b0, b1, t1, t1});
      corners.push_back({b0, t1, t0, t0});
    }
  }
  return WithMidSideNodes(nodes, corners);
}

TEST(TorsionEngine, WallOneElementThickOfTrianglesAtASlant) {
  // The warping of a long wall is the product of the distances along and
  // across it, a quadratic: the elements must hold it whatever their shape
  // for J and the face stress to come out right on one element across. Of
  // triangles 20 times as long as thick, or of such triangles with a corner
  // of 180 degrees, the plate's J and stress within the rounding of its
  // ends' share.
  const double l = 200, t = 1;
  const double j = SeriesJ(l, t), tau = SeriesTauUnit(l, t);
  for (bool fourth : {false, true})
    for (double angle : {0.0, 158.0, 33.0}) {
      SCOPED_TRACE(std::string(fourth ? "corner on the face" : "triangles") + ", turned " + std::to_string(angle));
      const TorsionResult r = SolveTorsion(SlantedPlate(l, t, 10, angle, fourth), 80000, 1e6);
      ASSERT_EQ(r.status, TorsionStatus::Solved);
      EXPECT_GT(r.torsionConstant, j);
      EXPECT_LT(r.torsionConstant / j - 1, 5e-3);
      EXPECT_NEAR(r.tauUnitMax / tau, 1, 1e-2);
      EXPECT_NEAR(r.area, l * t, 1e-9 * l * t);
    }
}

TEST(TorsionEngine, RectanglesAgainstTheSeries) {
  // The nodal stress is the stress field fitted over the elements around
  // the node and taken at the node: on a long side, where the stress falls
  // linearly across the thickness, at the side itself.
  struct Case {
    double aspect;
    int across;      // elements across the short side
    double jTol;     // relative, above the series value
    double tauTol;   // relative, either way
  };
  const Case cases[] = {{1, 8, 4e-4, 1.2e-2}, {2, 8, 2e-4, 2e-3}, {4, 6, 2e-4, 1e-3}, {10, 4, 3e-4, 1e-3},
                        {1, 24, 1e-5, 1e-3}};
  for (const Case& c : cases) {
    SCOPED_TRACE("aspect " + std::to_string(c.aspect));
    const double b = 10, a = c.aspect * b;
    const TorsionMesh mesh = RectangleMesh(-3, 7, a, b, static_cast<int>(c.across * c.aspect), c.across);
    const TorsionResult r = SolveTorsion(mesh, 80000, 1e6);
    ASSERT_EQ(r.status, TorsionStatus::Solved);
    const double j = SeriesJ(a, b);
    EXPECT_GT(r.torsionConstant, j);
    EXPECT_LT(r.torsionConstant / j - 1, c.jTol);
    EXPECT_NEAR(r.tauUnitMax / SeriesTauUnit(a, b), 1, c.tauTol);
    // The largest stress under T is T / J times the unit stress.
    EXPECT_NEAR(r.tau[static_cast<size_t>(r.tauUnitMaxNode)], 1e6 / r.torsionConstant * r.tauUnitMax, 1e-9);
    EXPECT_NEAR(r.twistPerLength, 180 / 3.1416 * 1e6 / (80000 * r.torsionConstant), 1e-15);
    // Section constants to round-off.
    EXPECT_NEAR(r.area, a * b, 1e-9 * a * b);
    EXPECT_NEAR(r.cx, -3 + a / 2, 1e-9);
    EXPECT_NEAR(r.cy, 7 + b / 2, 1e-9);
    EXPECT_NEAR(r.ix, a * b * b * b / 12, 1e-9 * a * b * b * b);
    EXPECT_NEAR(r.iy, b * a * a * a / 12, 1e-9 * b * a * a * a);
    EXPECT_NEAR(r.ixy, 0, 1e-9 * a * b * b * b);
    EXPECT_NEAR(r.lowest.distance, b / 2, 1e-12);
    EXPECT_NEAR(r.rightmost.distance, a / 2, 1e-12);
    EXPECT_NEAR(r.polarRadius, std::sqrt((a * a + b * b) / 12), 1e-9);
  }
}

TEST(TorsionEngine, TorsionConstantConvergesFromAbove) {
  for (double aspect : {1.0, 2.0}) {
    const double j = SeriesJ(10 * aspect, 10);
    double previous = 1e300;
    for (int n : {1, 2, 3, 4, 6, 8, 12}) {
      const TorsionResult r = SolveTorsion(RectangleMesh(0, 0, 10 * aspect, 10, static_cast<int>(n * aspect), n), 1, 1);
      ASSERT_EQ(r.status, TorsionStatus::Solved);
      EXPECT_GT(r.torsionConstant, j) << n;
      EXPECT_LT(r.torsionConstant, previous) << n;
      previous = r.torsionConstant;
    }
  }
}

TEST(TorsionEngine, NodeNumberingDoesNotChangeTheResult) {
  const TorsionMesh mesh = RectangleMesh(0, 0, 20, 10, 4, 2);
  TorsionMesh shuffled = mesh;
  // Nodes in reverse order.
  const auto n = static_cast<std::int32_t>(mesh.nodes.size());
  for (std::int32_t i = 0; i < n; ++i) shuffled.nodes[static_cast<size_t>(n - 1 - i)] = mesh.nodes[static_cast<size_t>(i)];
  for (auto& e : shuffled.elements)
    for (auto& id : e) id = n - 1 - id;
  const TorsionResult a = SolveTorsion(mesh, 1, 1), b = SolveTorsion(shuffled, 1, 1);
  ASSERT_EQ(b.status, TorsionStatus::Solved);
  EXPECT_NEAR(a.torsionConstant, b.torsionConstant, 1e-9 * a.torsionConstant);
  EXPECT_NEAR(a.tauUnitMax, b.tauUnitMax, 1e-9);
}

TEST(TorsionEngine, SeparatePiecesAreEachPinned) {
  // Two equal squares apart: each piece's warping has its own constant; J
  // is the sum of the two (each about its own centre).
  TorsionMesh two = RectangleMesh(0, 0, 10, 10, 4, 4);
  two = RectangleMesh(30, 0, 10, 10, 4, 4, two);
  const TorsionResult one = SolveTorsion(RectangleMesh(0, 0, 10, 10, 4, 4), 1, 1);
  const TorsionResult r = SolveTorsion(two, 1, 1);
  ASSERT_EQ(r.status, TorsionStatus::Solved);
  EXPECT_NEAR(r.torsionConstant, 2 * one.torsionConstant, 1e-8 * one.torsionConstant);
}

TEST(TorsionEngine, CollapsedQuadrilateralIsATriangle) {
  // An equilateral triangle of side 12 cut into three quadrilaterals about
  // its centre and refined by halves would need a mesher; here a single
  // collapsed element of a right triangle checks area and centroid exactly.
  TorsionMesh m;
  m.nodes = {{0, 0}, {3, 0}, {6, 0}, {3, 3}, {0, 6}, {0, 3}};
  // corners 0, 2, 4, 4 with mid-sides 1, 3, (4), 5
  m.elements.push_back({0, 1, 2, 3, 4, 4, 4, 5});
  const TorsionResult r = SolveTorsion(m, 1, 1);
  ASSERT_EQ(r.status, TorsionStatus::Solved);
  EXPECT_NEAR(r.area, 18, 1e-12);
  EXPECT_NEAR(r.cx, 2, 1e-12);
  EXPECT_NEAR(r.cy, 2, 1e-12);
  EXPECT_NEAR(r.ix, 6 * 6 * 6 * 6 / 36.0, 1e-10);
  EXPECT_GT(r.torsionConstant, 0);
}

TEST(TorsionEngine, RefusesWhatItCannotSolve) {
  // A folded element: corners out of counter-clockwise order.
  TorsionMesh folded = RectangleMesh(0, 0, 10, 10, 2, 2);
  std::swap(folded.elements[3][0], folded.elements[3][4]);
  TorsionResult r = SolveTorsion(folded, 1, 1);
  EXPECT_EQ(r.status, TorsionStatus::BadJacobian);
  EXPECT_EQ(r.badElement, 3);
  EXPECT_EQ(r.area, 0);  // nothing summed from it

  // A node that no element holds has no stiffness.
  TorsionMesh loose = RectangleMesh(0, 0, 10, 10, 2, 2);
  loose.nodes.insert(loose.nodes.begin(), TorsionNode{50, 50});
  for (auto& e : loose.elements)
    for (auto& id : e) ++id;
  r = SolveTorsion(loose, 1, 1);
  EXPECT_EQ(r.status, TorsionStatus::ZeroPivot);
  EXPECT_EQ(r.badNode, 0);

  EXPECT_EQ(SolveTorsion(RectangleMesh(0, 0, 1, 1, 1, 1), 0, 1).status, TorsionStatus::BadShearModulus);
  EXPECT_EQ(SolveTorsion(RectangleMesh(0, 0, 1, 1, 1, 1), -5, 1).status, TorsionStatus::BadShearModulus);
  EXPECT_EQ(SolveTorsion(TorsionMesh{}, 1, 1).status, TorsionStatus::NoMesh);
  TorsionMesh stray = RectangleMesh(0, 0, 1, 1, 1, 1);
  stray.elements[0][5] = 99;
  EXPECT_EQ(SolveTorsion(stray, 1, 1).status, TorsionStatus::NoMesh);
}

TEST(TorsionEngine, UnresolvedShareWarnsWhereJIsOffAndNotWhereItIsNot) {
  // Meshes of rectangles against the series: where J lies more than 1 %
  // above the exact value the estimated share is beyond the bound of the
  // warning, and where it lies within a few tenths of a per cent it is not.
  // Among them a lone element, whose patch is itself, and a plate 20 times
  // as long as thick of two pieces at a slant, one element across.
  struct Case {
    const char* name;
    TorsionMesh mesh;
    double exact;
  };
  const Case cases[] = {
      {"square of one element", RectangleMesh(0, 0, 10, 10, 1, 1), SeriesJ(10, 10)},
      {"square 2 x 2", RectangleMesh(0, 0, 10, 10, 2, 2), SeriesJ(10, 10)},
      {"square 4 x 4", RectangleMesh(0, 0, 10, 10, 4, 4), SeriesJ(10, 10)},
      {"rectangle 2:1 of 2 x 1", RectangleMesh(0, 0, 20, 10, 2, 1), SeriesJ(20, 10)},
      {"rectangle 2:1 of 8 x 4", RectangleMesh(0, 0, 20, 10, 8, 4), SeriesJ(20, 10)},
      {"rectangle 10:1 of 3 x 1", RectangleMesh(0, 0, 100, 10, 3, 1), SeriesJ(100, 10)},
      {"plate 200 x 1 at 158 degrees", SlantedPlate(200, 1, 10, 158, false), SeriesJ(200, 1)},
      {"plate 200 x 1 at 33 degrees, corners on the faces", SlantedPlate(200, 1, 10, 33, true), SeriesJ(200, 1)},
      {"plate 20 x 1 at 12 degrees of two pieces", SlantedPlate(20, 1, 2, 12, false), SeriesJ(20, 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TorsionResult r = SolveTorsion(c.mesh, 1, 1);
    ASSERT_EQ(r.status, TorsionStatus::Solved);
    const double share = r.torsionConstant / c.exact - 1;
    ASSERT_TRUE(share > 0.01 || share < 0.005) << share;
    EXPECT_EQ(r.unresolvedShare > kUnresolvedTorsionShare, share > 0.01) << share << " estimated " << r.unresolvedShare;
  }
}

}  // namespace

TEST(TorsionEngine, ProgressPointsOfARun) {
  // 16 and 20 around the section constants, 5 more after every twelfth of
  // the elimination's rows, then 80 and 90: the window's bar never runs
  // backwards within the elimination and never passes 100.
  const TorsionMesh mesh = RectangleMesh(0, 0, 40, 10, 16, 4);
  std::vector<int> seen;
  const TorsionResult r = SolveTorsion(mesh, 80000, 1e6, [&seen](int p) { seen.push_back(p); });
  ASSERT_EQ(r.status, TorsionStatus::Solved);
  ASSERT_GE(seen.size(), 4u);
  EXPECT_EQ(seen[0], 16);
  EXPECT_EQ(seen[1], 20);
  EXPECT_EQ(seen[seen.size() - 2], 80);
  EXPECT_EQ(seen.back(), 90);
  const std::vector<int> rows(seen.begin() + 2, seen.end() - 2);
  EXPECT_GE(rows.size(), 11u);
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], std::min(100, 25 + 5 * static_cast<int>(i)));
  // Without a listener the result is the same.
  EXPECT_EQ(SolveTorsion(mesh, 80000, 1e6).torsionConstant, r.torsionConstant);
}

}  // namespace section
