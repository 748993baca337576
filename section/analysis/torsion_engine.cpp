#include "section/analysis/torsion_engine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <unordered_map>

#include "common/solver/band_elimination.h"
#include "section/analysis/refined_warping.h"
#include "section/analysis/stress_reading.h"
#include "section/analysis/warping_element.h"

namespace section {
namespace {

constexpr double kRefinedJFactor = 4;
constexpr double kRefinedTauFactor = 1.2;

// Natural coordinates of the eight positions, counter-clockwise from corner 1.
constexpr std::array<double, 8> kXi = {-1, 0, 1, 1, 1, 0, -1, -1};
constexpr std::array<double, 8> kEta = {-1, -1, -1, 0, 1, 1, 1, 0};

const double kG3 = std::sqrt(0.6);
constexpr std::array<double, 3> kW3 = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
const double kG2 = 1.0 / std::sqrt(3.0);

struct Shape {
  std::array<double, 8> n{}, dxi{}, deta{};
};

Shape ShapeAt(double xi, double eta) {
  Shape s;
  for (std::size_t i = 0; i < 8; ++i) {
    const double xs = kXi[i], es = kEta[i];
    if (xs != 0 && es != 0) {
      s.n[i] = (1 + xi * xs) * (1 + eta * es) * (xi * xs + eta * es - 1) / 4;
      s.dxi[i] = xs * (1 + eta * es) * (2 * xi * xs + eta * es) / 4;
      s.deta[i] = es * (1 + xi * xs) * (xi * xs + 2 * eta * es) / 4;
    } else if (xs == 0) {
      s.n[i] = (1 - xi * xi) * (1 + eta * es) / 2;
      s.dxi[i] = -xi * (1 + eta * es);
      s.deta[i] = es * (1 - xi * xi) / 2;
    } else {
      s.n[i] = (1 + xi * xs) * (1 - eta * eta) / 2;
      s.dxi[i] = xs * (1 - eta * eta) / 2;
      s.deta[i] = -eta * (1 + xi * xs);
    }
  }
  return s;
}

// A point of one element and the determinant of its mapping there.
struct Point {
  double x = 0, y = 0, det = 0;
};

Point PointAt(const TorsionMesh& mesh, const TorsionElement& e, double xi, double eta) {
  const Shape s = ShapeAt(xi, eta);
  Point p;
  double j11 = 0, j12 = 0, j21 = 0, j22 = 0;
  for (std::size_t i = 0; i < 8; ++i) {
    const TorsionNode& nd = mesh.nodes[static_cast<std::size_t>(e[i])];
    p.x += s.n[i] * nd.x;
    p.y += s.n[i] * nd.y;
    j11 += s.dxi[i] * nd.x;
    j12 += s.dxi[i] * nd.y;
    j21 += s.deta[i] * nd.x;
    j22 += s.deta[i] * nd.y;
  }
  p.det = j11 * j22 - j12 * j21;
  return p;
}

template <typename F>
void ForGaussPoints(const TorsionMesh& mesh, const TorsionElement& e, F&& f) {
  const std::array<double, 3> g = {-kG3, 0.0, kG3};
  for (std::size_t a = 0; a < 3; ++a)
    for (std::size_t b = 0; b < 3; ++b) {
      const Point p = PointAt(mesh, e, g[a], g[b]);
      f(p, p.det * kW3[a] * kW3[b]);
    }
}

std::int32_t Find(std::vector<std::int32_t>& parent, std::int32_t i) {
  while (parent[static_cast<std::size_t>(i)] != i) {
    parent[static_cast<std::size_t>(i)] = parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(i)])];
    i = parent[static_cast<std::size_t>(i)];
  }
  return i;
}

// The triangles of the elements listed, with their warping.
void TrianglesOf(const std::vector<std::int32_t>& elements, const std::vector<WarpingElement>& warp,
                 const std::vector<ElementDofs>& dofs, std::vector<StressTriangle>& out) {
  out.clear();
  for (std::int32_t k : elements)
    for (std::size_t t = 0; t < warp[static_cast<std::size_t>(k)].triangles; ++t)
      out.push_back({&warp[static_cast<std::size_t>(k)].tri[t], &dofs[static_cast<std::size_t>(k)]});
}

