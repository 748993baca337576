/*
 * Measures distances and directions in space and builds projections, point-on-line tests, angles
 * and line meetings on them. Projections come from the three side lengths of a triangle by the law
 * of cosines, not from dot products. The line meeting repeatedly drops perpendiculars from one
 * line to the other until the gap settles. Tolerances are absolute, so results depend on the unit
 * of the coordinates.
 */
#include "common/geometry/space_geometry.h"

#include <cmath>
#include <initializer_list>

#include "common/geometry/plane_geometry.h"

namespace geometry {
namespace {

double Dist(const Vec3& a, const Vec3& b) { return Dist3(a.x, a.y, a.z, b.x, b.y, b.z); }

Vec3 Foot(const Vec3& a, const Vec3& b, const Vec3& p) {
  return PerpFoot3(a.x, a.y, a.z, b.x, b.y, b.z, p.x, p.y, p.z);
}

}  // namespace

double Dist3(double x1, double y1, double z1, double x2, double y2, double z2) {
  return std::sqrt((y1 - y2) * (y1 - y2) + (x1 - x2) * (x1 - x2) + (z1 - z2) * (z1 - z2));
}

Vec3 NormalizeVec3(Vec3 v) {
  for (double* c : {&v.x, &v.y, &v.z}) {
    if (std::fabs(*c) < 1e-10) *c = 0;
  }
  for (double* c : {&v.x, &v.y, &v.z}) {
    if (std::fabs(*c - 1) < 1e-10) *c = 1;
  }
  for (double* c : {&v.x, &v.y, &v.z}) {
    if (std::fabs(*c + 1) < 1e-10) *c = -1;
  }
  const double L = Dist3(0, 0, 0, v.x, v.y, v.z);
  // The length is taken after the cleaning, so a vector whose components are all below 1e-10 ends
  // as zero instead of having its noise scaled up to length 1.
  if (L == 0) return {0, 0, 0};
  return {v.x / L, v.y / L, v.z / L};
}

Vec3 UnitDir3(double x1, double y1, double z1, double x2, double y2, double z2) {
  const double L = Dist3(x1, y1, z1, x2, y2, z2);
  Vec3 u;
  if (L != 0) u = {(x2 - x1) / L, (y2 - y1) / L, (z2 - z1) / L};
  return NormalizeVec3(u);
}

Vec3 PerpFoot3(double ax, double ay, double az, double bx, double by, double bz, double px,
               double py, double pz) {
  const double d = Dist3(ax, ay, az, bx, by, bz);
  // Written as a negation so that a NaN length also returns P.
  if (!(d > 0)) return {px, py, pz};
  const double e = Dist3(ax, ay, az, px, py, pz);
  const double f = Dist3(bx, by, bz, px, py, pz);
  const Vec3 u = UnitDir3(ax, ay, az, bx, by, bz);
  // Signed distance of the foot from A along AB. For A (0, 0, 0), B (10, 0, 0) and P (3, 4, 0), d
  // is 10, e is 5 and f squared is 65, so t = (100 + 25 - 65) / 2 / 10 = 3.
  const double t = (d * d + e * e - f * f) / 2 / d;
  return {ax + t * u.x, ay + t * u.y, az + t * u.z};
}

std::int16_t PointOnLineTest(double ax, double ay, double az, double bx, double by, double bz,
                             double px, double py, double pz, double tol) {
  const double d = Dist3(ax, ay, az, bx, by, bz);
  const double e = Dist3(ax, ay, az, px, py, pz);
  const double f = Dist3(bx, by, bz, px, py, pz);
  if (d == 0) return -1;
  const double t = (d * d + e * e - f * f) / 2 / d;
  double h2 = e * e - t * t;  // squared distance of P from the line
  // Rounding can push a point on the line slightly to either side of zero. Squared distances under
  // 1e-6 are taken as 0, so a point within 0.001 of the line passes even with tol 0.
  if (std::fabs(h2) < 1e-6) {
    h2 = 0;
  } else if (h2 < 0) {
    return -1;
  }
  if (std::sqrt(h2) <= tol) {
    // The longest of the three distances joins the two outer points. With A at 0, B at 10 and P at
    // 12, e = 12 is the longest, so P lies beyond B.
    if (d > e && d > f) return 1;
    if (e > d && e > f) return 2;
    if (f > d && f > e) return 3;
  }
  return 0;
}

double VecAngle3(double ax, double ay, double az, double bx, double by, double bz) {
  const double A = Dist3(0, 0, 0, ax, ay, az);
  const double B = Dist3(0, 0, 0, bx, by, bz);
  const double C = Dist3(ax, ay, az, bx, by, bz);
  double angle;
  if (A == 0) {
    angle = 0;
  } else {
    double t = (A * A + B * B - C * C) / 2 / A;  // projection of b on a
    // A zero vector b also lands here, since C then equals A and t is 0, and gives 90.
    if (std::fabs(t) < 1e-10) {
      angle = 90;
    } else {
      const double h2 = B * B - t * t;
      double h = 0;
      if (h2 > 0 && std::fabs(h2) >= 1e-8) h = std::sqrt(h2);
      // The angle is found in the first quadrant and mirrored for a negative projection. For a =
      // (1, 0, 0) and b = (-1, 1, 0), t is -1 and h is 1, so 45 becomes 135.
      angle = GetAngleXY2(std::fabs(t), h);
      if (t < 0) angle = 180 - angle;
    }
  }
  if (std::fabs(angle) < 1e-10) angle = 0;
  return std::floor(angle * 1000 + 0.5) / 1000;
}

LinesMeet NearestPointsOfLines(double a1x, double a1y, double a1z, double b1x, double b1y,
                               double b1z, double a2x, double a2y, double a2z, double b2x,
                               double b2y, double b2z, double tol) {
  const Vec3 A1{a1x, a1y, a1z}, B1{b1x, b1y, b1z}, A2{a2x, a2y, a2z}, B2{b2x, b2y, b2z};
  Vec3 P1{(a1x + b1x) / 2, (a1y + b1y) / 2, (a1z + b1z) / 2};
  double g0 = 0;
  double g = 0;
  for (int round = 0; round < 50; ++round) {
    const Vec3 P2 = Foot(A2, B2, P1);
    P1 = Foot(A1, B1, P2);
    g = Dist(P1, P2);
    // g0 starts at 0, so lines whose first gap is already negligible stop after one round. With
    // tol 0 this test never holds and all 50 rounds run.
    if (std::fabs(g0 - g) < tol * 0.0001) break;
    g0 = g;
  }
  LinesMeet meet;
  meet.X = P1.x;
  meet.Y = P1.y;
  meet.Z = P1.z;
  const bool away_from_ends =
      Dist(P1, A1) >= tol && Dist(P1, B1) >= tol && Dist(P1, A2) >= tol && Dist(P1, B2) >= tol;
  meet.flag = (g < tol && away_from_ends) ? 1 : 0;
  return meet;
}

}  // namespace geometry
