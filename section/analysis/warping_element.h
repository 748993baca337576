#pragma once
// The warping function's space on one eight-node element of the torsion
// engine: the quadrilateral cut into six-node triangles with straight
// sides, the nodes inside it its own (eliminated from the element's
// equations and found again from its eight nodes after the solution); a
// collapsed quadrilateral is one such triangle.
//
// Why not the eight-node serendipity space the section constants are
// integrated in: on a quadrilateral that is no parallelogram that space
// holds no longer every quadratic of x and y, and the warping of a thin
// wall is one (the product of the distances along and across the wall).
// The grid meshes a wall at a slant to it as one element across its
// thickness, of long thin trapezoids, triangles and cut corners, and what
// the space misses of that quadratic is scaled by the length of the
// element over the thickness of the wall: a plate 1000 x 1.6 turned
// 158 degrees gave J ten times too large. A straight-sided six-node
// triangle holds every quadratic whatever its shape, so the warping of a
// wall is taken whole by any mesh that covers the wall, one element across
// or many.

#include <array>
#include <cstdint>

#include "section/analysis/torsion_engine.h"

namespace section {

// The element's dofs: its positions 0..7, then the nodes inside it.
inline constexpr std::size_t kElementDofs = 13;
using ElementDofs = std::array<double, kElementDofs>;

// One six-node triangle of an element: its corners (mm) and, for its
// corners a, b, c and the middles of ab, bc, ca, the dof each stands for.
struct WarpingTriangle {
  std::array<TorsionNode, 3> corner{};
  std::array<std::size_t, 6> dof{};
  double area = 0;  // mm2, > 0
};

// A quadrilateral is cut at the mean of its corners into four triangles
// (inner dofs: 8 that centre, 9 + k the middle from corner k to it), or,
// where that point does not see every side, along a diagonal into two (8
// the diagonal's middle); a collapsed one is one triangle.
struct WarpingElement {
  std::size_t triangles = 0;  // 1, 2 or 4
  std::size_t inner = 0;      // nodes inside: 0, 1 or 5
  std::array<WarpingTriangle, 4> tri{};
  // The stiffness over the element's eight positions (upper and lower
  // halves both filled), the inner nodes eliminated; the rows and columns
  // of a collapsed element's repeated positions are zero except at the
  // first of them.
  std::array<std::array<double, 8>, 8> k{};
  // The inner nodes' warping from the eight positions' values:
  // inner j = sum over i of recover[j][i] x value[i].
  std::array<std::array<double, 8>, 5> recover{};
};

// The element's warping space; false when no cut of it gives triangles of
// positive area (a folded element, which the engine refuses before).
bool MakeWarpingElement(const TorsionMesh& mesh, const TorsionElement& e, WarpingElement& out);

// The stiffness of one six-node triangle over its nodes in the order of
// dof (the integral of the shape functions' gradients' products).
using TriangleMatrix = std::array<std::array<double, 6>, 6>;
TriangleMatrix TriangleStiffness(const WarpingTriangle& t);

// Every dof's value from the eight nodal values.
ElementDofs WarpingDofs(const WarpingElement& w, const std::array<double, 8>& nodal);

// The warping's gradient in the triangle at barycentric (l0, l1, l2); the
// gradient is linear, and taken so beyond the triangle as well.
struct Gradient {
  double x = 0, y = 0;
};
Gradient WarpingGradient(const WarpingTriangle& t, const ElementDofs& dofs, double l0, double l1, double l2);

// The point of the triangle at barycentric (l0, l1, l2), mm, and the
// barycentric coordinates of a point.
TorsionNode TrianglePoint(const WarpingTriangle& t, double l0, double l1, double l2);
std::array<double, 3> BarycentricOf(const WarpingTriangle& t, double x, double y);

// Barycentric coordinates of the triangle's six nodes, in the order of dof.
inline constexpr std::array<std::array<double, 3>, 6> kTriangleNodes = {
    {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.5, 0.5, 0}, {0, 0.5, 0.5}, {0.5, 0, 0.5}}};

}  // namespace section
