#include "section/analysis/boundary_cell_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "common/geometry/plane_geometry.h"
#include "section/analysis/key_index.h"
#include "section/analysis/torsion_engine.h"

namespace section {
namespace {

using std::int32_t;
using std::int64_t;
using std::size_t;

// The fixed capacities of the lists of one cell: a list that would pass
// one ends the run as a failure of the cell (a finer or shifted grid
// resolves it). An outline of many short lines (a curve from a drawing)
// puts a few hundred nodes into one cell of a coarse grid.
constexpr size_t kMaxCellNodes = 1000;
constexpr size_t kMaxChainPoints = 1000;
constexpr size_t kMaxTriangles = 1000;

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

// Whether the four points of the closed chain (last point = first) are
// the four corners of the cell [x0, x1] x [y0, y1].
bool IsWholeCell(const std::vector<ChainPoint>& chain, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  int corners = 0;
  for (size_t k = 0; k < 4; ++k) {
    const ChainPoint& p = chain[k];
    if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
    corners |= 1 << ((p.x == x1 ? 1 : 0) + (p.y == y1 ? 2 : 0));
  }
  return corners == 15;
}

// A boundary node collected in the cell.
struct CellNode {
  int32_t x = 0, y = 0;
  int32_t no = 0;
  bool taken = false;
  bool reached = false;   // reached along the outline (the piece that ends here is traced)
  bool touching = false;  // the outline only touches the cell here, both its neighbours outside
};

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

// The smallest angle of the triangle a, b, c (radians).
double SmallestAngle(const ChainPoint& a, const ChainPoint& b, const ChainPoint& c) {
  auto at = [](const ChainPoint& p, const ChainPoint& q, const ChainPoint& r) {
    const double ux = static_cast<double>(q.x) - p.x, uy = static_cast<double>(q.y) - p.y;
    const double vx = static_cast<double>(r.x) - p.x, vy = static_cast<double>(r.y) - p.y;
    return std::atan2(std::fabs(ux * vy - uy * vx), ux * vx + uy * vy);
  };
  return std::min({at(a, b, c), at(b, c, a), at(c, a, b)});
}

// Whether the ear a, b, c of the ring (its points once each, not closed)
// turns left and holds no other point of the ring inside or on the side
// a-c that the cut makes.
bool RingEarIsClear(const std::vector<ChainPoint>& ring, const ChainPoint& a, const ChainPoint& b, const ChainPoint& c) {
  if (Cross(a, b, c) <= 0) return false;
  for (const ChainPoint& p : ring) {
    if (SamePoint(p, a) || SamePoint(p, b) || SamePoint(p, c)) continue;
    if (Cross(a, b, p) > 0 && Cross(b, c, p) > 0 && Cross(c, a, p) >= 0) return false;
  }
  return true;
}

// The points of a closed chain once each, without the repeated first, and
// without the points where it turns straight back (a spike of no area: a
// chain that starts where the outline runs along the cell's border with
// the material outside goes up that border and comes down it again).
std::vector<ChainPoint> RingOf(const std::vector<ChainPoint>& chain) {
  std::vector<ChainPoint> ring;
  for (const ChainPoint& p : chain)
    if (ring.empty() || !SamePoint(ring.back(), p)) ring.push_back(p);
  while (ring.size() >= 2 && SamePoint(ring.front(), ring.back())) ring.pop_back();
  for (bool dropped = true; dropped && ring.size() >= 3;) {
    dropped = false;
    const size_t n = ring.size();
    for (size_t k = 0; k < n; ++k) {
      const ChainPoint& a = ring[(k + n - 1) % n];
      const ChainPoint& b = ring[k];
      const ChainPoint& c = ring[(k + 1) % n];
      const Int128 back = static_cast<Int128>(static_cast<int64_t>(b.x) - a.x) * (static_cast<int64_t>(c.x) - b.x) +
                          static_cast<Int128>(static_cast<int64_t>(b.y) - a.y) * (static_cast<int64_t>(c.y) - b.y);
      if (SamePoint(a, c) || (Cross(a, b, c) == 0 && back < 0)) {
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(k));
        // The points beside it may now coincide.
        for (size_t q = 0; ring.size() >= 2 && q < ring.size();) {
          if (SamePoint(ring[q], ring[(q + 1) % ring.size()])) ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(q));
          else ++q;
        }
        dropped = true;
        break;
      }
    }
  }
  return ring;
}

