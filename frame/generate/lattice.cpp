/*
 * Turns four nodes into a rectangular lattice of points and bars, reading the model but never
 * changing it. OrderCorners sorts the nodes into corners 1 to 4 and derives the side vectors VH
 * and VW. MakeLatticeGrid places every point as a fraction of those vectors and joins the points
 * by index arithmetic alone, so its point numbering and its member loops must change together.
 * AutoDivisions can supply the two counts beforehand. Unusable input gives an empty optional or
 * zero divisions.
 */
#include "frame/generate/lattice.h"

#include <cmath>

#include "common/basic/number_text.h"
#include "common/geometry/plane_geometry.h"
#include "common/geometry/space_geometry.h"

namespace frame {

namespace {

constexpr double kSideTolerance = 1e-6;

double Dist(const Point3& a, const Point3& b) { return geometry::Dist3(a[0], a[1], a[2], b[0], b[1], b[2]); }

// Exact and strict: of two nodes at one point neither comes first, so OrderCorners keeps the one
// met earlier.
bool ComesFirst(const Point3& a, const Point3& b) {
  if (a[0] != b[0]) return a[0] < b[0];
  if (a[1] != b[1]) return a[1] < b[1];
  return a[2] < b[2];
}

Point3 Along(const Point3& c1, const Point3& vh, double fh, const Point3& vw, double fw) {
  return {c1[0] + fh * vh[0] + fw * vw[0], c1[1] + fh * vh[1] + fw * vw[1], c1[2] + fh * vh[2] + fw * vw[2]};
}

}  // namespace

std::optional<LatticeCorners> OrderCorners(const ModelTables& model, const std::array<int, 4>& nodes) {
  std::array<Point3, 5> p{};
  std::array<int, 5> n{};
  for (int k = 1; k <= 4; ++k) {
    const int node = nodes[static_cast<std::size_t>(k - 1)];
    if (node < 1 || node > model.Nodes.Count) return std::nullopt;
    const NodeRecord& r = model.Nodes.Rec[node];
    n[static_cast<std::size_t>(k)] = node;
    p[static_cast<std::size_t>(k)] = {r.X, r.Y, r.Z};
  }
  LatticeCorners c;
  int first = 1;
  for (int k = 2; k <= 4; ++k) {
    if (ComesFirst(p[static_cast<std::size_t>(k)], p[static_cast<std::size_t>(first)])) first = k;
  }
  const Point3 c1 = p[static_cast<std::size_t>(first)];
  int far = 0;
  double farDist = 0;
  for (int k = 1; k <= 4; ++k) {
    const double d = Dist(c1, p[static_cast<std::size_t>(k)]);
    if (d > farDist) {
      farDist = d;
      far = k;
    }
  }
  // far stays 0 only when all four points coincide, because a distance must exceed 0 to count.
  if (far == 0) return std::nullopt;
  int second = 0, third = 0;
  const Point3 c4 = p[static_cast<std::size_t>(far)];
  for (int k = 1; k <= 4; ++k) {
    const Point3& pk = p[static_cast<std::size_t>(k)];
    // Corner 2 needs exactly corner 1's Z, without tolerance. An upright panel leaves one
    // candidate here, a level one leaves two.
    if (k == first || k == far || pk[2] != c1[2]) continue;
    if (second == 0) {
      second = k;
    } else if (c4[2] == pk[2]) {
      const Point3& p2 = p[static_cast<std::size_t>(second)];
      // Level panel: with (0,0), (1,0), (0,1) and (1,1), corner 1 is (0,0) and corner 4 is (1,1);
      // the angles 0 and 90 make (1,0) corner 2 and (0,1) corner 3.
      const double a2 = geometry::GetAngleXY(p2[0] - c1[0], p2[1] - c1[1]);
      const double ak = geometry::GetAngleXY(pk[0] - c1[0], pk[1] - c1[1]);
      if (ak > a2) {
        third = k;
      } else {
        third = second;
        second = k;
      }
    }
  }
  // Upright panel: the node left over becomes corner 3 if it has corner 4's height. (0,0,0),
  // (4,0,0), (0,0,3), (4,0,3) become corners 1, 2, 3, 4, so H is 3 and W is 4.
  if (third == 0) {
    for (int k = 1; k <= 4; ++k) {
      if (k != far && k != first && k != second && p[static_cast<std::size_t>(k)][2] == c4[2]) third = k;
    }
  }
  if (second == 0 || third == 0) return std::nullopt;
  const std::array<int, 5> order{0, first, second, third, far};
  for (int i = 1; i <= 4; ++i) {
    c.Node[static_cast<std::size_t>(i)] = n[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
    c.P[static_cast<std::size_t>(i)] = p[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
  }
  const auto d = [&c](int i, int j) { return Dist(c.P[static_cast<std::size_t>(i)], c.P[static_cast<std::size_t>(j)]); };
  // Compares both pairs of opposite sides and then the diagonals 1-4 and 2-3; a skewed
  // parallelogram passes the first two tests and fails the third.
  if (std::abs(d(1, 2) - d(3, 4)) > kSideTolerance || std::abs(d(1, 3) - d(2, 4)) > kSideTolerance ||
      std::abs(d(1, 4) - d(2, 3)) > kSideTolerance || d(1, 2) < kSideTolerance || d(1, 3) < kSideTolerance ||
      d(2, 3) < kSideTolerance) {
    return std::nullopt;
  }
  c.H = d(1, 3);
  c.W = d(1, 2);
  for (std::size_t i = 0; i < 3; ++i) {
    c.VH[i] = c.P[3][i] - c.P[1][i];
    c.VW[i] = c.P[2][i] - c.P[1][i];
  }
  return c;
}

LatticeDivisions AutoDivisions(double h, double w, int t) {
  LatticeDivisions d;
  if (h <= 0 || w <= 0 || t <= 0) return d;
  // v is how many cells the longer side would take if cells were square. For h 9, w 3, t 3 it is
  // 9, above t + 3, so NH is 7; for h 5 it is 5, so NH is 5.
  const auto longer = [t](double v) { return v <= t + 1 ? t : v <= t + 3 ? t + 2 : t + 4; };
  if (h > w) {
    d.NW = t;
    d.NH = longer(h / (w / t));
  } else {
    d.NH = t;
    d.NW = longer(w / (h / t));
  }
  return d;
}

std::optional<LatticeGrid> MakeLatticeGrid(const LatticeCorners& c, int nH, int nW, int matH, int matW, int matE) {
  if (nH < 1 || nW < 1) return std::nullopt;
  // Cell centres, two points per row and per column on the edges, and four corners make (nW +
  // 2)(nH + 2). A 3 by 3 lattice has 25 points and 40 members; both are checked before anything is
  // allocated.
  const long points = static_cast<long>(nW + 2) * (nH + 2);
  const long members = 2L * nW * nH + 3L * nW + 3L * nH + 4;
  if (points > kMaxNodes || members > kMaxElems) return std::nullopt;
  LatticeGrid g;
  const int cells = nW * nH;
  g.Cells = cells;
  g.Points.assign(static_cast<std::size_t>(points) + 1, Point3{});
  const Point3& c1 = c.P[1];
  const auto at = [&](int index, double fh, double fw) {
    g.Points[static_cast<std::size_t>(index)] = Along(c1, c.VH, fh, c.VW, fw);
  };
  // Numbering for nH 2, nW 3: centres 1 to 6 column by column, corner 1 at 7, its H edge 8 and 9,
  // corner 3 at 10, corner 2 at 11, the opposite edge 12 and 13, corner 4 at 14, then the W edges
  // 15 to 17 and 18 to 20.
  for (int col = 1; col <= nW; ++col) {
    for (int row = 1; row <= nH; ++row) at((col - 1) * nH + row, (row - 0.5) / nH, (col - 0.5) / nW);
  }
  at(cells + 1, 0, 0);
  for (int row = 1; row <= nH; ++row) at(cells + 1 + row, (row - 0.5) / nH, 0);
  at(cells + nH + 2, 1, 0);
  at(cells + nH + 3, 0, 1);
  for (int row = 1; row <= nH; ++row) at(cells + nH + 3 + row, (row - 0.5) / nH, 1);
  at(cells + 2 * nH + 4, 1, 1);
  for (int col = 1; col <= nW; ++col) at(cells + 2 * nH + 4 + col, 0, (col - 0.5) / nW);
  for (int col = 1; col <= nW; ++col) at(cells + 2 * nH + 4 + nW + col, 1, (col - 0.5) / nW);

  // Only a vertical VH gets an angle taken from the plan direction of VW; aW measures the rise of
  // VH against its plan length.
  const double aH = (c.VH[0] == 0 && c.VH[1] == 0) ? geometry::GetAngleXY(c.VW[0], c.VW[1]) + 90 : 0;
  const double aW = geometry::GetAngleXY(std::sqrt(c.VH[0] * c.VH[0] + c.VH[1] * c.VH[1]), c.VH[2]);
  const int p = cells, b = cells + 2 * nH + 4;
  g.Members.push_back({});
  const auto add = [&g](int s, int e, int mat, double angle) { g.Members.push_back({s, e, mat, angle}); };
  // Each column gives nH + 1 bars, from edge to edge through its centres; with nH 1 the middle
  // loop is empty.
  for (int col = 1; col <= nW; ++col) {
    add(b + col, (col - 1) * nH + 1, matH, aH);
    for (int row = 1; row <= nH - 1; ++row) add((col - 1) * nH + row, (col - 1) * nH + row + 1, matH, aH);
    add(col * nH, b + nW + col, matH, aH);
  }
  for (int row = 1; row <= nH; ++row) {
    add(p + 1 + row, row, matW, aW);
    for (int col = 1; col <= nW - 1; ++col) add((col - 1) * nH + row, col * nH + row, matW, aW);
    add((nW - 1) * nH + row, p + nH + 3 + row, matW, aW);
  }
  for (int q = 1; q <= nH + 1; ++q) add(p + q, p + q + 1, matE, aH);
  for (int q = 1; q <= nH + 1; ++q) add(p + nH + 2 + q, p + nH + 3 + q, matE, aH);
  // Along the W edges the corners are not numbered next to the edge points, so the end pieces are
  // added apart from the loops.
  add(p + 1, b + 1, matE, aW);
  for (int q = 1; q <= nW - 1; ++q) add(b + q, b + q + 1, matE, aW);
  add(b + nW, p + nH + 3, matE, aW);
  add(p + nH + 2, b + nW + 1, matE, aW);
  for (int q = 1; q <= nW - 1; ++q) add(b + nW + q, b + nW + q + 1, matE, aW);
  add(b + 2 * nW, p + 2 * nH + 4, matE, aW);
  return g;
}

std::string FlatBarText(double widthMm, double thickness) {
  return "平鋼" + basic::CStr(std::floor(widthMm + 0.5)) + "xt" + basic::CStr(thickness);
}

}  // namespace frame
