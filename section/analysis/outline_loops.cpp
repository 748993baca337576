#include "section/analysis/outline_loops.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>

#include "common/basic/number_text.h"
#include "common/geometry/plane_geometry.h"
#include "section/analysis/grid_placement.h"

namespace section {
namespace {

using std::size_t;

OutlineArc NormalisedArc(OutlineArc a) {
  geometry::NormaliseArcAngles(a.ang1, a.ang2);
  return a;
}

LoopPoint ArcPoint(const OutlineArc& a, double ang) {
  return {a.cx + a.r * geometry::CosDeg(ang), a.cy + a.r * geometry::SinDeg(ang)};
}

double Dist(LoopPoint p, LoopPoint q) { return std::hypot(p.x - q.x, p.y - q.y); }


OutlineCheck Fault(OutlineFault f, double x, double y, const std::string& text) {
  OutlineCheck c;
  c.fault = f;
  c.x = x;
  c.y = y;
  c.place = text;
  c.message = OutlineMessage(c, OutlineStep::ShapeCheck);
  return c;
}

// The refusal: no loops, the elements taken part kept for the marks.
TraceResult Refused(TraceResult& res, OutlineCheck check) {
  res.check = std::move(check);
  res.outline.loops.clear();
  return std::move(res);
}

int Root(std::vector<int>& parent, int i) {
  while (parent[static_cast<size_t>(i)] != i) i = parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
  return i;
}

struct Segment {
  LoopPoint a, b;
  int loop = 0;
  int pos = 0;  // index of the segment within its loop
  int count = 0;  // segments in its loop
};

double SegSegDistance(const Segment& s, const Segment& t);

// Distance of p from the segment ab.
double PointSeg(LoopPoint p, LoopPoint a, LoopPoint b) {
  const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

double Cross(LoopPoint o, LoopPoint a, LoopPoint b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool Intersects(const Segment& s, const Segment& t) {
  const double d1 = Cross(s.a, s.b, t.a), d2 = Cross(s.a, s.b, t.b);
  const double d3 = Cross(t.a, t.b, s.a), d4 = Cross(t.a, t.b, s.b);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

double SegSegDistance(const Segment& s, const Segment& t) {
  if (Intersects(s, t)) return 0;
  return std::min({PointSeg(s.a, t.a, t.b), PointSeg(s.b, t.a, t.b), PointSeg(t.a, s.a, s.b), PointSeg(t.b, s.a, s.b)});
}

LoopPoint Meeting(const Segment& s, const Segment& t) {
  const double d = (s.b.x - s.a.x) * (t.b.y - t.a.y) - (s.b.y - s.a.y) * (t.b.x - t.a.x);
  if (d != 0) {
    const double u = ((t.a.x - s.a.x) * (t.b.y - t.a.y) - (t.a.y - s.a.y) * (t.b.x - t.a.x)) / d;
    if (u >= 0 && u <= 1) return {s.a.x + u * (s.b.x - s.a.x), s.a.y + u * (s.b.y - s.a.y)};
  }
  // Touching without crossing: the end nearer to the other segment.
  return PointSeg(s.a, t.a, t.b) <= PointSeg(s.b, t.a, t.b) ? s.a : s.b;
}

// Whether two points lie within the tolerance, and a line is shorter than
// it, measured as the mesh keeps the points, in whole internal units: a
// drawn outline and its copy through the DXF reader, which rounds every
// coordinate to the unit, then get one verdict (a chord of exactly the
// tolerance is kept in both, whichever way the float of its ends rounds).
bool WithinTolerance(double ax, double ay, double bx, double by, double tol) {
  const double dx = std::nearbyint(bx * kIntScale) - std::nearbyint(ax * kIntScale);
  const double dy = std::nearbyint(by * kIntScale) - std::nearbyint(ay * kIntScale);
  const double t = tol * kIntScale;
  // Beyond the units' range (refused later as such), or a tolerance finer
  // than the unit (which no line of the mesh tells apart anyway), the
  // distance itself.
  if (!std::isfinite(dx) || !std::isfinite(dy) || !(t >= 1)) return std::hypot(bx - ax, by - ay) < tol;
  return dx * dx + dy * dy < t * t;
}

bool ShorterThanTolerance(const OutlineLine& l, double tol) { return WithinTolerance(l.x1, l.y1, l.x2, l.y2, tol); }

// The lines shorter than the tolerance, joined end to end within it: a
// group that spans no more than the tolerance is a sliver at a point and
// is left out; one that spans more drew part of the outline (a curve in
// chords finer than the tolerance), and leaving it out would lose that
// part unseen. The place is the first end of the group's first line.
OutlineCheck CheckShortLines(const std::vector<OutlineLine>& lines, const std::vector<bool>& used, double tol) {
  std::vector<LoopPoint> endPt;
  for (size_t i = 0; i < lines.size(); ++i) {
    const OutlineLine& l = lines[i];
    if (used[i] || !ShorterThanTolerance(l, tol)) continue;  // kept, or a repeat
    endPt.push_back({l.x1, l.y1});
    endPt.push_back({l.x2, l.y2});
  }
  const size_t ends = endPt.size();
  if (ends == 0) return {};
  std::vector<int> parent(ends);
  std::iota(parent.begin(), parent.end(), 0);
  const auto join = [&](size_t a, size_t b) {
    const int ra = Root(parent, static_cast<int>(a)), rb = Root(parent, static_cast<int>(b));
    if (ra != rb) parent[static_cast<size_t>(std::max(ra, rb))] = std::min(ra, rb);
  };
  for (size_t i = 0; i < ends; i += 2) join(i, i + 1);
  std::vector<size_t> byX(ends);
  std::iota(byX.begin(), byX.end(), size_t{0});
  std::sort(byX.begin(), byX.end(), [&](size_t a, size_t b) { return endPt[a].x < endPt[b].x; });
  for (size_t i = 0; i < ends; ++i)
    for (size_t j = i + 1; j < ends && endPt[byX[j]].x - endPt[byX[i]].x < tol; ++j)
      if (Dist(endPt[byX[i]], endPt[byX[j]]) < tol) join(byX[i], byX[j]);
  // The extent of each group; its root is its lowest end, so the first
  // line of the group names it.
  struct Box {
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  };
  std::vector<Box> box(ends);
  for (size_t i = 0; i < ends; ++i) {
    Box& b = box[static_cast<size_t>(Root(parent, static_cast<int>(i)))];
    b.x0 = std::min(b.x0, endPt[i].x);
    b.y0 = std::min(b.y0, endPt[i].y);
    b.x1 = std::max(b.x1, endPt[i].x);
    b.y1 = std::max(b.y1, endPt[i].y);
  }
  for (size_t i = 0; i < ends; i += 2) {
    const Box& b = box[i];
    if (Root(parent, static_cast<int>(i)) != static_cast<int>(i) || !(std::hypot(b.x1 - b.x0, b.y1 - b.y0) > tol)) continue;
    const LoopPoint p = endPt[i];
    return Fault(OutlineFault::ShortLines, p.x, p.y,
                 "点" + PointPlace(p.x, p.y) + "付近の線分がすべて同一点許容値より短いため、外形線を認識できません。"
                 "同一点許容値を小さくするか、線分を減らして長くしてください。");
  }
  return {};
}

}  // namespace

std::string MmPlace(double mm) { return basic::CStr(std::round(mm * 1000.0) / 1000.0); }

std::string PointPlace(double x, double y) { return "(" + MmPlace(x) + ", " + MmPlace(y) + ")"; }

std::string OutlineMessage(const OutlineCheck& check, OutlineStep step) {
  switch (check.fault) {
    case OutlineFault::None: return {};
    case OutlineFault::Empty:
    case OutlineFault::OutOfRange: return check.place;
    default: break;
  }
  const char* text = step == OutlineStep::ShapeCheck      ? kShapeCheckText
                     : step == OutlineStep::GridPlacement ? kOuterOutlineText
                                                          : kStripScanText;
  return std::string(text) + "\n" + check.place;
}

LoopPoint PieceStart(const OutlineShape& s, const LoopPiece& p) {
  switch (p.kind) {
    case PieceKind::Line: {
      const OutlineLine& l = s.lines[static_cast<size_t>(p.index)];
      return p.reversed ? LoopPoint{l.x2, l.y2} : LoopPoint{l.x1, l.y1};
    }
    case PieceKind::Arc: {
      const OutlineArc& a = s.arcs[static_cast<size_t>(p.index)];
      return ArcPoint(a, p.reversed ? a.ang2 : a.ang1);
    }
    case PieceKind::Circle: {
      const OutlineCircle& c = s.circles[static_cast<size_t>(p.index)];
      return {c.cx, c.cy - c.r};
    }
  }
  return {};
}

LoopPoint PieceEnd(const OutlineShape& s, const LoopPiece& p) {
  LoopPiece q = p;
  q.reversed = !p.reversed;
  return PieceStart(s, q);
}

double PieceLength(const OutlineShape& s, const LoopPiece& p) {
  switch (p.kind) {
    case PieceKind::Line: {
      const OutlineLine& l = s.lines[static_cast<size_t>(p.index)];
      return std::hypot(l.x2 - l.x1, l.y2 - l.y1);
    }
    case PieceKind::Arc: {
      const OutlineArc& a = s.arcs[static_cast<size_t>(p.index)];
      return (a.ang2 - a.ang1) * a.r * geometry::Pi / 180.0;
    }
    case PieceKind::Circle:
      return 2.0 * geometry::Pi * s.circles[static_cast<size_t>(p.index)].r;
  }
  return 0;
}

double TwiceSignedArea(const std::vector<LoopPoint>& pts) {
  double a = 0;
  for (size_t i = 0, n = pts.size(); i < n; ++i) {
    const LoopPoint& p = pts[i];
    const LoopPoint& q = pts[(i + 1) % n];
    a += p.x * q.y - q.x * p.y;
  }
  return a;
}

bool InsidePolyline(const std::vector<LoopPoint>& pts, double x, double y) {
  bool in = false;
  for (size_t i = 0, n = pts.size(), j = n - 1; i < n; j = i++) {
    const LoopPoint& p = pts[i];
    const LoopPoint& q = pts[j];
    if ((p.y > y) != (q.y > y) && x < (q.x - p.x) * (y - p.y) / (q.y - p.y) + p.x) in = !in;
  }
  return in;
}

TraceResult TraceOutline(const OutlineShape& input, double tol) {
  TraceResult res;
  Outline& out = res.outline;
  // Elements that take part: not shorter than the tolerance, not a repeat.
  res.lineUsed.reserve(input.lines.size());
  for (const OutlineLine& l : input.lines) {
    if (ShorterThanTolerance(l, tol)) {
      res.lineUsed.push_back(false);
      continue;
    }
    // Two points within the tolerance differ by less than it in each
    // coordinate: that cheap test first, for an outline of thousands of
    // short lines.
    const auto near = [tol](double ax, double ay, double bx, double by) {
      return std::abs(ax - bx) < 2 * tol && std::abs(ay - by) < 2 * tol && WithinTolerance(ax, ay, bx, by, tol);
    };
    const bool repeat = std::any_of(out.shape.lines.begin(), out.shape.lines.end(), [&](const OutlineLine& m) {
      return (near(l.x1, l.y1, m.x1, m.y1) && near(l.x2, l.y2, m.x2, m.y2)) ||
             (near(l.x1, l.y1, m.x2, m.y2) && near(l.x2, l.y2, m.x1, m.y1));
    });
    if (!repeat) out.shape.lines.push_back(l);
    res.lineUsed.push_back(!repeat);
  }
  for (const OutlineArc& raw : input.arcs) {
    const OutlineArc a = NormalisedArc(raw);
    if (!(a.r > 0) || (a.ang2 - a.ang1) * a.r * geometry::Pi / 180.0 < tol) {
      res.arcUsed.push_back(false);
      continue;
    }
    const bool repeat = std::any_of(out.shape.arcs.begin(), out.shape.arcs.end(), [&](const OutlineArc& m) {
      return std::abs(m.cx - a.cx) < tol && std::abs(m.cy - a.cy) < tol && std::abs(m.r - a.r) < tol &&
             std::abs(m.ang1 - a.ang1) < tol && std::abs(m.ang2 - a.ang2) < tol;
    });
    if (!repeat) out.shape.arcs.push_back(a);
    res.arcUsed.push_back(!repeat);
  }
  for (const OutlineCircle& c : input.circles) {
    if (c.r < tol) {
      res.circleUsed.push_back(false);
      continue;
    }
    const bool repeat = std::any_of(out.shape.circles.begin(), out.shape.circles.end(), [&](const OutlineCircle& m) {
      return std::abs(m.cx - c.cx) < tol && std::abs(m.cy - c.cy) < tol && std::abs(m.r - c.r) < tol;
    });
    if (!repeat) out.shape.circles.push_back(c);
    res.circleUsed.push_back(!repeat);
  }
  if (OutlineCheck lost = CheckShortLines(input.lines, res.lineUsed, tol); lost.fault != OutlineFault::None)
    return Refused(res, std::move(lost));
  const OutlineShape& s = out.shape;
  if (s.lines.empty() && s.arcs.empty() && s.circles.empty())
    return Refused(res, Fault(OutlineFault::Empty, 0, 0, "断面の形状要素がありません。"));
  // Before any other check: no test of a crossing can be made of a point
  // that the finite-element side cannot hold.
  if (OutlineCheck range = CheckMeshCoordinates(s); range.fault != OutlineFault::None) return Refused(res, std::move(range));

  // The ends of the lines and arcs, joined within the tolerance.
  std::vector<LoopPiece> pieces;
  for (size_t i = 0; i < s.lines.size(); ++i) pieces.push_back({PieceKind::Line, static_cast<std::int32_t>(i), false});
  for (size_t i = 0; i < s.arcs.size(); ++i) pieces.push_back({PieceKind::Arc, static_cast<std::int32_t>(i), false});
  const size_t ends = pieces.size() * 2;
  std::vector<LoopPoint> endPt(ends);
  for (size_t i = 0; i < pieces.size(); ++i) {
    endPt[2 * i] = PieceStart(s, pieces[i]);
    endPt[2 * i + 1] = PieceEnd(s, pieces[i]);
  }
  std::vector<int> parent(ends);
  std::iota(parent.begin(), parent.end(), 0);
  std::vector<size_t> byX(ends);
  std::iota(byX.begin(), byX.end(), size_t{0});
  std::sort(byX.begin(), byX.end(), [&](size_t a, size_t b) { return endPt[a].x < endPt[b].x; });
  for (size_t i = 0; i < ends; ++i)
    for (size_t j = i + 1; j < ends && endPt[byX[j]].x - endPt[byX[i]].x < tol; ++j)
      if (Dist(endPt[byX[i]], endPt[byX[j]]) < tol) {
        const int a = Root(parent, static_cast<int>(byX[i])), b = Root(parent, static_cast<int>(byX[j]));
        if (a != b) parent[static_cast<size_t>(a)] = b;
      }
  std::vector<int> degree(ends, 0);
  for (size_t i = 0; i < ends; ++i) ++degree[static_cast<size_t>(Root(parent, static_cast<int>(i)))];
  for (size_t i = 0; i < ends; ++i) {
    const int d = degree[static_cast<size_t>(Root(parent, static_cast<int>(i)))];
    if (d == 1)
      return Refused(res, Fault(OutlineFault::OpenEnd, endPt[i].x, endPt[i].y,
                    "点" + PointPlace(endPt[i].x, endPt[i].y) + "で要素の端が他の要素につながっていません。"));
    if (d > 2)
      return Refused(res, Fault(OutlineFault::Branch, endPt[i].x, endPt[i].y,
                    "点" + PointPlace(endPt[i].x, endPt[i].y) + "で3つ以上の要素の端が集まっています。"));
  }

  // Walk the loops: from each unused piece, on through the other piece at
  // its end.
  std::vector<std::vector<size_t>> atVertex(ends);
  for (size_t i = 0; i < ends; ++i) atVertex[static_cast<size_t>(Root(parent, static_cast<int>(i)))].push_back(i);
  std::vector<char> used(pieces.size(), 0);
  for (size_t first = 0; first < pieces.size(); ++first) {
    if (used[first]) continue;
    OutlineLoop loop;
    size_t piece = first;
    bool reversed = false;
    while (!used[piece]) {
      used[piece] = 1;
      loop.pieces.push_back({pieces[piece].kind, pieces[piece].index, reversed});
      const size_t endIdx = 2 * piece + (reversed ? 0 : 1);
      const auto& v = atVertex[static_cast<size_t>(Root(parent, static_cast<int>(endIdx)))];
      const size_t other = v[0] == endIdx ? v[1] : v[0];
      piece = other / 2;
      reversed = other % 2 == 1;
    }
    out.loops.push_back(loop);
  }
  for (size_t i = 0; i < s.circles.size(); ++i)
    out.loops.push_back({{{PieceKind::Circle, static_cast<std::int32_t>(i), false}}, false});

  // Each loop as a fine polyline for the checks, orientation and nesting.
  std::vector<std::vector<LoopPoint>> poly;
  for (const OutlineLoop& l : out.loops) {
    std::vector<LoopPoint> pts;
    for (const LoopPiece& p : l.pieces) {
      if (p.kind == PieceKind::Line) {
        pts.push_back(PieceStart(s, p));
      } else if (p.kind == PieceKind::Arc) {
        const OutlineArc& a = s.arcs[static_cast<size_t>(p.index)];
        const int n = std::max(2, static_cast<int>(std::ceil((a.ang2 - a.ang1) / 2.0)));
        for (int j = 0; j < n; ++j) {
          const double t = static_cast<double>(j) / n;
          pts.push_back(ArcPoint(a, p.reversed ? a.ang2 - (a.ang2 - a.ang1) * t : a.ang1 + (a.ang2 - a.ang1) * t));
        }
      } else {
        const OutlineCircle& c = s.circles[static_cast<size_t>(p.index)];
        for (int j = 0; j < 180; ++j)
          pts.push_back({c.cx + c.r * geometry::CosDeg(-90.0 + 2.0 * j), c.cy + c.r * geometry::SinDeg(-90.0 + 2.0 * j)});
      }
    }
    poly.push_back(std::move(pts));
  }
  std::vector<Segment> segs;
  for (size_t l = 0; l < poly.size(); ++l) {
    const auto& p = poly[l];
    for (size_t i = 0; i < p.size(); ++i)
      segs.push_back({p[i], p[(i + 1) % p.size()], static_cast<int>(l), static_cast<int>(i), static_cast<int>(p.size())});
  }
  std::sort(segs.begin(), segs.end(),
            [](const Segment& a, const Segment& b) { return std::min(a.a.x, a.b.x) < std::min(b.a.x, b.b.x); });
  for (size_t i = 0; i < segs.size(); ++i) {
    const Segment& si = segs[i];
    const double reach = std::max(si.a.x, si.b.x) + tol;
    for (size_t j = i + 1; j < segs.size() && std::min(segs[j].a.x, segs[j].b.x) <= reach; ++j) {
      const Segment& sj = segs[j];
      if (si.loop == sj.loop) {
        const int d = std::abs(si.pos - sj.pos);
        if (d <= 1 || d == si.count - 1) continue;  // neighbours share an end
      }
      if (SegSegDistance(si, sj) >= tol && !Intersects(si, sj)) continue;
      const LoopPoint m = Meeting(si, sj);
      if (si.loop != sj.loop)
        return Refused(res, Fault(OutlineFault::HoleTouches, m.x, m.y,
                      "点" + PointPlace(m.x, m.y) + "で外形線と島（穴）の要素が接しているか交差しています。"));
      return Refused(res, Fault(OutlineFault::Crossing, m.x, m.y, "点" + PointPlace(m.x, m.y) + "で外形線が交差しているか接しています。"));
    }
  }

  // Nesting: a loop inside an odd number of others is a hole.
  for (size_t l = 0; l < poly.size(); ++l) {
    const double a2 = TwiceSignedArea(poly[l]);
    if (std::abs(a2) < tol * tol) {
      const LoopPoint p = poly[l].front();
      return Refused(res, Fault(OutlineFault::NoArea, p.x, p.y, "点" + PointPlace(p.x, p.y) + "を含む閉じた外形線が面積を持ちません。"));
    }
    int depth = 0;
    for (size_t k = 0; k < poly.size(); ++k)
      if (k != l && InsidePolyline(poly[k], poly[l].front().x, poly[l].front().y)) ++depth;
    OutlineLoop& loop = out.loops[l];
    loop.hole = depth % 2 == 1;
    const bool ccw = a2 > 0;
    if (ccw == loop.hole) {
      std::reverse(loop.pieces.begin(), loop.pieces.end());
      for (LoopPiece& p : loop.pieces) p.reversed = !p.reversed;
    }
  }
  out.xMin = out.yMin = 1e300;
  out.xMax = out.yMax = -1e300;
  for (const auto& p : poly)
    for (const LoopPoint& q : p) {
      out.xMin = std::min(out.xMin, q.x);
      out.xMax = std::max(out.xMax, q.x);
      out.yMin = std::min(out.yMin, q.y);
      out.yMax = std::max(out.yMax, q.y);
    }
  // The extreme points of circles and arcs lie on their quadrant points.
  auto widen = [&](double x, double y) {
    out.xMin = std::min(out.xMin, x);
    out.xMax = std::max(out.xMax, x);
    out.yMin = std::min(out.yMin, y);
    out.yMax = std::max(out.yMax, y);
  };
  for (const OutlineCircle& c : s.circles) {
    widen(c.cx - c.r, c.cy - c.r);
    widen(c.cx + c.r, c.cy + c.r);
  }
  for (const OutlineArc& a : s.arcs)
    for (double q = 0; q < a.ang2 + 360.0; q += 90.0)
      if (q >= a.ang1 && q <= a.ang2) {
        const LoopPoint p = ArcPoint(a, q);
        widen(p.x, p.y);
      }
  return res;
}

}  // namespace section
