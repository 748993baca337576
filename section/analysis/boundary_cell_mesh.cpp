#include "section/analysis/boundary_cell_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "common/geometry/plane_geometry.h"
#include "common/geometry/space_geometry.h"
#include "section/geometry/section_geometry.h"

namespace section {
namespace {

using std::int32_t;
using std::int64_t;
using std::size_t;

// The fixed capacities of the lists of one cell: a list that would pass
// one ends the run as a failure of the cell (a finer or shifted grid
// resolves it).
constexpr size_t kMaxCellNodes = 100;
constexpr size_t kMaxChainPoints = 100;
constexpr size_t kMaxTriangles = 100;
constexpr size_t kMaxRayCrossings = 500;

std::int64_t RoundHalfEven(double v) { return static_cast<std::int64_t>(std::nearbyint(v)); }

// A turn brought into 0..360 (360 added or taken once).
int IntoFullTurn(int t) {
  if (t < 0) t += 360;
  else if (t > 360) t -= 360;
  return t;
}
// A turn brought into -180..180.
int IntoHalfTurn(int t) {
  if (t < -180) t += 360;
  else if (t > 180) t -= 360;
  return t;
}

bool Within(int v, int lo, int hi) { return lo <= v && v <= hi; }

__extension__ typedef __int128 Int128;

// Twice the signed area of the triangle a, b, c, exactly.
Int128 Cross(const ChainPoint& a, const ChainPoint& b, const ChainPoint& c) {
  return static_cast<Int128>(static_cast<int64_t>(b.x) - a.x) * (static_cast<int64_t>(c.y) - a.y) -
         static_cast<Int128>(static_cast<int64_t>(b.y) - a.y) * (static_cast<int64_t>(c.x) - a.x);
}

bool SamePoint(const ChainPoint& a, const ChainPoint& b) { return a.x == b.x && a.y == b.y; }

// Whether the ear a, b, c of the closed chain (last point = first) may be
// cut: it turns left, and no other point of the chain lies inside it or on
// the side a-c that the cut makes.
bool EarIsClear(const std::vector<ChainPoint>& chain, const ChainPoint& a, const ChainPoint& b, const ChainPoint& c) {
  if (Cross(a, b, c) <= 0) return false;
  for (size_t k = 0; k + 1 < chain.size(); ++k) {
    const ChainPoint& p = chain[k];
    if (SamePoint(p, a) || SamePoint(p, b) || SamePoint(p, c)) continue;
    if (Cross(a, b, p) > 0 && Cross(b, c, p) > 0 && Cross(c, a, p) >= 0) return false;
  }
  return true;
}

double Length(const ChainPoint& a, const ChainPoint& b) {
  return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

int Direction(const ChainPoint& from, const ChainPoint& to) {
  return WholeDirection(static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y);
}

// A boundary node collected in the cell.
struct CellNode {
  int32_t x = 0, y = 0;
  int32_t no = 0;
  bool taken = false;
  bool reached = false;   // reached along the outline (the piece that ends here is traced)
  bool touching = false;  // the outline only touches the cell here, both its neighbours outside
};

// The crossings above (cx, cy) of the vertical ray with the outline's
// lines, arcs and circles, merged where two coincide: odd means inside.
// The count is -1 when the list would pass its capacity.
int RayCrossings(const OutlineShape& shape, double cx, double cy) {
  std::vector<std::array<double, 2>> points;
  auto add = [&](double x, double y) {
    if (y > cy) points.push_back({x, y});
  };
  for (const OutlineLine& l : shape.lines) {
    const PointCrossing c = CrossLineX(cx, l.x1, l.y1, l.x2, l.y2);
    if (c.flag == 2) add(c.x, c.y);
  }
  for (const OutlineArc& a : shape.arcs) {
    const TwoPointCrossing c = CrossArcLine(cx, a.cx, a.cy, a.r, a.ang1, a.ang2);
    if (c.flag >= 1) add(c.x1, c.y1);
    if (c.flag == 2) add(c.x2, c.y2);
  }
  // The outer circle of a round bar or a pipe stays a circle element in
  // this program (it is not cut into lines before meshing): its crossings
  // count as those of any other element of the outline.
  for (const OutlineCircle& o : shape.circles) {
    const TwoPointCrossing c = CrossCircleX(cx, o.cx, o.cy, o.r);
    if (c.flag == 2) {
      add(c.x1, c.y1);
      add(c.x2, c.y2);
    }
  }
  if (points.size() > kMaxRayCrossings) return -1;
  // A ray through a point where two elements meet finds it twice.
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t a = 0; a < points.size() && !merged; ++a)
      for (size_t b = a + 1; b < points.size() && !merged; ++b) {
        if (std::fabs(points[a][0] - points[b][0]) < 1e-10 && std::fabs(points[a][1] - points[b][1]) < 1e-10) {
          if (points.size() <= 2) return 0;
          points.erase(points.begin() + static_cast<std::ptrdiff_t>(b));
          merged = true;
        }
      }
  }
  return static_cast<int>(points.size());
}

// The trace of one chain in the cell.
class CellTrace {
 public:
  CellTrace(MeshRunState& run, std::vector<CellNode>& nodes, int32_t x0, int32_t y0, int32_t x1, int32_t y1)
      : run_(run), nodes_(nodes), x0_(x0), y0_(y0), x1_(x1), y1_(y1) {}