// Twice the signed area of the triangle of three nodes, exactly.
Int128 NodeCross(const SectionMesh& m, int32_t a, int32_t b, int32_t c) {
  const MeshNode& p = m.Nodes[a];
  const MeshNode& q = m.Nodes[b];
  const MeshNode& r = m.Nodes[c];
  return static_cast<Int128>(static_cast<int64_t>(q.x) - p.x) * (static_cast<int64_t>(r.y) - p.y) -
         static_cast<Int128>(static_cast<int64_t>(q.y) - p.y) * (static_cast<int64_t>(r.x) - p.x);
}

// Whether the quadrilateral turns strictly left at every corner.
bool StrictlyConvex(const SectionMesh& m, const std::array<int32_t, 4>& q) {
  for (size_t k = 0; k < 4; ++k)
    if (NodeCross(m, q[k], q[(k + 1) % 4], q[(k + 2) % 4]) <= 0) return false;
  return true;
}

// Whether side k (corner k to corner k + 1) of a triangle lies on the
// outline: both corners on it, their numbers (own or alternative) one
// apart, and not a loop's closing node beside the next loop's first.
bool SideOnOutline(const MeshRunState& run, const ChainTriangle& t, size_t k) {
  const size_t l = (k + 1) % 3;
  if (!t.onOutline[k] || !t.onOutline[l] || t.node[k] <= 0 || t.node[l] <= 0) return false;
  const int32_t p[2] = {t.node[k], run.AlternativeNumber(t.node[k])};
  const int32_t q[2] = {t.node[l], run.AlternativeNumber(t.node[l])};
  for (int32_t a : p)
    for (int32_t b : q)
      if (std::abs(a - b) == 1 && !run.IsClosingNumber(std::min(a, b))) return true;
  return false;
}

// The triangle across each side of each triangle (side k from corner k to
// corner k + 1), -1 where none lies across it.
std::vector<std::array<int, 3>> TrianglesAcross(const std::vector<ChainTriangle>& tris) {
  const size_t n = tris.size();
  auto key = [](int32_t a, int32_t b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
  };
  std::unordered_map<std::uint64_t, int> side;
  for (size_t t = 0; t < n; ++t)
    for (size_t k = 0; k < 3; ++k) side.emplace(key(tris[t].node[k], tris[t].node[(k + 1) % 3]), static_cast<int>(t));
  std::vector<std::array<int, 3>> across(n, {-1, -1, -1});
  for (size_t t = 0; t < n; ++t)
    for (size_t k = 0; k < 3; ++k) {
      const auto it = side.find(key(tris[t].node[(k + 1) % 3], tris[t].node[k]));
      if (it != side.end() && it->second != static_cast<int>(t)) across[t][k] = it->second;
    }
  return across;
}

}  // namespace

bool MeshElementFolds(const SectionMesh& mesh, const std::array<std::int32_t, 4>& corners) {
  std::array<TorsionNode, 8> nodes;
  for (size_t k = 0; k < 4; ++k) {
    const MeshNode& p = mesh.Nodes[corners[k]];
    const MeshNode& q = mesh.Nodes[corners[(k + 1) % 4]];
    nodes[2 * k] = {p.x / kIntScale, p.y / kIntScale};
    nodes[2 * k + 1] = {std::nearbyint(static_cast<double>(static_cast<int64_t>(p.x) + q.x) / 2) / kIntScale,
                        std::nearbyint(static_cast<double>(static_cast<int64_t>(p.y) + q.y) / 2) / kIntScale};
  }
  return !MapsEveryGaussPoint(nodes);
}

int WholeDirection(double dx, double dy) {
  return static_cast<int>(RoundHalfEven(geometry::GetAngleXY2(dx, dy)));
}

NodesByPoint::NodesByPoint(std::size_t nodes) : next_(nodes + 1, 0), prev_(nodes + 1, 0) {
  std::size_t slots = 16;
  while (slots < 2 * (nodes + 1)) slots *= 2;
  used_.assign(slots, 0);
  points_.assign(slots, 0);
  head_.assign(slots, 0);
  tail_.assign(slots, 0);
}

std::size_t NodesByPoint::Slot(std::uint64_t point) const {
  const std::size_t mask = points_.size() - 1;
  std::size_t s = static_cast<std::size_t>(SpreadKey(point)) & mask;
  while (used_[s] != 0 && points_[s] != point) s = (s + 1) & mask;
  return s;
}

