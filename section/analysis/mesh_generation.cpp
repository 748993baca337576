#include "section/analysis/mesh_generation.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <unordered_map>
#include <utility>

#include "common/basic/number_text.h"

namespace section {
namespace {

using std::int32_t;
using std::int64_t;
using std::size_t;

int64_t ToInt(double mm) { return static_cast<int64_t>(std::nearbyint(mm * kIntScale)); }

std::uint64_t Key(IntPoint p) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(static_cast<int32_t>(p.x))) << 32) |
         static_cast<std::uint32_t>(static_cast<int32_t>(p.y));
}

int64_t CrossI(IntPoint o, IntPoint a, IntPoint b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// The grid lines of one direction: the sorted singular values, each gap cut
// into the fewest equal steps not longer than the pitch.
bool LayLines(std::vector<int64_t> singular, double pitchUnits, int64_t mergeUnits, std::vector<int32_t>& lines) {
  std::sort(singular.begin(), singular.end());
  singular.erase(std::unique(singular.begin(), singular.end()), singular.end());
  // Values closer than the tolerance are one line (the outline's points
  // within it go onto that line): no cell thinner than the tolerance. The
  // ends of the extent stay.
  std::vector<int64_t> kept;
  for (int64_t v : singular) {
    if (!kept.empty() && v - kept.back() < mergeUnits) {
      if (v == singular.back() && kept.size() > 1) kept.back() = v;
      continue;
    }
    kept.push_back(v);
  }
  singular = std::move(kept);
  lines.clear();
  lines.push_back(static_cast<int32_t>(singular.front()));
  for (size_t k = 1; k < singular.size(); ++k) {
    const double from = static_cast<double>(singular[k - 1]);
    const double gap = static_cast<double>(singular[k]) - from;
    const auto n = static_cast<int64_t>(std::max(1.0, std::ceil(gap / pitchUnits - 1e-9)));
    if (static_cast<int64_t>(lines.size()) + n > kMaxGridLines) return false;
    for (int64_t l = 1; l <= n; ++l)
      lines.push_back(l == n ? static_cast<int32_t>(singular[k])
                             : static_cast<int32_t>(std::nearbyint(from + gap * static_cast<double>(l) / static_cast<double>(n))));
  }
  return true;
}

std::string CellText(int32_t i, int32_t j) {
  return "(列" + basic::CStr(static_cast<int32_t>(i + 1)) + ", 行" + basic::CStr(static_cast<int32_t>(j + 1)) + ")";
}

// The node table as the mesh is built: one node per point.
struct NodeMap {
  CornerMesh& mesh;
  std::unordered_map<std::uint64_t, int32_t> ids;
  int32_t Find(IntPoint p) const {
    const auto it = ids.find(Key(p));
    return it == ids.end() ? -1 : it->second;
  }
  // -1 beyond the corner-node limit.
  int32_t Get(IntPoint p) {
    const int32_t id = Find(p);
    if (id >= 0) return id;
    if (static_cast<int32_t>(mesh.nodes.size()) >= kMaxCornerNodes) return -1;
    mesh.nodes.push_back(p);
    ids.emplace(Key(p), static_cast<int32_t>(mesh.nodes.size()) - 1);
    return static_cast<int32_t>(mesh.nodes.size()) - 1;
  }
};

// One run of the outline through a cell: consecutive points, entering and
// leaving on the cell's border (or closed inside it).
struct Run {
  std::vector<int32_t> nodes;
  bool closed = false;
};

struct Cell {
  int64_t x0, y0, x1, y1;
  int64_t W() const { return x1 - x0; }
  int64_t H() const { return y1 - y0; }
  int64_t Perimeter() const { return 2 * (W() + H()); }
  bool OnBorder(IntPoint p) const {
    return ((p.x == x0 || p.x == x1) && p.y >= y0 && p.y <= y1) || ((p.y == y0 || p.y == y1) && p.x >= x0 && p.x <= x1);
  }
  // Position along the border, counter-clockwise from the lower-left corner.
  int64_t S(IntPoint p) const {
    if (p.y == y0 && p.x < x1) return p.x - x0;
    if (p.x == x1 && p.y < y1) return W() + (p.y - y0);
    if (p.y == y1 && p.x > x0) return W() + H() + (x1 - p.x);
    return 2 * W() + H() + (y1 - p.y);
  }
};

// The element pieces of one simple counter-clockwise polygon.
class Cutter {
 public:
  Cutter(CornerMesh& mesh, NodeMap& nodes) : mesh_(mesh), nodes_(nodes) {}

  // False on the limits (status set) or a polygon that cannot be cut.
  bool Cut(std::vector<int32_t> poly, MeshStatus& status) {
    // Repeated points out; points where the polygon runs straight on stay.
    std::vector<int32_t> p;
    for (int32_t id : poly)
      if (p.empty() || p.back() != id) p.push_back(id);
    while (p.size() > 1 && p.front() == p.back()) p.pop_back();
    if (p.size() < 3) return true;
    // A part that meets itself in one node (the outline passing through a
    // corner of the cell) is two parts.
    for (size_t i = 0; i < p.size(); ++i)
      for (size_t j = i + 1; j < p.size(); ++j)
        if (p[i] == p[j]) {
          std::vector<int32_t> first(p.begin() + static_cast<std::ptrdiff_t>(i), p.begin() + static_cast<std::ptrdiff_t>(j));
          std::vector<int32_t> second(p.begin() + static_cast<std::ptrdiff_t>(j), p.end());
          second.insert(second.end(), p.begin(), p.begin() + static_cast<std::ptrdiff_t>(i));
          return Cut(std::move(first), status) && Cut(std::move(second), status);
        }
    int64_t twice = 0;
    for (size_t i = 0; i < p.size(); ++i) {
      const IntPoint a = At(p[i]), b = At(p[(i + 1) % p.size()]);
      twice += a.x * b.y - b.x * a.y;
    }
    if (twice == 0) return true;
    if (twice < 0) return false;
    const size_t n = p.size();
    bool convex = true;
    bool strictly = true;
    for (size_t i = 0; i < n; ++i) {
      const int64_t c = CrossI(At(p[(i + n - 1) % n]), At(p[i]), At(p[(i + 1) % n]));
      if (c < 0) convex = false;
      if (c <= 0) strictly = false;
    }
    if (n == 3) return Add({p[0], p[1], p[2], p[2]}, status);
    if (n == 4 && strictly) return Add({p[0], p[1], p[2], p[3]}, status);
    if (convex) return Fan(p, status);
    return EarCut(p, status);
  }

 private:
  IntPoint At(int32_t id) const { return mesh_.nodes[static_cast<size_t>(id)]; }

  bool Add(std::array<int32_t, 4> e, MeshStatus& status) {
    if (static_cast<int32_t>(mesh_.elements.size()) >= kMaxMeshElems) {
      status = MeshStatus::ElementLimit;
      return false;
    }
    mesh_.elements.push_back(e);
    return true;
  }

  // A quadrilateral that turns left (or runs straight) at every corner and
  // strictly at the two given ones.
  bool GoodQuad(const std::array<int32_t, 4>& q) const {
    int straight = 0;
    for (size_t i = 0; i < 4; ++i) {
      const int64_t c = CrossI(At(q[(i + 3) % 4]), At(q[i]), At(q[(i + 1) % 4]));
      if (c < 0) return false;
      if (c == 0) ++straight;
    }
    return straight <= 1;
  }

  // Around a node at the centre of a convex polygon: a quadrilateral for
  // every two sides, a triangle for an odd side left over.
  bool Fan(const std::vector<int32_t>& p, MeshStatus& status) {
    double sx = 0, sy = 0;
    for (int32_t id : p) {
      sx += static_cast<double>(At(id).x);
      sy += static_cast<double>(At(id).y);
    }
    const IntPoint centre{static_cast<int64_t>(std::nearbyint(sx / static_cast<double>(p.size()))),
                          static_cast<int64_t>(std::nearbyint(sy / static_cast<double>(p.size())))};
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
      if (CrossI(centre, At(p[i]), At(p[(i + 1) % n])) <= 0) return EarCut(p, status);
    const int32_t c = nodes_.Get(centre);
    if (c < 0) {
      status = MeshStatus::NodeLimit;
      return false;
    }
    // The start that leaves the fewest triangles.
    size_t bestStart = 0, bestTriangles = n + 1;
    for (size_t start = 0; start < n; ++start) {
      size_t triangles = 0;
      for (size_t k = 0; k < n;) {
        if (k + 2 <= n && GoodQuad({c, p[(start + k) % n], p[(start + k + 1) % n], p[(start + k + 2) % n]}))
          k += 2;
        else
          ++triangles, ++k;
      }
      if (triangles < bestTriangles) bestTriangles = triangles, bestStart = start;
    }
    for (size_t k = 0; k < n;) {
      const int32_t a = p[(bestStart + k) % n], b = p[(bestStart + k + 1) % n];
      if (k + 2 <= n && GoodQuad({c, a, b, p[(bestStart + k + 2) % n]})) {
        if (!Add({c, a, b, p[(bestStart + k + 2) % n]}, status)) return false;
        k += 2;
      } else {
        if (!Add({c, a, b, b}, status)) return false;
        ++k;
      }
    }
    return true;
  }

  // Ears cut off a polygon that is not convex, then neighbouring triangles
  // joined into convex quadrilaterals.
  bool EarCut(std::vector<int32_t> p, MeshStatus& status) {
    std::vector<std::array<int32_t, 3>> tris;
    size_t guard = 0;
    while (p.size() > 3) {
      const size_t n = p.size();
      bool cut = false;
      for (size_t i = 0; i < n && !cut; ++i) {
        const int32_t a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
        if (CrossI(At(a), At(b), At(c)) <= 0) continue;
        bool empty = true;
        for (size_t k = 0; k < n && empty; ++k) {
          const int32_t q = p[k];
          if (q == a || q == b || q == c) continue;
          const IntPoint pq = At(q);
          if (CrossI(At(a), At(b), pq) >= 0 && CrossI(At(b), At(c), pq) >= 0 && CrossI(At(c), At(a), pq) >= 0) empty = false;
        }
        if (!empty) continue;
        tris.push_back({a, b, c});
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
        cut = true;
      }
      if (!cut || ++guard > 10000) return false;
    }
    if (CrossI(At(p[0]), At(p[1]), At(p[2])) > 0) tris.push_back({p[0], p[1], p[2]});
    // Join pairs that share a side into convex quadrilaterals, best shapes
    // (shortest shared diagonal) first.
    std::vector<char> used(tris.size(), 0);
    struct Pair {
      size_t t, u;
      std::array<int32_t, 4> q;
      double diag;
    };
    std::vector<Pair> pairs;
    for (size_t t = 0; t < tris.size(); ++t)
      for (size_t u = t + 1; u < tris.size(); ++u)
        for (size_t s = 0; s < 3; ++s)
          for (size_t r = 0; r < 3; ++r) {
            const int32_t a = tris[t][s], b = tris[t][(s + 1) % 3];
            if (tris[u][r] != b || tris[u][(r + 1) % 3] != a) continue;
            const std::array<int32_t, 4> q = {a, tris[u][(r + 2) % 3], b, tris[t][(s + 2) % 3]};
            bool strict = true;
            for (size_t i = 0; i < 4; ++i)
              if (CrossI(At(q[(i + 3) % 4]), At(q[i]), At(q[(i + 1) % 4])) <= 0) strict = false;
            if (strict)
              pairs.push_back({t, u, q, std::hypot(static_cast<double>(At(a).x - At(b).x), static_cast<double>(At(a).y - At(b).y))});
          }
    std::sort(pairs.begin(), pairs.end(), [](const Pair& x, const Pair& y) { return x.diag < y.diag; });
    for (const Pair& pr : pairs) {
      if (used[pr.t] || used[pr.u]) continue;
      used[pr.t] = used[pr.u] = 1;
      if (!Add(pr.q, status)) return false;
    }
    for (size_t t = 0; t < tris.size(); ++t)
      if (!used[t] && !Add({tris[t][0], tris[t][1], tris[t][2], tris[t][2]}, status)) return false;
    return true;
  }

  CornerMesh& mesh_;
  NodeMap& nodes_;
};

}  // namespace

