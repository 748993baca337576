#pragma once
// The local axes of a member as the pictures show them: x along the member,
// y at the code angle and z at the code angle − 90° (the code angle turned
// over first when the model reverses its angles), and their three strokes
// from a picture point.

#include "common/drawing/projection.h"
#include "common/geometry/space_geometry.h"
#include "platform/core/canvas.h"

namespace drawing {

struct MemberAxes {
  geometry::Vec3 ex, ey, ez;  // unit vectors; ex is zero when the end nodes coincide
};

// The axes of the member from a to b at the code angle theta (degrees),
// negated when reversed.
MemberAxes MemberAxesOf(const geometry::Vec3& a, const geometry::Vec3& b, double theta, bool reversed);

// How the three strokes are drawn: length in picture units; with
// StrongThick the axis bending about the larger second moment (IzB against
// IyB) is Thick wide and the others Thin, otherwise all are Plain wide.
struct AxisStrokeStyle {
  double Length = 0;
  bool StrongThick = false;
  double IzB = 0, IyB = 0;
  int Plain = 2, Thin = 1, Thick = 3;
};

// x green, y red, z blue, in this order, each from `from` along the axis's
// projection.
void DrawMemberAxisStrokes(platform::Canvas& pic, const ViewTerms& terms, const PicturePoint& from,
                           const MemberAxes& axes, const AxisStrokeStyle& style);

}  // namespace drawing