// The elements that hold one of the element's corners.
void PatchOf(const TorsionElement& e, const std::vector<std::vector<std::int32_t>>& around,
             std::vector<std::int32_t>& patch) {
  for (std::size_t c = 0; c < 8; c += 2) {
    const auto& near = around[static_cast<std::size_t>(e[c])];
    patch.insert(patch.end(), near.begin(), near.end());
  }
}

// The shares the mesh leaves unresolved, of J and of each nodal stress
// (with J's, which every stress is divided by). Where the mesh's own
// refinement was solved, from what it changes: J of the energy form lies
// above the exact one, J_h - J = C h^a, so that the refinement takes off
// the share 1 - 2^-a of what is left. Four times what it takes off bounds
// what is left down to a = 0.4, as low as it was found on walls nearly
// along the grid's lines, meshed of slivers. A stress read on the refined
// space lies far nearer the exact one than the mesh's own reading (within
// a fifth of the change on the walls tried): 1.2 times the change bounds
// the reading's miss. Else from the one solution
// alone: J's share from the energy of the difference between each
// element's stress and the field fitted over its patch, twice over (on
// thin walls at a slant it was found as low as half the true share); a
// stress's from the root of that energy against the stress's own over the
// elements at its node, a fifth of it (the fit reads the stress far closer
// than the elements' own field).
void ShareUnresolved(const RefinedWarping& refined, double unresolved, const std::vector<double>& ownError,
                     const std::vector<double>& ownEnergy,
                     const std::vector<std::vector<std::int32_t>>& around, TorsionResult& r) {
  const std::size_t un = r.tauUnit.size();
  r.tauUnitShare.assign(un, 0.0);
  r.refinedCheck = refined.solved;
  if (refined.solved) {
    r.unresolvedShare = kRefinedJFactor * std::max(0.0, r.torsionConstant / refined.torsionConstant - 1);
    for (std::size_t i = 0; i < un; ++i)
      if (refined.tauUnit[i] > 0)
        r.tauUnitShare[i] = kRefinedTauFactor * std::abs(r.tauUnit[i] / refined.tauUnit[i] - 1) + r.unresolvedShare;
    return;
  }
  r.unresolvedShare = 2 * unresolved / r.torsionConstant;
  for (std::size_t i = 0; i < un; ++i) {
    double error = 0, energy = 0;
    for (std::int32_t k : around[i]) {
      error += ownError[static_cast<std::size_t>(k)];
      energy += ownEnergy[static_cast<std::size_t>(k)];
    }
    r.tauUnitShare[i] = (energy > 0 ? std::sqrt(error / energy) / 5 : 0) + r.unresolvedShare;
  }
}

}  // namespace

double TwistPerLength(double moment, double shearModulus, double torsionConstant) {
  return 180.0 / 3.1416 * moment / (shearModulus * torsionConstant);
}

ElementGauss GaussPointsOf(const TorsionMesh& mesh, const TorsionElement& e) {
  ElementGauss out;
  std::size_t k = 0;
  ForGaussPoints(mesh, e, [&](const Point& p, double w) {
    out.x[k] = p.x;
    out.y[k] = p.y;
    out.weight[k] = w;
    out.det[k] = p.det;
    ++k;
  });
  return out;
}

bool MapsEveryGaussPoint(const std::array<TorsionNode, 8>& nodes) {
  // The shape functions' derivatives at the nine points, once.
  static const std::array<Shape, 9> shapes = [] {
    std::array<Shape, 9> s;
    const std::array<double, 3> g = {-kG3, 0.0, kG3};
    for (std::size_t a = 0; a < 3; ++a)
      for (std::size_t b = 0; b < 3; ++b) s[3 * a + b] = ShapeAt(g[a], g[b]);
    return s;
  }();
  for (const Shape& s : shapes) {
    double j11 = 0, j12 = 0, j21 = 0, j22 = 0;
    for (std::size_t i = 0; i < 8; ++i) {
      j11 += s.dxi[i] * nodes[i].x;
      j12 += s.dxi[i] * nodes[i].y;
      j21 += s.deta[i] * nodes[i].x;
      j22 += s.deta[i] * nodes[i].y;
    }
    if (!(j11 * j22 - j12 * j21 > 0)) return false;
  }
  return true;
}

