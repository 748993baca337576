/*
 * Converts angles, finds the direction of plane vectors, and intersects unbounded lines with arcs
 * or with each other. The arc routine solves for the points on the full circle first, then lets
 * the angle test decide which of them lies on the arc. That test and the direction angles work in
 * degrees. The functions share no state, and the crossings report success through a flag in the
 * returned struct.
 */
#include "common/geometry/plane_geometry.h"

#include <cmath>
#include <initializer_list>

namespace geometry {
namespace {

constexpr double kZero = 1e-10;  // below this a coordinate counts as 0

void ClearTiny(double& v) {
  if (std::fabs(v) < kZero) v = 0;
}

// The arc runs counter-clockwise from a1 to a2 (a2 >= a1, both already
// normalised); a point's angle may need one more turn to fall inside.
bool OnArc(double x, double y, double cx, double cy, double a1, double a2) {
  // The direction comes back in (-180, 180], so it is first lifted to [0, 360). An arc from 330 to
  // 390 then holds a point at 10 degrees through the second comparison, as 370.
  double t = GetAngleXY2(x - cx, y - cy);
  if (t < 0) t += 360;
  return (a1 <= t && t <= a2) || (a1 <= t + 360 && t + 360 <= a2);
}

}  // namespace

double DegToRad(double deg) { return deg / 180 * Pi; }

double RadToDeg(double rad) { return rad * 180 / Pi; }

double GetAngleXY(double x, double y) {
  double rad;
  if (x != 0) {
    rad = std::atan(y / x);
    // atan covers just the right half-plane, so points with negative x are moved half a turn. For
    // (-1, 1) it gives -45, which becomes 135; for (-1, -1) it gives 45, which becomes -135.
    if (x < 0 && y >= 0) rad += Pi;
    if (x < 0 && y < 0) rad -= Pi;
  } else if (y > 0) {
    rad = HalfPi;
  } else if (y < 0) {
    rad = -HalfPi;
  } else {
    rad = 0;
  }
  return RadToDeg(rad);
}

double GetAngleXY2(double x, double y) {
  ClearTiny(x);
  ClearTiny(y);
  return GetAngleXY(x, y);
}

void NormaliseArcAngles(double& start, double& end) {
  start = std::fmod(start, 360.0);
  // fmod keeps the sign of its first argument, so -90 stays -90 and needs a turn to reach 270.
  if (start < 0) start += 360.0;
  end = std::fmod(end, 360.0);
  if (end < 0) end += 360.0;
  while (end <= start) end += 360.0;
}

double CosDeg(double deg) {
  if (std::fabs(deg) == 90) return 0;
  return std::cos(DegToRad(deg));
}

double SinDeg(double deg) { return std::sin(DegToRad(deg)); }

ArcCrossing CrossLineArc(double x1, double y1, double x2, double y2, double cx, double cy, double R, double a1,
                         double a2) {
  ArcCrossing p;
  if (a1 < 0) a1 += 360;
  if (a2 < a1) a2 += 360;
  p.a1 = a1;
  p.a2 = a2;

  if (std::fabs(x1 - x2) >= 1e-8) {
    const double m = (y2 - y1) / (x2 - x1);
    const double k = m * (x1 - cx) - (y1 - cy);
    // Measured from the centre, the line is v = m * u - k. Put into u * u + v * v = R * R, this
    // gives a quadratic in u whose reduced discriminant is D; a negative D means the line misses
    // the circle.
    const double D = R * R * (m * m + 1) - k * k;
    if (D < 0) return p;
    // The positive root comes first, so when both points lie on the arc the one with the larger x
    // is returned.
    for (const double root : {std::sqrt(D), -std::sqrt(D)}) {
      p.X = cx + (m * k + root) / (m * m + 1);
      p.Y = cy + m * (p.X - cx) - k;
      if (OnArc(p.X, p.Y, cx, cy, a1, a2)) {
        p.flag = 1;
        return p;
      }
    }
    return p;
  }

  p.X = x1;
  const double u2 = (p.X - cx) * (p.X - cx);
  if (u2 > R * R) return p;
  // On a vertical line the upper point is tried first and wins when both are on the arc.
  for (const double root : {std::sqrt(R * R - u2), -std::sqrt(R * R - u2)}) {
    p.Y = cy + root;
    if (OnArc(p.X, p.Y, cx, cy, a1, a2)) {
      p.flag = 1;
      return p;
    }
  }
  return p;
}

CrossPoint CrossLineLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  CrossPoint p;
  for (double* v : {&x1, &y1, &x2, &y2, &x3, &y3, &x4, &y4}) ClearTiny(*v);

  // A difference of exactly 1e-10 is neither vertical nor sloping: no point.
  const double dx1 = std::fabs(x1 - x2);
  const double dx2 = std::fabs(x3 - x4);
  const bool sloping1 = dx1 > kZero, vertical1 = dx1 < kZero;
  const bool sloping2 = dx2 > kZero, vertical2 = dx2 < kZero;

  if (sloping1 && sloping2) {
    const double m1 = (y2 - y1) / (x2 - x1);
    const double m2 = (y4 - y3) / (x4 - x3);
    // Slopes this close count as parallel, which also keeps the division below away from zero.
    if (std::fabs(m1 - m2) > kZero) {
      p.X = (m2 * x3 - m1 * x1 + y1 - y3) / (m2 - m1);
      p.Y = m1 * p.X - m1 * x1 + y1;
      p.flag = 1;
    }
  } else if (sloping1 && vertical2) {
    const double m1 = (y2 - y1) / (x2 - x1);
    p.X = x3;
    p.Y = m1 * x3 - m1 * x1 + y1;
    p.flag = 1;
  } else if (vertical1 && sloping2) {
    const double m2 = (y4 - y3) / (x4 - x3);
    p.X = x1;
    p.Y = m2 * x1 - m2 * x3 + y3;
    p.flag = 1;
  }
  return p;
}

}  // namespace geometry
