#pragma once
// Cross-section axes of a member. The solver calls CalcLocalAxes twice per
// member, with the code angle and with the code angle minus 90 degrees, to
// get the two axes of the section; the drawings use it for member
// orientations.

#include "common/geometry/space_geometry.h"

namespace engineering {

// Angle of the plane vector (x, y) in radians, in (-pi, pi], with the
// module's pi. x is set to 0 in the caller's variable when its magnitude is
// below 1e-10; CalcLocalAxes cleans the member axis through this.
double GetVecAngle(double& x, double y);

// Unit vector perpendicular to the member axis (ex, ey, ez) (only its
// direction matters), for the code angle in degrees. For code angle 0 it lies
// in the vertical plane through the member and points upwards (global Z for a
// horizontal member); the code angle turns it right-handedly about the axis.
// A vertical member gives -X going upwards and +X going downwards at code
// angle 0. For a member that is not vertical, an ex below 1e-10 in magnitude
// is set to 0 in the caller's variable: the solver builds its member
// transformations from the axis cleaned this way, and the joint frames keep
// it as their x axis.
geometry::Vec3 CalcLocalAxes(double& ex, double ey, double ez, double code_angle);

}  // namespace engineering