  enum class Step { Extended, Abandoned, Ended };

  // One step of the chain: the outline followed, else the border walked
  // counter-clockwise (or the last point dropped where the outline runs
  // back along the border).
  Step Extend(std::vector<ChainPoint>& chain) {
    const ChainPoint e = chain.back();
    const int side = SideOf(e);
    CellNode* next = Successor(chain, e);
    if (next != nullptr && !(side >= 0 && BorderFirst(chain, *next, side))) {
      Follow(chain, *next);
      return Step::Extended;
    }
    const bool one = chain.size() == 1;
    const ChainPoint p = one ? e : chain[chain.size() - 2];
    switch (side) {
      case 0:
        if (one || p.y != y0_ || e.x >= p.x) return Walk(chain, e, 0);
        break;
      case 1:
        if (one || p.x != x1_ || e.y >= p.y) return Walk(chain, e, 1);
        break;
      case 2:
        if (one || p.y != y1_ || e.x <= p.x) return Walk(chain, e, 2);
        break;
      case 3:
        if (one || p.x != x0_ || e.y <= p.y) return Walk(chain, e, 3);
        break;
      default: return Step::Abandoned;
    }
    chain.pop_back();
    // Back at its start alone: the start's outline runs back along the
    // border with the material outside the cell, and no part of the cell
    // starts there (walking round the border from it would take in parts
    // already made, or the inside of a hole).
    return chain.size() == 1 ? Step::Abandoned : Step::Extended;
  }

 private:
  // The side of the border a point lies on, each corner taken by the side
  // that leaves it counter-clockwise: 0 bottom, 1 right, 2 top, 3 left; -1
  // inside.
  int SideOf(const ChainPoint& e) const {
    if (e.y == y0_ && e.x < x1_) return 0;
    if (e.x == x1_ && e.y < y1_) return 1;
    if (e.y == y1_ && e.x > x0_) return 2;
    if (e.x == x0_ && e.y > y0_) return 3;
    return -1;
  }

  // The node after the chain's end along the outline, when the outline
  // piece to it is not traced yet. A node that a walk along the border took
  // (a point where two parts of the cell meet, or the chain's first point)
  // is still reached along the outline once.
  CellNode* Successor(const std::vector<ChainPoint>& chain, const ChainPoint& e) {
    for (CellNode& n : nodes_)
      if (!n.reached && std::abs(n.no) == e.node + 1) return &n;
    return nullptr;
  }

  // Where the outline, followed to the chain's end on the border, touches
  // the border and goes back across the cell, the part being traced goes on
  // along the border when the border comes first turning clockwise from
  // the way back: otherwise the trace would cross into the other part that
  // meets it at this point and leave one of them out.
  bool BorderFirst(const std::vector<ChainPoint>& chain, const CellNode& next, int side) const {
    if (chain.size() < 2 || !chain.back().followed) return false;
    const ChainPoint& e = chain.back();
    // An outline piece along the border is followed, and dropped again by
    // the walk where it runs the wrong way.
    if ((next.y == e.y && (e.y == y0_ || e.y == y1_)) || (next.x == e.x && (e.x == x0_ || e.x == x1_))) return false;
    const ChainPoint& p = chain[chain.size() - 2];
    const double back = geometry::GetAngleXY2(static_cast<double>(p.x) - e.x, static_cast<double>(p.y) - e.y);
    const double out = geometry::GetAngleXY2(static_cast<double>(next.x) - e.x, static_cast<double>(next.y) - e.y);
    static constexpr double kBorder[4] = {0, 90, 180, -90};
    auto clockwise = [back](double d) {
      const double a = std::fmod(back - d + 720, 360);
      return a == 0 ? 360 : a;
    };
    return clockwise(kBorder[side]) < clockwise(out);
  }

