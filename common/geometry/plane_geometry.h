#pragma once
// Plane geometry shared by the editors, the model generation, the analysis
// model and the drawing routines of every program. The tolerances and the
// cleaning of near-zero values decide when the editor snaps and when two
// members are taken to cross, so they must stay exactly as they are. The
// cleaning works on the routines' own copies of their arguments.

#include <cstdint>

namespace geometry {

// The module's constants: one digit shorter than full double precision.
// Angle conversions use these, not the exact value of pi.
inline constexpr double Pi = 3.14159265358979;
inline constexpr double HalfPi = 1.570796326794895;

// deg / 180 x pi.
double DegToRad(double deg);
// rad x 180 / pi.
double RadToDeg(double rad);

// Direction angle of the plane vector (x, y) in degrees, in (-180, 180];
// (0, 0) gives 0.
double GetAngleXY(double x, double y);
// As GetAngleXY after taking x and y as 0 when their magnitude is below
// 1e-10.
double GetAngleXY2(double x, double y);

// Cosine of an angle in degrees; exactly 0 for +90 and -90 (other odd
// multiples of 90 give the tiny value the computation gives).
double CosDeg(double deg);
// Sine of an angle in degrees.
double SinDeg(double deg);

// The angles of a counter-clockwise arc as the section shapes keep them: the
// start brought into [0, 360), the end turned on by whole turns until it lies
// above the start (an end equal to the start makes a full circle).
void NormaliseArcAngles(double& start, double& end);

// Where a line meets an arc or another line.
struct CrossPoint {
  std::int16_t flag = 0;  // 1: the point (X, Y) is a meeting point
  double X = 0;
  double Y = 0;
};

struct ArcCrossing : CrossPoint {
  // The arc as it was tested: a negative start gains 360, then an end below
  // the start gains 360.
  double a1 = 0;
  double a2 = 0;
};

// Meets the unbounded line through (x1, y1) and (x2, y2) with the arc of
// radius R about (cx, cy) that runs counter-clockwise from a1 to a2 degrees.
// flag is 1 when a meeting point lies on the arc, and X, Y hold it; with
// flag 0, X and Y hold the last candidate tried, and what no candidate set
// is 0 (both when the line misses the circle, Y when a vertical line passes
// beside it).
[[nodiscard]] ArcCrossing CrossLineArc(double x1, double y1, double x2, double y2, double cx, double cy,
                                       double R, double a1, double a2);

// Meets the unbounded line through (x1, y1), (x2, y2) with the one through
// (x3, y3), (x4, y4), each of the eight coordinates taken as 0 when its
// magnitude is below 1e-10. flag is 1 and X, Y the point when the lines
// meet; parallel lines, two vertical lines and a line whose x difference is
// exactly 1e-10 give flag 0 and X, Y 0.
[[nodiscard]] CrossPoint CrossLineLine(double x1, double y1, double x2, double y2, double x3, double y3,
                                       double x4, double y4);

}  // namespace geometry
