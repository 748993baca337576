#pragma once
// The factors between the model's units and the base units kgf and mm, as
// the unit codes give them, and the standard gravity that turns masses held
// as weights (N) into kg.

#include <cstdint>

#include "frame/document/model_tables.h"

namespace frame {

inline constexpr double kGravity = 9.80665;

// Force units per kgf: kgf 1, t 0.001, N 9.80665, kN 0.00980665. Length
// units per mm: mm 1, cm 0.1, m 0.001. An unknown code throws
// std::out_of_range.
double ForceFactor(std::int16_t forceCode);
double LengthFactor(std::int16_t lengthCode);

// Displacement display units per length unit: 1 / length factor, a tenth of
// that when displacements are shown in cm.
double DispFactor(const UnitCodes& units);
// Rotation display units per radian: 180 / pi for degrees, 1 for radians.
double RotFactor(const UnitCodes& units);

}  // namespace frame
