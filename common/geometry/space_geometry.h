#pragma once
// Space geometry shared by the model generation, the analysis model and the
// drawing routines: distances, directions, perpendicular feet, the test
// whether a node lies on a member, angles between vectors and the meeting
// point of two members. Near-zero values are cleaned exactly as below.

#include <cstdint>

namespace geometry {

struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

// Distance between (x1, y1, z1) and (x2, y2, z2).
double Dist3(double x1, double y1, double z1, double x2, double y2, double z2);

// v cleaned and scaled to length 1: components below 1e-10 in magnitude
// become 0, components within 1e-10 of 1 or -1 become exactly 1 or -1, then
// the vector is divided by its length (the zero vector stays zero). The
// cleaning happens before the scaling only.
[[nodiscard]] Vec3 NormalizeVec3(Vec3 v);

// Unit vector from point 1 to point 2, cleaned by NormalizeVec3; (0, 0, 0)
// when the points coincide.
Vec3 UnitDir3(double x1, double y1, double z1, double x2, double y2, double z2);

// Foot of the perpendicular from P to the unbounded line AB; P itself when A
// and B coincide.
Vec3 PerpFoot3(double ax, double ay, double az, double bx, double by, double bz, double px,
               double py, double pz);

// Where P lies with respect to the segment AB when it is within tol of the
// line: 1 between A and B, 2 beyond B, 3 beyond A; 0 when it is farther from
// the line or no strict order of the distances decides (P on A or B); -1
// when A and B coincide or rounding makes the squared distance from the
// line clearly negative.
std::int16_t PointOnLineTest(double ax, double ay, double az, double bx, double by, double bz,
                             double px, double py, double pz, double tol);

// Angle between vectors a and b in degrees, 0 to 180, rounded to 0.001; 0
// when a is the zero vector.
double VecAngle3(double ax, double ay, double az, double bx, double by, double bz);

struct LinesMeet {
  std::int16_t flag = 0;  // 1: the lines cross away from all four end points
  double X = 0;
  double Y = 0;
  double Z = 0;
};

// Meeting point of the unbounded lines A1B1 and A2B2, found by alternating
// perpendicular feet (at most 50 rounds, until the gap changes by less than
// tol x 0.0001). The point is the one on line 1. flag is 1 when the gap is
// below tol and the point is at least tol away from each of the four end
// points, else 0.
LinesMeet NearestPointsOfLines(double a1x, double a1y, double a1z, double b1x, double b1y,
                               double b1z, double a2x, double a2y, double a2z, double b2x,
                               double b2y, double b2z, double tol);

}  // namespace geometry
