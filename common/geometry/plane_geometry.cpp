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
  double dx = x - cx;
  double dy = y - cy;
  double t = GetAngleXY2(dx, dy);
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

double GetAngleXY2(double& x, double& y) {
  ClearTiny(x);
  ClearTiny(y);
  return GetAngleXY(x, y);
}

double CosDeg(double deg) {
  if (std::fabs(deg) == 90) return 0;
  return std::cos(DegToRad(deg));
}

double SinDeg(double deg) { return std::sin(DegToRad(deg)); }

void CrossLineArc(std::int16_t& flag, double& X, double& Y, double x1, double y1, double x2,
                  double y2, double cx, double cy, double R, double& a1, double& a2) {
  flag = 0;
  if (a1 < 0) a1 += 360;
  if (a2 < a1) a2 += 360;

  if (std::fabs(x1 - x2) >= 1e-8) {
    const double m = (y2 - y1) / (x2 - x1);
    const double k = m * (x1 - cx) - (y1 - cy);
    const double D = R * R * (m * m + 1) - k * k;
    if (D < 0) return;
    for (const double root : {std::sqrt(D), -std::sqrt(D)}) {
      X = cx + (m * k + root) / (m * m + 1);
      Y = cy + m * (X - cx) - k;
      if (OnArc(X, Y, cx, cy, a1, a2)) {
        flag = 1;
        return;
      }
    }
    return;
  }

  X = x1;
  const double u2 = (X - cx) * (X - cx);
  if (u2 > R * R) return;
  for (const double root : {std::sqrt(R * R - u2), -std::sqrt(R * R - u2)}) {
    Y = cy + root;
    if (OnArc(X, Y, cx, cy, a1, a2)) {
      flag = 1;
      return;
    }
  }
}

void CrossLineLine(std::int16_t& flag, double& X, double& Y, double& x1, double& y1, double& x2,
                   double& y2, double& x3, double& y3, double& x4, double& y4) {
  flag = 0;
  for (double* v : {&x1, &y1, &x2, &y2, &x3, &y3, &x4, &y4}) ClearTiny(*v);

  // A difference of exactly 1e-10 is neither vertical nor sloping: no point.
  const double dx1 = std::fabs(x1 - x2);
  const double dx2 = std::fabs(x3 - x4);
  const bool sloping1 = dx1 > kZero, vertical1 = dx1 < kZero;
  const bool sloping2 = dx2 > kZero, vertical2 = dx2 < kZero;

  if (sloping1 && sloping2) {
    const double m1 = (y2 - y1) / (x2 - x1);
    const double m2 = (y4 - y3) / (x4 - x3);
    if (std::fabs(m1 - m2) > kZero) {
      X = (m2 * x3 - m1 * x1 + y1 - y3) / (m2 - m1);
      Y = m1 * X - m1 * x1 + y1;
      flag = 1;
    }
  } else if (sloping1 && vertical2) {
    const double m1 = (y2 - y1) / (x2 - x1);
    X = x3;
    Y = m1 * x3 - m1 * x1 + y1;
    flag = 1;
  } else if (vertical1 && sloping2) {
    const double m2 = (y4 - y3) / (x4 - x3);
    X = x1;
    Y = m2 * x1 - m2 * x3 + y3;
    flag = 1;
  }
}

}  // namespace geometry
