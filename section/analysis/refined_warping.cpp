#include "section/analysis/refined_warping.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <limits>
#include <unordered_map>

#include "common/solver/band_elimination.h"
#include "section/analysis/stress_reading.h"

namespace section {
namespace {

using std::size_t;

// The band the refined system may take: its entries and the work of its
// elimination (about entries x half band).
constexpr double kMostEntries = 1.2e7;
constexpr double kMostWork = 2e9;

// One triangle of the refined space: its geometry and its six nodes'
// numbers in the refined system.
struct FineTriangle {
  WarpingTriangle shape;
  std::array<std::int32_t, 6> node{};
};

std::uint64_t PairKey(std::int32_t p, std::int32_t q) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(std::min(p, q))) << 32) |
         static_cast<std::uint32_t>(std::max(p, q));
}

// The refined triangles; `count` is left the number of nodes.
std::vector<FineTriangle> Refine(const TorsionMesh& mesh, const std::vector<WarpingElement>& warp, std::int32_t& count) {
  count = static_cast<std::int32_t>(mesh.nodes.size());
  std::unordered_map<std::uint64_t, std::int32_t> middle;
  const auto middleOf = [&](std::int32_t p, std::int32_t q) {
    const auto [it, added] = middle.try_emplace(PairKey(p, q), count);
    if (added) ++count;
    return it->second;
  };
  // The four parts of a triangle by its six nodes (corners 0, 1, 2, then
  // the middles of 01, 12, 20), each counter-clockwise like the whole.
  constexpr std::array<std::array<size_t, 3>, 4> kParts = {{{0, 3, 5}, {3, 1, 4}, {5, 4, 2}, {3, 4, 5}}};
  std::vector<FineTriangle> fine;
  for (size_t k = 0; k < warp.size(); ++k) {
    const std::int32_t inner = count;
    count += static_cast<std::int32_t>(warp[k].inner);
    for (size_t t = 0; t < warp[k].triangles; ++t) {
      const WarpingTriangle& coarse = warp[k].tri[t];
      std::array<std::int32_t, 6> id{};
      std::array<TorsionNode, 6> at{};
      for (size_t q = 0; q < 6; ++q) {
        const size_t d = coarse.dof[q];
        id[q] = d < 8 ? mesh.elements[k][d] : inner + static_cast<std::int32_t>(d - 8);
        const auto& l = kTriangleNodes[q];
        at[q] = TrianglePoint(coarse, l[0], l[1], l[2]);
      }
      for (const auto& part : kParts) {
        FineTriangle f;
        for (size_t c = 0; c < 3; ++c) {
          f.shape.corner[c] = at[part[c]];
          f.node[c] = id[part[c]];
          f.shape.dof[c] = c;
          f.shape.dof[c + 3] = c + 3;
        }
        for (size_t c = 0; c < 3; ++c) f.node[c + 3] = middleOf(f.node[c], f.node[(c + 1) % 3]);
        f.shape.area = coarse.area / 4;
        fine.push_back(f);
      }
    }
  }
  return fine;
}

// Reverse Cuthill-McKee: each connected piece walked breadth first from a
// node at its far end, the neighbours of a node taken by rising degree,
// the whole order then reversed; the band follows the walls.
std::vector<std::int32_t> NarrowOrder(const std::vector<std::vector<std::int32_t>>& near) {
  const size_t n = near.size();
  std::vector<std::int32_t> order;
  order.reserve(n);
  std::vector<char> placed(n, 0);
  std::vector<std::int32_t> stamp(n, -1);
  const auto degree = [&](std::int32_t v) { return near[static_cast<size_t>(v)].size(); };
  for (size_t s = 0; s < n; ++s) {
    if (placed[s]) continue;
    // The last node a walk from s reaches lies at the piece's far end.
    std::int32_t far = static_cast<std::int32_t>(s);
    std::deque<std::int32_t> queue{far};
    stamp[s] = static_cast<std::int32_t>(s);
    while (!queue.empty()) {
      far = queue.front();
      queue.pop_front();
      for (std::int32_t w : near[static_cast<size_t>(far)])
        if (stamp[static_cast<size_t>(w)] != static_cast<std::int32_t>(s)) {
          stamp[static_cast<size_t>(w)] = static_cast<std::int32_t>(s);
          queue.push_back(w);
        }
    }
    queue = {far};
    placed[static_cast<size_t>(far)] = 1;
    std::vector<std::int32_t> next;
    while (!queue.empty()) {
      const std::int32_t v = queue.front();
      queue.pop_front();
      order.push_back(v);
      next.clear();
      for (std::int32_t w : near[static_cast<size_t>(v)])
        if (!placed[static_cast<size_t>(w)]) {
          placed[static_cast<size_t>(w)] = 1;
          next.push_back(w);
        }
      std::stable_sort(next.begin(), next.end(), [&](std::int32_t a, std::int32_t b) { return degree(a) < degree(b); });
      queue.insert(queue.end(), next.begin(), next.end());
    }
  }
  std::reverse(order.begin(), order.end());
  return order;
}