void NodesByPoint::Add(std::uint64_t point, std::int32_t n) {
  std::size_t s = Slot(point);
  if (used_[s] == 0) {
    // A point met for the first time; more than half the slots taken
    // (nodes taken back and made again elsewhere leave their points
    // behind): twice the slots.
    if (2 * (++usedCount_ + 1) > points_.size()) {
      NodesByPoint grown(0);
      grown.next_.swap(next_);
      grown.prev_.swap(prev_);
      const std::size_t slots = 2 * points_.size();
      grown.used_.assign(slots, 0);
      grown.points_.assign(slots, 0);
      grown.head_.assign(slots, 0);
      grown.tail_.assign(slots, 0);
      grown.usedCount_ = usedCount_;
      for (std::size_t q = 0; q < points_.size(); ++q) {
        if (used_[q] == 0) continue;
        const std::size_t t = grown.Slot(points_[q]);
        grown.used_[t] = 1;
        grown.points_[t] = points_[q];
        grown.head_[t] = head_[q];
        grown.tail_[t] = tail_[q];
      }
      *this = std::move(grown);
      s = Slot(point);
    }
    used_[s] = 1;
    points_[s] = point;
  }
  const auto un = static_cast<std::size_t>(n);
  next_[un] = 0;
  prev_[un] = tail_[s];
  if (tail_[s] != 0) next_[static_cast<std::size_t>(tail_[s])] = n;
  else head_[s] = n;
  tail_[s] = n;
}

void NodesByPoint::DropLast(std::uint64_t point, std::int32_t n) {
  const std::size_t s = Slot(point);
  if (used_[s] == 0 || tail_[s] != n) return;
  const std::int32_t before = prev_[static_cast<std::size_t>(n)];
  tail_[s] = before;
  if (before != 0) next_[static_cast<std::size_t>(before)] = 0;
  else head_[s] = 0;
  next_[static_cast<std::size_t>(n)] = prev_[static_cast<std::size_t>(n)] = 0;
}

std::int32_t NodesByPoint::First(std::uint64_t point) const {
  const std::size_t s = Slot(point);
  return used_[s] != 0 ? head_[s] : 0;
}

MeshRunState::MeshRunState(SectionMesh& mesh, double sameTol)
    : m_(mesh), sameTol_(sameTol), interior_(kMaxMeshNodes), live_(kMaxMeshNodes) {
  for (int32_t n = 1; n <= m_.NodeCnt; ++n) {
    const MeshNode& node = m_.Nodes[n];
    const std::uint64_t k = MeshPointKey(node.x, node.y);
    if (node.no > 0) live_.Add(k, n);
    if (n > m_.BndNodeCnt && node.no > 0) interior_.Add(k, n);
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
      sides_.push_back({k, k == last ? first : k + 1});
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
  interior_.Add(MeshPointKey(x, y), n);
  live_.Add(MeshPointKey(x, y), n);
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
    interior_.DropLast(k, n);
    live_.DropLast(k, n);
    m_.Nodes[n] = {};
  }
  m_.NodeCnt = std::min(m_.NodeCnt, count);
}

void MeshRunState::DropElementsAfter(std::int32_t count) {
  for (int32_t e = m_.ElemCnt; e > count; --e) m_.Elems[e] = {};
  m_.ElemCnt = std::min(m_.ElemCnt, count);
}

bool MeshRunState::InsideOutline(std::int64_t x2, std::int64_t y2) const {
  // A ray from the point towards +x, each side taken with its lower end
  // and without its upper end.
  bool inside = false;
  for (const auto& side : sides_) {
    const MeshNode& p = m_.Nodes[side[0]];
    const MeshNode& q = m_.Nodes[side[1]];
    const std::int64_t py = 2 * static_cast<std::int64_t>(p.y), qy = 2 * static_cast<std::int64_t>(q.y);
    if ((py > y2) == (qy > y2)) continue;
    const std::int64_t px = 2 * static_cast<std::int64_t>(p.x), qx = 2 * static_cast<std::int64_t>(q.x);
    // The side crosses the ray's line; right of the point when the point
    // lies on the side's left going upwards (or its right going down).
    const Int128 cross = static_cast<Int128>(qx - px) * (y2 - py) - static_cast<Int128>(qy - py) * (x2 - px);
    if ((qy > py) ? cross > 0 : cross < 0) inside = !inside;
  }
  return inside;
}

