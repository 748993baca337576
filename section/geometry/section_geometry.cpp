/*
 * Computes crossings, picks, rotations and drawing pieces from plain coordinates, with no state
 * kept between calls. The crossing routines return a struct whose flag starts at 0, so an early
 * return means no crossing, and callers must test the flag before using the coordinates.
 * CrossLineLine leans on PickElemDist to tell a hit on both segments from a mere meeting of the
 * lines, and CrossSegGridX on its twin. Angles are unwrapped past 360 where needed, so that an
 * arc's end is not below its start.
 */
#include "section/geometry/section_geometry.h"

#include <cmath>

#include "common/basic/number_text.h"
#include "common/geometry/plane_geometry.h"
#include "common/geometry/space_geometry.h"

namespace section {
namespace {

// The angle of a crossing brought into the arc's turn.
double IntoArcTurn(double theta, double a1) {
  // For an arc 300..420, a crossing at 30 lies below the start and becomes 390, which the plain
  // range test then finds on the arc.
  if (theta < 0) theta += 360;
  if (theta < a1) theta += 360;
  return theta;
}

}  // namespace

TwoPointCrossing CrossArcLine(double X, double cx, double cy, double r, double a1, double a2) {
  TwoPointCrossing c;
  c.x1 = X;
  if (a1 > 360) a1 -= 360;
  if (a1 + 360 < a2) a2 -= 360;
  // The second pass serves angles more than a turn below 0: -400..-390 becomes -40..-30 and then
  // 320..330.
  for (int i = 0; i < 2; ++i) {
    if (a1 < 0) a1 += 360;
    if (a2 < a1) a2 += 360;
  }
  const double d = X - cx;
  // The strict test keeps the root's argument positive; the negated form also turns away a NaN.
  if (!(d * d < r * r)) return c;
  const double h = std::sqrt(r * r - d * d);
  const double upperY = cy + h, lowerY = cy - h;
  const double upper = IntoArcTurn(geometry::GetAngleXY2(X - cx, upperY - cy), a1);
  const double lower = IntoArcTurn(geometry::GetAngleXY(X - cx, lowerY - cy), a1);
  const bool upperOn = a1 <= upper && upper <= a2;
  const bool lowerOn = a1 <= lower && lower <= a2;
  if (upperOn) {
    c.y1 = upperY;
    c.flag = 1;
    // Point 2 is filled in before the lower point is tested, so it counts only when flag is 2.
    c.x2 = X;
    c.y2 = lowerY;
    if (lowerOn) c.flag = 2;
  } else {
    c.y1 = lowerY;
    if (lowerOn) c.flag = 1;
  }
  return c;
}

TwoPointCrossing CrossCircleX(double X, double cx, double cy, double r) {
  TwoPointCrossing c;
  c.x1 = c.x2 = X;
  const double d = X - cx;
  if (d * d < r * r) {
    const double h = std::sqrt(r * r - d * d);
    c.y1 = cy + h;
    c.y2 = cy - h;
    c.flag = 2;
  }
  return c;
}

PointCrossing CrossLineX(double X, double x1, double y1, double x2, double y2) {
  PointCrossing c;
  // Guards the division by x2 - x1 below.
  if (x1 == x2) return c;
  const double m = (y2 - y1) / (x2 - x1);
  c.x = X;
  c.y = X * m - m * x1 + y1;
  // Both orders are tested because the segment may run either way. On (0, 0)-(10, 5), X = 4 gives
  // y = 2 and flag 2, X = 12 gives y = 6 and flag 1.
  c.flag = ((x1 <= X && X <= x2) || (x2 <= X && X <= x1)) ? 2 : 1;
  return c;
}

GridCrossing CrossSegGridY(std::int32_t X, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  GridCrossing c;
  if (x1 == x2) return c;
  // The differences in 64 bits: two coordinates of opposite sign near the
  // ends of the range would overflow 32.
  const double m = static_cast<double>(std::int64_t{y2} - y1) / static_cast<double>(std::int64_t{x2} - x1);
  c.x = X;
  // Rounding comes once, at the end: on (0, 0)-(4, 2), X = 1 gives 0.5 and so 0, X = 3 gives 1.5
  // and so 2.
  c.y = basic::CLng(static_cast<double>(X) * m - static_cast<double>(x1) * m + y1);
  c.flag = ((x1 <= X && X <= x2) || (x2 <= X && X <= x1)) ? 2 : 1;
  return c;
}

GridCrossing CrossSegGridX(std::int32_t Y, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  // The twin with x and y exchanged: the same arithmetic, term for term.
  const GridCrossing c = CrossSegGridY(Y, y1, x1, y2, x2);
  // The twin's x is the given Y and its y the crossing found, so they are exchanged back. A
  // horizontal segment gives flag 0.
  return {c.flag, c.y, c.x};
}

PointCrossing CrossLineLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                            double y4) {
  // The pointers reach this function's own copies; the caller's coordinates stay as they were.
  for (double* v : {&x1, &y1, &x2, &y2, &x3, &y3, &x4, &y4}) {
    if (std::fabs(*v) < 1e-10) *v = 0;
  }
  const geometry::CrossPoint p = geometry::CrossLineLine(x1, y1, x2, y2, x3, y3, x4, y4);
  PointCrossing c;
  if (p.flag != 1) return c;
  c.x = p.X;
  c.y = p.Y;
  c.flag = 1;
  if (PickElemDist(x1, y1, x2, y2, c.x, c.y, 0.001) && PickElemDist(x3, y3, x4, y4, c.x, c.y, 0.001)) c.flag = 2;
  return c;
}