std::int32_t FirstFoldedElement(const TorsionMesh& mesh) {
  // Every Gauss point of every element must map with a positive Jacobian:
  // an element folded over itself would add negative area to every sum.
  for (std::size_t e = 0; e < mesh.elements.size(); ++e) {
    std::array<TorsionNode, 8> nodes;
    for (std::size_t i = 0; i < 8; ++i) nodes[i] = mesh.nodes[static_cast<std::size_t>(mesh.elements[e][i])];
    if (!MapsEveryGaussPoint(nodes)) return static_cast<std::int32_t>(e);
  }
  return -1;
}

TorsionResult SolveTorsion(const TorsionMesh& mesh, double shearModulus, double moment,
                           const TorsionProgress& progress) {
  const auto tell = [&progress](int percent) {
    if (progress) progress(percent);
  };
  TorsionResult r;
  const auto nn = static_cast<std::int32_t>(mesh.nodes.size());
  if (mesh.elements.empty() || nn == 0) return r;
  for (const TorsionElement& e : mesh.elements)
    for (std::int32_t id : e)
      if (id < 0 || id >= nn) return r;
  if (!(shearModulus > 0)) {
    r.status = TorsionStatus::BadShearModulus;
    return r;
  }

  if (const std::int32_t bad = FirstFoldedElement(mesh); bad >= 0) {
    r.status = TorsionStatus::BadJacobian;
    r.badElement = bad;
    return r;
  }
  // The warping's space on each element (warping_element.h).
  std::vector<WarpingElement> warp(mesh.elements.size());
  for (std::size_t k = 0; k < mesh.elements.size(); ++k)
    if (!MakeWarpingElement(mesh, mesh.elements[k], warp[k])) {
      r.status = TorsionStatus::BadJacobian;
      r.badElement = static_cast<std::int32_t>(k);
      return r;
    }

  // Section constants.
  tell(16);
  double a = 0, sx = 0, sy = 0;
  for (const TorsionElement& e : mesh.elements)
    ForGaussPoints(mesh, e, [&](const Point& p, double w) {
      a += w;
      sx += w * p.x;
      sy += w * p.y;
    });
  r.area = a;
  r.cx = sx / a;
  r.cy = sy / a;
  for (const TorsionElement& e : mesh.elements)
    ForGaussPoints(mesh, e, [&](const Point& p, double w) {
      const double dx = p.x - r.cx, dy = p.y - r.cy;
      r.ix += w * dy * dy;
      r.iy += w * dx * dx;
      r.ixy += w * dx * dy;
    });
  r.ip = r.ix + r.iy;
  r.polarRadius = std::sqrt(r.ip / r.area);
  for (const TorsionElement& e : mesh.elements)
    for (std::int32_t id : e) {
      const TorsionNode& nd = mesh.nodes[static_cast<std::size_t>(id)];
      const double dx = nd.x - r.cx, dy = nd.y - r.cy;
      if (-dy > r.lowest.distance) r.lowest = {-dy, id};
      if (dy > r.highest.distance) r.highest = {dy, id};
      if (-dx > r.leftmost.distance) r.leftmost = {-dx, id};
      if (dx > r.rightmost.distance) r.rightmost = {dx, id};
    }

  tell(20);

  // One pinned node per connected piece: the last node of the piece, so
  // that the elimination runs over the regular rows first.
  std::vector<std::int32_t> parent(static_cast<std::size_t>(nn));
  std::iota(parent.begin(), parent.end(), 0);
  std::vector<char> used(static_cast<std::size_t>(nn), 0);
  for (const TorsionElement& e : mesh.elements)
    for (std::int32_t id : e) {
      used[static_cast<std::size_t>(id)] = 1;
      const std::int32_t ra = Find(parent, e[0]), rb = Find(parent, id);
      if (ra != rb) parent[static_cast<std::size_t>(std::min(ra, rb))] = std::max(ra, rb);
    }
  std::vector<char> pinned(static_cast<std::size_t>(nn), 0);
  for (std::int32_t i = 0; i < nn; ++i)
    if (used[static_cast<std::size_t>(i)] && Find(parent, i) == i) pinned[static_cast<std::size_t>(i)] = 1;

  // Half band, equation i + 1 for node i.
  std::int32_t spread = 0;
  for (const TorsionElement& e : mesh.elements) {
    const auto [lo, hi] = std::minmax_element(e.begin(), e.end());
    spread = std::max(spread, *hi - *lo);
  }
  r.halfBand = spread + 1;
  solver::BandFactors band;
  solver::ClearBand(band, nn, r.halfBand, 1);
  std::vector<double> f(static_cast<std::size_t>(nn) + 1, 0.0);

  double largestDiagonal = 0;
  for (std::size_t k = 0; k < mesh.elements.size(); ++k) {
    const TorsionElement& e = mesh.elements[k];
    for (std::size_t i = 0; i < 8; ++i)
      for (std::size_t j = 0; j < 8; ++j) {
        const std::int32_t ei = e[i], ej = e[j];
        if (ei > ej || pinned[static_cast<std::size_t>(ei)] || pinned[static_cast<std::size_t>(ej)]) continue;
        // The repeated positions of a collapsed element hold no stiffness,
        // so its node meets itself once.
        band.Row(ei + 1)[ej - ei + 1] += warp[k].k[i][j];
      }
  }
  for (std::int32_t i = 0; i < nn; ++i) {
    if (pinned[static_cast<std::size_t>(i)]) band.Row(i + 1)[1] = 1;
    largestDiagonal = std::max(largestDiagonal, std::abs(band.At(i + 1, 1)));
  }

  // Boundary edges: the sides that no other element shares.
  std::unordered_map<std::uint64_t, int> sideUse;
  auto sideKey = [](std::int32_t p, std::int32_t q) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::min(p, q))) << 32) |
           static_cast<std::uint32_t>(std::max(p, q));
  };
  constexpr std::array<std::array<std::size_t, 3>, 4> kSides = {{{0, 1, 2}, {2, 3, 4}, {4, 5, 6}, {6, 7, 0}}};
  for (const TorsionElement& e : mesh.elements)
    for (const auto& s : kSides)
      if (e[s[0]] != e[s[2]]) ++sideUse[sideKey(e[s[0]], e[s[2]])];
  for (const TorsionElement& e : mesh.elements)
    for (const auto& s : kSides) {
      if (e[s[0]] == e[s[2]] || sideUse[sideKey(e[s[0]], e[s[2]])] != 1) continue;
      for (double sg : {-kG2, kG2}) {
        const std::array<double, 3> n = {(sg * sg - sg) / 2, 1 - sg * sg, (sg * sg + sg) / 2};
        const std::array<double, 3> dn = {(2 * sg - 1) / 2, -2 * sg, (2 * sg + 1) / 2};
        double x = 0, y = 0, dxds = 0, dyds = 0;
        for (std::size_t k = 0; k < 3; ++k) {
          const TorsionNode& nd = mesh.nodes[static_cast<std::size_t>(e[s[k]])];
          x += n[k] * nd.x;
          y += n[k] * nd.y;
          dxds += dn[k] * nd.x;
          dyds += dn[k] * nd.y;
        }
        const double flux = (y - r.cy) * dyds + (x - r.cx) * dxds;
        for (std::size_t k = 0; k < 3; ++k) {
          const std::int32_t id = e[s[k]];
          if (!pinned[static_cast<std::size_t>(id)]) f[static_cast<std::size_t>(id) + 1] += n[k] * flux;
        }
      }
    }

  // A pivot at round-off size of the largest diagonal is a node without
  // stiffness: only a node whose elements give it no area can bring one.
  const double smallest = largestDiagonal * 1e-13;
  std::vector<double> work;
  // The bar moves on by 5 after every twelfth of the rows, never past 100.
  const std::int64_t rowStep = nn / 12;
  std::int64_t rowsDone = 0;
  int percent = 20;
  const solver::RowDone rowDone = [&] {
    if (rowStep > 0 && ++rowsDone % rowStep == 0) tell(percent = std::min(100, percent + 5));
  };
  const std::int64_t failed = solver::EliminateRowByRow(band, work, progress ? rowDone : solver::RowDone{}, smallest);
  if (failed != 0 || !solver::UsablePivot(band.At(nn, 1), smallest)) {
    r.status = TorsionStatus::ZeroPivot;
    r.badNode = failed != 0 ? static_cast<std::int32_t>(failed - 1) : nn - 1;
    return r;
  }
  solver::SolveWithFactors(band, f);
  r.warping.assign(f.begin() + 1, f.end());
  tell(80);

  // Every dof of every element, the nodes inside it found again.
  std::vector<ElementDofs> dofs(mesh.elements.size());
  for (std::size_t k = 0; k < mesh.elements.size(); ++k) {
    std::array<double, 8> nodal{};
    for (std::size_t i = 0; i < 8; ++i) nodal[i] = r.warping[static_cast<std::size_t>(mesh.elements[k][i])];
    dofs[k] = WarpingDofs(warp[k], nodal);
  }

  // Torsion constant in its energy form: the integrand is quadratic on
  // each triangle, which the rule of its three side middles takes exactly.
  double j = 0;
  for (std::size_t k = 0; k < mesh.elements.size(); ++k)
    ForStressSamples(warp[k], dofs[k], r.cx, r.cy,
                     [&j](const TorsionNode&, const Gradient& tau, double w) { j += (tau.x * tau.x + tau.y * tau.y) * w; });
  r.torsionConstant = j;
  if (!(j > 0) || !std::isfinite(j)) {
    r.status = TorsionStatus::ZeroTorsionConstant;
    return r;
  }

  // Nodal stresses: at each node the stress field fitted over the
  // triangles of the elements around it (those that hold the node and
  // those that share a corner with them), ReadNodeStress.
  const std::size_t un = static_cast<std::size_t>(nn);
  std::vector<std::vector<std::int32_t>> around(un);
  for (std::size_t k = 0; k < mesh.elements.size(); ++k)
    for (std::int32_t id : mesh.elements[k]) {
      auto& list = around[static_cast<std::size_t>(id)];
      if (list.empty() || list.back() != static_cast<std::int32_t>(k)) list.push_back(static_cast<std::int32_t>(k));
    }
  r.tauUnitX.assign(un, 0.0);
  r.tauUnitY.assign(un, 0.0);
  r.nodeReach.assign(un, 0.0);
  r.elementReach.assign(un, 0.0);
  std::vector<std::int32_t> patch;
  std::vector<StressTriangle> triangles;
  OwnTriangles own;
  for (std::size_t i = 0; i < un; ++i) {
    patch.clear();
    for (std::int32_t k : around[i]) PatchOf(mesh.elements[static_cast<std::size_t>(k)], around, patch);
    std::sort(patch.begin(), patch.end());
    patch.erase(std::unique(patch.begin(), patch.end()), patch.end());
    TrianglesOf(patch, warp, dofs, triangles);
    for (const StressTriangle& t : triangles)
      for (const TorsionNode& c : t.tri->corner)
        r.nodeReach[i] = std::max(r.nodeReach[i], std::hypot(c.x - mesh.nodes[i].x, c.y - mesh.nodes[i].y));
    own.clear();
    for (std::int32_t k : around[i]) {
      for (std::int32_t id : mesh.elements[static_cast<std::size_t>(k)]) {
        const TorsionNode& q = mesh.nodes[static_cast<std::size_t>(id)];
        r.elementReach[i] = std::max(r.elementReach[i], std::hypot(q.x - mesh.nodes[i].x, q.y - mesh.nodes[i].y));
      }
      const WarpingElement& w = warp[static_cast<std::size_t>(k)];
      for (std::size_t t = 0; t < w.triangles; ++t)
        for (std::size_t q = 0; q < 6; ++q) {
          const std::size_t pos = w.tri[t].dof[q];
          if (pos >= 8 || mesh.elements[static_cast<std::size_t>(k)][pos] != static_cast<std::int32_t>(i)) continue;
          own.push_back({{&w.tri[t], &dofs[static_cast<std::size_t>(k)]}, q});
          break;
        }
    }
    const Gradient read = ReadNodeStress(mesh.nodes[i], triangles, own, r.cx, r.cy);
    r.tauUnitX[i] = read.x;
    r.tauUnitY[i] = read.y;
  }

  // The share of J the mesh leaves unresolved: J of the energy form lies
  // above the exact one by the energy of the warping's error, which the
  // difference between the stress fitted over each element's patch and
  // the element's own stress estimates.
  double unresolved = 0, worst = -1;
  std::vector<double> ownError(mesh.elements.size(), 0.0), ownEnergy(mesh.elements.size(), 0.0);
  for (std::size_t k = 0; k < mesh.elements.size(); ++k) {
    patch.clear();
    PatchOf(mesh.elements[k], around, patch);
    std::sort(patch.begin(), patch.end());
    patch.erase(std::unique(patch.begin(), patch.end()), patch.end());
    TorsionNode centre{};
    for (std::size_t c = 0; c < 8; c += 2) {
      centre.x += mesh.nodes[static_cast<std::size_t>(mesh.elements[k][c])].x / 4;
      centre.y += mesh.nodes[static_cast<std::size_t>(mesh.elements[k][c])].y / 4;
    }
    TrianglesOf(patch, warp, dofs, triangles);
    const StressFit fit = FitStress(centre, triangles, r.cx, r.cy);
    double own = 0;
    ForStressSamples(warp[k], dofs[k], r.cx, r.cy, [&](const TorsionNode& p, const Gradient& tau, double w) {
      const Gradient f = fit.At(p.x, p.y);
      own += ((f.x - tau.x) * (f.x - tau.x) + (f.y - tau.y) * (f.y - tau.y)) * w;
      ownEnergy[k] += (tau.x * tau.x + tau.y * tau.y) * w;
    });
    ownError[k] = own;
    unresolved += own;
    if (own > worst) {
      worst = own;
      r.leastResolvedElement = static_cast<std::int32_t>(k);
    }
  }
  r.tauUnit.assign(un, 0.0);
  for (std::size_t i = 0; i < un; ++i) {
    r.tauUnit[i] = std::hypot(r.tauUnitX[i], r.tauUnitY[i]);
    if (r.tauUnit[i] > r.tauUnitMax) {
      r.tauUnitMax = r.tauUnit[i];
      r.tauUnitMaxNode = static_cast<std::int32_t>(i);
    }
  }
  const RefinedWarping refined = SolveRefinedWarping(mesh, warp, pinned, r.cx, r.cy);
  ShareUnresolved(refined, unresolved, ownError, ownEnergy, around, r);
  tell(90);
  if (!(r.tauUnitMax > 0)) {
    r.status = TorsionStatus::ZeroStress;
    return r;
  }
  r.torsionModulusAtMax = j / r.tauUnitMax;
  r.twistPerLength = TwistPerLength(moment, shearModulus, j);
  const double scale = moment / j;
  r.tau.resize(un);
  r.tauX.resize(un);
  r.tauY.resize(un);
  for (std::size_t i = 0; i < un; ++i) {
    r.tau[i] = scale * r.tauUnit[i];
    r.tauX[i] = scale * r.tauUnitX[i];
    r.tauY[i] = scale * r.tauUnitY[i];
  }
  r.status = TorsionStatus::Solved;
  return r;
}

}  // namespace section