  void Follow(std::vector<ChainPoint>& chain, CellNode& n) {
    n.taken = n.reached = true;
    if (n.no < 0) {
      // A loop's closing node stands for the loop's first node.
      for (CellNode& first : nodes_)
        if (first.no > 0 && first.x == n.x && first.y == n.y) {
          first.taken = first.reached = true;
          chain.push_back({first.x, first.y, first.no, true, true});
          return;
        }
    }
    chain.push_back({n.x, n.y, n.no, true, true});
  }

  // Along side s (0 bottom, 1 right, 2 top, 3 left) from e: the nearest
  // boundary node ahead on the side, else the corner where it ends.
  Step Walk(std::vector<ChainPoint>& chain, const ChainPoint& e, int s) {
    CellNode* best = nullptr;
    for (CellNode& n : nodes_) {
      if (n.no <= 0) continue;
      bool ahead = false, nearer = false;
      switch (s) {
        case 0: ahead = n.y == y0_ && e.x < n.x && n.x <= x1_; nearer = best == nullptr || n.x <= best->x; break;
        case 1: ahead = n.x == x1_ && e.y < n.y && n.y <= y1_; nearer = best == nullptr || n.y <= best->y; break;
        case 2: ahead = n.y == y1_ && x0_ <= n.x && n.x < e.x; nearer = best == nullptr || n.x >= best->x; break;
        default: ahead = n.x == x0_ && y0_ <= n.y && n.y < e.y; nearer = best == nullptr || n.y >= best->y; break;
      }
      if (ahead && nearer) best = &n;
    }
    if (best != nullptr) {
      best->taken = true;
      chain.push_back({best->x, best->y, best->no, true});
      return Step::Extended;
    }
    static constexpr int kCornerX[4] = {1, 1, 0, 0}, kCornerY[4] = {0, 1, 1, 0};
    const int32_t cx = kCornerX[s] ? x1_ : x0_, cy = kCornerY[s] ? y1_ : y0_;
    int32_t node = run_.InteriorNodeAt(cx, cy);
    if (node == 0) node = run_.NewNode(cx, cy);
    if (node == 0) return Step::Ended;
    chain.push_back({cx, cy, node, false});
    return Step::Extended;
  }

