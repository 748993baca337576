#pragma once
// The factors between the model's units and the base units kgf and mm, as
// the unit codes give them, and the standard gravity that turns masses held
// as weights (N) into kg.

#include <cstdint>

#include "common/engineering/unit_texts.h"
#include "frame/document/model_tables.h"

namespace frame {

// The suite's: force units per kgf, length units per mm by their codes.
using engineering::ForceFactor;
using engineering::kGravity;
using engineering::LengthFactor;

// Displacement display units per length unit: 1 / length factor, a tenth of
// that when displacements are shown in cm.
double DispFactor(const UnitCodes& units);
// Rotation display units per radian: 180 / pi for degrees, 1 for radians.
double RotFactor(const UnitCodes& units);

}  // namespace frame
