#include "section/analysis/grid_placement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "common/basic/number_text.h"
#include "common/geometry/plane_geometry.h"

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

}  // namespace

OutlineCheck CheckMeshCoordinates(const OutlineShape& shape) {
  OutlineCheck check;
  auto beyond = [&](double x, double y) {
    if (check.fault != OutlineFault::None) return;
    if (std::fabs(x) <= kMaxMeshCoordinate && std::fabs(y) <= kMaxMeshCoordinate) return;
    check.fault = OutlineFault::OutOfRange;
    check.x = x;
    check.y = y;
    check.message = "座標(" + basic::CStr(x) + ", " + basic::CStr(y) + ")が計算できる範囲(±" +
                    basic::CStr(std::floor(kMaxMeshCoordinate)) + "mm)を越えています。形状を見直してください。";
  };
  for (const OutlineLine& l : shape.lines) {
    beyond(l.x1, l.y1);
    beyond(l.x2, l.y2);
  }
  for (const OutlineArc& a : shape.arcs) {
    double a1 = a.ang1, a2 = a.ang2;
    geometry::NormaliseArcAngles(a1, a2);
    beyond(a.cx + a.r * geometry::CosDeg(a1), a.cy + a.r * geometry::SinDeg(a1));
    beyond(a.cx + a.r * geometry::CosDeg(a2), a.cy + a.r * geometry::SinDeg(a2));
    for (double q = 0; q <= a2; q += 90)
      if (q > a1) beyond(a.cx + a.r * geometry::CosDeg(q), a.cy + a.r * geometry::SinDeg(q));
  }
  for (const OutlineCircle& c : shape.circles) {
    beyond(c.cx - c.r, c.cy);
    beyond(c.cx + c.r, c.cy);
    beyond(c.cx, c.cy - c.r);
    beyond(c.cx, c.cy + c.r);
  }
  return check;
}

double GridPitchOf(const Outline& outline, const MeshSettings& settings) {
  const double extent = std::max(outline.xMax - outline.xMin, outline.yMax - outline.yMin);
  const int accuracy = std::clamp(settings.accuracy, 1, 20);
  return extent / 6.0 / accuracy;
}

GridStatus PlaceGrid(const Outline& outline, const MeshSettings& settings, PlacedGrid& out) {
  out = {};
  if (outline.loops.empty()) return GridStatus::NoShape;
  const double pitch = GridPitchOf(outline, settings);
  if (!(pitch > 0)) return GridStatus::NoShape;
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
  if (out.loops.empty()) return GridStatus::NoShape;
  const double pitchUnits = pitch * kIntScale;
  const auto mergeUnits = std::max<int64_t>(1, static_cast<int64_t>(settings.tol * kIntScale));
  if (!LayLines(sx, pitchUnits, mergeUnits, out.grid.x) || !LayLines(sy, pitchUnits, mergeUnits, out.grid.y)) {
    out.grid = {};
    return GridStatus::TooManyLines;
  }
  out.manyCells = static_cast<double>(out.grid.x.size() - 1) * static_cast<double>(out.grid.y.size() - 1) > kManyGridCells;
  // Outline points within the tolerance of a grid line go onto it.
  const auto snapUnits = static_cast<int64_t>(settings.tol * kIntScale);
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
  return GridStatus::Done;
}

}  // namespace section