  MeshRunState& run_;
  std::vector<CellNode>& nodes_;
  int32_t x0_, y0_, x1_, y1_;
};

// The quadrilateral (a, w, b, c) of triangle T with its neighbour U over
// T's side a -> b, w being U's third corner and c T's.
struct Neighbour {
  size_t u = 0;
  int32_t a = 0, b = 0, w = 0, c = 0;
};

struct Neighbours {
  int count = 0;
  Neighbour first, second;  // the first match and the last later one
};

int32_t ThirdCorner(const ChainTriangle& t, int32_t a, int32_t b) {
  for (int32_t v : t.node)
    if (v != a && v != b) return v;
  return t.node[0];
}

template <class Filter>
Neighbours FindNeighbours(const std::vector<ChainTriangle>& tris, size_t t, Filter&& candidate) {
  Neighbours out;
  static constexpr int kSide[3][2] = {{0, 1}, {1, 2}, {2, 0}};    // 1->2, 2->3, 3->1
  static constexpr int kOther[3][2] = {{2, 0}, {1, 2}, {0, 1}};   // 3->1, 2->3, 1->2
  const ChainTriangle& tt = tris[t];
  for (size_t u = 0; u < tris.size(); ++u) {
    if (u == t || tris[u].paired || !candidate(tris[u])) continue;
    const ChainTriangle& uu = tris[u];
    for (const auto& ts : kSide)
      for (const auto& us : kOther) {
        const int32_t a = tt.node[static_cast<size_t>(ts[0])], b = tt.node[static_cast<size_t>(ts[1])];
        if (uu.node[static_cast<size_t>(us[0])] != b || uu.node[static_cast<size_t>(us[1])] != a) continue;
        const Neighbour n{u, a, b, ThirdCorner(uu, a, b), ThirdCorner(tt, a, b)};
        if (out.count == 0) out.first = n;
        else out.second = n;
        ++out.count;
      }
  }
  return out;
}

bool Convex(const SectionMesh& m, const std::array<int32_t, 4>& q) {
  int dir[4];
  for (size_t k = 0; k < 4; ++k) {
    const MeshNode& p = m.Nodes[q[k]];
    const MeshNode& r = m.Nodes[q[(k + 1) % 4]];
    dir[k] = WholeDirection(static_cast<double>(r.x) - p.x, static_cast<double>(r.y) - p.y);
  }
  for (size_t k = 0; k < 4; ++k) {
    const int turn = IntoHalfTurn(dir[k] - dir[(k + 3) % 4]);
    if (turn < 0 || turn > 180) return false;
  }
  return true;
}

std::array<int32_t, 4> QuadOf(const Neighbour& n) { return {n.a, n.w, n.b, n.c}; }

double Diagonal(const SectionMesh& m, const Neighbour& n) {
  const MeshNode& p = m.Nodes[n.w];
  const MeshNode& q = m.Nodes[n.c];
  return std::hypot(static_cast<double>(p.x) - q.x, static_cast<double>(p.y) - q.y);
}

// The boundary side of a triangle: the corner opposite the last side on the
// outline (two on-outline corners whose numbers, own or alternative, differ
// by one), 0 for none.
int BoundaryCode(const MeshRunState& run, const ChainTriangle& t) {
  int on = 0;
  for (bool b : t.onOutline) on += b ? 1 : 0;
  if (on < 2) return 0;
  std::array<int32_t, 3> alt{};
  for (size_t k = 0; k < 3; ++k) alt[k] = t.node[k] > 0 ? run.AlternativeNumber(t.node[k]) : t.node[k];
  // (first corner, uses its alternative), (second corner, alternative)
  struct Pair {
    int p, q;
    bool altP, altQ;
  };
  static constexpr Pair kPairs[12] = {{0, 1, false, false}, {1, 2, false, false}, {2, 0, false, false},
                                      {0, 1, false, true},  {1, 2, false, true},  {2, 0, false, true},
                                      {0, 1, true, false},  {1, 2, true, false},  {2, 0, true, false},
                                      {0, 1, true, true},   {1, 2, true, true},   {2, 0, true, true}};
  static constexpr int kOpposite[3] = {3, 1, 2};  // side 1-2, 2-3, 3-1
  int code = 0;
  for (const Pair& pr : kPairs) {
    const auto p = static_cast<size_t>(pr.p), q = static_cast<size_t>(pr.q);
    if (!t.onOutline[p] || !t.onOutline[q]) continue;
    const int32_t a = pr.altP ? alt[p] : t.node[p];
    const int32_t b = pr.altQ ? alt[q] : t.node[q];
    // A loop's closing node and the next loop's first node are numbered
    // one after the other but no outline side joins them.
    if (std::abs(a - b) == 1 && !run.IsClosingNumber(std::min(a, b))) code = kOpposite[pr.p];
  }
  return code;
}

// The corners of a coded triangle: its boundary side a -> b in the
// triangle's order and the opposite corner o.
void SideOf(const ChainTriangle& t, int32_t& o, int32_t& a, int32_t& b) {
  const auto c = static_cast<size_t>(t.code - 1);  // the opposite corner
  o = t.node[c];
  a = t.node[(c + 1) % 3];
  b = t.node[(c + 2) % 3];
}

// The choice of the second and third passes: the convex one of the two
// quadrilaterals, the one with the shorter diagonal when both are (the
// second when equal). -1 when none is convex.
int Choose(const SectionMesh& m, const Neighbours& n) {
  const bool c1 = Convex(m, QuadOf(n.first));
  if (n.count == 1) return c1 ? 0 : -1;
  const bool c2 = Convex(m, QuadOf(n.second));
  if (c1 && c2) return Diagonal(m, n.first) < Diagonal(m, n.second) ? 0 : 1;
  if (c1) return 0;
  if (c2) return 1;
  return -1;
}

}  // namespace