std::int32_t MeshRunState::InteriorNodeAt(std::int64_t x, std::int64_t y) const {
  return interior_.First(MeshPointKey(x, y));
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

PairOutcome PairTriangles(MeshRunState& run, std::vector<ChainTriangle>& tris) {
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
    if (mid == 0) return PairOutcome::Ended;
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
    if (!element(QuadOf(n.first))) return PairOutcome::Ended;
    tris[t].paired = tris[n.first.u].paired = true;
  }
  // Second pass: every triangle off the outline is joined, with a node at
  // the middle of the common side where no choice is convex.
  for (size_t t = 0; t < tris.size(); ++t) {
    if (tris[t].paired || tris[t].code != 0) continue;
    Neighbours n = FindNeighbours(tris, t, [](const ChainTriangle& u) { return u.code == 0; });
    if (n.count == 0) n = FindNeighbours(tris, t, [](const ChainTriangle& u) { return u.code != 0; });
    if (n.count == 0) return PairOutcome::NoNeighbour;
    const int chosen = Choose(m, n);
    const Neighbour& c = chosen == 1 ? n.second : n.first;
    if (chosen >= 0) {
      if (!element(QuadOf(c))) return PairOutcome::Ended;
    } else {
      const int32_t mid = run.NewMidNode(c.a, c.b);
      if (mid == 0 || !element({c.a, mid, c.b, c.c}) || !element({c.a, c.w, c.b, mid})) return PairOutcome::Ended;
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
    if (!element(QuadOf(c))) return PairOutcome::Ended;
    tris[t].paired = tris[c.u].paired = true;
  }
  // A triangle left on the outline becomes a quadrilateral with a node at
  // the middle of its outline side.
  bool unpaired = false;
  for (ChainTriangle& t : tris) {
    if (t.paired) continue;
    if (t.code == 0) {
      unpaired = true;
      continue;
    }
    int32_t o = 0, a = 0, b = 0;
    SideOf(t, o, a, b);
    if (run.Lean()) {
      if (!element({o, a, b, b})) return PairOutcome::Ended;
      t.paired = true;
      continue;
    }
    const int32_t mid = run.NewMidNode(a, b);
    if (mid == 0 || !element({o, a, mid, b})) return PairOutcome::Ended;
    t.paired = true;
  }
  return unpaired ? PairOutcome::Unpaired : PairOutcome::Done;
}



bool CutIntoFan(std::vector<ChainPoint> chain, std::size_t apex, std::vector<ChainTriangle>& triangles) {
  triangles.clear();
  const std::vector<ChainPoint> ring = RingOf(chain);
  const size_t n = ring.size();
  if (n < 3 || apex >= n) return false;
  const ChainPoint& a = ring[apex];
  for (size_t k = 1; k + 1 < n; ++k) {
    const ChainPoint& b = ring[(apex + k) % n];
    const ChainPoint& c = ring[(apex + k + 1) % n];
    if (a.node < 0 || b.node < 0 || c.node < 0 || !RingEarIsClear(ring, b, c, a) || triangles.size() >= kMaxTriangles)
      return false;
    triangles.push_back({{a.node, b.node, c.node}, {a.onOutline, b.onOutline, c.onOutline}});
  }
  return true;
}

bool CutIntoTrianglesExactly(std::vector<ChainPoint> chain, std::vector<ChainTriangle>& triangles) {
  triangles.clear();
  const std::vector<ChainPoint> ring = RingOf(chain);
  const size_t n = ring.size();
  if (n < 3 || n - 2 > kMaxTriangles) return false;
  // The ring as a linked list; each point's ear (it and its two
  // neighbours) and that ear's smallest angle, -1 when it may not be cut.
  // A cut changes only the ears of the two points beside it: taking a
  // point away takes nothing away from the others' clearance.
  std::vector<size_t> prev(n), next(n);
  for (size_t k = 0; k < n; ++k) prev[k] = (k + n - 1) % n, next[k] = (k + 1) % n;
  std::vector<bool> cutAway(n, false);
  std::vector<double> quality(n, -1);
  auto judge = [&](size_t k) {
    const ChainPoint &a = ring[prev[k]], &b = ring[k], &c = ring[next[k]];
    quality[k] = -1;
    if (Cross(a, b, c) <= 0) return;
    // No point left inside the ear or on the side a-c that the cut makes.
    for (size_t q = 0; q < n; ++q) {
      const ChainPoint& p = ring[q];
      if (cutAway[q] || SamePoint(p, a) || SamePoint(p, b) || SamePoint(p, c)) continue;
      if (Cross(a, b, p) > 0 && Cross(b, c, p) > 0 && Cross(c, a, p) >= 0) return;
    }
    quality[k] = SmallestAngle(a, b, c);
  };
  for (size_t k = 0; k < n; ++k) judge(k);
  for (size_t remaining = n; remaining > 3; --remaining) {
    size_t best = n;
    for (size_t k = 0; k < n; ++k)
      if (!cutAway[k] && quality[k] >= 0 && (best == n || quality[k] > quality[best])) best = k;
    if (best == n) return false;
    const size_t a = prev[best], c = next[best];
    triangles.push_back({{ring[a].node, ring[best].node, ring[c].node},
                         {ring[a].onOutline, ring[best].onOutline, ring[c].onOutline}});
    cutAway[best] = true;
    next[a] = c;
    prev[c] = a;
    judge(a);
    judge(c);
  }
  size_t k = 0;
  while (cutAway[k]) ++k;
  const ChainPoint &a = ring[prev[k]], &b = ring[k], &c = ring[next[k]];
  if (Cross(a, b, c) <= 0) return false;
  triangles.push_back({{a.node, b.node, c.node}, {a.onOutline, b.onOutline, c.onOutline}});
  for (const ChainTriangle& t : triangles)
    for (int32_t v : t.node)
      if (v < 0) return false;
  return true;
}

PairOutcome PairTrianglesFully(MeshRunState& run, const std::vector<ChainTriangle>& tris) {
  SectionMesh& m = run.Mesh();
  const size_t n = tris.size();
  // The triangle across each side (-1 none) and the sides on the outline.
  const std::vector<std::array<int, 3>> across = TrianglesAcross(tris);
  std::vector<std::array<bool, 3>> outline(n, {false, false, false});
  std::vector<bool> coded(n, false);
  for (size_t t = 0; t < n; ++t)
    for (size_t k = 0; k < 3; ++k) {
      if (across[t][k] < 0) outline[t][k] = SideOnOutline(run, tris[t], k);
      coded[t] = coded[t] || outline[t][k];
    }
  // Each tree walked from its first triangle; the leaves first.
  std::vector<int> parent(n, -2), order;
  for (size_t r = 0; r < n; ++r) {
    if (parent[r] != -2) continue;
    parent[r] = -1;
    order.push_back(static_cast<int>(r));
    for (size_t q = order.size() - 1; q < order.size(); ++q) {
      const auto v = static_cast<size_t>(order[q]);
      for (int u : across[v])
        if (u >= 0 && parent[static_cast<size_t>(u)] == -2) {
          parent[static_cast<size_t>(u)] = static_cast<int>(v);
          order.push_back(u);
        }
    }
  }
  // A triangle off the outline left open needs its parent; one on the
  // outline takes in every open child (and its parent where that asks).
  std::vector<int> partner(n, -1);
  std::vector<std::vector<int>> takes(n);
  std::vector<bool> open(n, false);
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const auto v = static_cast<size_t>(*it);
    std::vector<int> openChildren;
    int codedChild = -1;
    for (int u : across[v]) {
      if (u < 0 || u == parent[v]) continue;
      if (open[static_cast<size_t>(u)]) openChildren.push_back(u);
      else if (coded[static_cast<size_t>(u)] && codedChild < 0) codedChild = u;
    }
    if (coded[v]) {
      for (int u : openChildren) takes[v].push_back(u), open[static_cast<size_t>(u)] = false;
    } else if (openChildren.size() >= 2) {
      return PairOutcome::NoNeighbour;
    } else if (openChildren.size() == 1) {
      partner[v] = openChildren[0];
      partner[static_cast<size_t>(openChildren[0])] = static_cast<int>(v);
      open[static_cast<size_t>(openChildren[0])] = false;
    } else if (codedChild >= 0) {
      takes[static_cast<size_t>(codedChild)].push_back(static_cast<int>(v));
    } else {
      open[v] = true;
    }
  }
  for (size_t t = 0; t < n; ++t)
    if (open[t]) return PairOutcome::NoNeighbour;

  auto third = [&tris](int t, int32_t a, int32_t b) { return ThirdCorner(tris[static_cast<size_t>(t)], a, b); };
  // The triangle (a, b, c) and the one beyond its side a -> b, whose third
  // corner is w.
  auto join = [&](int32_t a, int32_t b, int32_t c, int32_t w) {
    const std::array<int32_t, 4> quad = {a, w, b, c};
    if (StrictlyConvex(m, quad) && !MeshElementFolds(m, quad)) return run.NewElement(a, w, b, c);
    const int32_t mid = run.NewMidNode(a, b);
    return mid != 0 && run.NewElement(a, mid, b, c) && run.NewElement(a, w, b, mid);
  };
  auto sideTo = [&across](size_t t, int u) {
    for (size_t k = 0; k < 3; ++k)
      if (across[t][k] == u) return k;
    return size_t{0};
  };
  // Two triangles on the outline beside each other that take in none are
  // one element where their quadrilateral is convex: alone, each would get
  // a node at the middle of its outline side (a curve of many short chords
  // in a large cell would get nearly a node for each of its points). The
  // element a pair makes is kept by the first of the two.
  std::vector<bool> joinedAlone(n, false);
  std::vector<std::array<int32_t, 4>> aloneQuad(n);
  for (size_t t = 0; t < n; ++t) {
    if (!coded[t] || !takes[t].empty() || joinedAlone[t]) continue;
    for (size_t k = 0; k < 3; ++k) {
      const int u = across[t][k];
      if (u < 0 || !coded[static_cast<size_t>(u)] || !takes[static_cast<size_t>(u)].empty() ||
          joinedAlone[static_cast<size_t>(u)])
        continue;
      const ChainTriangle& tt = tris[t];
      const int32_t a = tt.node[k], b = tt.node[(k + 1) % 3], c = tt.node[(k + 2) % 3];
      const std::array<int32_t, 4> quad = {a, third(u, a, b), b, c};
      if (!StrictlyConvex(m, quad) || MeshElementFolds(m, quad)) continue;
      joinedAlone[t] = joinedAlone[static_cast<size_t>(u)] = true;
      aloneQuad[t] = quad;
      break;
    }
  }
  for (size_t t = 0; t < n; ++t) {
    const ChainTriangle& tt = tris[t];
    auto corner = [&tt](size_t k) { return tt.node[k % 3]; };
    if (joinedAlone[t]) {
      const std::array<int32_t, 4>& q = aloneQuad[t];
      if (q[0] != 0 && !run.NewElement(q[0], q[1], q[2], q[3])) return PairOutcome::Ended;
      continue;  // else made with the first of the two
    }
    if (!coded[t]) {
      if (partner[t] < static_cast<int>(t)) continue;  // made with its partner
      const size_t k = sideTo(t, partner[t]);
      if (!join(corner(k), corner(k + 1), corner(k + 2), third(partner[t], corner(k), corner(k + 1))))
        return PairOutcome::Ended;
      continue;
    }
    if (takes[t].size() == 1) {
      const size_t k = sideTo(t, takes[t][0]);
      if (!join(corner(k), corner(k + 1), corner(k + 2), third(takes[t][0], corner(k), corner(k + 1))))
        return PairOutcome::Ended;
      continue;
    }
    // The outline side: the only one when two neighbours are taken in,
    // else the longest.
    size_t k = 3;
    double longest = -1;
    for (size_t s = 0; s < 3; ++s) {
      if (!outline[t][s]) continue;
      const MeshNode& p = m.Nodes[corner(s)];
      const MeshNode& q = m.Nodes[corner(s + 1)];
      const double len = std::hypot(static_cast<double>(q.x) - p.x, static_cast<double>(q.y) - p.y);
      if (len > longest) longest = len, k = s;
    }
    const int32_t a = corner(k), b = corner(k + 1), o = corner(k + 2);
    if (takes[t].empty() && run.Lean()) {
      if (!run.NewElement(a, b, o, o)) return PairOutcome::Ended;
      continue;
    }
    const int32_t mid = run.NewMidNode(a, b);
    if (mid == 0) return PairOutcome::Ended;
    if (takes[t].empty()) {
      if (!run.NewElement(o, a, mid, b)) return PairOutcome::Ended;
      continue;
    }
    // Two: the halves (o, a, mid) and (mid, b, o), each joined with the
    // neighbour beyond its side from the opposite corner.
    const int beyondOA = across[t][(k + 2) % 3], beyondBO = across[t][(k + 1) % 3];
    if (!join(o, a, mid, third(beyondOA, o, a)) || !join(b, o, mid, third(beyondBO, b, o))) return PairOutcome::Ended;
  }
  return PairOutcome::Done;
}

