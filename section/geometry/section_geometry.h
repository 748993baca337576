#pragma once
// The plane geometry of the section program: where the grid and scan lines
// cut the outline's lines, arcs and circles, where two elements meet,
// whether a picked point lies on a segment or an arc, the turn of a point
// about the centroid, and the pieces an arc is drawn in. Coordinates are
// millimetres (the grid crossings: internal units), x to the right and y
// upwards; angles are degrees, counter-clockwise from +x, and an arc runs
// counter-clockwise from its start angle to its end angle.
//
// Every routine is a function of its arguments. The tolerances decide when
// the editor snaps and when the topology pass takes two elements to cross,
// so they stay exactly as they are.

#include <array>
#include <cstdint>
#include <string>

namespace section {

// Crossings of a vertical line with an arc or a circle: flag is the number
// of points found; with one, it is point 1.
struct TwoPointCrossing {
  std::int16_t flag = 0;
  double x1 = 0, y1 = 0;
  double x2 = 0, y2 = 0;
};

// The crossing of a segment with a line: flag 0 none, 1 the lines meet
// outside the segment (or segments), 2 on it.
struct PointCrossing {
  std::int16_t flag = 0;
  double x = 0, y = 0;
};

struct GridCrossing {
  std::int16_t flag = 0;
  std::int32_t x = 0, y = 0;
};

// Where the vertical line x = X cuts the arc of radius r about (cx, cy) from
// a1 to a2 (the caller's angles are brought into range on copies: a start
// above 360 loses 360, an end more than a turn past the start loses 360,
// then twice a negative start gains 360 and an end below the start gains
// 360). A tangent line is no crossing. With two crossings point 1 is the
// upper one; with one, point 1 is the one on the arc.
TwoPointCrossing CrossArcLine(double X, double cx, double cy, double r, double a1, double a2);

// Where x = X cuts the circle: flag 2 (upper point first) or 0; a tangent
// line is no crossing.
TwoPointCrossing CrossCircleX(double X, double cx, double cy, double r);

// Where x = X meets the line through (x1, y1), (x2, y2): flag 0 for a
// vertical segment (even on it), 1 for the line, 2 when X lies within the
// segment's x range, ends included.
PointCrossing CrossLineX(double X, double x1, double y1, double x2, double y2);

// The grid twins on whole internal units: x = X against the segment (y
// rounded to the nearest whole number, halves to even), and y = Y (x
// rounded). A result outside the 32-bit range raises the Overflow run-time
// error.
GridCrossing CrossSegGridY(std::int32_t X, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
GridCrossing CrossSegGridX(std::int32_t Y, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

// Where the line through A = (x1, y1)-(x2, y2) meets the line through
// B = (x3, y3)-(x4, y4), each coordinate below 1e-10 in magnitude taken as
// 0: flag 0 parallel (slopes within 1e-10) or both vertical, 1 the lines
// meet, 2 the point lies on both segments (PickElemDist with 0.001).
PointCrossing CrossLineLine(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                            double y4);

// The point (px, py) lies on the segment: its distance from the foot F of
// the perpendicular is below t, and F is at most L + t from either end,
// where L is the segment's length and t the smaller of tol and L / 10. A
// segment of length 0 never matches.
bool PickElemDist(double x1, double y1, double x2, double y2, double px, double py, double tol);

// The angle th lies on the arc a1..a2 within tol. In place: th below 0
// gains 360, above 360 loses it; a negative start or end gains 360; an end
// below the start gains 360. The arc is also tried a turn lower and higher.
bool NormArcAngle(double& a1, double& a2, double& th, double tol);

// Where two circles cross: flag 1 with the two points, seen from circle 1's
// centre at the direction of circle 2's centre turned by +alpha and -alpha.
// Circles apart or touching from outside (d >= r1 + r2), one inside the
// other or touching it from inside (d <= |r1 - r2|, so also concentric
// circles) do not cross: flag 0.
TwoPointCrossing CrossCircleCircle(double x1, double y1, double r1, double x2, double y2, double r2);

// arccos in degrees, 0..180; 0 for |c| > 1.
double AcosDeg(double c);
// The tangent of an angle in degrees (no special case at +-90).
double TanDeg(double deg);

// v rounded half up (towards plus infinity) to n decimals, as its trimmed
// plain text without a zero before the point (".5", "-2.2" for -2.25).
std::string RoundStr(double v, std::int16_t n);

// The point (px, py) turned about (cx, cy) by a degrees. A whole number of
// quarter turns is exact (100, 0 by 90 about the origin gives exactly 0,
// 100); any other angle goes through the radius and direction of the point.
struct PlanePoint {
  double x = 0, y = 0;
  bool operator==(const PlanePoint&) const = default;
};
PlanePoint RotatePoint(double px, double py, double cx, double cy, double a);

// The pieces an arc given by start point, centre and end point is drawn
// in, none of them across the direction 0: the radius is the distance to
// the start point, the directions of start and end give the angles, and
// the arc runs counter-clockwise from start to end. One or two pieces of
// (from, to) in degrees, 0 <= from <= to <= 360.
struct ArcPieces {
  double r = 0;
  int count = 0;
  std::array<std::array<double, 2>, 2> piece{};
};
ArcPieces ArcDrawPieces(double x1, double y1, double cx, double cy, double x2, double y2);

}  // namespace section