int WholeDirection(double dx, double dy) {
  return static_cast<int>(RoundHalfEven(geometry::GetAngleXY2(dx, dy)));
}

MeshRunState::MeshRunState(SectionMesh& mesh, const OutlineShape& shape, double sameTol)
    : m_(mesh), shape_(shape), sameTol_(sameTol) {
  for (int32_t n = 1; n <= m_.NodeCnt; ++n) {
    const MeshNode& node = m_.Nodes[n];
    const std::uint64_t k = MeshPointKey(node.x, node.y);
    if (node.no > 0) liveAt_[k].push_back(n);
    if (n > m_.BndNodeCnt && node.no > 0) interiorAt_[k].push_back(n);
    if (n <= m_.BndNodeCnt && node.no < 0) closingAt_.emplace(k, -node.no);
  }
  // Each loop: first .. last, then its closing node on the first.
  before_.assign(static_cast<std::size_t>(std::max(m_.BndNodeCnt, 0)) + 1, 0);
  after_ = before_;
  int32_t first = 1;
  for (int32_t n = 1; n <= m_.BndNodeCnt; ++n) {
    if (m_.Nodes[n].no >= 0) continue;
    const int32_t last = n - 1;
    for (int32_t k = first; k <= last; ++k) {
      before_[static_cast<std::size_t>(k)] = k == first ? last : k - 1;
      after_[static_cast<std::size_t>(k)] = k == last ? first : k + 1;
    }
    first = n + 1;
  }
}

std::int32_t MeshRunState::NewNode(std::int64_t x, std::int64_t y) {
  if (m_.NodeCnt >= kMaxCornerNodes) {
    m_.MeshErr = 1;
    Fail(MeshStatus::NodeLimit);
    return 0;
  }
  const int32_t n = ++m_.NodeCnt;
  m_.Nodes[n] = {static_cast<int32_t>(x), static_cast<int32_t>(y), n};
  interiorAt_[MeshPointKey(x, y)].push_back(n);
  liveAt_[MeshPointKey(x, y)].push_back(n);
  return n;
}

std::int32_t MeshRunState::NewMidNode(std::int32_t a, std::int32_t b) {
  const MeshNode& p = m_.Nodes[a];
  const MeshNode& q = m_.Nodes[b];
  return NewNode(RoundHalfEven((static_cast<double>(p.x) + q.x) / 2), RoundHalfEven((static_cast<double>(p.y) + q.y) / 2));
}

bool MeshRunState::NewElement(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  if (m_.ElemCnt >= kMaxMeshElems) {
    m_.MeshErr = 2;
    Fail(MeshStatus::ElementLimit);
    return false;
  }
  MeshElem& e = m_.Elems[++m_.ElemCnt];
  e = {};
  e.node[1] = a;
  e.node[2] = b;
  e.node[3] = c;
  e.node[4] = d;
  return true;
}

void MeshRunState::DropNodesAfter(std::int32_t count) {
  for (int32_t n = m_.NodeCnt; n > count; --n) {
    const MeshNode& node = m_.Nodes[n];
    const std::uint64_t k = MeshPointKey(node.x, node.y);
    interiorAt_[k].pop_back();
    liveAt_[k].pop_back();
    m_.Nodes[n] = {};
  }
  m_.NodeCnt = std::min(m_.NodeCnt, count);
}

std::int32_t MeshRunState::InteriorNodeAt(std::int64_t x, std::int64_t y) const {
  const auto it = interiorAt_.find(MeshPointKey(x, y));
  return it == interiorAt_.end() || it->second.empty() ? 0 : it->second.front();
}

const std::vector<std::int32_t>* MeshRunState::LiveNodesAt(std::int64_t x, std::int64_t y) const {
  const auto it = liveAt_.find(MeshPointKey(x, y));
  return it == liveAt_.end() ? nullptr : &it->second;
}

bool MeshRunState::IsClosingNumber(std::int32_t number) const {
  return number >= 1 && number <= m_.BndNodeCnt && m_.Nodes[number].no < 0;
}

