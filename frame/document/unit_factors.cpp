/*
 * Turns the unit codes into multipliers for displayed displacements and rotations.
 */
#include "frame/document/unit_factors.h"

#include "common/geometry/plane_geometry.h"

namespace frame {

double DispFactor(const UnitCodes& units) {
  const double f = 1 / LengthFactor(units.Length);
  // For a model in metres f is 1000, so codes 1 and 3 (cm) give 100.
  return units.Deflection == 1 || units.Deflection == 3 ? f / 10 : f;
}

double RotFactor(const UnitCodes& units) { return units.Deflection <= 1 ? 180 / geometry::Pi : 1.0; }

}  // namespace frame
