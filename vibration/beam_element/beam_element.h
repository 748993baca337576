#pragma once
// The space-beam element of both vibration programs: member axes, and the
// 12 x 12 stiffness and consistent mass of a straight, prismatic,
// rigidly connected two-node beam with six degrees of freedom per node
// (Euler-Bernoulli bending about both member axes, axial stretching, St
// Venant torsion; no shear deformation, no releases, no axial-force
// effects).
//
// Element DOF order: start node u, v, w, rx, ry, rz (0..5), then end node
// (6..11). In member axes u runs along the member x axis (start to end), v
// along y (the section's Y axis, turned by the member's angle), w along z =
// x × y. Matrices are row-major, entry (i, j) at [i * 12 + j].

#include <array>

#include "common/geometry/space_geometry.h"

namespace vibration {

using Matrix12 = std::array<double, 144>;
using Vector12 = std::array<double, 12>;

inline double& At(Matrix12& m, int i, int j) { return m[static_cast<std::size_t>(i * 12 + j)]; }
inline double At(const Matrix12& m, int i, int j) { return m[static_cast<std::size_t>(i * 12 + j)]; }

struct MemberAxes {
  double Length = 0;  // 0 for a member whose nodes coincide; its axes are then zero
  geometry::Vec3 X, Y, Z;
};

// The length and the axes of the member from start to end, with the section
// Y axis turned by angleDeg about the member axis (right-hand rule). A
// horizontal or inclined member at angle 0 has y in its vertical plane
// pointing upwards; a member straight up (+Z) has y = +X, z = +Y; straight
// down y = +X, z = -Y.
MemberAxes CosCalc(const geometry::Vec3& start, const geometry::Vec3& end, double angleDeg);

// What one member's matrices need, in one consistent unit system.
struct BeamProperties {
  double E = 0;        // elastic modulus
  double G = 0;        // shear modulus
  double A = 0;        // area
  double Iy = 0;       // second moment for bending about member y (w and ry)
  double Iz = 0;       // second moment for bending about member z (v and rz)
  double J = 0;        // torsion constant
  double Density = 0;  // mass per unit volume
};

// The shear modulus as the response program forms it: E / ((ν + 1) + (ν + 1)).
double ShearModulus(double e, double nu);

// In member axes.
Matrix12 LocalStiffness(const BeamProperties& p, double length);
// Consistent mass in member axes, with the torsional inertia ρ (Iy + Iz) L / 3.
Matrix12 LocalMass(const BeamProperties& p, double length);

// T, which maps global components to member components (member = T global):
// the rows of its four 3 x 3 diagonal blocks are X, Y and Z of the axes.
Matrix12 Transformation(const MemberAxes& axes);
// Tᵀ M T.
Matrix12 ToGlobal(const Matrix12& local, const Matrix12& t);
// K T: member end forces in member axes from global end displacements.
Matrix12 Product(const Matrix12& a, const Matrix12& b);
Vector12 Apply(const Matrix12& a, const Vector12& x);

// The element's matrices in global axes.
struct ElementMatrices {
  MemberAxes Axes;
  Matrix12 T{};
  Matrix12 StiffLocal{};   // in member axes
  Matrix12 Stiff{};        // global
  Matrix12 Mass{};         // global
};
ElementMatrices BeamElement(const geometry::Vec3& start, const geometry::Vec3& end, double angleDeg,
                            const BeamProperties& p);

}  // namespace vibration
