#pragma once
// Three components in space, as the analysis holds coordinates, member axes,
// forces and moments: the products and the length that the checks of a
// solved structure form of them.

#include <array>
#include <cmath>

namespace frame::vec3 {

using Vec3 = std::array<double, 3>;

inline double Dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
inline double Norm(const Vec3& a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

}  // namespace frame::vec3