std::int32_t MeshRunState::AlternativeNumber(std::int32_t node) const {
  const MeshNode& n = m_.Nodes[node];
  const auto it = closingAt_.find(MeshPointKey(n.x, n.y));
  return it == closingAt_.end() ? node : it->second;
}

bool CutIntoTriangles(std::vector<ChainPoint> chain, std::vector<ChainTriangle>& triangles) {
  triangles.clear();
  // P(1) .. P(n) of the description are chain[0] .. chain[n - 1].
  auto P = [&chain](size_t k) -> ChainPoint& { return chain[k - 1]; };
  size_t previousSize = chain.size() + 1, f = 0;
  int cycles = 0;
  while (chain.size() >= 5) {
    const size_t n = chain.size();
    if (n == previousSize) {
      // The last cycle cut nothing: the next start.
      f = f == n ? 1 : f + 1;
    } else {
      f = 1;
      std::int64_t shortest = RoundHalfEven(Length(P(1), P(2)));
      for (size_t k = 2; k <= n - 1; ++k) {
        const std::int64_t len = RoundHalfEven(Length(P(k), P(k + 1)));
        if (len < shortest) shortest = len, f = k;
      }
    }
    previousSize = n;
    size_t q0 = f - 1, q1 = f, q2 = f + 1, q3 = f + 2;
    if (f == 1) q0 = n - 1, q1 = 1, q2 = 2, q3 = 3;
    else if (f == n - 1) q0 = n - 2, q1 = n - 1, q2 = n, q3 = 2;
    else if (f == n) q0 = n - 1, q1 = n, q2 = 2, q3 = 3;
    const ChainPoint& Q0 = P(q0);
    const ChainPoint& Q1 = P(q1);
    const ChainPoint& Q2 = P(q2);
    const ChainPoint& Q3 = P(q3);
    const int a1 = Direction(Q0, Q1), a2 = Direction(Q1, Q2), a3 = Direction(Q2, Q3);
    const int t1 = IntoFullTurn(a2 - a1), t2 = IntoFullTurn(a3 - a2);
    const int u1 = IntoFullTurn(static_cast<int>(RoundHalfEven(
        geometry::GetAngleXY2(static_cast<double>(Q0.x) - Q2.x, static_cast<double>(Q0.y) - Q2.y) - a2)));
    const int u2 = IntoFullTurn(static_cast<int>(RoundHalfEven(
        geometry::GetAngleXY2(static_cast<double>(Q1.x) - Q3.x, static_cast<double>(Q1.y) - Q3.y) - a1)));
    int cut = 0;  // 1: the ear at Q1 (Q0, Q1, Q2); 2: the ear at Q2 (Q1, Q2, Q3)
    if (Within(t1, 1, 179) && !Within(t2, 1, 180)) cut = 1;
    else if (!Within(t1, 1, 180) && Within(t2, 1, 179)) cut = 2;
    else if (!Within(t1, 1, 179) || !Within(t2, 1, 179)) cut = 0;
    else if (!(t2 < u1 && u1 <= 180)) cut = 2;
    else if (u2 < 180) cut = 1;
    else cut = Length(Q2, Q3) >= Length(Q0, Q1) ? 1 : 2;
    // The turns in whole degrees cannot tell a thin part's sides apart: an
    // ear that would hold another point of the chain (and leave a triangle
    // turned over) gives way to the other one, else nothing is cut.
    if (cut == 1 && !EarIsClear(chain, Q0, Q1, Q2)) cut = EarIsClear(chain, Q1, Q2, Q3) ? 2 : 0;
    else if (cut == 2 && !EarIsClear(chain, Q1, Q2, Q3)) cut = EarIsClear(chain, Q0, Q1, Q2) ? 1 : 0;
    if (cut != 0) {
      const ChainPoint& A = cut == 1 ? Q0 : Q1;
      const ChainPoint& B = cut == 1 ? Q1 : Q2;
      const ChainPoint& C = cut == 1 ? Q2 : Q3;
      if (triangles.size() >= kMaxTriangles) return false;
      triangles.push_back({{A.node, B.node, C.node}, {A.onOutline, B.onOutline, C.onOutline}});
      const size_t removed = cut == 1 ? q1 : q2;
      if (removed == 1 || removed == n) {
        // The chain closes again on its second point.
        chain.pop_back();
        chain.erase(chain.begin());
        chain.push_back(chain.front());
      } else {
        chain.erase(chain.begin() + static_cast<std::ptrdiff_t>(removed - 1));
      }
    }
    if (++cycles > 30 * static_cast<int>(previousSize)) return false;
  }
  if (triangles.size() >= kMaxTriangles) return false;
  triangles.push_back({{P(1).node, P(2).node, P(3).node}, {P(1).onOutline, P(2).onOutline, P(3).onOutline}});
  for (const ChainTriangle& t : triangles)
    for (int32_t v : t.node)
      if (v < 0) return false;
  return true;
}

