#include "section/analysis/grid_placement.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "common/geometry/plane_geometry.h"
#include "section/analysis/shape_topology.h"

namespace section {
namespace {

using std::int32_t;
using std::int64_t;
using std::size_t;

// The elements as the trace takes them: mark 0 free, 1 taken into a loop;
// hole when the element bounds a hole of the section.
struct TraceLine {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int mark = 0;
  bool hole = false;
};
struct TraceArc : ShapeArc {
  bool hole = false;
};
struct TraceCircle {
  double cx = 0, cy = 0, r = 0, len = 0;
  bool hole = false;
};

// Internal units of a length in mm, halves to the even integer.
int64_t Units(double mm) { return static_cast<int64_t>(std::nearbyint(kIntScale * mm)); }

// A point of a circle about (cx, cy) at the angle: the products with
// IntScale added before rounding.
int64_t CircleX(double cx, double r, double deg) {
  return static_cast<int64_t>(std::nearbyint(kIntScale * r * geometry::CosDeg(deg) + kIntScale * cx));
}
int64_t CircleY(double cy, double r, double deg) {
  return static_cast<int64_t>(std::nearbyint(kIntScale * r * geometry::SinDeg(deg) + kIntScale * cy));
}

// Every arc cut at the quadrant points it passes (more than 0.1 mm beyond
// them), so that each piece is monotone in x and in y and the lowest point
// of a loop is an end of its elements: the visit starts again at the first
// arc after every cut, and a cut's second part goes to the end of the list.
void SplitAtQuadrants(std::vector<TraceArc>& arcs) {
  for (bool cut = true; cut;) {
    cut = false;
    for (size_t i = 0; i < arcs.size() && !cut; ++i) {
      TraceArc& a = arcs[i];
      NormaliseArc(a);
      double sx = 0, sy = 0;
      if (a.ang2 - a.ang1 >= 360) {
        // A whole circle drawn as one arc: its ends meet, and its chord
        // gives the trace no direction. Its second half goes on its own.
        sx = geometry::CosDeg(a.ang1 + 180) * a.r + a.cx, sy = geometry::SinDeg(a.ang1 + 180) * a.r + a.cy, cut = true;
      } else if (a.y1 - a.cy > 0.1 && a.y2 - a.cy < -0.1) {
        sx = a.cx - a.r, sy = a.cy, cut = true;
      } else if (a.y1 - a.cy < -0.1 && a.y2 - a.cy > 0.1) {
        sx = a.cx + a.r, sy = a.cy, cut = true;
      } else if (a.x1 - a.cx > 0.1 && a.x2 - a.cx < -0.1) {
        sx = a.cx, sy = a.cy + a.r, cut = true;
      } else if (a.x1 - a.cx < -0.1 && a.x2 - a.cx > 0.1) {
        sx = a.cx, sy = a.cy - a.r, cut = true;
      }
      if (!cut) continue;
      TraceArc rest = a;
      rest.ang1 = geometry::GetAngleXY(sx - a.cx, sy - a.cy);
      a.ang2 = rest.ang1;
      arcs.push_back(rest);
    }
  }
  for (TraceArc& a : arcs) NormaliseArc(a);
}

// The outline point list as it is traced.
class OutlineTrace {
 public:
  OutlineTrace(const MeshSettings& settings, double pitch) : set_(settings), pitch_(pitch) {}

  std::vector<OutlinePoint> pts;
  int32_t loops = 0;
  bool full = false;  // beyond the outline point table, or an arc beyond its piece count

  bool Add(int64_t x, int64_t y) {
    if (full || pts.size() >= static_cast<size_t>(kMaxOutlinePts)) return Overflow();
    const auto n = static_cast<int32_t>(pts.size()) + 1;
    pts.push_back({static_cast<int32_t>(x), static_cast<int32_t>(y), n});
    return true;
  }
  bool AddMm(double x, double y) { return Add(Units(x), Units(y)); }

  // The element end the chain has reached, in mm as drawn (the last point
  // is that end rounded to the unit).
  double endX = 0, endY = 0;
  void Reached(double x, double y) { endX = x, endY = y; }

