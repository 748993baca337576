/*
 * Works out node positions on a working plane by way of its picture axes. MakePlaneAxes projects
 * one pitch along each axis into a direction and a length, CheckPlaneAxes judges the result, and
 * SnapToPlane splits the pointer's offset into whole steps. The check has to pass before snapping,
 * which divides by the lengths, and the snap needs the same pitch the axes were made with.
 * StepSnapPitch stands apart and just computes the next pitch.
 */
#include "frame/picking/working_plane.h"

#include <cmath>
#include <cstdio>

#include "common/basic/number_text.h"
#include "common/drawing/projection.h"
#include "common/geometry/plane_geometry.h"

namespace frame {
namespace {

PicturePoint Along(double angleDeg, double len) {
  return {len * geometry::CosDeg(angleDeg), len * geometry::SinDeg(angleDeg)};
}

double Coord(const ModelPoint& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }
double& Coord(ModelPoint& p, int axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

}  // namespace

WorkingPlaneAxes MakePlaneAxes(const ViewTerms& terms, std::string_view plane, double pitch) {
  WorkingPlaneAxes axes;
  if (plane == "XZ") {
    axes.Axis = {0, 2};
  } else if (plane == "YZ") {
    axes.Axis = {1, 2};
  }
  for (std::size_t k = 0; k < 2; ++k) {
    ModelPoint v;
    Coord(v, axes.Axis[k]) = pitch;
    const PicturePoint p = drawing::Zahyo_To_Pic(terms, v.X, v.Y, v.Z);
    axes.Angle[k] = geometry::GetAngleXY2(p.X, p.Y);
    axes.Len[k] = std::hypot(p.X, p.Y);
  }
  return axes;
}

PlaneCheck CheckPlaneAxes(const WorkingPlaneAxes& axes) {
  if (axes.Len[0] == 0 || axes.Len[1] == 0) return PlaneCheck::AxisEdgeOn;
  const double d = std::abs(axes.Angle[0] - axes.Angle[1]);
  // Both angles lie in (-180, 180], so nearly equal directions can differ by almost 360: 178 and
  // -179 give 357, which counts as collinear.
  if (d < 5 || std::abs(d - 180) < 5 || std::abs(d - 360) < 5) return PlaneCheck::AxesCollinear;
  return PlaneCheck::Ok;
}

// fmod keeps the sign and leaves less than a full turn, so one correction is enough: 358 becomes
// -2, and -180 becomes 180.
double WrapDegrees(double d) {
  d = std::fmod(d, 360.0);
  if (d > 180) d -= 360;
  if (d <= -180) d += 360;
  return d;
}

std::optional<PlaneSnap> SnapToPlane(const WorkingPlaneAxes& axes, const PicturePoint& base, const ModelPoint& basePoint,
                                     const PicturePoint& pointer, double pitch) {
  const PicturePoint u1 = Along(axes.Angle[0], axes.Len[0]);
  const PicturePoint u2 = Along(axes.Angle[1], axes.Len[1]);
  const PicturePoint a1 = base + u1, a2 = base + u2;
  const PicturePoint b1 = pointer + u1, b2 = pointer + u2;
  // The pointer's components along each axis from the base: where the line
  // of one axis through the base meets the line of the other through the
  // pointer.
  const auto f1 = geometry::CrossLineLine(base.X, base.Y, a1.X, a1.Y, pointer.X, pointer.Y, b2.X, b2.Y);
  const auto f2 = geometry::CrossLineLine(base.X, base.Y, a2.X, a2.Y, pointer.X, pointer.Y, b1.X, b1.Y);
  if (f1.flag == 0 || f2.flag == 0) return std::nullopt;

  PlaneSnap snap;
  const std::array<PicturePoint, 2> f{PicturePoint{f1.X, f1.Y}, PicturePoint{f2.X, f2.Y}};
  for (std::size_t k = 0; k < 2; ++k) {
    const double dx = f[k].X - base.X, dy = f[k].Y - base.Y;
    const double d = std::hypot(dx, dy);
    // The distance is rounded before it gets its sign, so a half step moves away from the base on
    // either side: 50 along a length of 20 is 2.5 and gives 3, or -3 behind the base.
    int q = static_cast<int>(std::floor(d / axes.Len[k] + 0.5));
    // The crossing point lies on the axis line, so the difference is near 0 or near 180, and the 1
    // degree allows for rounding error.
    if (std::abs(WrapDegrees(geometry::GetAngleXY2(dx, dy) - axes.Angle[k])) > 1) q = -q;
    snap.Steps[k] = q;
  }
  const double s1 = snap.Steps[0] * axes.Len[0], s2 = snap.Steps[1] * axes.Len[1];
  snap.C1 = base + Along(axes.Angle[0], s1);
  snap.C2 = base + Along(axes.Angle[1], s2);
  snap.S = snap.C2 + Along(axes.Angle[0], s1);

  snap.NewPoint = basePoint;
  // The axis outside the plane keeps "0" and the base coordinate. In "XZ" with pitch 500, steps 2
  // and -1 move X by 1000 and Z by -500.
  std::array<std::string, 3> offsets{"0", "0", "0"};
  for (std::size_t k = 0; k < 2; ++k) {
    const double offset = snap.Steps[k] * pitch;
    Coord(snap.NewPoint, axes.Axis[k]) = Coord(basePoint, axes.Axis[k]) + offset;
    offsets[static_cast<std::size_t>(axes.Axis[k])] = basic::PlainNumberText(offset);
  }
  snap.Readout = "(@X=" + offsets[0] + ":@Y=" + offsets[1] + ":@Z=" + offsets[2];
  return snap;
}

double StepSnapPitch(double pitch, bool up, int lengthCode) {
  const double smallest = lengthCode == 1 ? 0.1 : lengthCode == 2 ? 0.001 : 1;
  // The leading digit as the "0.00E+00" form shows it.
  char lead[32];
  // Taking the digit from the rounded text makes a pitch such as 1.9999 count as a leading 2, so
  // small floating-point errors do not break the sequence.
  std::snprintf(lead, sizeof lead, "%.2E", pitch);
  const char d = lead[0] == '-' ? lead[1] : lead[0];
  double p = pitch;
  if (up) {
    p *= d == '2' ? 2.5 : 2;
    if (p >= 500000) p = 500000;
    // Doubling cannot leave zero, so an empty pitch needs its own start value.
    if (p == 0) p = smallest;
  } else {
    p /= d == '5' ? 2.5 : 2;
    if (p <= smallest) p = smallest;
  }
  return p;
}

}  // namespace frame
