/*
 * Reads the stress at a mesh node from the triangles around it. ReadNodeStress asks FitStress for
 * a quadratic and a linear fit over the patch, averages the node's own triangles as a third
 * reading and returns the middle one. FitStress sums weighted normal equations over the stress
 * samples and has SolveSmall solve them, with fewer terms when a system is singular. StressFit::At
 * evaluates the same terms in the same order.
 */
#include "section/analysis/stress_reading.h"

#include <algorithm>
#include <cmath>

namespace section {
namespace {

// Solves the n x n system a x = b (Gauss elimination with the largest
// pivot of each column); false when a pivot vanishes beside the largest
// diagonal.
template <std::size_t N>
bool SolveSmall(std::array<std::array<double, N>, N> a, std::array<double, N>& b, std::size_t n) {
  // The matrix is a copy, so the caller can pass the same sums again; b comes back as the
  // solution, or partly eliminated on failure.
  double scale = 0;
  for (std::size_t i = 0; i < n; ++i) scale = std::max(scale, std::abs(a[i][i]));
  for (std::size_t c = 0; c < n; ++c) {
    std::size_t p = c;
    for (std::size_t r = c + 1; r < n; ++r)
      if (std::abs(a[r][c]) > std::abs(a[p][c])) p = r;
    // Written so that NaN and an all-zero matrix fail too.
    if (!(std::abs(a[p][c]) > 1e-12 * scale)) return false;
    std::swap(a[p], a[c]);
    std::swap(b[p], b[c]);
    for (std::size_t r = c + 1; r < n; ++r) {
      const double f = a[r][c] / a[c][c];
      for (std::size_t k = c; k < n; ++k) a[r][k] -= f * a[c][k];
      b[r] -= f * b[c];
    }
  }
  for (std::size_t c = n; c-- > 0;) {
    for (std::size_t k = c + 1; k < n; ++k) b[c] -= a[c][k] * b[k];
    b[c] /= a[c][c];
  }
  return true;
}

}  // namespace

Gradient StressFit::At(double px, double py) const {
  const double u = (px - at.x) / reach, v = (py - at.y) / reach;
  const std::array<double, 6> basis = {1, u, v, u * u, u * v, v * v};
  Gradient g;
  for (std::size_t k = 0; k < 6; ++k) {
    g.x += x[k] * basis[k];
    g.y += y[k] * basis[k];
  }
  return g;
}

StressFit FitStress(const TorsionNode& at, const std::vector<StressTriangle>& patch, double cx, double cy,
                    std::size_t most) {
  // Coordinates about the node, scaled by the patch.
  double reach = 0;
  for (const StressTriangle& t : patch)
    for (const TorsionNode& c : t.tri->corner) reach = std::max(reach, std::max(std::abs(c.x - at.x), std::abs(c.y - at.y)));
  StressFit fit;
  fit.at = at;
  // An empty patch leaves reach at 0; the fit returned then has zero terms and reads as zero
  // stress.
  if (!(reach > 0)) return fit;
  fit.reach = reach;
  constexpr std::size_t kTerms = 6;
  std::array<std::array<double, kTerms>, kTerms> m{};
  std::array<double, kTerms> bx{}, by{};
  for (const StressTriangle& t : patch)
    ForStressSamples(*t.tri, *t.dofs, cx, cy, [&](const TorsionNode& p, const Gradient& tau, double wq) {
      const double u = (p.x - at.x) / reach, v = (p.y - at.y) / reach;
      const std::array<double, kTerms> basis = {1, u, v, u * u, u * v, v * v};
      for (std::size_t a = 0; a < kTerms; ++a) {
        for (std::size_t b = 0; b < kTerms; ++b) m[a][b] += wq * basis[a] * basis[b];
        bx[a] += wq * basis[a] * tau.x;
        by[a] += wq * basis[a] * tau.y;
      }
    });
  // The terms run 1, u, v, then the second-order ones, so the leading 3 x 3 block is the linear
  // system and one set of sums serves each size. A lone triangle has three samples, too few for
  // six terms, and falls back to three.
  for (std::size_t n : {kTerms, std::size_t{3}, std::size_t{1}}) {
    if (n > most) continue;
    std::array<double, kTerms> x = bx, y = by;
    if (SolveSmall(m, x, n) && SolveSmall(m, y, n)) {
      for (std::size_t k = 0; k < n; ++k) fit.x[k] = x[k], fit.y[k] = y[k];
      return fit;
    }
  }
  return fit;
}

Gradient ReadNodeStress(const TorsionNode& at, const std::vector<StressTriangle>& patch, const OwnTriangles& own,
                          double cx, double cy) {
  std::array<Gradient, 3> read = {FitStress(at, patch, cx, cy).At(at.x, at.y), FitStress(at, patch, cx, cy, 3).At(at.x, at.y),
                                  Gradient{}};
  double ownWeight = 0;
  for (const auto& [t, q] : own) {
    const auto& l = kTriangleNodes[q];
    const Gradient g = WarpingGradient(*t.tri, *t.dofs, l[0], l[1], l[2]);
    read[2].x += (g.x - (at.y - cy)) * t.tri->area;
    read[2].y += (g.y + (at.x - cx)) * t.tri->area;
    ownWeight += t.tri->area;
  }
  // Without own triangles the linear fit stands in twice, so it is the middle reading whatever the
  // quadratic one says.
  if (ownWeight > 0) read[2] = {read[2].x / ownWeight, read[2].y / ownWeight};
  else read[2] = read[1];
  // Whole vectors are sorted, so the x and y returned belong to one reading: sizes 10, 11 and 40
  // give the one of 11.
  std::sort(read.begin(), read.end(),
            [](const Gradient& a, const Gradient& b) { return std::hypot(a.x, a.y) < std::hypot(b.x, b.y); });
  return read[1];
}

}  // namespace section