// The stress at each node of the mesh, read on the refined triangles as
// on the mesh's own: the triangles that hold the node, and the patch of
// those that hold one of their corners.
std::vector<double> NodeStresses(const TorsionMesh& mesh, const std::vector<FineTriangle>& fine, std::int32_t count,
                                 const std::vector<ElementDofs>& dofs, double cx, double cy) {
  const size_t nn = mesh.nodes.size();
  std::vector<std::vector<std::int32_t>> holding(static_cast<size_t>(count));
  for (size_t k = 0; k < fine.size(); ++k)
    for (size_t c = 0; c < 3; ++c) holding[static_cast<size_t>(fine[k].node[c])].push_back(static_cast<std::int32_t>(k));
  std::vector<double> tau(nn, 0.0);
  std::vector<std::int32_t> patch;
  std::vector<StressTriangle> triangles;
  OwnTriangles own;
  for (size_t i = 0; i < nn; ++i) {
    if (holding[i].empty()) continue;
    patch.clear();
    own.clear();
    for (std::int32_t k : holding[i]) {
      const FineTriangle& t = fine[static_cast<size_t>(k)];
      for (size_t c = 0; c < 3; ++c) {
        if (t.node[c] == static_cast<std::int32_t>(i)) own.push_back({{&t.shape, &dofs[static_cast<size_t>(k)]}, c});
        const auto& more = holding[static_cast<size_t>(t.node[c])];
        patch.insert(patch.end(), more.begin(), more.end());
      }
    }
    std::sort(patch.begin(), patch.end());
    patch.erase(std::unique(patch.begin(), patch.end()), patch.end());
    triangles.clear();
    for (std::int32_t k : patch) triangles.push_back({&fine[static_cast<size_t>(k)].shape, &dofs[static_cast<size_t>(k)]});
    const Gradient read = ReadNodeStress(mesh.nodes[i], triangles, own, cx, cy);
    tau[i] = std::hypot(read.x, read.y);
  }
  return tau;
}

}  // namespace