PairOutcome PairTrianglesLeavingTriangles(MeshRunState& run, const std::vector<ChainTriangle>& tris) {
  SectionMesh& m = run.Mesh();
  const size_t n = tris.size();
  const std::vector<std::array<int, 3>> across = TrianglesAcross(tris);
  std::vector<bool> done(n, false);
  for (size_t t = 0; t < n; ++t) {
    if (done[t]) continue;
    const ChainTriangle& tt = tris[t];
    done[t] = true;
    bool joined = false;
    for (size_t k = 0; k < 3 && !joined; ++k) {
      const int32_t a = tt.node[k], b = tt.node[(k + 1) % 3], c = tt.node[(k + 2) % 3];
      const int u = across[t][k];
      if (u < 0 || done[static_cast<size_t>(u)]) continue;
      const std::array<int32_t, 4> quad = {a, ThirdCorner(tris[static_cast<size_t>(u)], a, b), b, c};
      if (!StrictlyConvex(m, quad) || MeshElementFolds(m, quad)) continue;
      if (!run.NewElement(quad[0], quad[1], quad[2], quad[3])) return PairOutcome::Ended;
      done[static_cast<size_t>(u)] = joined = true;
    }
    if (!joined && !run.NewElement(tt.node[0], tt.node[1], tt.node[2], tt.node[2])) return PairOutcome::Ended;
  }
  return PairOutcome::Done;
}

