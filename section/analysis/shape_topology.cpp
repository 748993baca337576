/*
 * Brings everything derived from the outline up to date after a change, and lays the editor's snap
 * points over it. The pass repairs arcs and circles, traces the loops, marks the elements, stores
 * the extent and fills the scan record, with area values only when the trace found no fault.
 * RefreshOutline wraps the pass and carries the check's verdict into the session. BuildSnapLattice
 * reads the stored extent, so the pass has to run before it once the outline has changed.
 */
#include "section/analysis/shape_topology.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/plane_geometry.h"
#include "section/analysis/section_calculation.h"
#include "section/analysis/section_properties.h"

namespace section {

TopologyOutcome RunTopologyPass(SectionModel& model, std::int16_t shapeErrState, std::int32_t accuracy) {
  TopologyOutcome out;
  ShapeElemTable& s = model.Shape;
  if (s.Empty()) return out;
  out.ran = true;
  for (int i = 1; i <= s.ArcCount; ++i) NormaliseArc(s.Arcs[i]);
  for (int i = 1; i <= s.CircleCount; ++i) s.Circles[i].length = s.Circles[i].r * kTwoPi;

  out.trace = TraceModelOutline(model);
  const TraceResult& t = out.trace;
  // The trace's flags count from 0 and the tables from 1, hence i - 1.
  for (int i = 1; i <= s.LineCount; ++i) s.Lines[i].mark = t.lineUsed[static_cast<size_t>(i - 1)] ? 0 : -1;
  for (int i = 1; i <= s.ArcCount; ++i) s.Arcs[i].mark = t.arcUsed[static_cast<size_t>(i - 1)] ? 0 : -1;
  for (int i = 1; i <= s.CircleCount; ++i) s.Circles[i].mark = t.circleUsed[static_cast<size_t>(i - 1)] ? 0 : -1;

  s.Extent = ShapeExtentOf(s);
  const ShapeExtent& e = s.Extent;
  const double w = e.XMax - e.XMin, h = e.YMax - e.YMin;

  model.OutlineChanged();
  ShapeScan& scan = model.Scan;
  // Cleared first, so a faulty or flat outline keeps no area or shear sums of the one before.
  scan = {};
  scan.ShapeCheckErr = t.check.fault == OutlineFault::None ? 0 : 1;
  // shapeErrState is still the state before this pass, so an outline that stays faulty does not
  // warn again.
  out.warn = scan.ShapeCheckErr == 1 && shapeErrState == 0;
  if (scan.ShapeCheckErr == 0 && w > 0 && h > 0) {
    const AreaIntegrals a = IntegrateOutline(t.outline);
    scan.KeijoArea = a.area;
    scan.KeijoMeanH = a.area / w;
    scan.KeijoMeanB = a.area / h;
    // Scale is 0.6 of the larger extent, so a shape 100 wide at accuracy 3 is cut into strips of
    // 60 / 3000 = 0.02. The clamp keeps an accuracy of 0 from dividing by zero.
    const ShearStrips strips = ShearStripSums(t.outline, e.Scale / (std::clamp(accuracy, 1, 20) * 1000.0),
                                              model.CalcSettings.ShearStripRatio, scan.KeijoMeanH, scan.KeijoMeanB);
    scan.ShearSumY = strips.sumY;
    scan.ShearSumZ = strips.sumZ;
  }
  return out;
}

void NormaliseArc(ShapeArc& a) {
  geometry::NormaliseArcAngles(a.ang1, a.ang2);
  a.x1 = geometry::CosDeg(a.ang1) * a.r + a.cx;
  a.y1 = geometry::SinDeg(a.ang1) * a.r + a.cy;
  a.x2 = geometry::CosDeg(a.ang2) * a.r + a.cx;
  a.y2 = geometry::SinDeg(a.ang2) * a.r + a.cy;
  // The angles are in degrees: 350 to 370 at radius 10 sweeps 20, a length of about 3.49.
  a.length = (a.ang2 - a.ang1) * a.r * kTwoPi / 360;
}

ShapeExtent ShapeExtentOf(const ShapeElemTable& s) {
  // Line ends, arcs with the quadrant points they pass, circles.
  ShapeExtent e;
  auto widen = [&](double x, double y) {
    e.XMin = std::min(e.XMin, x);
    e.XMax = std::max(e.XMax, x);
    e.YMin = std::min(e.YMin, y);
    e.YMax = std::max(e.YMax, y);
  };
  for (int i = 1; i <= s.LineCount; ++i) {
    widen(s.Lines[i].x1, s.Lines[i].y1);
    widen(s.Lines[i].x2, s.Lines[i].y2);
  }
  for (int i = 1; i <= s.ArcCount; ++i) {
    const ShapeArc& a = s.Arcs[i];
    double a1 = a.ang1, a2 = a.ang2;
    geometry::NormaliseArcAngles(a1, a2);
    widen(geometry::CosDeg(a1) * a.r + a.cx, geometry::SinDeg(a1) * a.r + a.cy);
    widen(geometry::CosDeg(a2) * a.r + a.cx, geometry::SinDeg(a2) * a.r + a.cy);
    // An arc may end beyond 360, so the quadrants run on past it: one from 300 to 420 gets its
    // rightmost point at q = 360.
    for (double q = 0; q <= a2; q += 90)
      if (q > a1) widen(geometry::CosDeg(q) * a.r + a.cx, geometry::SinDeg(q) * a.r + a.cy);
  }
  for (int i = 1; i <= s.CircleCount; ++i) {
    const ShapeCircle& c = s.Circles[i];
    widen(c.cx - c.r, c.cy - c.r);
    widen(c.cx + c.r, c.cy + c.r);
  }
  const double w = e.XMax - e.XMin, h = e.YMax - e.YMin;
  e.CenX = (e.XMin + e.XMax) / 2;
  e.CenY = (e.YMin + e.YMax) / 2;
  e.Scale = 1.2 * (w > h ? w : h) / 2;
  return e;
}

TopologyOutcome RefreshOutline(SectionModel& model, SectionSession& session, std::int32_t accuracy) {
  TopologyOutcome out = RunTopologyPass(model, session.ShapeErrState, accuracy);
  if (!out.ran) return out;
  session.ShapeErrState = model.Scan.ShapeCheckErr;
  session.FemUnavailable = session.ShapeErrState == 1;
  return out;
}

SnapStatus BuildSnapLattice(const ShapeElemTable& shape, double orgX, double orgY, double pitchX, double pitchY,
                            bool generating, SnapLattice& out) {
  if (shape.Empty()) return SnapStatus::Kept;
  // From here on the old points are gone, so Empty and TooMany leave an empty lattice; only Kept
  // leaves it alone.
  out = {};
  if (pitchX * pitchY == 0) return SnapStatus::Empty;
  const ShapeExtent& e = shape.Extent;
  const double w = e.XMax - e.XMin, h = e.YMax - e.YMin;
  const double a = w > h ? w : h;
  if (!(a > 0)) return SnapStatus::Empty;
  double left = e.XMin, right = e.XMax, bottom = e.YMin, top = e.YMax;
  if (generating) {
    left -= a / 2;
    right += a / 2;
    bottom -= a / 2;
    top += a / 2;
  }
  // The grid line to start from, below the edge for a positive pitch: with the base at 0 and pitch
  // 5, edge 7 gives 0 and edge -7 gives -10.
  auto first = [](double edge, double org, double pitch) {
    return edge >= org ? org + (std::floor((edge - org) / pitch) - 1) * pitch
                       : org - (std::floor((org - edge) / pitch) + 1) * pitch;
  };
  const double x0 = first(left, orgX, pitchX), y0 = first(bottom, orgY, pitchY);
  // Counted in doubles: a tiny pitch gives no overflow.
  const double nx = std::floor((right - x0) / pitchX) + 1, ny = std::floor((top - y0) / pitchY) + 1;
  // nx and ny are the last indexes, hence the + 1 for the counts. Testing here also keeps large
  // values from the int casts in the loops.
  if ((nx + 1) * (ny + 1) > 1e6) return SnapStatus::TooMany;
  for (int i = 0; i <= static_cast<int>(nx); ++i)
    for (int j = 0; j <= static_cast<int>(ny); ++j) {
      out.x.push_back(x0 + i * pitchX);
      out.y.push_back(y0 + j * pitchY);
    }
  return SnapStatus::Built;
}

}  // namespace section
