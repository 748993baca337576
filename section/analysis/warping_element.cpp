#include "section/analysis/warping_element.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace section {
namespace {

using std::size_t;

// The corners of the element as positions 0, 2, 4, 6 and the middles of
// their sides as 1, 3, 5, 7.
constexpr size_t Corner(size_t k) { return 2 * (k % 4); }
constexpr size_t Middle(size_t k) { return 2 * (k % 4) + 1; }
constexpr size_t kDiagonal = 8;

double TwiceArea(const TorsionNode& a, const TorsionNode& b, const TorsionNode& c) {
  return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

double Squared(const TorsionNode& a, const TorsionNode& b) { return (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y); }

// 1 for an equilateral triangle, towards 0 as it flattens; below 0 when
// it turns clockwise or has no area worth the name.
double Quality(const TorsionNode& a, const TorsionNode& b, const TorsionNode& c) {
  const double sides = Squared(a, b) + Squared(b, c) + Squared(c, a);
  const double twice = TwiceArea(a, b, c);
  if (!(sides > 0) || !(twice > 1e-12 * sides)) return -1;
  return 2 * std::sqrt(3.0) * twice / sides;
}

WarpingTriangle TriangleOf(const TorsionMesh& mesh, const TorsionElement& e, const std::array<size_t, 6>& dof) {
  WarpingTriangle t;
  t.dof = dof;
  for (size_t k = 0; k < 3; ++k) t.corner[k] = mesh.nodes[static_cast<size_t>(e[dof[k]])];
  t.area = TwiceArea(t.corner[0], t.corner[1], t.corner[2]) / 2;
  return t;
}

struct Barycentric {
  std::array<double, 3> gx{}, gy{};  // gradients of l0, l1, l2
};

Barycentric GradientsOf(const WarpingTriangle& t) {
  const TorsionNode& p0 = t.corner[0];
  const TorsionNode& p1 = t.corner[1];
  const TorsionNode& p2 = t.corner[2];
  const double twice = 2 * t.area;
  Barycentric b;
  b.gx = {(p1.y - p2.y) / twice, (p2.y - p0.y) / twice, (p0.y - p1.y) / twice};
  b.gy = {(p2.x - p1.x) / twice, (p0.x - p2.x) / twice, (p1.x - p0.x) / twice};
  return b;
}

// The gradients of the six shape functions at (l0, l1, l2).
void ShapeGradients(const Barycentric& b, const std::array<double, 3>& l, std::array<double, 6>& dx,
                    std::array<double, 6>& dy) {
  for (size_t i = 0; i < 3; ++i) {
    dx[i] = (4 * l[i] - 1) * b.gx[i];
    dy[i] = (4 * l[i] - 1) * b.gy[i];
    const size_t j = (i + 1) % 3;
    dx[3 + i] = 4 * (l[i] * b.gx[j] + l[j] * b.gx[i]);
    dy[3 + i] = 4 * (l[i] * b.gy[j] + l[j] * b.gy[i]);
  }
}

using Matrix = std::array<std::array<double, kElementDofs>, kElementDofs>;

// Adds the triangle's stiffness into the element's dofs.
void AddStiffness(const WarpingTriangle& t, Matrix& k) {
  const TriangleMatrix m = TriangleStiffness(t);
  for (size_t i = 0; i < 6; ++i)
    for (size_t j = 0; j < 6; ++j) k[t.dof[i]][t.dof[j]] += m[i][j];
}

// The inner dofs 8 .. 8 + inner - 1 eliminated: they belong to this
// element alone and carry no boundary flux, so their values follow from
// the eight others (Gauss elimination of the inner block, which the
// triangles' stiffness keeps positive definite).
void Eliminate(Matrix k, std::size_t inner, WarpingElement& out) {
  const size_t n = 8 + inner;
  for (size_t p = n; p-- > 8;) {
    const double pivot = k[p][p];
    for (size_t i = 0; i < p; ++i) {
      const double f = k[i][p] / pivot;
      if (f == 0) continue;
      for (size_t j = 0; j < p; ++j) k[i][j] -= f * k[p][j];
    }
  }
  for (size_t i = 0; i < 8; ++i)
    for (size_t j = 0; j < 8; ++j) out.k[i][j] = k[i][j];
  // The inner values by back substitution, from the first inner row up:
  // row p holds dof p against the eight and the inner dofs before it.
  for (size_t p = 8; p < n; ++p) {
    std::array<double, 8>& r = out.recover[p - 8];
    for (size_t i = 0; i < 8; ++i) {
      double v = -k[p][i];
      for (size_t q = 8; q < p; ++q) v -= k[p][q] * out.recover[q - 8][i];
      r[i] = v / k[p][p];
    }
  }
}

}  // namespace

TriangleMatrix TriangleStiffness(const WarpingTriangle& t) {
  // The gradients are linear, their products quadratic, which the rule of
  // the three side middles integrates exactly.
  const Barycentric b = GradientsOf(t);
  std::array<double, 6> dx{}, dy{};
  TriangleMatrix k{};
  for (size_t q = 3; q < 6; ++q) {
    ShapeGradients(b, kTriangleNodes[q], dx, dy);
    for (size_t i = 0; i < 6; ++i)
      for (size_t j = 0; j < 6; ++j) k[i][j] += (dx[i] * dx[j] + dy[i] * dy[j]) * t.area / 3;
  }
  return k;
}

bool MakeWarpingElement(const TorsionMesh& mesh, const TorsionElement& e, WarpingElement& out) {
  out = {};
  Matrix k{};
  // A side whose two corners are one node: the element is the triangle of
  // the other three corners.
  for (size_t c = 0; c < 4; ++c) {
    if (e[Corner(c)] != e[Corner(c + 1)]) continue;
    out.triangles = 1;
    out.tri[0] = TriangleOf(mesh, e,
                            {Corner(c + 1), Corner(c + 2), Corner(c + 3), Middle(c + 1), Middle(c + 2), Middle(c + 3)});
    if (Quality(out.tri[0].corner[0], out.tri[0].corner[1], out.tri[0].corner[2]) < 0) return false;
    AddStiffness(out.tri[0], k);
    Eliminate(k, 0, out);
    return true;
  }
  // Four triangles about the mean of the corners where it sees every side.
  TorsionNode centre{};
  for (size_t c = 0; c < 4; ++c) {
    centre.x += mesh.nodes[static_cast<size_t>(e[Corner(c)])].x / 4;
    centre.y += mesh.nodes[static_cast<size_t>(e[Corner(c)])].y / 4;
  }
  bool seen = true;
  for (size_t c = 0; c < 4; ++c) {
    WarpingTriangle& t = out.tri[c];
    t.dof = {Corner(c), Corner(c + 1), kDiagonal, Middle(c), kDiagonal + 1 + (c + 1) % 4, kDiagonal + 1 + c};
    t.corner = {mesh.nodes[static_cast<size_t>(e[Corner(c)])], mesh.nodes[static_cast<size_t>(e[Corner(c + 1)])], centre};
    t.area = TwiceArea(t.corner[0], t.corner[1], t.corner[2]) / 2;
    seen = seen && Quality(t.corner[0], t.corner[1], t.corner[2]) > 0;
  }
  if (seen) {
    out.triangles = 4;
    out.inner = 5;
    for (size_t c = 0; c < 4; ++c) AddStiffness(out.tri[c], k);
    Eliminate(k, 5, out);
    return true;
  }
  // Else the cut along the diagonal 0-4 or 2-6 whose worse triangle is
  // the better shaped.
  const std::array<std::array<std::array<size_t, 6>, 2>, 2> cuts = {{
      {{{Corner(0), Corner(1), Corner(2), Middle(0), Middle(1), kDiagonal},
        {Corner(0), Corner(2), Corner(3), kDiagonal, Middle(2), Middle(3)}}},
      {{{Corner(0), Corner(1), Corner(3), Middle(0), kDiagonal, Middle(3)},
        {Corner(1), Corner(2), Corner(3), Middle(1), Middle(2), kDiagonal}}},
  }};
  double best = -1;
  for (const auto& cut : cuts) {
    const WarpingTriangle a = TriangleOf(mesh, e, cut[0]), b = TriangleOf(mesh, e, cut[1]);
    const double q = std::min(Quality(a.corner[0], a.corner[1], a.corner[2]), Quality(b.corner[0], b.corner[1], b.corner[2]));
    if (q > best) {
      best = q;
      out.tri[0] = a;
      out.tri[1] = b;
    }
  }
  if (best < 0) return false;
  out.triangles = 2;
  out.inner = 1;
  AddStiffness(out.tri[0], k);
  AddStiffness(out.tri[1], k);
  Eliminate(k, 1, out);
  return true;
}

ElementDofs WarpingDofs(const WarpingElement& w, const std::array<double, 8>& nodal) {
  ElementDofs d{};
  for (size_t i = 0; i < 8; ++i) d[i] = nodal[i];
  for (size_t j = 0; j < w.inner; ++j)
    for (size_t i = 0; i < 8; ++i) d[kDiagonal + j] += w.recover[j][i] * nodal[i];
  return d;
}

Gradient WarpingGradient(const WarpingTriangle& t, const ElementDofs& dofs, double l0, double l1, double l2) {
  std::array<double, 6> dx{}, dy{};
  ShapeGradients(GradientsOf(t), {l0, l1, l2}, dx, dy);
  Gradient g;
  for (size_t i = 0; i < 6; ++i) {
    g.x += dx[i] * dofs[t.dof[i]];
    g.y += dy[i] * dofs[t.dof[i]];
  }
  return g;
}

TorsionNode TrianglePoint(const WarpingTriangle& t, double l0, double l1, double l2) {
  return {l0 * t.corner[0].x + l1 * t.corner[1].x + l2 * t.corner[2].x,
          l0 * t.corner[0].y + l1 * t.corner[1].y + l2 * t.corner[2].y};
}

std::array<double, 3> BarycentricOf(const WarpingTriangle& t, double x, double y) {
  const TorsionNode p{x, y};
  const double twice = 2 * t.area;
  const double l1 = TwiceArea(t.corner[0], p, t.corner[2]) / twice;
  const double l2 = TwiceArea(t.corner[0], t.corner[1], p) / twice;
  return {1 - l1 - l2, l1, l2};
}

}  // namespace section