// Cuts one closed chain into triangles and pairs them into elements, by
// each way in turn until one makes a mesh of the part.
static PairOutcome MeshChain(MeshRunState& run, const std::vector<ChainPoint>& chain) {
  SectionMesh& m = run.Mesh();
  std::vector<ChainTriangle> triangles;
  const int32_t nodesBefore = m.NodeCnt, elemsBefore = m.ElemCnt;
  // A pairing that made an element folding in the calculation is no
  // mesh of the part.
  auto folds = [&] {
    for (int32_t e = elemsBefore + 1; e <= m.ElemCnt; ++e) {
      const auto& c = m.Elems[e].node;
      if (MeshElementFolds(m, {c[1], c[2], c[3], c[4]})) return true;
    }
    return false;
  };
  // The calculation puts a node at the middle of every side, rounded to
  // the unit: where a node lies there already (a side a few units long
  // beside a node of the outline, along a grid line), it would be two
  // nodes at one point, which it refuses: no mesh of the part either.
  auto meetsANode = [&] {
    for (int32_t e = elemsBefore + 1; e <= m.ElemCnt; ++e) {
      const auto& c = m.Elems[e].node;
      for (int k = 1; k <= 4; ++k) {
        const MeshNode& p = m.Nodes[c[static_cast<size_t>(k)]];
        const MeshNode& q = m.Nodes[c[static_cast<size_t>(k % 4 + 1)]];
        if (p.x == q.x && p.y == q.y) continue;
        bool met = false;
        run.ForLiveNodesAt(RoundHalfEven((static_cast<double>(p.x) + q.x) / 2),
                           RoundHalfEven((static_cast<double>(p.y) + q.y) / 2), [&met](int32_t) { met = true; });
        if (met) return true;
      }
    }
    return false;
  };
  auto checked = [&](PairOutcome r) {
    if (r == PairOutcome::Done && (folds() || meetsANode())) r = PairOutcome::Folded;
    if (r != PairOutcome::Done && r != PairOutcome::Ended) {
      run.DropElementsAfter(elemsBefore);
      run.DropNodesAfter(nodesBefore);
    }
    return r;
  };
  const bool cut = CutIntoTriangles(chain, triangles);
  PairOutcome paired = cut ? checked(PairTriangles(run, triangles)) : PairOutcome::NoNeighbour;
  // Whole degrees cannot tell the turns of a thin part or of many short
  // sides in one cell, and the passes join the first neighbours they
  // meet: where they leave a triangle out or make an element that folds,
  // what they made is taken back and the chain is cut by exact turns and
  // every triangle joined; failing that, the cut in whole degrees, then
  // a fan from each of its points in turn, each of whose triangles has a
  // side of the chain.
  const bool unmade = paired != PairOutcome::Done && paired != PairOutcome::Ended;
  std::vector<ChainTriangle> exact, other;
  const bool cutExactly = unmade && CutIntoTrianglesExactly(chain, exact);
  if (cutExactly) paired = checked(PairTrianglesFully(run, exact));
  if (paired != PairOutcome::Done && paired != PairOutcome::Ended && cut && CutIntoTriangles(chain, other))
    paired = checked(PairTrianglesFully(run, other));
  for (size_t apex = 0; paired != PairOutcome::Done && paired != PairOutcome::Ended && apex + 1 < chain.size(); ++apex)
    if (CutIntoFan(chain, apex, other)) paired = checked(PairTrianglesFully(run, other));
  // A part whose sides are odd in number and none of them on the outline
  // (a cell the outline only touches at a point of its border) has no
  // mesh of quadrilaterals alone: what no pairing joins stays a triangle,
  // an element whose fourth corner is its third; of the exact cut, made
  // once above (the cut of one chain is always the same).
  if (paired != PairOutcome::Done && paired != PairOutcome::Ended && cutExactly)
    paired = checked(PairTrianglesLeavingTriangles(run, exact));
  return paired;
}