RefinedWarping SolveRefinedWarping(const TorsionMesh& mesh, const std::vector<WarpingElement>& warp,
                                   const std::vector<char>& pinned, double cx, double cy) {
  const RefinedWarping kNone;
  std::int32_t count = 0;
  const std::vector<FineTriangle> fine = Refine(mesh, warp, count);
  const auto n = static_cast<size_t>(count);
  std::vector<std::vector<std::int32_t>> near(n);
  for (const FineTriangle& f : fine)
    for (std::int32_t a : f.node)
      for (std::int32_t b : f.node)
        if (a != b) near[static_cast<size_t>(a)].push_back(b);
  for (auto& list : near) {
    std::sort(list.begin(), list.end());
    list.erase(std::unique(list.begin(), list.end()), list.end());
  }
  const std::vector<std::int32_t> order = NarrowOrder(near);
  std::vector<std::int32_t> row(n);  // node -> equation, 1-based
  for (size_t i = 0; i < n; ++i) row[static_cast<size_t>(order[i])] = static_cast<std::int32_t>(i) + 1;
  std::int64_t halfBand = 1;
  for (size_t v = 0; v < n; ++v)
    for (std::int32_t w : near[v]) halfBand = std::max<std::int64_t>(halfBand, std::abs(row[v] - row[static_cast<size_t>(w)]) + 1);
  const double entries = static_cast<double>(n) * static_cast<double>(halfBand);
  if (entries > kMostEntries || entries * static_cast<double>(halfBand) > kMostWork) return kNone;

  // Pinned: the coarse pins, and a node no triangle holds.
  std::vector<char> fixed(n, 0);
  for (size_t v = 0; v < n; ++v) fixed[v] = near[v].empty() || (v < pinned.size() && pinned[v]);
  solver::BandFactors band;
  solver::ClearBand(band, count, halfBand, 1);
  std::vector<double> f(n + 1, 0.0);
  std::unordered_map<std::uint64_t, int> sideUse;
  for (const FineTriangle& t : fine) {
    const TriangleMatrix k = TriangleStiffness(t.shape);
    for (size_t i = 0; i < 6; ++i)
      for (size_t j = 0; j < 6; ++j) {
        const std::int32_t ri = row[static_cast<size_t>(t.node[i])], rj = row[static_cast<size_t>(t.node[j])];
        if (ri > rj || fixed[static_cast<size_t>(t.node[i])] || fixed[static_cast<size_t>(t.node[j])]) continue;
        band.Row(ri)[rj - ri + 1] += k[i][j];
      }
    for (size_t c = 0; c < 3; ++c) ++sideUse[PairKey(t.node[c], t.node[(c + 1) % 3])];
  }
  double largest = 0;
  for (size_t v = 0; v < n; ++v) {
    if (fixed[v]) band.Row(row[v])[1] = 1;
    largest = std::max(largest, std::abs(band.At(row[v], 1)));
  }
  // The twist's flux through the sides no other triangle shares, by the
  // two-point rule, which takes the quadratic shape function times the
  // linear flux exactly.
  const double g2 = 1 / std::sqrt(3.0);
  for (const FineTriangle& t : fine)
    for (size_t c = 0; c < 3; ++c) {
      const size_t c2 = (c + 1) % 3;
      if (sideUse[PairKey(t.node[c], t.node[c2])] != 1) continue;
      const TorsionNode& a = t.shape.corner[c];
      const TorsionNode& b = t.shape.corner[c2];
      const std::array<std::int32_t, 3> ids = {t.node[c], t.node[c + 3], t.node[c2]};
      for (double s : {-g2, g2}) {
        const std::array<double, 3> shape = {(s * s - s) / 2, 1 - s * s, (s * s + s) / 2};
        const double x = a.x + (b.x - a.x) * (s + 1) / 2, y = a.y + (b.y - a.y) * (s + 1) / 2;
        const double flux = (y - cy) * (b.y - a.y) / 2 + (x - cx) * (b.x - a.x) / 2;
        for (size_t k = 0; k < 3; ++k)
          if (!fixed[static_cast<size_t>(ids[k])]) f[static_cast<size_t>(row[static_cast<size_t>(ids[k])])] += shape[k] * flux;
      }
    }
  std::vector<double> work;
  const double smallest = largest * 1e-13;
  if (solver::EliminateRowByRow(band, work, {}, smallest) != 0 || !solver::UsablePivot(band.At(count, 1), smallest))
    return kNone;
  solver::SolveWithFactors(band, f);

  std::vector<ElementDofs> dofs(fine.size());
  for (size_t k = 0; k < fine.size(); ++k)
    for (size_t q = 0; q < 6; ++q) dofs[k][q] = f[static_cast<size_t>(row[static_cast<size_t>(fine[k].node[q])])];
  RefinedWarping out;
  for (size_t k = 0; k < fine.size(); ++k)
    ForStressSamples(fine[k].shape, dofs[k], cx, cy,
                     [&out](const TorsionNode&, const Gradient& tau, double w) { out.torsionConstant += (tau.x * tau.x + tau.y * tau.y) * w; });
  if (!std::isfinite(out.torsionConstant) || !(out.torsionConstant > 0)) return kNone;
  out.solved = true;
  out.tauUnit = NodeStresses(mesh, fine, count, dofs, cx, cy);
  return out;
}

}  // namespace section
