#include "vibration/beam_element/beam_values.h"

#include <algorithm>
#include <iterator>
#include <cmath>
#include <limits>

namespace vibration {

namespace {

constexpr double kGravity = 9.80665;

// Room left above a member's largest terms for the sums of the assembly
// and the products of the solution.
constexpr double kHeadroom = 1e6;

bool Finite(double v) { return std::isfinite(v * kHeadroom); }
// The same room below: a value that is not 0 keeps its inverse (the
// displacement of a unit load on a stiffness) within the numbers.
bool FarFromZero(double v) { return v == 0 || std::fabs(v) >= std::numeric_limits<double>::min() * kHeadroom; }

}  // namespace

double WholeWeightDensity(double gramsPerCm3) { return std::floor(gramsPerCm3 * kGravity / 1000 * 1000000); }

double WholeMassDensity(double weightDensity) {
  const double rho = std::floor(weightDensity / kGravity + 0.5);
  return rho == 0 ? 1 : rho;
}

std::optional<MemberFault> MemberFaultOf(const MemberValues& v, double longestLength) {
  const double L = v.Length;
  if (L > 0 && !Finite(L)) return MemberFault::LengthOutOfRange;
  if (!(L > 0)) return MemberFault::NoLength;
  if (L < kShortestMemberShare * longestLength) return MemberFault::TooShort;
  if (!(v.A > 0)) return MemberFault::AreaNotPositive;
  if (!(v.E > 0)) return MemberFault::ENotPositive;
  if (!(v.Nu > -1)) return MemberFault::PoissonTooLow;
  if (v.Iy < 0 || v.Iz < 0 || v.J < 0) return MemberFault::NegativeSection;
  // The largest terms of the element's stiffness and mass.
  const double g = v.E / (2 * (1 + v.Nu));
  const double bending = 12 * v.E * std::max(v.Iy, v.Iz) / (L * L * L);
  const double terms[] = {v.E, v.A, v.E * v.A / L, bending, g * v.J / L, v.Density * v.A * L * std::max(1.0, L * L)};
  if (!std::all_of(std::begin(terms), std::end(terms), Finite)) return MemberFault::OutOfRange;
  const double stiffnesses[] = {v.E, v.A, v.E * v.A / L, bending, g * v.J / L};
  if (!std::all_of(std::begin(stiffnesses), std::end(stiffnesses), FarFromZero)) return MemberFault::TooSmall;
  return std::nullopt;
}

}  // namespace vibration