// The parts of a closed chain that meets itself: where the outline runs
// along the cell's border, the walk back along the border passes the same
// points again, and the chain pinches there into parts joined by sides of
// no width. Each part is a closed chain of its own; the sides of no width
// go (spikes). A chain that meets no point twice goes as it is, or without
// its spikes where it has any: where a corner of the outline lies on a
// grid corner and both its sides within the tolerance of the grid line
// there, placement puts them onto the line, and the chain runs out along
// the cell's border to that corner and straight back, a triangle of no
// area that no cut or pairing makes an element of.
static std::vector<std::vector<ChainPoint>> PartsOfChain(const std::vector<ChainPoint>& chain) {
  auto pinch = [](const std::vector<ChainPoint>& r, size_t& i, size_t& j) {
    for (i = 0; i < r.size(); ++i)
      for (j = i + 1; j < r.size(); ++j)
        if (SamePoint(r[i], r[j])) return true;
    return false;
  };
  size_t i = 0, j = 0;
  std::vector<ChainPoint> ring = RingOf(chain);
  if (!pinch(ring, i, j)) {
    if (ring.size() + 1 == chain.size()) return {chain};
    if (ring.size() < 3) return {};
    ring.push_back(ring.front());
    return {std::move(ring)};
  }
  std::vector<std::vector<ChainPoint>> open = {std::move(ring)}, parts;
  while (!open.empty()) {
    std::vector<ChainPoint> r = std::move(open.back());
    open.pop_back();
    if (r.size() < 3) continue;
    if (!pinch(r, i, j)) {
      r.push_back(r.front());
      parts.push_back(std::move(r));
      continue;
    }
    std::vector<ChainPoint> inner(r.begin() + static_cast<std::ptrdiff_t>(i), r.begin() + static_cast<std::ptrdiff_t>(j));
    std::vector<ChainPoint> outer(r.begin(), r.begin() + static_cast<std::ptrdiff_t>(i));
    outer.insert(outer.end(), r.begin() + static_cast<std::ptrdiff_t>(j), r.end());
    open.push_back(RingOf(inner));
    open.push_back(RingOf(outer));
  }
  return parts;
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
  // Where the outline only touches the cell, at points of its border, the
  // cell lies wholly inside or wholly outside, as its middle does; inside,
  // its elements take in the points it is touched at, even one alone:
  // filled as a whole cell, it would have a node in the middle of a side,
  // on which the neighbour's elements end and which the calculation's
  // mid-side node of that side meets.
  if (!crossed && !run.InsideOutline(static_cast<int64_t>(x0) + x1, static_cast<int64_t>(y0) + y1)) {
    cellState = 1;
    return true;
  }
  CellTrace trace(run, nodes, x0, y0, x1, y1);
  int polygons = 0;
  bool outside = false;  // a chain closed as the whole cell, which lies outside
  while (true) {
    // A node where the outline only touches the cell starts no part while
    // the outline crosses the cell elsewhere: a walk round the border from
    // it would take in the parts on both sides of that crossing.
    CellNode* start = nullptr;
    int32_t best = m.BndNodeCnt;
    for (CellNode& n : nodes)
      if (!n.taken && n.no > 0 && n.no < best && !(crossed && n.touching)) best = n.no, start = &n;
    if (start == nullptr || (nodes.size() < 2 && crossed)) {
      cellState = polygons > 0 || outside ? 1 : 0;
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
      // Back at the second point: the first is left out, unless the
      // outline led from it to the second; then the part that the outline
      // bounds between them is still to come (the chain meets itself
      // there, a side of no width that its parts are cut at).
      if (chain.size() >= 5 && last.x == chain[1].x && last.y == chain[1].y && !chain[1].followed) {
        chain.erase(chain.begin());
        break;
      }
    }
    if (abandoned) continue;
    if (chain.size() == 5 && IsWholeCell(chain, x0, y0, x1, y1)) {
      // The cell's four corners: the whole cell, or a cell wholly outside
      // whose border the outline runs along. Whether its middle lies
      // inside the polygon of the boundary nodes tells, exactly: a ray
      // through the shape's elements in floating point miscounts where it
      // runs along a side or through a point where two sides meet (a
      // re-entrant corner straight above the middle). A chain of four
      // other points is a part the outline bounds, never dropped: in a
      // cell a few tolerances wide, a part cut off at one corner has its
      // points' mean within the tolerance of the cell's middle too, and
      // the middle outside.
      if (!run.InsideOutline(static_cast<int64_t>(x0) + x1, static_cast<int64_t>(y0) + y1)) {
        // Outside: no part here, and never filled as an inner cell; other
        // parts of the cell may still start at its other nodes.
        run.DropNodesAfter(remembered);
        outside = true;
        continue;
      }
    }
    if (chain.size() < 4) continue;
    PairOutcome paired = PairOutcome::Done;
    for (const std::vector<ChainPoint>& part : PartsOfChain(chain))
      if (paired = MeshChain(run, part); paired != PairOutcome::Done) break;
    if (paired == PairOutcome::Ended) return false;
    if (paired != PairOutcome::Done) {
      run.Fail(MeshStatus::Failed);
      return false;
    }
    ++polygons;
  }
}

}  // namespace section
