#pragma once
// Saint-Venant torsion of an a x b rectangle by the series of its exact
// solution: the torsion constant and the largest stress per unit G x
// twist, at the middle of the long sides.

#include <algorithm>
#include <cmath>
#include <utility>

namespace section::series {

inline constexpr double kPi = 3.14159265358979323846;

inline double RectangleJ(double a, double b) {
  if (a < b) std::swap(a, b);
  double s = 0;
  for (int n = 1; n < 199; n += 2) s += std::tanh(n * kPi * a / (2 * b)) / std::pow(n, 5);
  return (1 - 192 / std::pow(kPi, 5) * (b / a) * s) / 3 * a * b * b * b;
}

inline double RectangleTauUnit(double a, double b) {
  if (a < b) std::swap(a, b);
  double s = 0;
  for (int n = 1; n < 199; n += 2) s += 1 / (n * n * std::cosh(std::min(700.0, n * kPi * a / (2 * b))));
  return b * (1 - 8 / (kPi * kPi) * s);
}

}  // namespace section::series
