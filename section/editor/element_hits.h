#pragma once
// Whether an element of the outline lies within reach t of the pointer, as
// the editor's picks test it: a circle when the pointer's distance from its
// centre differs from the radius by less than t, an arc when besides the
// pointer's direction lies strictly inside its angles (also a turn higher).

#include <cmath>

#include "common/geometry/plane_geometry.h"
#include "section/document/shape_tables.h"

namespace section {

inline bool CircleWithinReach(double cx, double cy, double r, double x, double y, double t) {
  return t > std::fabs(std::hypot(x - cx, y - cy) - r);
}

inline bool ArcWithinReach(const ShapeArc& a, double x, double y, double t) {
  double dir = geometry::GetAngleXY2(x - a.cx, y - a.cy);
  if (dir < 0) dir += 360;
  const bool inside = (a.ang1 < dir && dir < a.ang2) || (a.ang1 < dir + 360 && dir + 360 < a.ang2);
  return inside && CircleWithinReach(a.cx, a.cy, a.r, x, y, t);
}

}  // namespace section