bool PairTriangles(MeshRunState& run, std::vector<ChainTriangle>& tris) {
  SectionMesh& m = run.Mesh();
  for (ChainTriangle& t : tris) t.code = BoundaryCode(run, t);
  // Three triangles of which one lies on the outline: that one is split at
  // the middle of its outline side first.
  int coded = 0;
  for (const ChainTriangle& t : tris) coded += t.code != 0 ? 1 : 0;
  if (coded == 1 && tris.size() == 3) {
    ChainTriangle& t = *std::find_if(tris.begin(), tris.end(), [](const ChainTriangle& x) { return x.code != 0; });
    int32_t o = 0, a = 0, b = 0;
    SideOf(t, o, a, b);
    const int32_t mid = run.NewMidNode(a, b);
    if (mid == 0) return false;
    const std::array<bool, 3> on = t.onOutline;
    const size_t oc = static_cast<size_t>(t.code - 1);
    t = {{o, a, mid}, {on[oc], on[(oc + 1) % 3], false}, false, 1};
    tris.push_back({{o, mid, b}, {on[oc], false, on[(oc + 2) % 3]}, false, 1});
  }
  auto element = [&](const std::array<int32_t, 4>& q) { return run.NewElement(q[0], q[1], q[2], q[3]); };
  auto any = [](const ChainTriangle&) { return true; };
  // First pass: a triangle off the outline with exactly one neighbour,
  // joined when the two make a convex quadrilateral.
  for (size_t t = 0; t < tris.size(); ++t) {
    if (tris[t].paired || tris[t].code != 0) continue;
    const Neighbours n = FindNeighbours(tris, t, any);
    if (n.count != 1 || !Convex(m, QuadOf(n.first))) continue;
    if (!element(QuadOf(n.first))) return false;
    tris[t].paired = tris[n.first.u].paired = true;
  }
  // Second pass: every triangle off the outline is joined, with a node at
  // the middle of the common side where no choice is convex.
  for (size_t t = 0; t < tris.size(); ++t) {
    if (tris[t].paired || tris[t].code != 0) continue;
    Neighbours n = FindNeighbours(tris, t, [](const ChainTriangle& u) { return u.code == 0; });
    if (n.count == 0) n = FindNeighbours(tris, t, [](const ChainTriangle& u) { return u.code != 0; });
    if (n.count == 0) {
      run.Fail(MeshStatus::Failed);
      return false;
    }
    const int chosen = Choose(m, n);
    const Neighbour& c = chosen == 1 ? n.second : n.first;
    if (chosen >= 0) {
      if (!element(QuadOf(c))) return false;
    } else {
      const int32_t mid = run.NewMidNode(c.a, c.b);
      if (mid == 0 || !element({c.a, mid, c.b, c.c}) || !element({c.a, c.w, c.b, mid})) return false;
    }
    tris[t].paired = tris[c.u].paired = true;
  }
  // Third pass: what is left, joined only into convex quadrilaterals.
  for (size_t t = 0; t < tris.size(); ++t) {
    if (tris[t].paired) continue;
    const Neighbours n = FindNeighbours(tris, t, any);
    if (n.count == 0) continue;
    const int chosen = Choose(m, n);
    if (chosen < 0) continue;
    const Neighbour& c = chosen == 1 ? n.second : n.first;
    if (!element(QuadOf(c))) return false;
    tris[t].paired = tris[c.u].paired = true;
  }
  // A triangle left on the outline becomes a quadrilateral with a node at
  // the middle of its outline side.
  for (ChainTriangle& t : tris) {
    if (t.paired || t.code == 0) continue;
    int32_t o = 0, a = 0, b = 0;
    SideOf(t, o, a, b);
    const int32_t mid = run.NewMidNode(a, b);
    if (mid == 0 || !element({o, a, mid, b})) return false;
    t.paired = true;
  }
  return true;
}

