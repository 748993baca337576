#pragma once
// Plane geometry shared by the editors, the model generation, the analysis
// model and the drawing routines of every program. The tolerances and the
// cleaning of near-zero values decide when the editor snaps and when two
// members are taken to cross, so they must stay exactly as they are.
//
// Arguments that are cleaned in place are taken by reference; callers rely
// on those write-backs.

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
// As GetAngleXY after setting x and y to 0 in the caller's variables when
// their magnitude is below 1e-10.
double GetAngleXY2(double& x, double& y);

// Cosine of an angle in degrees; exactly 0 for +90 and -90 (other odd
// multiples of 90 give the tiny value the computation gives).
double CosDeg(double deg);
// Sine of an angle in degrees.
double SinDeg(double deg);

// Meets the unbounded line through (x1, y1) and (x2, y2) with the arc of
// radius R about (cx, cy) that runs counter-clockwise from a1 to a2 degrees.
// a1 and a2 are normalised in the caller's variables first (a negative a1
// gains 360, then an a2 below a1 gains 360). flag is 1 when a meeting point
// lies on the arc, and X, Y hold it; with flag 0, X and Y hold the last
// candidate tried, or are left untouched when the line misses the circle.
void CrossLineArc(std::int16_t& flag, double& X, double& Y, double x1, double y1, double x2,
                  double y2, double cx, double cy, double R, double& a1, double& a2);

// Meets the unbounded line through (x1, y1), (x2, y2) with the one through
// (x3, y3), (x4, y4). Each of the eight coordinates below 1e-10 in magnitude
// is set to 0 in the caller's variable. flag is 1 and X, Y the point when the
// lines meet; parallel lines, two vertical lines and a line whose x
// difference is exactly 1e-10 give flag 0 and leave X, Y untouched.
void CrossLineLine(std::int16_t& flag, double& X, double& Y, double& x1, double& y1, double& x2,
                   double& y2, double& x3, double& y3, double& x4, double& y4);

}  // namespace geometry