double GridPitchOf(const Outline& outline, const MeshSettings& settings) {
  const double extent = std::max(outline.xMax - outline.xMin, outline.yMax - outline.yMin);
  const int accuracy = std::clamp(settings.accuracy, 1, 20);
  return extent / 6.0 / accuracy;
}

MeshStatus PlaceGrid(const Outline& outline, const MeshSettings& settings, PlacedGrid& out) {
  out = {};
  if (outline.loops.empty()) return MeshStatus::NoShape;
  const double pitch = GridPitchOf(outline, settings);
  if (!(pitch > 0)) return MeshStatus::NoShape;
  const int factor = std::clamp(settings.arcFactor, 1, 5);
  out.grid.pitch = pitch;
  std::vector<int64_t> sx = {ToInt(outline.xMin), ToInt(outline.xMax)};
  std::vector<int64_t> sy = {ToInt(outline.yMin), ToInt(outline.yMax)};
  for (const OutlineLoop& loop : outline.loops) {
    const std::vector<LoopPoint> pts = LoopPolyline(
        outline, loop, [&](double len) { return std::floor(factor * len / pitch) + 1; },
        [&](double len) { return (std::floor(factor * len / pitch / 4) + 1) * 4; });
    std::vector<IntPoint> ip;
    for (const LoopPoint& p : pts) {
      const IntPoint q{ToInt(p.x), ToInt(p.y)};
      if (ip.empty() || !(ip.back() == q)) ip.push_back(q);
    }
    while (ip.size() > 1 && ip.front() == ip.back()) ip.pop_back();
    const size_t n = ip.size();
    if (n < 3) continue;
    // Every re-entrant corner where two elements meet lies on grid lines of
    // both directions, whatever the type: the cells beside it stay simple
    // and the stress peak there sits on element corners.
    std::vector<std::uint64_t> ends;
    for (const LoopPiece& piece : loop.pieces) {
      const LoopPoint e = PieceStart(outline.shape, piece);
      ends.push_back(Key({ToInt(e.x), ToInt(e.y)}));
    }
    std::sort(ends.begin(), ends.end());
    for (size_t t = 0; t < n; ++t) {
      const IntPoint a = ip[(t + n - 1) % n], p = ip[t], b = ip[(t + 1) % n];
      if (CrossI(a, p, b) < 0 && std::binary_search(ends.begin(), ends.end(), Key(p))) {
        sx.push_back(p.x);
        sy.push_back(p.y);
      }
    }
    // Singular points by the chosen type.
    for (size_t t = 0; t < n && settings.gridType != GridType::Standard; ++t) {
      const IntPoint a = ip[(t + n - 1) % n], p = ip[t], b = ip[(t + 1) % n];
      bool singularX = false, singularY = false;
      if (settings.gridType == GridType::A) {
        singularX = singularY = (a.x == p.x) != (p.x == b.x) || (a.y == p.y) != (p.y == b.y);
      } else {
        singularX = singularY = (p.x < a.x && p.x < b.x) || (p.x > a.x && p.x > b.x) || (p.y < a.y && p.y < b.y) ||
                                (p.y > a.y && p.y > b.y);
      }
      if (singularX) sx.push_back(p.x);
      if (singularY) sy.push_back(p.y);
    }
    // Every loop is crossed by a grid line through the middle of its
    // extent, so that no loop lies within one cell.
    int64_t lx = ip[0].x, hx = ip[0].x, ly = ip[0].y, hy = ip[0].y;
    for (const IntPoint& p : ip) {
      lx = std::min(lx, p.x);
      hx = std::max(hx, p.x);
      ly = std::min(ly, p.y);
      hy = std::max(hy, p.y);
    }
    sx.push_back((lx + hx) / 2);
    sy.push_back((ly + hy) / 2);
    out.loops.push_back(std::move(ip));
  }
  for (const OutlineCircle& c : outline.shape.circles) {
    if (2 * c.r > pitch) {
      sx.insert(sx.end(), {ToInt(c.cx - c.r), ToInt(c.cx), ToInt(c.cx + c.r)});
      sy.insert(sy.end(), {ToInt(c.cy - c.r), ToInt(c.cy), ToInt(c.cy + c.r)});
    } else {
      sx.push_back(ToInt(c.cx));
      sy.push_back(ToInt(c.cy));
    }
  }
  if (out.loops.empty()) return MeshStatus::NoShape;
  const double pitchUnits = pitch * kIntScale;
  const auto mergeUnits = std::max<int64_t>(1, static_cast<int64_t>(settings.tol * kIntScale));
  if (!LayLines(sx, pitchUnits, mergeUnits, out.grid.x) || !LayLines(sy, pitchUnits, mergeUnits, out.grid.y)) {
    out.grid = {};
    return MeshStatus::TooManyLines;
  }
  out.manyCells = static_cast<double>(out.grid.x.size() - 1) * static_cast<double>(out.grid.y.size() - 1) > kManyGridCells;
  // Outline points within the tolerance of a grid line go onto it.
  const auto snapUnits = static_cast<int64_t>(settings.tol * kIntScale);
  out.snapUnits = snapUnits;
  // The nearest line within the tolerance, else the value itself.
  auto snap = [&](int64_t v, const std::vector<int32_t>& lines) {
    const auto it = std::lower_bound(lines.begin(), lines.end(), v);
    int64_t best = v, gap = snapUnits;
    if (it != lines.end() && *it - v < gap) best = *it, gap = *it - v;
    if (it != lines.begin() && v - *(it - 1) < gap) best = *(it - 1);
    return best;
  };
  for (auto& loop : out.loops) {
    std::vector<IntPoint> snapped;
    for (const IntPoint& p : loop) {
      const IntPoint q{snap(p.x, out.grid.x), snap(p.y, out.grid.y)};
      if (snapped.empty() || !(snapped.back() == q)) snapped.push_back(q);
    }
    while (snapped.size() > 1 && snapped.front() == snapped.back()) snapped.pop_back();
    loop = std::move(snapped);
  }
  return MeshStatus::Done;
}

