/*
 * Changes the radius of a circle or an arc and turns a corner of two lines into a fillet and back.
 * PickForRadius copies what lies under the pointer into a RadiusPick; ChangeRadius works from that
 * copy, finds the tangent lines again through the arc's end points, asks for the radius and
 * rewrites the line and arc tables. An arc is rebuilt from the point K where its tangents meet,
 * each new tangent point lying R x tan(half the sweep) away from K. The pick holds a row number,
 * so the tables must not change between the two calls.
 */
#include "section/editor/radius_change.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/geometry/plane_geometry.h"
#include "section/editor/element_hits.h"
#include "section/geometry/section_geometry.h"

namespace section {
namespace {

double Dist(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

double SameTolOf(const SectionCalcSettings& settings) { return basic::Val(settings.SameTolText); }

// A line that runs into the corner or arc, held as a copy so that it outlives the deletion of its
// row. Row 0 means that no line was found.
struct Tangent {
  int row = 0;
  double nx = 0, ny = 0, fx = 0, fy = 0;  // near and far end
};

}  // namespace

// With a tolerance of 0.001 the step is 0.01, so 5.7735 becomes 5.77. A tolerance of zero, below
// zero or not a number leaves the value as it is and avoids the division.
double RoundToTol(double value, double sameTol) {
  if (!(sameTol > 0)) return value;
  return std::floor(value / sameTol / 10 + 0.5) * sameTol * 10;
}

RadiusPick PickForRadius(const SectionModel& model, double x, double y, double pickTol) {
  RadiusPick pick;
  const ShapeElemTable& s = model.Shape;
  const double t = 2 * pickTol;
  for (int i = 1; i <= s.CircleCount; ++i) {
    const ShapeCircle& c = s.Circles[i];
    if (CircleWithinReach(c.cx, c.cy, c.r, x, y, t)) {
      pick.Kind = "C";
      pick.Index = i;
      pick.Circle = c;
      pick.PointerAngle = geometry::GetAngleXY2(x - c.cx, y - c.cy);
      return pick;
    }
  }
  for (int i = 1; i <= s.ArcCount; ++i) {
    const ShapeArc& a = s.Arcs[i];
    // Half turns and more are passed over, since the tangents at their ends do not meet on the
    // arc's side and no K exists.
    if (a.ang2 - a.ang1 < 180 && ArcWithinReach(a, x, y, t)) {
      pick.Kind = "A";
      pick.Index = i;
      pick.Arc = a;
      return pick;
    }
  }
  // The corner of the first two lines within reach.
  Tangent near[2];
  int found = 0;
  for (int i = 1; i <= s.LineCount && found < 2; ++i) {
    const ShapeLine& l = s.Lines[i];
    if (!PickElemDist(l.x1, l.y1, l.x2, l.y2, x, y, t)) continue;
    // The end closer to the pointer is taken as the corner end, which is how the user shows which
    // end of the line is meant.
    const bool second = Dist(l.x2, l.y2, x, y) < Dist(l.x1, l.y1, x, y);
    near[found] = second ? Tangent{i, l.x2, l.y2, l.x1, l.y1} : Tangent{i, l.x1, l.y1, l.x2, l.y2};
    ++found;
  }
  if (found < 2) return pick;
  const double tol = SameTolOf(model.CalcSettings);
  if (Dist(near[0].nx, near[0].ny, near[1].nx, near[1].ny) > tol) {
    // The corner carries an arc already: the arc from one near end to the other.
    for (int i = 1; i <= s.ArcCount; ++i) {
      const ShapeArc& a = s.Arcs[i];
      if (Dist(a.x1, a.y1, near[0].nx, near[0].ny) < tol && Dist(a.x2, a.y2, near[1].nx, near[1].ny) < tol) {
        pick.Kind = "A";
        pick.Index = i;
        pick.Arc = a;
        return pick;
      }
    }
    return pick;
  }
  ShapeArc& a = pick.Arc;
  a.cx = near[0].nx;
  a.cy = near[0].ny;
  a.r = 0;
  // a1 is the direction into the corner along the first line, a2 the direction out of it along the
  // second. A first line arriving from (-10, 0) at the corner (0, 0) and a second leaving to (0,
  // 10) give 0 and 90, a left turn of 90, and the fillet runs from -90 to 0.
  const double a1 = geometry::GetAngleXY2(near[0].nx - near[0].fx, near[0].ny - near[0].fy);
  const double a2 = geometry::GetAngleXY2(near[1].fx - near[1].nx, near[1].fy - near[1].ny);
  double turn = a2 - a1;
  if (turn > 360) turn -= 360;
  if (turn < 0) turn += 360;
  if (turn >= 180) {
    // In a right turn the arc starts on the second line instead, so that it still runs
    // anticlockwise: a1 = 0 and a2 = 270 give a start of 360 and an end of 90.
    a.ang1 = a2 + 90;
    a.ang2 = a1 + 90;
  } else {
    a.ang1 = a1 - 90;
    a.ang2 = a2 - 90;
  }
  // The ends are set off from the corner because ChangeRadius finds each tangent line by the arc
  // end lying on it; at the corner itself both lines would answer for both ends.
  a.x1 = a.cx + geometry::CosDeg(a.ang1 - 90);
  a.y1 = a.cy + geometry::SinDeg(a.ang1 - 90);
  a.x2 = a.cx + geometry::CosDeg(a.ang2 + 90);
  a.y2 = a.cy + geometry::SinDeg(a.ang2 + 90);
  pick.Kind = "A";
  pick.Index = s.ArcCount + 1;
  return pick;
}

bool ChangeRadius(SectionModel& model, EditRecorder& record, const RadiusPick& pick, const RadiusDialog& dialog,
                  const EditorSteps& steps) {
  ShapeElemTable& s = model.Shape;
  if (pick.Kind == "C") {
    if (pick.Index < 1 || pick.Index > s.CircleCount || !dialog) return false;
    const ShapeCircle& c = s.Circles[pick.Index];
    const ShapeExtent& e = s.Extent;
    // The new circle must stay within the outline's extent: in an extent of 100 x 60 from the
    // origin, a centre at (30, 20) gives a limit of 20.
    const double limit = std::min({c.cx - e.XMin, c.cy - e.YMin, e.XMax - c.cx, e.YMax - c.cy});
    const std::optional<double> r = dialog({limit, pick.Circle.r, false});
    // Written as negated comparisons so that a radius that is not a number is refused too.
    if (!r || !(*r > 0) || !(*r < limit)) return false;
    record.RecordOutlineStep();
    s.Circles[pick.Index].r = *r;
    OutlineEdited(model, record, steps);
    return true;
  }
  if (pick.Kind != "A" || pick.Index < 1 || pick.Index > s.ArcCount + 1 || !dialog) return false;
  const ShapeArc& pa = pick.Arc;
  const double theta = pa.ang2 - pa.ang1;
  const double tol = SameTolOf(model.CalcSettings);
  const double cx = pa.cx, cy = pa.cy;
  const double mx = (pa.x1 + pa.x2) / 2, my = (pa.y1 + pa.y2) / 2;

  // The tangent lines at the start and at the end.
  Tangent slot[2];
  for (int i = 1; i <= s.LineCount && (slot[0].row == 0 || slot[1].row == 0); ++i) {
    const ShapeLine& l = s.Lines[i];
    // The first line in table order fills a slot. One that touches both arc ends goes to the end
    // slot only, so the two slots never hold the same row.
    const bool atStart = slot[0].row == 0 && PickElemDist(l.x1, l.y1, l.x2, l.y2, pa.x1, pa.y1, tol);
    const bool atEnd = slot[1].row == 0 && PickElemDist(l.x1, l.y1, l.x2, l.y2, pa.x2, pa.y2, tol);
    if (!atStart && !atEnd) continue;
    const bool secondNear = Dist(l.x2, l.y2, cx, cy) < Dist(l.x1, l.y1, cx, cy);
    const Tangent tg = secondNear ? Tangent{i, l.x2, l.y2, l.x1, l.y1} : Tangent{i, l.x1, l.y1, l.x2, l.y2};
    slot[atEnd ? 1 : 0] = tg;
  }
  auto crossOfMc = [&](const Tangent& tg) { return CrossLineLine(tg.nx, tg.ny, tg.fx, tg.fy, mx, my, cx, cy); };
  // A line that meets the axis through the chord's middle and the centre at the centre itself is a
  // radius, not a tangent, and is dropped. At a corner the centre is the corner and both lines
  // pass through it, so the test is left out there.
  if (pa.r > 0) {
    for (Tangent& tg : slot) {
      if (tg.row == 0) continue;
      const PointCrossing p = crossOfMc(tg);
      if (p.flag >= 1 && Dist(p.x, p.y, cx, cy) < tol) tg = Tangent{};
    }
  }
  double kx = 0, ky = 0;
  if (slot[0].row != 0 && slot[1].row != 0) {
    const PointCrossing k = CrossLineLine(slot[0].nx, slot[0].ny, slot[0].fx, slot[0].fy, slot[1].nx, slot[1].ny,
                                          slot[1].fx, slot[1].fy);
    // Without a crossing the two lines give no K; the one that meets the axis farther from the
    // centre is kept.
    if (k.flag == 0) {
      const PointCrossing p0 = crossOfMc(slot[0]), p1 = crossOfMc(slot[1]);
      if (Dist(p0.x, p0.y, cx, cy) <= Dist(p1.x, p1.y, cx, cy)) {
        slot[0] = Tangent{};
      } else {
        slot[1] = Tangent{};
      }
    } else {
      kx = k.x;
      ky = k.y;
    }
  }
  double f1x = 0, f1y = 0, f2x = 0, f2y = 0;
  if (slot[0].row != 0 && slot[1].row != 0) {
    f1x = slot[0].fx, f1y = slot[0].fy, f2x = slot[1].fx, f2y = slot[1].fy;
  } else {
    // K is taken as the centre mirrored in the chord. In a quarter turn these two and the arc's
    // ends form a square: centre (0, 0) and ends (10, 0) and (0, 10) give K = (10, 10).
    kx = 2 * mx - cx;
    ky = 2 * my - cy;
    if (slot[0].row != 0) {
      // At an end without a tangent line the arc's own end bounds that leg.
      f1x = slot[0].fx, f1y = slot[0].fy, f2x = pa.x2, f2y = pa.y2;
    } else if (slot[1].row != 0) {
      f1x = pa.x1, f1y = pa.y1, f2x = slot[1].fx, f2y = slot[1].fy;
    } else if (theta == 90) {
      f1x = pa.x1, f1y = pa.y1, f2x = pa.x2, f2y = pa.y2;
    } else {
      return false;  // no tangent and no quarter turn: nothing to keep the arc on
    }
  }
  const double t1 = Dist(f1x, f1y, kx, ky), t2 = Dist(f2x, f2y, kx, ky);
  // The tangent length may not exceed the shorter leg: legs of 50 and 30 at a quarter turn allow a
  // radius of 30.
  const double limit = std::min(t1, t2) / TanDeg(theta / 2);
  const std::optional<double> typed = dialog({limit, pa.r, true});
  if (!typed || !(*typed >= 0) || !(*typed <= limit)) return false;
  const double R = *typed;

  // Taken after the last refusal and before the first row is touched.
  record.RecordOutlineStep();
  if (slot[0].row != 0 && slot[1].row != 0) {
    // Deleting a row moves the later ones up, so with rows 3 and 7 the second deletion must name
    // row 6.
    const int lo = std::min(slot[0].row, slot[1].row), hi = std::max(slot[0].row, slot[1].row);
    s.Delete(ElemKind::Line, lo);
    s.Delete(ElemKind::Line, hi - 1);
  } else {
    for (const Tangent& tg : slot) {
      if (tg.row != 0) s.Delete(ElemKind::Line, tg.row);
    }
  }
  s.Delete(ElemKind::Arc, pick.Index);  // nothing for a corner
  const double t = RoundToTol(R * TanDeg(theta / 2), tol);
  // With R = 0 both points fall on K and the corner is restored. A leg of no length stays at K
  // rather than dividing by zero.
  const double p1x = t1 > 0 ? kx + (f1x - kx) * t / t1 : kx, p1y = t1 > 0 ? ky + (f1y - ky) * t / t1 : ky;
  const double p2x = t2 > 0 ? kx + (f2x - kx) * t / t2 : kx, p2y = t2 > 0 ? ky + (f2y - ky) * t / t2 : ky;
  double ang1 = pa.ang1, ang2 = pa.ang2;
  // The start point lies at ang1 from the centre, so the centre lies R from it the opposite way.
  const double ncx = p1x + R * geometry::CosDeg(ang1 + 180), ncy = p1y + R * geometry::SinDeg(ang1 + 180);
  // A leg used up by the radius gets no line, which keeps lines of no length out of the table.
  if (t1 > tol && Dist(f1x, f1y, p1x, p1y) > tol) s.AddLine(f1x, f1y, p1x, p1y);
  if (t2 > tol && Dist(p2x, p2y, f2x, f2y) > tol) s.AddLine(p2x, p2y, f2x, f2y);
  if (R > 0) {
    // Both angles shift together to keep the sweep: -90 to 0 becomes 270 to 360.
    if (ang1 < 0) {
      ang1 += 360;
      ang2 += 360;
    }
    s.AddArc(ArcFromAngles(ncx, ncy, R, ang1, ang2));
  }
  OutlineEdited(model, record, steps);
  return true;
}

}  // namespace section