  // Whether the element end (x, y) in mm is the one the chain has reached:
  // nearer to it than the tolerance, as the outline check joined them.
  // The ends of elements that do not meet lie the tolerance apart or more
  // (the check refuses any closer), so a chain of chords of any length
  // down to the tolerance goes on through the one that follows.
  bool AtLast(double x, double y) const { return std::hypot(x - endX, y - endY) < set_.tol; }

  // The pieces of an arc after its first end, to its far end.
  bool AddArc(const TraceArc& a, bool fromStart) {
    const double pieces = std::floor(set_.arcFactor * a.length / pitch_) + 1;
    if (!(pieces <= kMaxArcPieces)) return Overflow();
    const int n = static_cast<int>(pieces);
    for (int j = 1; j <= n; ++j) {
      const double ang = fromStart ? a.ang1 + (a.ang2 - a.ang1) / n * j : a.ang2 - (a.ang2 - a.ang1) / n * j;
      if (!Add(CircleX(a.cx, a.r, ang), CircleY(a.cy, a.r, ang))) return false;
    }
    return true;
  }

  // A circle as a loop of its own from its bottom point: clockwise round a
  // hole, counter-clockwise round material.
  bool AddCircle(const TraceCircle& c) {
    const double pieces = (std::floor(set_.arcFactor * c.len / pitch_ / 4) + 1) * 4;
    if (!(pieces <= kMaxArcPieces)) return Overflow();
    const int n = static_cast<int>(pieces);
    const double turn = c.hole ? -360.0 : 360.0;
    const size_t first = pts.size();
    for (int j = 1; j <= n; ++j) {
      const double ang = -90 + turn * (j - 1) / n;
      if (!Add(CircleX(c.cx, c.r, ang), CircleY(c.cy, c.r, ang))) return false;
    }
    if (!Add(pts[first].x, pts[first].y)) return false;
    CloseLoop();
    return true;
  }

  void CloseLoop() {
    pts.back().link = -pts.back().link;
    ++loops;
  }

 private:
  bool Overflow() {
    full = true;
    return false;
  }