double TwiceElementArea(const CornerMesh& mesh, const std::array<std::int32_t, 4>& e) {
  double a = 0;
  for (size_t i = 0; i < 4; ++i) {
    const IntPoint p = mesh.nodes[static_cast<size_t>(e[i])], q = mesh.nodes[static_cast<size_t>(e[(i + 1) % 4])];
    a += static_cast<double>(p.x) * static_cast<double>(q.y) - static_cast<double>(q.x) * static_cast<double>(p.y);
  }
  return a;
}

MeshRun MakeMesh(const PlacedGrid& placed, CornerMesh& mesh, const MeshProgress& progress) {
  mesh = {};
  MeshRun run;
  const auto& gx = placed.grid.x;
  const auto& gy = placed.grid.y;
  auto fail = [&](MeshStatus s, std::string text, int32_t i = -1, int32_t j = -1) {
    mesh = {};
    run.status = s;
    run.message = std::move(text);
    run.cellI = i;
    run.cellJ = j;
    return run;
  };
  if (gx.size() < 2 || gy.size() < 2 || placed.loops.empty()) return fail(MeshStatus::NoShape, "グリッドが配置されていません。");
  if (progress && progress(0)) return fail(MeshStatus::Stopped, "メッシュ作成を中止しました。");
  const std::string nodeLimit = kNodeLimitMessage;
  const std::string elemLimit = "要素数が規定値を超えました．精度を下げてやり直してください．";
  NodeMap nodes{mesh, {}};

  // A crossing within the tolerance of a grid line of the other direction
  // is taken to lie on it: a side through a grid corner meets it once.
  auto nearLine = [&](int64_t v, const std::vector<int32_t>& lines) {
    const auto it = std::lower_bound(lines.begin(), lines.end(), v);
    if (it != lines.end() && *it - v <= placed.snapUnits) return static_cast<int64_t>(*it);
    if (it != lines.begin() && v - *(it - 1) <= placed.snapUnits) return static_cast<int64_t>(*(it - 1));
    return v;
  };
  // The outline cut at every grid line; every boundary point a node.
  auto column = [&](double x) {
    return static_cast<int32_t>(std::upper_bound(gx.begin(), gx.end(), x) - gx.begin()) - 1;
  };
  auto row = [&](double y) { return static_cast<int32_t>(std::upper_bound(gy.begin(), gy.end(), y) - gy.begin()) - 1; };
  struct Piece {
    int32_t a, b;  // nodes
    int32_t i, j;  // cell
  };
  std::vector<std::vector<Piece>> loops;
  for (const auto& loop : placed.loops) {
    std::vector<int32_t> ids;
    const size_t n = loop.size();
    for (size_t k = 0; k < n; ++k) {
      const IntPoint p = loop[k], q = loop[(k + 1) % n];
      std::vector<std::pair<double, IntPoint>> cuts = {{0.0, p}};
      if (p.x != q.x) {
        const auto lo = std::min(p.x, q.x), hi = std::max(p.x, q.x);
        for (auto it = std::upper_bound(gx.begin(), gx.end(), lo); it != gx.end() && *it < hi; ++it) {
          const double t = static_cast<double>(*it - p.x) / static_cast<double>(q.x - p.x);
          cuts.push_back({t, {*it, nearLine(static_cast<int64_t>(std::nearbyint(static_cast<double>(p.y) + t * static_cast<double>(q.y - p.y))), gy)}});
        }
      }
      if (p.y != q.y) {
        const auto lo = std::min(p.y, q.y), hi = std::max(p.y, q.y);
        for (auto it = std::upper_bound(gy.begin(), gy.end(), lo); it != gy.end() && *it < hi; ++it) {
          const double t = static_cast<double>(*it - p.y) / static_cast<double>(q.y - p.y);
          cuts.push_back({t, {nearLine(static_cast<int64_t>(std::nearbyint(static_cast<double>(p.x) + t * static_cast<double>(q.x - p.x))), gx), *it}});
        }
      }
      std::stable_sort(cuts.begin(), cuts.end(), [](const auto& u, const auto& v) { return u.first < v.first; });
      for (const auto& c : cuts) {
        int32_t id = nodes.Find(c.second);
        if (id < 0) {
          if (static_cast<int32_t>(mesh.nodes.size()) >= kMaxBoundaryNodes) return fail(MeshStatus::NodeLimit, nodeLimit);
          mesh.nodes.push_back(c.second);
          id = static_cast<int32_t>(mesh.nodes.size()) - 1;
          nodes.ids.emplace(Key(c.second), id);
        }
        if (!ids.empty() && ids.back() == id) continue;
        ids.push_back(id);
      }
    }
    while (ids.size() > 1 && ids.front() == ids.back()) ids.pop_back();
    mesh.loopEnds.push_back(static_cast<int32_t>(mesh.nodes.size()));
    std::vector<Piece> pieces;
    for (size_t k = 0; k < ids.size(); ++k) {
      const int32_t a = ids[k], b = ids[(k + 1) % ids.size()];
      if (a == b) continue;
      const IntPoint pa = mesh.nodes[static_cast<size_t>(a)], pb = mesh.nodes[static_cast<size_t>(b)];
      int32_t i = column((static_cast<double>(pa.x) + static_cast<double>(pb.x)) / 2);
      int32_t j = row((static_cast<double>(pa.y) + static_cast<double>(pb.y)) / 2);
      // A piece along a grid line belongs to the cell on its material side
      // (the left of its direction).
      if (pa.x == pb.x && pb.y > pa.y && static_cast<int64_t>(gx[static_cast<size_t>(std::max(i, 0))]) == pa.x) --i;
      if (pa.y == pb.y && pb.x < pa.x && static_cast<int64_t>(gy[static_cast<size_t>(std::max(j, 0))]) == pa.y) --j;
      i = std::clamp(i, 0, static_cast<int32_t>(gx.size()) - 2);
      j = std::clamp(j, 0, static_cast<int32_t>(gy.size()) - 2);
      pieces.push_back({a, b, i, j});
    }
    loops.push_back(std::move(pieces));
  }
  mesh.boundaryNodes = static_cast<int32_t>(mesh.nodes.size());
  if (mesh.boundaryNodes > kMaxCornerNodes) return fail(MeshStatus::NodeLimit, nodeLimit);

  // The runs of each cell.
  const auto ni = static_cast<int32_t>(gx.size()) - 1, nj = static_cast<int32_t>(gy.size()) - 1;
  std::unordered_map<std::int64_t, std::vector<Run>> runs;
  auto cellKey = [&](int32_t i, int32_t j) { return static_cast<std::int64_t>(i) * nj + j; };
  for (const auto& pieces : loops) {
    if (pieces.empty()) continue;
    size_t start = 0;
    while (start < pieces.size() &&
           pieces[start].i == pieces[(start + pieces.size() - 1) % pieces.size()].i &&
           pieces[start].j == pieces[(start + pieces.size() - 1) % pieces.size()].j)
      ++start;
    if (start == pieces.size()) {
      const Piece& p = pieces.front();
      return fail(MeshStatus::Failed,
                  "一つのグリッドの中に閉じた外形線があります " + CellText(p.i, p.j) +
                      "。グリッド配置条件を変更して再度メッシュを作成してみてください。",
                  p.i, p.j);
    }
    Run cur;
    for (size_t k = 0; k < pieces.size(); ++k) {
      const Piece& p = pieces[(start + k) % pieces.size()];
      if (cur.nodes.empty()) cur.nodes.push_back(p.a);
      cur.nodes.push_back(p.b);
      const Piece& next = pieces[(start + k + 1) % pieces.size()];
      if (next.i != p.i || next.j != p.j) {
        runs[cellKey(p.i, p.j)].push_back(std::move(cur));
        cur = {};
      }
    }
  }

  // The boundary nodes on each grid line, for the cells' borders.
  std::vector<std::vector<std::pair<int64_t, int32_t>>> onX(gx.size()), onY(gy.size());
  for (int32_t id = 0; id < mesh.boundaryNodes; ++id) {
    const IntPoint p = mesh.nodes[static_cast<size_t>(id)];
    const auto ix = std::lower_bound(gx.begin(), gx.end(), p.x);
    if (ix != gx.end() && *ix == p.x) onX[static_cast<size_t>(ix - gx.begin())].push_back({p.y, id});
    const auto iy = std::lower_bound(gy.begin(), gy.end(), p.y);
    if (iy != gy.end() && *iy == p.y) onY[static_cast<size_t>(iy - gy.begin())].push_back({p.x, id});
  }
  for (auto& v : onX) std::sort(v.begin(), v.end());
  for (auto& v : onY) std::sort(v.begin(), v.end());

  // The loops as polygons, for telling a cell without outline inside or out.
  auto inside = [&](double x, double y) {
    bool in = false;
    for (const auto& loop : placed.loops)
      for (size_t a = 0, n = loop.size(), b = n - 1; a < n; b = a++) {
        const double ax = static_cast<double>(loop[a].x), ay = static_cast<double>(loop[a].y);
        const double bx = static_cast<double>(loop[b].x), by = static_cast<double>(loop[b].y);
        if ((ay > y) != (by > y) && x < (bx - ax) * (y - ay) / (by - ay) + ax) in = !in;
      }
    return in;
  };

  Cutter cutter(mesh, nodes);
  MeshStatus limit = MeshStatus::Done;
  for (int32_t i = 0; i < ni; ++i) {
    for (int32_t j = 0; j < nj; ++j) {
      const Cell cell{gx[static_cast<size_t>(i)], gy[static_cast<size_t>(j)], gx[static_cast<size_t>(i) + 1], gy[static_cast<size_t>(j) + 1]};
      // The nodes of the border, counter-clockwise, with the corners.
      std::vector<std::pair<int64_t, int32_t>> border;
      auto addLine = [&](const std::vector<std::pair<int64_t, int32_t>>& v, int64_t lo, int64_t hi) {
        for (auto it = std::lower_bound(v.begin(), v.end(), std::make_pair(lo, std::int32_t{-1}));
             it != v.end() && it->first <= hi; ++it)
          border.push_back({cell.S(mesh.nodes[static_cast<size_t>(it->second)]), it->second});
      };
      addLine(onX[static_cast<size_t>(i)], cell.y0, cell.y1);
      addLine(onX[static_cast<size_t>(i) + 1], cell.y0, cell.y1);
      addLine(onY[static_cast<size_t>(j)], cell.x0, cell.x1);
      addLine(onY[static_cast<size_t>(j) + 1], cell.x0, cell.x1);
      std::vector<IntPoint> corners = {{cell.x0, cell.y0}, {cell.x1, cell.y0}, {cell.x1, cell.y1}, {cell.x0, cell.y1}};
      std::vector<std::pair<int64_t, IntPoint>> cornerAt;
      for (const IntPoint& c : corners) cornerAt.push_back({cell.S(c), c});
      std::sort(border.begin(), border.end());
      border.erase(std::unique(border.begin(), border.end()), border.end());
      const int64_t per = cell.Perimeter();
      // The border counter-clockwise from s over len (both ends excluded).
      auto walk = [&](int64_t s, int64_t len, std::vector<int32_t>& poly) -> bool {
        std::vector<std::pair<int64_t, std::int64_t>> items;  // (distance, node or -1 - corner)
        for (const auto& b : border) {
          const int64_t d = ((b.first - s) % per + per) % per;
          if (d > 0 && d < len) items.push_back({d, b.second});
        }
        for (size_t c = 0; c < 4; ++c) {
          const int64_t d = ((cornerAt[c].first - s) % per + per) % per;
          if (d > 0 && d < len) items.push_back({d, -1 - static_cast<std::int64_t>(c)});
        }
        std::sort(items.begin(), items.end());
        for (const auto& it : items) {
          int32_t id = it.second >= 0 ? static_cast<int32_t>(it.second) : nodes.Get(cornerAt[static_cast<size_t>(-1 - it.second)].second);
          if (id < 0) return false;
          if (poly.empty() || poly.back() != id) poly.push_back(id);
        }
        return true;
      };
      std::vector<std::vector<int32_t>> polys;
      auto found = runs.find(cellKey(i, j));
      if (found == runs.end()) {
        if (!inside((static_cast<double>(cell.x0) + static_cast<double>(cell.x1)) / 2,
                    (static_cast<double>(cell.y0) + static_cast<double>(cell.y1)) / 2))
          continue;
        std::vector<int32_t> poly;
        const int32_t first = nodes.Get(corners[0]);
        if (first < 0) return fail(MeshStatus::NodeLimit, nodeLimit);
        poly.push_back(first);
        if (!walk(0, per, poly)) return fail(MeshStatus::NodeLimit, nodeLimit);
        polys.push_back(std::move(poly));
      } else {
        std::vector<Run>& rs = found->second;
        for (const Run& r : rs)
          if (!cell.OnBorder(mesh.nodes[static_cast<size_t>(r.nodes.front())]) ||
              !cell.OnBorder(mesh.nodes[static_cast<size_t>(r.nodes.back())]))
            return fail(MeshStatus::Failed,
                        "メッシュ作成に不具合がありました " + CellText(i, j) +
                            "。グリッド配置条件を変更して再度メッシュを作成してみてください。",
                        i, j);
        std::vector<char> used(rs.size(), 0);
        for (size_t first = 0; first < rs.size(); ++first) {
          if (used[first]) continue;
          std::vector<int32_t> poly;
          size_t r = first;
          size_t guard = 0;
          while (true) {
            used[r] = 1;
            for (int32_t id : rs[r].nodes)
              if (poly.empty() || poly.back() != id) poly.push_back(id);
            const int64_t s = cell.S(mesh.nodes[static_cast<size_t>(rs[r].nodes.back())]);
            // The next run entering counter-clockwise from here.
            size_t next = rs.size();
            int64_t bestD = per + 1;
            for (size_t k = 0; k < rs.size(); ++k) {
              if (used[k] && k != first) continue;
              const int64_t d = ((cell.S(mesh.nodes[static_cast<size_t>(rs[k].nodes.front())]) - s) % per + per) % per;
              if (d < bestD) bestD = d, next = k;
            }
            if (next == rs.size() || ++guard > rs.size() + 1)
              return fail(MeshStatus::Failed,
                          "メッシュ作成に不具合がありました " + CellText(i, j) +
                              "。グリッド配置条件を変更して再度メッシュを作成してみてください。",
                          i, j);
            if (bestD > 0 && !walk(s, bestD, poly)) return fail(MeshStatus::NodeLimit, nodeLimit);
            if (next == first) break;
            r = next;
          }
          polys.push_back(std::move(poly));
        }
      }
      for (auto& poly : polys)
        if (!cutter.Cut(poly, limit)) {
          if (limit == MeshStatus::ElementLimit) return fail(limit, elemLimit);
          if (limit == MeshStatus::NodeLimit) return fail(limit, nodeLimit);
          return fail(MeshStatus::Failed,
                      "メッシュ作成に不具合がありました " + CellText(i, j) +
                          "。グリッド配置条件を変更して再度メッシュを作成してみてください。",
                      i, j);
        }
    }
    if (progress && progress(static_cast<int>(100.0 * (i + 1) / ni)))
      return fail(MeshStatus::Stopped, "メッシュ作成を中止しました。");
  }
  if (mesh.elements.empty())
    return fail(MeshStatus::Failed, "要素が作成できませんでした。グリッド配置条件を変更して再度メッシュを作成してみてください。");
  return run;
}

}  // namespace section