bool MeshBoundaryCell(MeshRunState& run, std::int32_t i, std::int32_t j, const std::vector<std::int32_t>& collected,
                      std::int8_t& cellState) {
  SectionMesh& m = run.Mesh();
  const int32_t x0 = m.GridX[i], x1 = m.GridX[i + 1], y0 = m.GridY[j], y1 = m.GridY[j + 1];
  if (collected.size() > kMaxCellNodes) {
    run.Fail(MeshStatus::Failed);
    return false;
  }
  auto inCell = [&](int32_t n) {
    const MeshNode& p = m.Nodes[n];
    return n > 0 && p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1;
  };
  std::vector<CellNode> nodes;
  bool crossed = false;  // the outline enters the cell somewhere
  for (int32_t n : collected) {
    const MeshNode& p = m.Nodes[n];
    const bool touching = p.no > 0 && !inCell(run.OutlineBefore(n)) && !inCell(run.OutlineAfter(n));
    nodes.push_back({p.x, p.y, p.no, false, false, touching});
    crossed = crossed || (p.no > 0 && !touching);
  }
  CellTrace trace(run, nodes, x0, y0, x1, y1);
  int polygons = 0;
  while (true) {
    // A node where the outline only touches the cell starts no part while
    // the outline crosses the cell elsewhere: a walk round the border from
    // it would take in the parts on both sides of that crossing.
    CellNode* start = nullptr;
    int32_t best = m.BndNodeCnt;
    for (CellNode& n : nodes)
      if (!n.taken && n.no > 0 && n.no < best && !(crossed && n.touching)) best = n.no, start = &n;
    if (start == nullptr || nodes.size() < 2) {
      cellState = polygons > 0 ? 1 : 0;
      return true;
    }
    const int32_t remembered = m.NodeCnt;
    start->taken = true;
    std::vector<ChainPoint> chain = {{start->x, start->y, start->no, true}};
    bool abandoned = false;
    for (size_t steps = 0;; ++steps) {
      const CellTrace::Step step = trace.Extend(chain);
      if (step == CellTrace::Step::Ended) return false;
      if (step == CellTrace::Step::Abandoned) {
        abandoned = true;
        break;
      }
      if (chain.size() > kMaxChainPoints || steps > 4 * kMaxChainPoints) {
        run.Fail(MeshStatus::Failed);
        return false;
      }
      const ChainPoint& last = chain.back();
      if (chain.size() >= 2 && last.x == chain[0].x && last.y == chain[0].y) break;
      if (chain.size() >= 5 && last.x == chain[1].x && last.y == chain[1].y) {
        chain.erase(chain.begin());
        break;
      }
    }
    if (abandoned) continue;
    if (chain.size() == 5) {
      // Four corners: the whole cell, or a cell wholly outside whose
      // border the outline runs along. A ray from the middle tells.
      double sx = 0, sy = 0;
      for (size_t k = 0; k < 4; ++k) sx += chain[k].x, sy += chain[k].y;
      const double cx = sx / 4 / kIntScale, cy = sy / 4 / kIntScale;
      const double midX = (static_cast<double>(x0) + x1) / 2 / kIntScale, midY = (static_cast<double>(y0) + y1) / 2 / kIntScale;
      if (geometry::Dist3(cx, cy, 0, midX, midY, 0) < run.SameTol()) {
        const int crossings = RayCrossings(run.Shape(), cx, cy);
        if (crossings < 0) {
          run.Fail(MeshStatus::Failed);
          return false;
        }
        if (crossings % 2 == 0) {
          run.DropNodesAfter(remembered);
          if (crossings > 0) {
            cellState = 1;
            return true;
          }
          continue;
        }
      }
    }
    if (chain.size() < 4) continue;
    std::vector<ChainTriangle> triangles;
    if (!CutIntoTriangles(chain, triangles)) {
      run.Fail(MeshStatus::Failed);
      return false;
    }
    if (!PairTriangles(run, triangles)) return false;
    ++polygons;
  }
}

}  // namespace section