  const MeshSettings& set_;
  double pitch_;
};

// The loops' elements while they are traced.
struct TraceElements {
  std::vector<TraceLine> lines;
  std::vector<TraceArc> arcs;
};

// Where a loop starts: the lowest, then leftmost free end point, the end
// itself. Among the ends within the tolerance above the lowest the
// leftmost is taken, and that need not be the lowest one (on a curve of
// fine chords it lies a little higher, beside the curve's bottom): the
// loop starts and ends on the end as drawn, not on a point made of the
// lowest y and that end's x, which would lie up to the tolerance beside
// the loop and leave it open by that much.
std::pair<double, double> LowestLeftFreeEnd(const TraceElements& el, const ShapeExtent& extent, double tol) {
  double yS = extent.YMax;
  for (const TraceLine& l : el.lines)
    if (l.mark == 0) yS = std::min({yS, l.y1, l.y2});
  for (const TraceArc& a : el.arcs)
    if (a.mark == 0) yS = std::min({yS, a.y1, a.y2});
  double xS = extent.XMax, yAt = yS;
  const auto leftmost = [&](double x, double y) {
    if (std::fabs(y - yS) < tol && x < xS) xS = x, yAt = y;
  };
  for (const TraceLine& l : el.lines)
    if (l.mark == 0) leftmost(l.x1, l.y1), leftmost(l.x2, l.y2);
  for (const TraceArc& a : el.arcs)
    if (a.mark == 0) leftmost(a.x1, a.y1), leftmost(a.x2, a.y2);
  return {xS, yAt};
}

// The element a loop starts with, and from which of its ends.
struct FirstElement {
  bool found = false;
  bool arc = false;
  size_t index = 0;
  bool fromStart = true;
};

// Among the free ends at (xS, yS), lines before arcs and each element's
// start before its end, the direction (along the element, along an arc's
// chord) nearest to +x for a loop round material, so that it runs
// counter-clockwise, and the one turned furthest from it for a hole, so
// that it runs clockwise; the earlier of equal directions. Every direction
// at this point lies in 0..180. Which of the two a loop is, the outline
// check's nesting tells: the outer outline comes first where it is drawn of
// lines and arcs, but a hole comes first in a round bar, whose circle is
// traced last, and a section may have more than one part.
FirstElement FirstElementAt(const TraceElements& el, double xS, double yS, double tol) {
  const auto at = [&](double x, double y) { return std::hypot(x - xS, y - yS) < tol; };
  std::vector<std::pair<FirstElement, double>> candidates;
  for (size_t i = 0; i < el.lines.size(); ++i) {
    const TraceLine& l = el.lines[i];
    if (l.mark != 0) continue;
    if (at(l.x1, l.y1)) candidates.push_back({{true, false, i, true}, geometry::GetAngleXY2(l.x2 - l.x1, l.y2 - l.y1)});
    if (at(l.x2, l.y2)) candidates.push_back({{true, false, i, false}, geometry::GetAngleXY2(l.x1 - l.x2, l.y1 - l.y2)});
  }
  for (size_t i = 0; i < el.arcs.size(); ++i) {
    const TraceArc& a = el.arcs[i];
    if (a.mark != 0) continue;
    if (at(a.x1, a.y1)) candidates.push_back({{true, true, i, true}, geometry::GetAngleXY2(a.x2 - a.x1, a.y2 - a.y1)});
    if (at(a.x2, a.y2)) candidates.push_back({{true, true, i, false}, geometry::GetAngleXY2(a.x1 - a.x2, a.y1 - a.y2)});
  }
  if (candidates.empty()) return {};
  const FirstElement& any = candidates.front().first;
  const bool hole = any.arc ? el.arcs[any.index].hole : el.lines[any.index].hole;
  // Strictly below 180 round material; strictly above -1 round a hole, so
  // that a hole whose only free edge here runs along +x is walked as well.
  double best = hole ? -1 : 180;
  FirstElement chosen;
  for (const auto& [c, angle] : candidates)
    if (hole ? angle > best : angle < best) best = angle, chosen = c;
  return chosen;
}

// A line or an arc onto the chain from the end it is taken from.
bool AddLine(OutlineTrace& trace, const TraceLine& l, bool fromStart) {
  const double x = fromStart ? l.x2 : l.x1, y = fromStart ? l.y2 : l.y1;
  trace.Reached(x, y);
  return trace.AddMm(x, y);
}
bool AddArc(OutlineTrace& trace, const TraceArc& a, bool fromStart) {
  trace.Reached(fromStart ? a.x2 : a.x1, fromStart ? a.y2 : a.y1);
  return trace.AddArc(a, fromStart);
}

// On through whichever free line, then arc, ends at the last point, pass
// after pass until none does.
bool ExtendChain(TraceElements& el, OutlineTrace& trace) {
  for (bool more = true; more;) {
    more = false;
    for (TraceLine& l : el.lines) {
      if (l.mark != 0) continue;
      if (trace.AtLast(l.x1, l.y1)) {
        l.mark = 1, more = true;
        if (!AddLine(trace, l, true)) return false;
      } else if (trace.AtLast(l.x2, l.y2)) {
        l.mark = 1, more = true;
        if (!AddLine(trace, l, false)) return false;
      }
    }
    for (TraceArc& a : el.arcs) {
      if (a.mark != 0) continue;
      if (trace.AtLast(a.x1, a.y1)) {
        a.mark = 1, more = true;
        if (!AddArc(trace, a, true)) return false;
      } else if (trace.AtLast(a.x2, a.y2)) {
        a.mark = 1, more = true;
        if (!AddArc(trace, a, false)) return false;
      }
    }
  }
  return true;
}

// The edge loops of the lines and arcs; false when the outline does not fit
// the point table.
bool TraceEdgeLoops(TraceElements& el, const ShapeExtent& extent, double tol, OutlineTrace& trace) {
  for (;;) {
    const auto [xS, yS] = LowestLeftFreeEnd(el, extent, tol);
    const FirstElement first = FirstElementAt(el, xS, yS, tol);
    if (!first.found) return true;
    if (!trace.AddMm(xS, yS)) return false;
    if (first.arc) {
      TraceArc& a = el.arcs[first.index];
      a.mark = 1;
      if (!AddArc(trace, a, first.fromStart)) return false;
    } else {
      TraceLine& l = el.lines[first.index];
      l.mark = 1;
      if (!AddLine(trace, l, first.fromStart)) return false;
    }
    if (!ExtendChain(el, trace)) return false;
    trace.CloseLoop();
  }
}

// Each loop's last point onto its first: false when one does not come back
// within the tolerance, with the two points in `open`.
bool CloseLoopsOnTheirStart(std::vector<OutlinePoint>& pts, double tol, GridPlacement& open) {
  const double reach = kIntScale * tol;
  for (size_t first = 0, k = 0; k < pts.size(); ++k) {
    if (pts[k].link > 0) continue;
    OutlinePoint& last = pts[k];
    const OutlinePoint& start = pts[first];
    if (last.x != start.x || last.y != start.y) {
      if (std::fabs(static_cast<double>(last.x) - start.x) >= reach ||
          std::fabs(static_cast<double>(last.y) - start.y) >= reach) {
        open.openEndX = last.x / kIntScale, open.openEndY = last.y / kIntScale;
        open.openStartX = start.x / kIntScale, open.openStartY = start.y / kIntScale;
        return false;
      }
      last.x = start.x;
      last.y = start.y;
    }
    first = k + 1;
  }
  return true;
}

// The singular values of both directions.
void CollectSingularPoints(const std::vector<OutlinePoint>& pts, const std::vector<TraceCircle>& circles,
                           const MeshSettings& set, double pitch, std::vector<int64_t>& sx, std::vector<int64_t>& sy) {
  if (set.gridType != GridType::Standard) {
    for (size_t t = 1; t + 1 < pts.size(); ++t) {
      const OutlinePoint &a = pts[t - 1], &p = pts[t], &b = pts[t + 1];
      bool singular = p.link < 0;
      if (set.gridType == GridType::A) {
        singular = singular || (a.x == p.x && p.x != b.x) || (a.x != p.x && p.x == b.x) ||
                   (a.y == p.y && p.y != b.y) || (a.y != p.y && p.y == b.y);
      } else {
        singular = singular || (p.x < a.x && p.x < b.x) || (p.x > a.x && p.x > b.x) || (p.y < a.y && p.y < b.y) ||
                   (p.y > a.y && p.y > b.y);
      }
      if (singular) sx.push_back(p.x), sy.push_back(p.y);
    }
  }
  for (const TraceCircle& c : circles) {
    if (2 * c.r > pitch) {
      for (double ang : {0.0, 90.0, 180.0, 270.0}) sx.push_back(CircleX(c.cx, c.r, ang)), sy.push_back(CircleY(c.cy, c.r, ang));
    } else {
      sx.push_back(Units(c.cx));
      sy.push_back(Units(c.cy));
    }
  }
}

// A grid line that the outline's values (x or y) straddle within the
// snapping reach, two of them at least the reach apart, would take both
// onto itself and join what the tolerance keeps apart (two plates 1.5 um
// apart, the line between them): such a line, unless it is one of the
// singular values, moves onto the value from which every value within the
// reach lies less than the reach apart, and stays between its neighbours.
void KeepApartOnLines(std::vector<int32_t>& lines, std::vector<int64_t> values, const std::vector<int64_t>& singular,
                      int64_t reach) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  auto spread = [&](int64_t at) {
    const auto lo = std::upper_bound(values.begin(), values.end(), at - reach);
    const auto hi = std::lower_bound(values.begin(), values.end(), at + reach);
    if (lo == hi) return int64_t{0};
    return *(hi - 1) - *lo;
  };
  for (size_t k = 1; k + 1 < lines.size(); ++k) {
    const int64_t at = lines[k];
    if (spread(at) < reach || std::binary_search(singular.begin(), singular.end(), at)) continue;
    for (auto v = std::upper_bound(values.begin(), values.end(), at - reach);
         v != values.end() && *v < at + reach; ++v) {
      if (spread(*v) < reach && *v > lines[k - 1] && *v < lines[k + 1]) {
        lines[k] = static_cast<int32_t>(*v);
        break;
      }
    }
  }
}

// The most points of one loop a column of the grid keeps before lines are
// added through it: a cell's trace and its cut into triangles take time
// growing faster than the points in the cell.
constexpr int64_t kCrowdedColumn = 250;

// Vertical lines through the columns where one loop has more than
// kCrowdedColumn points (a hole of thousands of lines in a plate whose
// pitch is wider than the hole), spread evenly over the loop's part of the
// column, so that each part holds fewer.
std::vector<int64_t> LinesThroughCrowdedColumns(const std::vector<OutlinePoint>& pts, const std::vector<int32_t>& gx) {
  std::vector<int64_t> added;
  const auto columns = static_cast<size_t>(gx.size() > 0 ? gx.size() - 1 : 0);
  if (columns == 0) return added;
  std::vector<int64_t> count(columns, 0), lo(columns, 0), hi(columns, 0);
  size_t first = 0;
  for (size_t k = 0; k < pts.size(); ++k) {
    if (pts[k].link > 0) continue;
    std::fill(count.begin(), count.end(), 0);
    for (size_t q = first; q <= k; ++q) {
      const auto it = std::upper_bound(gx.begin(), gx.end(), pts[q].x);
      const size_t c = std::min(columns - 1, static_cast<size_t>(std::max<std::ptrdiff_t>(it - gx.begin() - 1, 0)));
      if (count[c]++ == 0) lo[c] = hi[c] = pts[q].x;
      lo[c] = std::min<int64_t>(lo[c], pts[q].x), hi[c] = std::max<int64_t>(hi[c], pts[q].x);
    }
    for (size_t c = 0; c < columns; ++c) {
      const int64_t parts = (count[c] + kCrowdedColumn - 1) / kCrowdedColumn;
      for (int64_t p = 1; p < parts; ++p) added.push_back(lo[c] + (hi[c] - lo[c]) * p / parts);
    }
    first = k + 1;
  }
  return added;
}

// The middle of each loop that no grid line crosses, by more than `apart`
// on either side. A loop inside one cell (a small hole of lines far from
// every singular point, as a drawing's bolt hole on the standard type)
// never meets the cell's border, and the cell's trace, which walks the
// outline from border to border, cannot take the cell in as the square
// less the hole: a vertical line through its middle cuts it into parts
// that each run from the border to the border.
std::vector<int64_t> MiddlesOfUncrossedLoops(const std::vector<OutlinePoint>& pts, const std::vector<int32_t>& gx,
                                             const std::vector<int32_t>& gy, int64_t apart) {
  auto crossed = [apart](const std::vector<int32_t>& lines, int64_t lo, int64_t hi) {
    const auto it = std::lower_bound(lines.begin(), lines.end(), lo + apart);
    return it != lines.end() && *it <= hi - apart;
  };
  std::vector<int64_t> middles;
  int64_t lx = 0, hx = 0, ly = 0, hy = 0;
  bool open = false;
  for (const OutlinePoint& p : pts) {
    if (!open) lx = hx = p.x, ly = hy = p.y;
    open = true;
    lx = std::min<int64_t>(lx, p.x), hx = std::max<int64_t>(hx, p.x);
    ly = std::min<int64_t>(ly, p.y), hy = std::max<int64_t>(hy, p.y);
    if (p.link > 0) continue;
    open = false;
    // A loop no wider than twice that no line can cross so.
    if (hx - lx > 2 * apart && !crossed(gx, lx, hx) && !crossed(gy, ly, hy)) middles.push_back(lx + (hx - lx) / 2);
  }
  return middles;
}

// The outline's points within the tolerance of a grid line (and not on it)
// onto it, line by line in ascending order.
int32_t SnapToLines(int32_t v, const std::vector<int32_t>& lines, double reach) {
  double cur = v;
  for (auto it = std::lower_bound(lines.begin(), lines.end(), static_cast<int32_t>(std::max(-2147483647.0, v - reach)));
       it != lines.end() && *it <= cur + reach; ++it) {
    const double d = std::fabs(cur - *it);
    if (d > 0 && d < reach) cur = *it;
  }
  return static_cast<int32_t>(cur);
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
    check.place = "座標(" + basic::CStr(x) + ", " + basic::CStr(y) + ")が計算できる範囲(±" +
                  basic::CStr(std::floor(kMaxMeshCoordinate)) + "mm)を越えています。形状を見直してください。";
    check.message = check.place;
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

std::string OpenLoopPlace(const GridPlacement& p) {
  return "点" + PointPlace(p.openEndX, p.openEndY) + "で終わる外形線が始点" + PointPlace(p.openStartX, p.openStartY) +
         "に戻っていません。";
}

double GridPitchOf(double fitHalf, std::int32_t accuracy) {
  return fitHalf / 3 / std::clamp(accuracy, 1, 20) / 1.2;
}

std::int32_t FinestAccuracyOf(double fitHalf, double tol) {
  std::int32_t v = 0;
  while (v < 20 && GridPitchOf(fitHalf, v + 1) >= FinestGridPitch(tol)) ++v;
  return v;
}

std::string PitchTooFineReason(double pitch, const std::string& tolText) {
  // The pitch to six significant digits, the tolerance as it was typed.
  return "グリッドピッチ(" + basic::Trim(format::FormatSigDigits(pitch, 6, 0)) + "mm)が同一点許容値(" + tolText +
         "mm)の２倍より細かくなり、メッシュを作成できません。";
}

std::string PitchTooFineMessage(double pitch, double fitHalf, double tol, const std::string& tolText, std::int32_t meshes,
                                const char* typeCaption) {
  const std::string why = PitchTooFineReason(pitch, tolText);
  const std::int32_t v = meshes >= 1 ? meshes : FinestAccuracyOf(fitHalf, tol);
  const std::string type = typeCaption != nullptr ? std::string("特異点タイプを「") + typeCaption + "」にし，" : "";
  if (v >= 1) return why + type + "グリッドピッチ精度を" + std::to_string(v) + "以下にしてください．";
  return why + "形状が同一点許容値に比べて小さすぎます。同一点許容値を小さくしてください．";
}

bool LayGridLines(std::vector<std::int64_t> singular, std::int64_t smallest, std::int64_t largest, double pitch,
                  std::vector<std::int32_t>& lines, std::int64_t apart) {
  std::sort(singular.begin(), singular.end());
  singular.push_back(largest);
  lines.assign(1, static_cast<int32_t>(smallest));
  auto next = singular.begin();
  while (lines.back() != largest) {
    const int64_t from = lines.back();
    // A singular value nearer than `apart` to the line before gets no line
    // of its own (grid placement puts the outline's point there onto that
    // line); the largest does, in place of a line before it that near.
    next = std::upper_bound(next, singular.end(), from + std::max<int64_t>(apart, 1) - 1);
    if (largest - from < apart && lines.size() > 1) {
      lines.back() = static_cast<int32_t>(largest);
      break;
    }
    const int64_t v = next == singular.end() || *next > largest ? largest : *next;
    const int64_t gap = v - from;
    const double steps = std::floor(static_cast<double>(gap) / kIntScale / pitch) + 1;
    if (!(steps + static_cast<double>(lines.size()) <= kMaxGridLines)) {
      lines.clear();
      return false;
    }
    const auto n = static_cast<int64_t>(steps);
    for (int64_t l = 1; l <= n; ++l)
      lines.push_back(static_cast<int32_t>(std::nearbyint(static_cast<double>(v) - static_cast<double>(gap) /
                                                                                     static_cast<double>(n) *
                                                                                     static_cast<double>(n - l))));
  }
  return true;
}

GridPlacement SetGridPos(const Outline& outline, const ShapeExtent& extent, const MeshSettings& settings) {
  GridPlacement out;
  const OutlineShape& s = outline.shape;
  if (s.lines.empty() && s.arcs.empty() && s.circles.empty()) {
    out.status = GridStatus::NoShape;
    return out;
  }
  double pitch = GridPitchOf(extent.Scale, settings.accuracy);
  if (pitch < 0 || std::isnan(pitch)) {
    out.status = GridStatus::NoShape;
    return out;
  }
  if (pitch == 0) pitch = 1.0;
  out.pitch = pitch;
  if (pitch < FinestGridPitch(settings.tol)) {
    out.status = GridStatus::PitchTooFine;
    return out;
  }
  MeshSettings set = settings;
  set.arcFactor = std::clamp(settings.arcFactor, 1, 5);

  // Which elements bound a hole, from the loops of the outline check.
  std::vector<bool> lineHole(s.lines.size()), arcHole(s.arcs.size()), circleHole(s.circles.size());
  for (const OutlineLoop& loop : outline.loops)
    for (const LoopPiece& p : loop.pieces) {
      auto& holes = p.kind == PieceKind::Line ? lineHole : p.kind == PieceKind::Arc ? arcHole : circleHole;
      holes[static_cast<size_t>(p.index)] = loop.hole;
    }
  TraceElements el;
  for (size_t i = 0; i < s.lines.size(); ++i)
    el.lines.push_back({s.lines[i].x1, s.lines[i].y1, s.lines[i].x2, s.lines[i].y2, 0, lineHole[i]});
  for (size_t i = 0; i < s.arcs.size(); ++i) {
    TraceArc a;
    a.cx = s.arcs[i].cx, a.cy = s.arcs[i].cy, a.r = s.arcs[i].r, a.ang1 = s.arcs[i].ang1, a.ang2 = s.arcs[i].ang2;
    a.mark = 0;
    a.hole = arcHole[i];
    el.arcs.push_back(a);
  }
  SplitAtQuadrants(el.arcs);
  std::vector<TraceCircle> circles;
  for (size_t i = 0; i < s.circles.size(); ++i)
    circles.push_back({s.circles[i].cx, s.circles[i].cy, s.circles[i].r, s.circles[i].r * kTwoPi, circleHole[i]});

  OutlineTrace trace(set, pitch);
  bool fits = TraceEdgeLoops(el, extent, set.tol, trace);
  for (size_t i = 0; fits && i < circles.size(); ++i) fits = trace.AddCircle(circles[i]);
  if (!fits) {
    out.status = GridStatus::TooManyPoints;
    return out;
  }
  if (trace.pts.empty()) {
    out.status = GridStatus::NoShape;
    return out;
  }
  if (!CloseLoopsOnTheirStart(trace.pts, set.tol, out)) {
    out.status = GridStatus::OpenOutline;
    return out;
  }

  std::vector<int64_t> sx, sy;
  CollectSingularPoints(trace.pts, circles, set, pitch, sx, sy);
  // The search starts from the first point: start values of +-999999999
  // units would stand for the extremes of a section beyond 20 m.
  int64_t minX = trace.pts.front().x, maxX = minX, minY = trace.pts.front().y, maxY = minY;
  for (const OutlinePoint& p : trace.pts) {
    minX = std::min<int64_t>(minX, p.x), maxX = std::max<int64_t>(maxX, p.x);
    minY = std::min<int64_t>(minY, p.y), maxY = std::max<int64_t>(maxY, p.y);
  }
  const auto apart = static_cast<int64_t>(std::ceil(kIntScale * set.tol));
  bool laid = LayGridLines(sx, minX, maxX, pitch, out.x, apart) && LayGridLines(sy, minY, maxY, pitch, out.y, apart);
  if (laid) {
    const std::vector<int64_t> crowded = LinesThroughCrowdedColumns(trace.pts, out.x);
    sx.insert(sx.end(), crowded.begin(), crowded.end());
    if (!crowded.empty()) laid = LayGridLines(sx, minX, maxX, pitch, out.x, apart);
  }
  // Lines laid again between the singular values move: a loop that a line
  // of the pitch crossed may lie inside a cell after it. Each round adds
  // the middles of the loops left uncrossed, which stay.
  for (int round = 0, more = laid; more && laid && round < 8; ++round) {
    const std::vector<int64_t> middles = MiddlesOfUncrossedLoops(trace.pts, out.x, out.y, apart);
    sx.insert(sx.end(), middles.begin(), middles.end());
    more = !middles.empty();
    if (more) laid = LayGridLines(sx, minX, maxX, pitch, out.x, apart);
  }
  if (laid) {
    std::vector<int64_t> xs, ys;
    for (const OutlinePoint& p : trace.pts) xs.push_back(p.x), ys.push_back(p.y);
    std::sort(sx.begin(), sx.end());
    std::sort(sy.begin(), sy.end());
    KeepApartOnLines(out.x, std::move(xs), sx, apart);
    KeepApartOnLines(out.y, std::move(ys), sy, apart);
  }
  if (!laid) {
    out.x.clear();
    out.y.clear();
    out.status = GridStatus::TooManyLines;
    return out;
  }
  out.manyCells = static_cast<double>(out.x.size() - 1) * static_cast<double>(out.y.size() - 1) > kManyGridCells;

  const double reach = kIntScale * set.tol;
  for (OutlinePoint& p : trace.pts) {
    p.x = SnapToLines(p.x, out.x, reach);
    p.y = SnapToLines(p.y, out.y, reach);
  }
  out.outline = std::move(trace.pts);
  out.loops = trace.loops;
  return out;
}

}  // namespace section
