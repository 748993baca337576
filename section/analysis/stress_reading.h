#pragma once
// The stress per unit G x twist (the warping's gradient less the twist's
// rotation about the centroid) read from the six-node triangles of the
// warping space: at the samples where the torsion constant's rule takes
// it, fitted over a patch of triangles, and at a node.

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "section/analysis/warping_element.h"

namespace section {

// One triangle of a patch and the warping's values on its dofs.
struct StressTriangle {
  const WarpingTriangle* tri = nullptr;
  const ElementDofs* dofs = nullptr;
};

// Calls f(point, stress, weight) at the three side middles of the
// triangle, where the rule of the torsion constant samples the stress with
// a third of the triangle's area each.
template <class F>
void ForStressSamples(const WarpingTriangle& t, const ElementDofs& dofs, double cx, double cy, F&& f) {
  for (std::size_t q = 3; q < 6; ++q) {
    const auto& l = kTriangleNodes[q];
    const Gradient g = WarpingGradient(t, dofs, l[0], l[1], l[2]);
    const TorsionNode p = TrianglePoint(t, l[0], l[1], l[2]);
    f(p, Gradient{g.x - (p.y - cy), g.y + (p.x - cx)}, t.area / 3);
  }
}

// The same over every triangle of an element.
template <class F>
void ForStressSamples(const WarpingElement& w, const ElementDofs& dofs, double cx, double cy, F&& f) {
  for (std::size_t t = 0; t < w.triangles; ++t) ForStressSamples(w.tri[t], dofs, cx, cy, f);
}

// The stress field fitted over a patch: each component a quadratic field,
// by least squares weighted by area, to the stresses of the triangles of
// the patch at their side middles; a linear field (or a constant) where
// the samples do not fix a quadratic one. The stress of a wall one element
// thick is linear across it and read exactly; a node of a sliver cut where
// the outline passes a grid corner reads its neighbours' field instead of
// warping differences over micrometres, and the node at a wall's end where
// one triangle bends its field to the end's boundary layer reads the field
// of the patch.
struct StressFit {
  TorsionNode at;
  double reach = 1;
  std::array<double, 6> x{}, y{};  // the terms of each component
  // The fitted stress at (px, py).
  Gradient At(double px, double py) const;
};

// The fit about `at` with at most `most` terms (6 quadratic, 3 linear).
StressFit FitStress(const TorsionNode& at, const std::vector<StressTriangle>& patch, double cx, double cy,
                    std::size_t most = 6);

// The triangles that hold a node, each with the node's place in it (0..5
// in the order of dof).
using OwnTriangles = std::vector<std::pair<StressTriangle, std::size_t>>;

// The stress at a node: three readings, the quadratic fit and the linear
// fit over the patch and the node's own triangles (weighted by area), of
// which the middle one by size is taken, so that a fit bent by a patch of
// few triangles, or a sliver's own reading, does not set the stress where
// the other two agree.
Gradient ReadNodeStress(const TorsionNode& at, const std::vector<StressTriangle>& patch, const OwnTriangles& own,
                          double cx, double cy);

}  // namespace section
