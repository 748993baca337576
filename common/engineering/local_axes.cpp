/*
 * Turns a member's direction into azimuth and elevation, both through GetVecAngle, and builds a
 * unit vector square to it from those and the code angle.
 */
#include "common/engineering/local_axes.h"

#include <cmath>

#include "common/geometry/plane_geometry.h"

namespace engineering {

using geometry::HalfPi;
using geometry::Pi;

double GetVecAngle(double& x, double y) {
  if (std::fabs(x) < 1e-10) x = 0;
  if (x != 0) {
    double angle = std::atan(y / x);
    // atan covers only the right half plane, so the left half is shifted by Pi: (-1, 1) gives
    // -Pi/4 + Pi = 3Pi/4.
    if (x < 0 && y >= 0) angle += Pi;
    if (x < 0 && y < 0) angle -= Pi;
    return angle;
  }
  if (y > 0) return HalfPi;
  if (y < 0) return -HalfPi;
  return 0;
}

geometry::Vec3 CalcLocalAxes(double& ex, double ey, double ez, double code_angle) {
  const double t = geometry::DegToRad(code_angle);
  geometry::Vec3 v;
  if (std::fabs(ex) >= 1e-10 || std::fabs(ey) >= 1e-10) {
    const double m = GetVecAngle(ex, ey);  // azimuth in plan
    // Taken after the azimuth call, so it uses the ex which that call may have zeroed.
    double h = std::sqrt(ex * ex + ey * ey);
    const double l = GetVecAngle(h, ez);  // elevation
    const double o = m - HalfPi;
    v.x = std::sin(t) * std::cos(o) - std::sin(l) * std::cos(t) * std::cos(m);
    v.y = std::sin(t) * std::sin(o) - std::sin(l) * std::cos(t) * std::sin(m);
    v.z = std::cos(t) * std::cos(l);
  } else {
    v.x = ez >= 0 ? -std::cos(t) : std::cos(t);
    v.y = -std::sin(t);
    v.z = 0;
  }
  return geometry::NormalizeVec3(v);
}

}  // namespace engineering
