#pragma once
// The values of one member as both vibration programs take them into the
// beam element: the mass density from the density handed over, and the
// faults that make a member's element meaningless, found before anything is
// assembled.
//
// Density: the weight density in N/m³ is the density (g/cm³) × 9.80665 /
// 1000 × 1 000 000 cut down to a whole number, and the mass density the
// nearest whole kg/m³ to it over g (halves up), but at least 1: a member of
// density 0, or of one below half a kilogram a cubic metre, still carries a
// small mass of its own, so that its nodes keep their inertia and the two
// programs compute the same structure alike.

#include <optional>

namespace vibration {

// N/m³ of a density in g/cm³.
double WholeWeightDensity(double gramsPerCm3);
// kg/m³ of a weight density in N/m³; 1 at least.
double WholeMassDensity(double weightDensity);

// A member's values in one consistent unit system (SI).
struct MemberValues {
  double Length = 0;
  double E = 0, Nu = 0, A = 0;
  double Iy = 0, Iz = 0, J = 0;  // 0 for a truss member
  double Density = 0;
};

enum class MemberFault {
  NoLength,       // its end nodes coincide (or lie closer than a number can tell)
  TooShort,       // shorter than kShortestMemberShare of the longest member
  AreaNotPositive,
  ENotPositive,
  PoissonTooLow,  // ν ≤ −1: no positive shear modulus
  NegativeSection,  // a second moment or the torsion constant below 0
  OutOfRange,     // a stiffness or the mass overflows the numbers
  LengthOutOfRange,  // its length overflows the numbers (its nodes' coordinates)
  TooSmall,       // E, the area or a stiffness below the numbers' normal range: the
                  // displacement a load gives is no number
};

// How much shorter than the structure's longest member a member may be: a
// shorter one's matrices differ from the others' by more than the numbers
// can hold, and the mass of the structure stops being positive definite
// only by round-off.
inline constexpr double kShortestMemberShare = 1e-6;

// The first fault of a member in a structure whose longest member is
// longestLength long; none for a member the element can take.
std::optional<MemberFault> MemberFaultOf(const MemberValues& v, double longestLength);

}  // namespace vibration