bool PickElemDist(double x1, double y1, double x2, double y2, double px, double py, double tol) {
  const double L = geometry::Dist3(x1, y1, 0, x2, y2, 0);
  const geometry::Vec3 f = geometry::PerpFoot3(x1, y1, 0, x2, y2, 0, px, py, 0);
  // A short segment tightens the tolerance: with tol 0.001, a length of 0.005 gives 0.0005. Length
  // 0 gives 0, which the strict comparison below cannot meet.
  const double t = std::fmin(0.1 * L, tol);
  return geometry::Dist3(px, py, 0, f.x, f.y, 0) < t && geometry::Dist3(x1, y1, 0, f.x, f.y, 0) <= L + t &&
         geometry::Dist3(x2, y2, 0, f.x, f.y, 0) <= L + t;
}

bool NormArcAngle(double& a1, double& a2, double& th, double tol) {
  if (th < 0) th += 360;
  if (th > 360) th -= 360;
  if (a1 < 0) a1 += 360;
  if (a2 < 0) a2 += 360;
  if (a2 < a1) a2 += 360;
  // For 350..10 the end has become 370; th = 5 misses that range but falls in -10..10, a turn
  // lower. The adjusted angles stay with the caller even when the answer is false.
  for (const double shift : {0.0, -360.0, 360.0}) {
    if (a1 + shift - tol < th && th < a2 + shift + tol) return true;
  }
  return false;
}

TwoPointCrossing CrossCircleCircle(double x1, double y1, double r1, double x2, double y2, double r2) {
  TwoPointCrossing c;
  const double dx = x2 - x1, dy = y2 - y1;
  const double d = std::sqrt(dx * dx + dy * dy);
  // Apart, touching from outside, one inside the other (concentric ones
  // too): no crossing. Within, the cosine below lies strictly in -1..1.
  if (!(r1 + r2 > d) || d <= std::fabs(r1 - r2)) return c;
  const double beta = geometry::GetAngleXY2(dx, dy);
  // The law of cosines at circle 1's centre: radii 5 and 5 with centres 6 apart give a cosine of
  // 0.6, and the points lie 3 along the centre line and 4 to either side.
  const double alpha = AcosDeg((d * d + r1 * r1 - r2 * r2) / 2 / r1 / d);
  c.x1 = x1 + r1 * geometry::CosDeg(beta + alpha);
  c.y1 = y1 + r1 * geometry::SinDeg(beta + alpha);
  c.x2 = x1 + r1 * geometry::CosDeg(beta - alpha);
  c.y2 = y1 + r1 * geometry::SinDeg(beta - alpha);
  c.flag = 1;
  return c;
}

double AcosDeg(double c) {
  if (std::fabs(c) > 1) return 0;
  // At 1 and -1 the root below is 0 and would be divided by, so both ends are answered directly.
  if (c == 1) return 0;
  if (c == -1) return 180;
  return geometry::RadToDeg(std::atan(-c / std::sqrt(1 - c * c)) + 2 * std::atan(1.0));
}

double TanDeg(double deg) { return std::tan(geometry::DegToRad(deg)); }

std::string RoundStr(double v, std::int16_t n) {
  const double scale = std::pow(10.0, n);
  return basic::PlainNumberText(std::floor(v * scale + 0.5) / scale);
}

PlanePoint RotatePoint(double px, double py, double cx, double cy, double a) {
  const double dx = px - cx, dy = py - cy;
  const double quarters = a / 90;
  // The size limit keeps the cast to long long in range; larger angles take the general way below.
  if (quarters == std::floor(quarters) && std::fabs(quarters) < 1e9) {
    // A whole number of quarter turns moves the point exactly: the sines and
    // cosines of the degree routines are off by an ulp at 180 and 270.
    switch (((static_cast<long long>(quarters) % 4) + 4) % 4) {
      // The remainder is shifted into 0..3, as % keeps the sign: -90 gives -1, then 3, a clockwise
      // quarter that takes (100, 0) about the origin to (0, -100).
      case 0: return {px, py};
      case 1: return {cx - dy, cy + dx};
      case 2: return {cx - dx, cy - dy};
      default: return {cx + dy, cy - dx};
    }
  }
  const double r = geometry::Dist3(cx, cy, 0, px, py, 0);
  const double theta = geometry::GetAngleXY(dx, dy);
  return {cx + r * geometry::CosDeg(theta + a), cy + r * geometry::SinDeg(theta + a)};
}

ArcPieces ArcDrawPieces(double x1, double y1, double cx, double cy, double x2, double y2) {
  ArcPieces p;
  p.r = std::sqrt((x1 - cx) * (x1 - cx) + (y1 - cy) * (y1 - cy));
  const double a1 = geometry::GetAngleXY2(x1 - cx, y1 - cy);
  const double a2 = geometry::GetAngleXY2(x2 - cx, y2 - cy);
  // Appends without a bound check; no branch below may call it more than twice, the size of the
  // array.
  auto one = [&](double from, double to) { p.piece[p.count++] = {from, to}; };
  if (a1 >= 0) {
    if (a2 > 0 && a2 > a1) {
      one(a1, a2);
    } else if (a2 > 0) {
      one(a1, 360);
      one(0, a2);
    } else {
      // The end is at or below direction 0, so the arc stops by 360 and needs no cut: 170 to -170
      // is drawn as 170..190.
      one(a1, a2 + 360);
    }
  } else {
    if (a2 > 0) {
      // The arc passes direction 0 and is cut there: -30 to 30 gives 330..360 and 0..30.
      one(a1 + 360, 360);
      one(0, a2);
    } else if (a2 < a1) {
      one(a1 + 360, 360);
      one(0, a2 + 360);
    } else {
      one(a1 + 360, a2 + 360);
    }
  }
  return p;
}

}  // namespace section
