#include "section/analysis/mesh_generation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/basic/number_text.h"
#include "section/analysis/boundary_cell_mesh.h"
#include "section/geometry/section_geometry.h"

namespace section {
namespace {

using std::int32_t;
using std::int64_t;
using std::size_t;

__extension__ typedef __int128 Int128;

constexpr size_t kMaxSegmentPoints = 500;
constexpr double kEvenRatio = 10.0;
// The thinnest triangle of an outline point and its neighbouring nodes that
// the mesh keeps, in internal units.
constexpr double kSliverUnits = 4.0;

bool NoElements(const OutlineShape& s) { return s.lines.empty() && s.arcs.empty() && s.circles.empty(); }

std::vector<int32_t> LinesOf(const basic::BoundedTable<int32_t, kMaxGridIndex>& table, int32_t last) {
  std::vector<int32_t> v;
  for (int32_t k = 0; k <= last; ++k) v.push_back(table[k]);
  return v;
}

// Twice the signed area of the polygon of the nodes, exactly.
Int128 TwiceArea(const SectionMesh& m, const int32_t* corners, size_t count) {
  Int128 twice = 0;
  for (size_t k = 0; k < count; ++k) {
    const MeshNode& p = m.Nodes[corners[k]];
    const MeshNode& q = m.Nodes[corners[(k + 1) % count]];
    twice += static_cast<Int128>(p.x) * q.y - static_cast<Int128>(q.x) * p.y;
  }
  return twice;
}

double QuadArea(const SectionMesh& m, int32_t a, int32_t b, int32_t c, int32_t d) {
  const int32_t q[4] = {a, b, c, d};
  const Int128 twice = TwiceArea(m, q, 4);
  return static_cast<double>(twice < 0 ? -twice : twice) / 2;
}

int TurnAt(const SectionMesh& m, int32_t from, int32_t at, int32_t to) {
  const MeshNode& p = m.Nodes[from];
  const MeshNode& q = m.Nodes[at];
  const MeshNode& r = m.Nodes[to];
  int t = WholeDirection(static_cast<double>(r.x) - q.x, static_cast<double>(r.y) - q.y) -
          WholeDirection(static_cast<double>(q.x) - p.x, static_cast<double>(q.y) - p.y);
  if (t < -180) t += 360;
  else if (t > 180) t -= 360;
  return t;
}

double AreaRatio(double a, double b) {
  const double lo = std::min(a, b), hi = std::max(a, b);
  return lo == 0 ? 99999 : hi / lo;
}

// Phase 3 with the areas of step D; stop(progress) true ends it.
template <class Stop>
bool Even(SectionMesh& m, std::vector<double>& area, double largest, Stop&& stop) {
  const int32_t count = m.ElemCnt;
  auto at = [](const std::array<int32_t, 11>& n, int k) { return n[static_cast<size_t>((k - 1 + 8) % 4 + 1)]; };
  // The elements at each node: an element's neighbours are found among
  // those at its corners, in ascending order as a look at every element
  // would meet them, instead of by that look (the square of the count).
  std::vector<std::vector<int32_t>> atNode(static_cast<size_t>(std::max(m.NodeCnt, 0)) + 1);
  auto attach = [&](int32_t e) {
    for (int k = 1; k <= 4; ++k) {
      auto& list = atNode[static_cast<size_t>(m.Elems[e].node[static_cast<size_t>(k)])];
      if (std::find(list.begin(), list.end(), e) == list.end()) list.push_back(e);
    }
  };
  auto detach = [&](int32_t e) {
    for (int k = 1; k <= 4; ++k) {
      auto& list = atNode[static_cast<size_t>(m.Elems[e].node[static_cast<size_t>(k)])];
      list.erase(std::remove(list.begin(), list.end(), e), list.end());
    }
  };
  for (int32_t e = 1; e <= count; ++e) attach(e);
  std::vector<int32_t> near;
  // A triangle (its fourth corner its third) is left as it is.
  auto triangle = [&m](int32_t e) { return m.Elems[e].node[3] == m.Elems[e].node[4]; };
  for (int32_t w = 1; w <= count; ++w) {
    if (!triangle(w) && largest / area[static_cast<size_t>(w)] > kEvenRatio) {
      // The elements beside w numbered above `after`, gathered anew after
      // every re-cut of w.
      for (int32_t after = 0; after >= 0;) {
        near.clear();
        for (int k = 1; k <= 4; ++k)
          for (int32_t e : atNode[static_cast<size_t>(m.Elems[w].node[static_cast<size_t>(k)])])
            if (e > after && e != w) near.push_back(e);
        std::sort(near.begin(), near.end());
        near.erase(std::unique(near.begin(), near.end()), near.end());
        after = -1;
        for (int32_t v : near) {
          auto& W = m.Elems[w].node;
          auto& V = m.Elems[v].node;
          int p = 0, q = 0;
          for (int pp = 1; pp <= 4 && p == 0; ++pp)
            for (int qq = 1; qq <= 4; ++qq)
              if (at(W, pp) == at(V, qq) && at(W, pp + 1) == at(V, qq - 1)) {
                p = pp, q = qq;
                break;
              }
          if (p == 0 || triangle(v)) continue;
          if (!(area[static_cast<size_t>(v)] / area[static_cast<size_t>(w)] > kEvenRatio)) continue;
          const int32_t H[7] = {0, at(W, p), at(V, q + 1), at(V, q + 2), at(W, p + 1), at(W, p + 2), at(W, p + 3)};
          if (!(TurnAt(m, H[6], H[1], H[2]) > 0 && TurnAt(m, H[3], H[4], H[5]) > 0)) continue;
          const double aw = QuadArea(m, H[1], H[2], H[5], H[6]), av = QuadArea(m, H[2], H[3], H[4], H[5]);
          const double bw = QuadArea(m, H[1], H[2], H[3], H[6]), bv = QuadArea(m, H[3], H[4], H[5], H[6]);
          const double ra = AreaRatio(aw, av), rb = AreaRatio(bw, bv);
          bool a = ra < rb && ra < kEvenRatio, b = !a && rb < ra && rb < kEvenRatio;
          // A re-cut whose element would fold at a Gauss point of the
          // calculation (a thin sliver beside a curve) is left as it was.
          if (a && (MeshElementFolds(m, {H[1], H[2], H[5], H[6]}) || MeshElementFolds(m, {H[2], H[3], H[4], H[5]}))) a = false;
          if (b && (MeshElementFolds(m, {H[1], H[2], H[3], H[6]}) || MeshElementFolds(m, {H[3], H[4], H[5], H[6]}))) b = false;
          if (!a && !b) continue;
          detach(w);
          detach(v);
          if (a) {
            W = {0, H[1], H[2], H[5], H[6]};
            V = {0, H[2], H[3], H[4], H[5]};
            area[static_cast<size_t>(w)] = aw;
            area[static_cast<size_t>(v)] = av;
          } else {
            W = {0, H[1], H[2], H[3], H[6]};
            V = {0, H[3], H[4], H[5], H[6]};
            area[static_cast<size_t>(w)] = bw;
            area[static_cast<size_t>(v)] = bv;
          }
          attach(w);
          attach(v);
          after = v;
          break;
        }
      }
    }
    if (stop(30.0 / count * w + 70)) return false;
  }
  return true;
}

// Whether every element turns counter-clockwise and the elements cover the
// polygon of the boundary nodes exactly, up to the rounding of the nodes
// put at the middle of a boundary side (half a unit in each coordinate).
bool FillsTheOutline(const SectionMesh& m) {
  Int128 boundary = 0, elements = 0;
  double perimeter = 0;
  for (int32_t n = 1; n < m.BndNodeCnt; ++n) {
    if (m.Nodes[n].no < 0) continue;  // a loop's closing node: the next loop starts
    const MeshNode& p = m.Nodes[n];
    const MeshNode& q = m.Nodes[n + 1];
    boundary += static_cast<Int128>(p.x) * q.y - static_cast<Int128>(q.x) * p.y;
    perimeter += std::hypot(static_cast<double>(q.x) - p.x, static_cast<double>(q.y) - p.y);
  }
  for (int32_t e = 1; e <= m.ElemCnt; ++e) {
    const Int128 twice = TwiceArea(m, &m.Elems[e].node[1], 4);
    if (twice <= 0) return false;
    elements += twice;
  }
  const Int128 gap = boundary > elements ? boundary - elements : elements - boundary;
  return static_cast<double>(gap) <= perimeter;
}

bool OnGridLine(const std::vector<int32_t>& gx, const std::vector<int32_t>& gy, const std::pair<int32_t, int32_t>& p) {
  return std::binary_search(gx.begin(), gx.end(), p.first) || std::binary_search(gy.begin(), gy.end(), p.second);
}

// Whether the point lies on the same grid line as the node, within
// `within` units of it (and not at it).
bool NearOnOneGridLine(const std::vector<int32_t>& gx, const std::vector<int32_t>& gy, const MeshNode& n,
                       const std::pair<int32_t, int32_t>& p, double within) {
  const bool horizontal = n.y == p.second && std::binary_search(gy.begin(), gy.end(), p.second);
  const bool vertical = n.x == p.first && std::binary_search(gx.begin(), gx.end(), p.first);
  if (!horizontal && !vertical) return false;
  const double d = std::hypot(static_cast<double>(p.first) - n.x, static_cast<double>(p.second) - n.y);
  return d > 0 && d <= within;
}

// Whether the last node (i) is the tip of a spike along a grid line that
// the point p comes back to, within `within` units of the node before the
// tip: a corner of the outline on a grid corner whose two sides lie within
// the tolerance of the grid line there, put onto it by grid placement, so
// that the loop runs out along the line and straight back. The spike has
// no area, and the point's few units from the node before would be a side
// that folds under the calculation's rounded mid-side nodes. Not at a
// loop's first node, which its closing node repeats.
bool SpikeTipBefore(const SectionMesh& m, int32_t i, const std::vector<int32_t>& gx, const std::vector<int32_t>& gy,
                    const std::pair<int32_t, int32_t>& p, double within) {
  if (i < 2) return false;
  const MeshNode& tip = m.Nodes[i];
  const MeshNode& before = m.Nodes[i - 1];
  if (tip.no < 0 || before.no < 0) return false;
  const bool horizontal = before.y == tip.y && tip.y == p.second && std::binary_search(gy.begin(), gy.end(), tip.y);
  const bool vertical = before.x == tip.x && tip.x == p.first && std::binary_search(gx.begin(), gx.end(), tip.x);
  if (!horizontal && !vertical) return false;
  const double out = horizontal ? static_cast<double>(tip.x) - before.x : static_cast<double>(tip.y) - before.y;
  const double back = horizontal ? static_cast<double>(p.first) - tip.x : static_cast<double>(p.second) - tip.y;
  if (!(out * back < 0)) return false;
  return std::hypot(static_cast<double>(p.first) - before.x, static_cast<double>(p.second) - before.y) <= within;
}

// Whether p lies within `within` units of the segment from a to b.
bool NearStraightWay(const MeshNode& a, const std::pair<int32_t, int32_t>& p, const std::pair<int32_t, int32_t>& b,
                     double within) {
  const double dx = static_cast<double>(b.first) - a.x, dy = static_cast<double>(b.second) - a.y;
  const double px = static_cast<double>(p.first) - a.x, py = static_cast<double>(p.second) - a.y;
  const double length2 = dx * dx + dy * dy;
  const double t = length2 > 0 ? std::clamp((px * dx + py * dy) / length2, 0.0, 1.0) : 0.0;
  return std::hypot(px - t * dx, py - t * dy) < within;
}


// Where a cell lies, for a message: its grid lines in mm.
std::string CellPlace(const std::vector<int32_t>& gx, const std::vector<int32_t>& gy, int32_t i, int32_t j) {
  auto mm = [](int32_t v) { return MmPlace(v / kIntScale); };
  const auto ui = static_cast<size_t>(i), uj = static_cast<size_t>(j);
  return "\n場所：X=" + mm(gx[ui]) + "～" + mm(gx[ui + 1]) + "mm、Y=" + mm(gy[uj]) + "～" + mm(gy[uj + 1]) + "mmの区画";
}

// Twice the area of the material inside the cell [x0, x1] x [y0, y1]: the
// polygon of the boundary nodes with every node brought into the cell.
// That is the polygon clipped to the cell, because no side between two
// boundary nodes crosses a grid line (every crossing is a node): the part
// of a loop outside the cell collapses onto its border.
Int128 MaterialInCell(const SectionMesh& m, int64_t x0, int64_t x1, int64_t y0, int64_t y1) {
  Int128 twice = 0;
  for (int32_t n = 1; n < m.BndNodeCnt; ++n) {
    if (m.Nodes[n].no < 0) continue;
    const int64_t px = std::clamp<int64_t>(m.Nodes[n].x, x0, x1), py = std::clamp<int64_t>(m.Nodes[n].y, y0, y1);
    const int64_t qx = std::clamp<int64_t>(m.Nodes[n + 1].x, x0, x1), qy = std::clamp<int64_t>(m.Nodes[n + 1].y, y0, y1);
    twice += static_cast<Int128>(px) * qy - static_cast<Int128>(qx) * py;
  }
  return twice;
}

// The cell whose elements (each in the cell it was made in) differ most
// from the material inside it.
std::pair<int32_t, int32_t> WorstCoveredCell(const SectionMesh& m, const std::vector<int32_t>& gx,
                                            const std::vector<int32_t>& gy, const std::vector<int64_t>& cellOf) {
  const auto ny = static_cast<int64_t>(gy.size()) - 1;
  std::vector<Int128> meshed(static_cast<size_t>((static_cast<int64_t>(gx.size()) - 1) * ny), 0);
  for (int32_t e = 1; e <= m.ElemCnt; ++e) meshed[static_cast<size_t>(cellOf[static_cast<size_t>(e)])] += TwiceArea(m, &m.Elems[e].node[1], 4);
  std::pair<int32_t, int32_t> worst{0, 0};
  Int128 most = -1;
  for (size_t c = 0; c < meshed.size(); ++c) {
    const auto i = static_cast<size_t>(static_cast<int64_t>(c) / ny), j = static_cast<size_t>(static_cast<int64_t>(c) % ny);
    const Int128 gap = MaterialInCell(m, gx[i], gx[i + 1], gy[j], gy[j + 1]) - meshed[c];
    const Int128 size = gap < 0 ? -gap : gap;
    if (size > most) most = size, worst = {static_cast<int32_t>(i), static_cast<int32_t>(j)};
  }
  return worst;
}
}  // namespace

double MeshElemArea(const SectionMesh& mesh, std::int32_t e) {
  const auto& n = mesh.Elems[e].node;
  return QuadArea(mesh, n[1], n[2], n[3], n[4]);
}

void MakeBndNodes(SectionMesh& m, const OutlineShape& shape, double sameTol) {
  if (NoElements(shape)) return;
  const std::vector<int32_t> gx = LinesOf(m.GridX, m.GridNX), gy = LinesOf(m.GridY, m.GridNY);
  // A crossing within the coincident-point tolerance of a grid line of the
  // other direction lies on it, as grid placement puts the outline's points
  // on the lines: a segment through a grid corner gives one node there,
  // not two a unit apart by the rounding of the two crossings.
  const double snap = kIntScale * sameTol;
  auto onLine = [snap](const std::vector<int32_t>& lines, int32_t v) {
    const auto it = std::lower_bound(lines.begin(), lines.end(), v);
    int32_t best = v;
    double gap = snap;
    if (it != lines.end() && *it - static_cast<double>(v) < gap) best = *it, gap = *it - static_cast<double>(v);
    if (it != lines.begin() && v - static_cast<double>(*(it - 1)) < gap) best = *(it - 1);
    return best;
  };
  int32_t i = 0;
  // A point of a segment: where it is put and where the segment crosses
  // the grid line (the same for the segment's ends).
  struct Crossing {
    std::pair<int32_t, int32_t> at, crossed;
  };
  std::vector<Crossing> list, points;
  // The points of the nodes so far, to tell where a loop would meet itself.
  std::unordered_set<std::uint64_t> taken;
  auto append = [&](int32_t x, int32_t y, bool closing) {
    if (i >= kMaxMeshNodes) {
      m.MeshErr = 1;
      return false;
    }
    ++i;
    m.Nodes[i] = {x, y, closing ? -i : i};
    if (!closing) taken.insert(MeshPointKey(x, y));
    return true;
  };
  for (int32_t k = 1; k <= m.OutlinePtCnt - 1; ++k) {
    if (m.Outline[k].link <= 0) continue;
    const OutlinePoint p1 = m.Outline[k], p2 = m.Outline[k + 1];
    list.clear();
    // The crossings with the grid lines between the segment's ends, the
    // ends included.
    auto range = [](const std::vector<int32_t>& lines, int32_t a, int32_t b) {
      return std::make_pair(std::lower_bound(lines.begin(), lines.end(), std::min(a, b)),
                            std::upper_bound(lines.begin(), lines.end(), std::max(a, b)));
    };
    if (p2.x != p1.x) {
      const auto [from, to] = range(gx, p1.x, p2.x);
      for (auto it = from; it != to; ++it) {
        const GridCrossing c = CrossSegGridY(*it, p1.x, p1.y, p2.x, p2.y);
        list.push_back({{c.x, onLine(gy, c.y)}, {c.x, c.y}});
      }
    }
    if (p2.y != p1.y) {
      const auto [from, to] = range(gy, p1.y, p2.y);
      for (auto it = from; it != to; ++it) {
        const GridCrossing c = CrossSegGridX(*it, p1.x, p1.y, p2.x, p2.y);
        list.push_back({{onLine(gx, c.x), c.y}, {c.x, c.y}});
      }
    }
    list.push_back({{p1.x, p1.y}, {p1.x, p1.y}});
    list.push_back({{p2.x, p2.y}, {p2.x, p2.y}});
    if (list.size() > kMaxSegmentPoints) {
      m.MeshErr = 1;
      return;
    }
    // A crossing at a grid corner is found by both directions: one node
    // (at an end of the segment, the outline's point itself).
    points.clear();
    for (const Crossing& c : list) {
      const auto same = std::find_if(points.begin(), points.end(), [&c](const Crossing& u) { return u.at == c.at; });
      if (same == points.end()) points.push_back(c);
      else if (c.crossed == c.at) same->crossed = c.at;
    }
    auto squared = [&p1](const std::pair<int32_t, int32_t>& p) {
      const double dx = static_cast<double>(p.first) - p1.x, dy = static_cast<double>(p.second) - p1.y;
      return dx * dx + dy * dy;
    };
    std::stable_sort(points.begin(), points.end(),
                     [&](const Crossing& a, const Crossing& b) { return squared(a.at) < squared(b.at); });
    // The segment's end is the first point of the next one. A point of the
    // outline between two nodes, on no grid line and within a few units of
    // the straight way between them, is no corner of the mesh: kept, it
    // would be the tip of a sliver a few units thin, which the mid-side
    // nodes of the calculation, each rounded to a whole unit, fold over (a
    // chord's end a micrometre beside a grid line, its neighbours the two
    // crossings of the grid lines there). What it leaves out lies within
    // the rounding of a node.
    const bool loopStart = i == 0 || m.Nodes[i].no < 0;
    if (!loopStart && points.size() >= 2 && !OnGridLine(gx, gy, points[0].at) &&
        NearStraightWay(m.Nodes[i], points[0].at, points[1].at, kSliverUnits)) {
      points.erase(points.begin());
    }
    for (size_t q = 0; q + 1 < points.size(); ++q) {
      std::pair<int32_t, int32_t>& at = points[q].at;
      // A crossing put onto a grid line where the outline has a node
      // already (the two sides of a sharp point passing one grid corner,
      // each within the tolerance of it) stays where the side crosses:
      // put there, it would pinch the loop into two parts meeting at one
      // point, which a cell's trace walks round as one and the calculation
      // refuses as two nodes at one point.
      if (points[q].crossed != at && taken.count(MeshPointKey(at.first, at.second)) != 0) at = points[q].crossed;
      // Two nodes a few units apart on one grid line (a crossing beside an
      // outline point put onto the line) are one: a side of a few units
      // under a long element folds when the calculation rounds its
      // mid-side nodes. The later goes, or, where it is a grid corner, the
      // earlier moves onto it (not a loop's first node, which its closing
      // node repeats).
      if (i > 0 && m.Nodes[i].no > 0 && NearOnOneGridLine(gx, gy, m.Nodes[i], at, std::min(kSliverUnits, snap))) {
        auto corner = [&](int32_t x, int32_t y) {
          return std::binary_search(gx.begin(), gx.end(), x) && std::binary_search(gy.begin(), gy.end(), y);
        };
        if (!corner(at.first, at.second)) continue;
        const bool first = i == 1 || m.Nodes[i - 1].no < 0;
        if (!first && !corner(m.Nodes[i].x, m.Nodes[i].y)) {
          m.Nodes[i].x = at.first;
          m.Nodes[i].y = at.second;
          taken.insert(MeshPointKey(at.first, at.second));
          continue;
        }
      }
      if (SpikeTipBefore(m, i, gx, gy, at, std::min(kSliverUnits, snap))) {
        // The tip goes, and the point with it: one node, the one before.
        taken.erase(MeshPointKey(m.Nodes[i].x, m.Nodes[i].y));
        --i;
        continue;
      }
      if (!append(at.first, at.second, false)) return;
    }
    if (m.Outline[k + 1].link < 0 && !append(p2.x, p2.y, true)) return;
  }
  m.BndNodeCnt = i;
}

bool EvenSmallElements(SectionMesh& mesh, const MeshProgress& poll) {
  std::vector<double> area(static_cast<size_t>(mesh.ElemCnt) + 1, 0);
  double largest = 0;
  for (int32_t e = 1; e <= mesh.ElemCnt; ++e) {
    area[static_cast<size_t>(e)] = MeshElemArea(mesh, e);
    if (area[static_cast<size_t>(e)] > largest) largest = area[static_cast<size_t>(e)];
  }
  return Even(mesh, area, largest, [&](double value) { return poll && poll(static_cast<int>(value)); });
}

namespace {

// One run of MakeMesh, lean or not (MeshRunState::SetLean).
MeshRun MakeMeshOnce(SectionMesh& m, const OutlineShape& shape, double sameTol, const MeshProgress& progress, bool lean) {
  MeshRun run;
  if (NoElements(shape)) {
    run.status = MeshStatus::NoShape;
    return run;
  }
  m.MeshStop = 0;
  double bar = 0;
  // A poll point: the bar moved and the events let through; true when the
  // user confirmed the stop.
  auto stop = [&](double value) {
    bar = value;
    if (!progress || !progress(static_cast<int>(value))) return false;
    m.MeshStop = 5;
    run.status = MeshStatus::Stopped;
    return true;
  };
  if (stop(0)) return run;
  m.NodeCnt = m.BndNodeCnt;
  m.ElemCnt = 0;
  MeshRunState state(m, sameTol);
  state.SetLean(lean);
  const int32_t nx = m.GridNX, ny = m.GridNY;
  const std::vector<int32_t> gx = LinesOf(m.GridX, nx), gy = LinesOf(m.GridY, ny);
  // A failure of the mesher is told with the cell where it arose, so that
  // the grid can be changed there.
  auto failedAt = [&](MeshStatus status, const char* text, int32_t i, int32_t j) {
    run.status = status;
    run.message = text + CellPlace(gx, gy, i, j);
    run.cellI = i;
    run.cellJ = j;
    return run;
  };
  auto ended = [&](const MeshRunState& state, int32_t i, int32_t j) {
    if (state.Status() == MeshStatus::Failed) return failedAt(MeshStatus::Failed, kMeshFaultMessage, i, j);
    run.status = state.Status();
    run.message = run.status == MeshStatus::NodeLimit ? kNodeLimitMessage : kElementLimitMessage;
    return run;
  };
  // The cell each element was made in (column x rows + row).
  std::vector<int64_t> cellOf(1, 0);
  auto madeIn = [&](int32_t i, int32_t j) {
    cellOf.resize(static_cast<size_t>(m.ElemCnt) + 1, static_cast<int64_t>(i) * ny + j);
  };
  auto failedIn = [&](MeshStatus status, const char* text, int32_t e) {
    const int64_t c = cellOf[static_cast<size_t>(e)];
    return failedAt(status, text, static_cast<int32_t>(c / ny), static_cast<int32_t>(c % ny));
  };

  // The boundary nodes of every cell (closed cells: a node on a grid line
  // belongs to the cells on both sides), column by column, in node order.
  std::vector<std::vector<std::pair<int32_t, int32_t>>> columns(static_cast<size_t>(std::max(nx, 0)));
  auto cellsOf = [](const std::vector<int32_t>& lines, int32_t v, int32_t count, int32_t out[2]) {
    int n = 0;
    const auto k = static_cast<int32_t>(std::upper_bound(lines.begin(), lines.end(), v) - lines.begin()) - 1;
    if (k >= 0 && k < count && v <= lines[static_cast<size_t>(k) + 1]) out[n++] = k;
    if (k >= 1 && k - 1 < count && lines[static_cast<size_t>(k)] == v) out[n++] = k - 1;
    return n;
  };
  for (int32_t n = 1; n <= m.BndNodeCnt; ++n) {
    int32_t ci[2], cj[2];
    const int ni = cellsOf(gx, m.Nodes[n].x, nx, ci), nj = cellsOf(gy, m.Nodes[n].y, ny, cj);
    for (int a = 0; a < ni; ++a)
      for (int b = 0; b < nj; ++b) columns[static_cast<size_t>(ci[a])].push_back({cj[b], n});
  }
  for (auto& c : columns)
    std::stable_sort(c.begin(), c.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::int8_t> cellState(static_cast<size_t>(std::max(nx, 0)) * static_cast<size_t>(std::max(ny, 0)), 0);
  auto stateOf = [&](int32_t i, int32_t j) -> std::int8_t& {
    return cellState[static_cast<size_t>(i) * static_cast<size_t>(ny) + static_cast<size_t>(j)];
  };

  // Phase 1: the cells the outline touches.
  std::vector<int32_t> collected;
  for (int32_t i = 0; i < nx; ++i) {
    const auto& col = columns[static_cast<size_t>(i)];
    for (size_t a = 0; a < col.size();) {
      size_t b = a;
      collected.clear();
      while (b < col.size() && col[b].first == col[a].first) collected.push_back(col[b++].second);
      const int32_t j = col[a].first;
      a = b;
      if (collected.size() == 1 && m.Nodes[collected[0]].no < 0) continue;
      if (!MeshBoundaryCell(state, i, j, collected, stateOf(i, j))) return ended(state, i, j);
      madeIn(i, j);
    }
    if (stop(20.0 / nx * i)) return run;
  }

  // Phase 2: the cells wholly inside, from the interior nodes on their
  // corners, always the first such cell in column order.
  // The cells to fill, smallest index (column by column) first; a cell met
  // again after it was filled is passed over.
  std::vector<int64_t> eligible;
  auto push = [&eligible](int64_t cell) {
    eligible.push_back(cell);
    std::push_heap(eligible.begin(), eligible.end(), std::greater<>());
  };
  auto around = [&](int32_t node) {
    const MeshNode& p = m.Nodes[node];
    const auto kx = std::lower_bound(gx.begin(), gx.end(), p.x);
    const auto ky = std::lower_bound(gy.begin(), gy.end(), p.y);
    if (kx == gx.end() || *kx != p.x || ky == gy.end() || *ky != p.y) return;
    const auto k = static_cast<int32_t>(kx - gx.begin()), l = static_cast<int32_t>(ky - gy.begin());
    for (int32_t ci = k - 1; ci <= k; ++ci)
      for (int32_t cj = l - 1; cj <= l; ++cj)
        if (ci >= 0 && ci < nx && cj >= 0 && cj < ny && stateOf(ci, cj) == 0)
          push(static_cast<int64_t>(ci) * ny + cj);
  };
  for (int32_t n = m.BndNodeCnt + 1; n <= m.NodeCnt; ++n) around(n);
  std::vector<std::pair<int32_t, int>> matches;
  while (!eligible.empty()) {
    std::pop_heap(eligible.begin(), eligible.end(), std::greater<>());
    const int64_t index = eligible.back();
    eligible.pop_back();
    const auto i = static_cast<int32_t>(index / ny), j = static_cast<int32_t>(index % ny);
    if (stateOf(i, j) != 0) continue;
    stateOf(i, j) = 2;
    const int64_t cx[4] = {gx[static_cast<size_t>(i)], gx[static_cast<size_t>(i) + 1], gx[static_cast<size_t>(i) + 1], gx[static_cast<size_t>(i)]};
    const int64_t cy[4] = {gy[static_cast<size_t>(j)], gy[static_cast<size_t>(j)], gy[static_cast<size_t>(j) + 1], gy[static_cast<size_t>(j) + 1]};
    // The live nodes at the corners, as one scan in node order that ends
    // at its fourth match, a later node at a corner overwriting an earlier.
    matches.clear();
    for (int c = 0; c < 4; ++c)
      state.ForLiveNodesAt(cx[c], cy[c], [&matches, c](int32_t n) { matches.push_back({n, c}); });
    std::sort(matches.begin(), matches.end());
    int32_t corner[4] = {0, 0, 0, 0};
    for (size_t k = 0; k < matches.size() && k < 4; ++k) corner[matches[k].second] = matches[k].first;
    for (int c = 0; c < 4; ++c) {
      if (corner[c] != 0) continue;
      corner[c] = state.NewNode(cx[c], cy[c]);
      if (corner[c] == 0) return ended(state, i, j);
      around(corner[c]);
    }
    if (!state.NewElement(corner[0], corner[1], corner[2], corner[3])) return ended(state, i, j);
    madeIn(i, j);
    const double value = 50.0 / nx * i + 20;
    if (value > bar && stop(value)) return run;
  }

  // The areas; an element of none ends the run.
  std::vector<double> area(static_cast<size_t>(m.ElemCnt) + 1, 0);
  double largest = 0;
  for (int32_t e = 1; e <= m.ElemCnt; ++e) {
    area[static_cast<size_t>(e)] = MeshElemArea(m, e);
    if (area[static_cast<size_t>(e)] == 0) return failedIn(MeshStatus::ZeroArea, kZeroAreaMessage, e);
    if (area[static_cast<size_t>(e)] > largest) largest = area[static_cast<size_t>(e)];
  }
  // A part of a cell that the trace left out, or one meshed twice, would
  // be material missing or counted twice in every property: told with the
  // cell whose elements differ most from the material in it.
  if (!FillsTheOutline(m)) {
    const auto [i, j] = WorstCoveredCell(m, gx, gy, cellOf);
    return failedAt(MeshStatus::Incomplete, kMeshFaultMessage, i, j);
  }

  // Phase 3: very small elements evened out with a large neighbour.
  if (!Even(m, area, largest, stop)) return run;

  bar = 100;
  if (progress) progress(100);
  for (int32_t e = 1; e <= m.ElemCnt; ++e) m.SetElemCentre(e);
  // The evening keeps the area of every pair it re-cuts; an element it
  // turned over is named by its cell.
  if (!FillsTheOutline(m)) {
    int32_t turned = 1;
    while (turned < m.ElemCnt && TwiceArea(m, &m.Elems[turned].node[1], 4) > 0) ++turned;
    return failedIn(MeshStatus::Incomplete, kMeshFaultMessage, turned);
  }
  return run;
}

}  // namespace

MeshRun MakeMesh(SectionMesh& m, const OutlineShape& shape, double sameTol, const MeshProgress& progress) {
  MeshRun run = MakeMeshOnce(m, shape, sameTol, progress, false);
  if (run.status != MeshStatus::NodeLimit) return run;
  // At the corner-node limit, once more without the nodes at the middle of
  // outline sides that the triangles along the outline would take.
  m.MeshErr = 0;
  return MakeMeshOnce(m, shape, sameTol, progress, true);
}

}  // namespace section
