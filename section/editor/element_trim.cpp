/*
 * Cuts away the stretch of a line, circle or arc under the pointer, between the crossings on
 * either side of it. PickForTrim finds the element and stores the pointer's place on it, as a foot
 * point for a line or a direction for a curve. TrimElement hands that pick to TrimLine, TrimCircle
 * or TrimArc, which gather the crossings with other elements, order them along the element, delete
 * its row and append what remains.
 */
#include "section/editor/element_trim.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/geometry/plane_geometry.h"
#include "common/geometry/space_geometry.h"
#include "section/editor/element_hits.h"
#include "section/geometry/section_geometry.h"

namespace section {
namespace {

constexpr double kTrimTol = 0.001;      // mm on a segment, degrees on an arc
constexpr double kSameAngle = 0.0001;   // degrees: one crossing

struct Pt {
  double x = 0, y = 0;
};

double Dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

double Deg360(double a) {
  if (a < 0) a += 360;
  if (a >= 360) a -= 360;
  return a;
}

bool OnArc(double cx, double cy, double a1, double a2, double x, double y) {
  double th = geometry::GetAngleXY(x - cx, y - cy);
  return NormArcAngle(a1, a2, th, kTrimTol);
}

// The crossings of the straight line through (x1, y1), (x2, y2) with the
// circle (cx, cy, r): one from each half of the circle, the halves split at
// `split` degrees.
std::vector<Pt> LineCircleCrossings(double x1, double y1, double x2, double y2, double cx, double cy, double r,
                                    double split) {
  // Each half circle is asked for one crossing, so the split must separate the two. Callers
  // therefore split at right angles to the line: for a horizontal line at 270 degrees, the halves
  // are 270 to 450 and 90 to 270, right and left of the centre.
  std::vector<Pt> out;
  double a = split;
  for (int half = 0; half < 2; ++half) {
    const geometry::ArcCrossing c = geometry::CrossLineArc(x1, y1, x2, y2, cx, cy, r, a, a + 180);
    if (c.flag == 1) out.push_back({c.X, c.Y});
    a += 180;
    if (a >= 360) a -= 360;
  }
  return out;
}

// Crossing points of the other elements with a circle (cx, cy, r) (the
// picked circle, or the picked arc's circle); skip names the picked row.
std::vector<Pt> CircleCrossings(const ShapeElemTable& s, double cx, double cy, double r, ElemKind skipKind, int skip) {
  std::vector<Pt> pts;
  for (int i = 1; i <= s.LineCount; ++i) {
    const ShapeLine& l = s.Lines[i];
    if (l.mark != 0) continue;
    double a = geometry::GetAngleXY(l.x2 - l.x1, l.y2 - l.y1) - 90;
    if (a < 0) a += 360;
    for (const Pt& p : LineCircleCrossings(l.x1, l.y1, l.x2, l.y2, cx, cy, r, a)) {
      // The crossings belong to the endless straight line, so those beyond the segment's ends are
      // dropped here.
      if (PickElemDist(l.x1, l.y1, l.x2, l.y2, p.x, p.y, kTrimTol)) pts.push_back(p);
    }
  }
  for (int i = 1; i <= s.CircleCount; ++i) {
    const ShapeCircle& c = s.Circles[i];
    // Circles about the same centre either never meet or coincide, so they give no cutting points.
    if (c.mark != 0 || (skipKind == ElemKind::Circle && i == skip) || (c.cx == cx && c.cy == cy)) continue;
    const TwoPointCrossing x = CrossCircleCircle(cx, cy, r, c.cx, c.cy, c.r);
    if (x.flag == 1) pts.insert(pts.end(), {{x.x1, x.y1}, {x.x2, x.y2}});
  }
  for (int i = 1; i <= s.ArcCount; ++i) {
    const ShapeArc& a = s.Arcs[i];
    if (a.mark != 0 || (skipKind == ElemKind::Arc && i == skip) || (a.cx == cx && a.cy == cy)) continue;
    const TwoPointCrossing x = CrossCircleCircle(cx, cy, r, a.cx, a.cy, a.r);
    if (x.flag != 1) continue;
    for (const Pt& p : {Pt{x.x1, x.y1}, Pt{x.x2, x.y2}}) {
      if (OnArc(a.cx, a.cy, a.ang1, a.ang2, p.x, p.y)) pts.push_back(p);
    }
  }
  return pts;
}

void SortUnique(std::vector<double>& v, double tol) {
  std::stable_sort(v.begin(), v.end());
  std::vector<double> out;
  for (double a : v) {
    if (std::none_of(out.begin(), out.end(), [&](double b) { return std::fabs(a - b) < tol; })) out.push_back(a);
  }
  v = out;
}

bool TrimLine(ShapeElemTable& s, const TrimPick& pick) {
  // A copy, because the row is deleted before its end points are used for the remaining pieces.
  const ShapeLine l = s.Lines[pick.Index];
  const double ax = l.x1, ay = l.y1, bx = l.x2, by = l.y2;
  double qx = pick.FootX, qy = pick.FootY;
  // A foot beyond the segment is moved to the nearer end, so that the distances from the start
  // measured below stay within the line.
  if (!PickElemDist(ax, ay, bx, by, qx, qy, kTrimTol)) {
    if (Dist(qx, qy, ax, ay) < Dist(qx, qy, bx, by)) {
      qx = ax, qy = ay;
    } else {
      qx = bx, qy = by;
    }
  }
  std::vector<Pt> pts;
  for (int i = 1; i <= s.LineCount; ++i) {
    const ShapeLine& o = s.Lines[i];
    if (i == pick.Index || o.mark != 0) continue;
    const PointCrossing c = CrossLineLine(ax, ay, bx, by, o.x1, o.y1, o.x2, o.y2);
    if (c.flag == 2) pts.push_back({c.x, c.y});
  }
  double split = geometry::GetAngleXY(ax - qx, ay - qy) - 90;
  if (split < 0) split += 360;
  for (int i = 1; i <= s.CircleCount; ++i) {
    const ShapeCircle& c = s.Circles[i];
    if (c.mark != 0) continue;
    for (const Pt& p : LineCircleCrossings(ax, ay, bx, by, c.cx, c.cy, c.r, split)) {
      if (PickElemDist(ax, ay, bx, by, p.x, p.y, kTrimTol)) pts.push_back(p);
    }
  }
  for (int i = 1; i <= s.ArcCount; ++i) {
    const ShapeArc& a = s.Arcs[i];
    if (a.mark != 0) continue;
    for (const Pt& p : LineCircleCrossings(ax, ay, bx, by, a.cx, a.cy, a.r, split)) {
      if (PickElemDist(ax, ay, bx, by, p.x, p.y, kTrimTol) && OnArc(a.cx, a.cy, a.ang1, a.ang2, p.x, p.y)) {
        pts.push_back(p);
      }
    }
  }
  std::stable_sort(pts.begin(), pts.end(),
                   [&](const Pt& p, const Pt& q) { return Dist(ax, ay, p.x, p.y) < Dist(ax, ay, q.x, q.y); });
  // The line's own ends count as cuts too, so a pick outside the outermost crossing still has a
  // bound on both sides.
  std::vector<Pt> list{{ax, ay}};
  list.insert(list.end(), pts.begin(), pts.end());
  list.push_back({bx, by});
  std::vector<Pt> unique;
  for (const Pt& p : list) {
    const bool seen = std::any_of(unique.begin(), unique.end(), [&](const Pt& u) {
      return std::fabs(u.x - p.x) < kTrimTol && std::fabs(u.y - p.y) < kTrimTol;
    });
    if (!seen) unique.push_back(p);
  }
  // Finds the first cut farther from the start than the foot. With cuts at 0, 3, 7 and 10 and the
  // foot at 5, k is 2, so 3 to 7 goes and 0 to 3 and 7 to 10 stay.
  const double dq = Dist(qx, qy, ax, ay);
  std::size_t k = 0;
  for (std::size_t i = 1; i < unique.size() && k == 0; ++i) {
    if (dq < Dist(unique[i].x, unique[i].y, ax, ay)) k = i;
  }
  if (k == 0) return false;
  s.Delete(ElemKind::Line, pick.Index);
  const Pt before = unique[k - 1], after = unique[k];
  // A piece of no length is not added. A line without crossings has only its ends as cuts, so both
  // pieces vanish and the whole line is removed.
  if (Dist(ax, ay, before.x, before.y) > kTrimTol) s.AddLine(ax, ay, before.x, before.y);
  if (Dist(bx, by, after.x, after.y) > kTrimTol) s.AddLine(after.x, after.y, bx, by);
  return true;
}

bool TrimCircle(ShapeElemTable& s, const TrimPick& pick) {
  const ShapeCircle c = s.Circles[pick.Index];
  std::vector<double> angles;
  for (const Pt& p : CircleCrossings(s, c.cx, c.cy, c.r, ElemKind::Circle, pick.Index)) {
    angles.push_back(Deg360(geometry::GetAngleXY(p.x - c.cx, p.y - c.cy)));
  }
  SortUnique(angles, kSameAngle);
  // One crossing cannot bound a stretch of a closed curve, so the circle then stays as it is.
  if (angles.size() < 2) return false;
  double at = pick.PointerAngle;
  if (at < 0) at += 360;
  // The arc kept runs counter-clockwise from the first crossing past the pointer round to the one
  // before it. With crossings at 30, 100 and 200 and the pointer at 60, it runs from 100 to 390. A
  // pointer at 250 finds no larger crossing and keeps these defaults, 30 to 200.
  double start = angles.front(), end = angles.back();
  for (std::size_t k = 0; k < angles.size(); ++k) {
    if (angles[k] > at) {
      start = angles[k];
      end = k == 0 ? angles.back() : angles[k - 1];
      break;
    }
  }
  if (end < start) end += 360;
  s.Delete(ElemKind::Circle, pick.Index);
  if (start < end) s.AddArc(ArcFromAngles(c.cx, c.cy, c.r, start, end));
  return true;
}

bool TrimArc(ShapeElemTable& s, const TrimPick& pick) {
  const ShapeArc a = s.Arcs[pick.Index];
  double at = pick.PointerAngle;
  {
    double a1 = a.ang1, a2 = a.ang2, th = at;
    if (!NormArcAngle(a1, a2, th, kTrimTol)) {
      const double from = a.ang1 < 0 ? a.ang1 + 360 : a.ang1, to = a.ang2 < 0 ? a.ang2 + 360 : a.ang2;
      const double p = at < 0 ? at + 360 : at;
      at = std::fabs(p - from) < std::fabs(p - to) ? from : to;
    }
  }
  // The arc's ends bound the list as cuts, the second raised by a turn when it is below the first,
  // so the angles can ascend through direction 0.
  std::vector<double> angles{a.ang1};
  for (const Pt& p : CircleCrossings(s, a.cx, a.cy, a.r, ElemKind::Arc, pick.Index)) {
    if (OnArc(a.cx, a.cy, a.ang1, a.ang2, p.x, p.y)) angles.push_back(geometry::GetAngleXY(p.x - a.cx, p.y - a.cy));
  }
  angles.push_back(a.ang2 < angles.front() ? a.ang2 + 360 : a.ang2);
  for (double& v : angles) v = std::floor(v * 1000 + 0.5) / 1000;
  // Crossings come as plain directions and are shifted by a turn towards the arc's span: on an arc
  // from 300 to 420, a crossing at 30 becomes 390.
  for (std::size_t i = 1; i + 1 < angles.size(); ++i) {
    if (angles[i] < angles.front()) {
      angles[i] += 360;
    } else if (angles[i] > angles.back()) {
      angles[i] -= 360;
    }
  }
  SortUnique(angles, kSameAngle);
  if (angles.size() < 2) return false;
  // The pointer needs the same shift, or it would be compared with cuts counted a turn away.
  if (at < angles.front()) {
    at += 360;
  } else if (at > angles.back()) {
    at -= 360;
  }
  std::size_t k = 0;
  while (k < angles.size() && !(angles[k] > at)) ++k;
  if (k == angles.size() || k == 0) return false;
  s.Delete(ElemKind::Arc, pick.Index);
  auto piece = [&](double from, double to) {
    if (to - from > 360) to -= 360;
    if (from < to) s.AddArc(ArcFromAngles(a.cx, a.cy, a.r, from, to));
  };
  // With cuts at 300, 390, 410 and 420 and the pointer at 400, k is 2, leaving 300 to 390 and 410
  // to 420. At an end stretch one piece has equal angles and is not added; with no crossings both
  // are dropped and the arc disappears.
  piece(angles.front(), angles[k - 1]);
  piece(angles[k], angles.back());
  return true;
}

}  // namespace

// The first row within reach wins, not the nearest: lines are tried before circles and circles
// before arcs, so a line is taken where it meets a curve.
TrimPick PickForTrim(const ShapeElemTable& s, double x, double y, double pickTol) {
  TrimPick pick;
  const double t = 2 * pickTol;
  for (int i = 1; i <= s.LineCount; ++i) {
    const ShapeLine& l = s.Lines[i];
    if (!PickElemDist(l.x1, l.y1, l.x2, l.y2, x, y, t)) continue;
    pick.Kind = "L";
    pick.Index = i;
    const geometry::Vec3 f = geometry::PerpFoot3(l.x1, l.y1, 0, l.x2, l.y2, 0, x, y, 0);
    pick.FootX = f.x;
    pick.FootY = f.y;
    return pick;
  }
  for (int i = 1; i <= s.CircleCount; ++i) {
    const ShapeCircle& c = s.Circles[i];
    if (CircleWithinReach(c.cx, c.cy, c.r, x, y, t)) {
      pick.Kind = "C";
      pick.Index = i;
      pick.PointerAngle = geometry::GetAngleXY2(x - c.cx, y - c.cy);
      return pick;
    }
  }
  for (int i = 1; i <= s.ArcCount; ++i) {
    const ShapeArc& a = s.Arcs[i];
    if (ArcWithinReach(a, x, y, t)) {
      pick.Kind = "A";
      pick.Index = i;
      pick.PointerAngle = geometry::GetAngleXY2(x - a.cx, y - a.cy);
      return pick;
    }
  }
  return pick;
}

bool TrimElement(SectionModel& model, EditRecorder& record, const TrimPick& pick, const EditorSteps& steps) {
  // Trimming a copy shows whether anything changes before the undo step is recorded. A failed trim
  // thus leaves no step, and the snapshot is taken while the model still holds the untrimmed
  // outline.
  ShapeElemTable trial = model.Shape;
  bool trimmed = false;
  if (pick.Kind == "L" && pick.Index >= 1 && pick.Index <= trial.LineCount) {
    trimmed = TrimLine(trial, pick);
  } else if (pick.Kind == "C" && pick.Index >= 1 && pick.Index <= trial.CircleCount) {
    trimmed = TrimCircle(trial, pick);
  } else if (pick.Kind == "A" && pick.Index >= 1 && pick.Index <= trial.ArcCount) {
    trimmed = TrimArc(trial, pick);
  }
  if (!trimmed) return false;
  record.RecordOutlineStep();
  model.Shape = std::move(trial);
  OutlineEdited(model, record, steps);
  return true;
}

}  // namespace section
