#include "frame/document/unit_factors.h"

#include <stdexcept>
#include <string>

#include "common/geometry/plane_geometry.h"

namespace frame {

double ForceFactor(std::int16_t forceCode) {
  switch (forceCode) {
    case 0: return 1.0;
    case 1: return 0.001;
    case 2: return kGravity;
    case 3: return 0.00980665;
    default: throw std::out_of_range("force unit code " + std::to_string(forceCode));
  }
}

double LengthFactor(std::int16_t lengthCode) {
  switch (lengthCode) {
    case 0: return 1.0;
    case 1: return 0.1;
    case 2: return 0.001;
    default: throw std::out_of_range("length unit code " + std::to_string(lengthCode));
  }
}

double DispFactor(const UnitCodes& units) {
  const double f = 1 / LengthFactor(units.Length);
  return units.Deflection == 1 || units.Deflection == 3 ? f / 10 : f;
}

double RotFactor(const UnitCodes& units) { return units.Deflection <= 1 ? 180 / geometry::Pi : 1.0; }

}  // namespace frame
