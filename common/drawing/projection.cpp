/*
 * Reduces the view angles to cosines and sines once, so that projecting a point takes only
 * multiplications and additions.
 */
#include "common/drawing/projection.h"

#include <cmath>

#include "common/geometry/plane_geometry.h"

namespace drawing {

ViewTerms MakeViewTerms(double azimuthDeg, double elevationDeg) {
  const double a = geometry::DegToRad(azimuthDeg);
  const double e = geometry::DegToRad(elevationDeg);
  return {std::cos(a), std::sin(a), std::cos(e), std::sin(e)};
}

PicturePoint Zahyo_To_Pic(const ViewTerms& t, double x, double y, double z) {
  // At azimuth 90 and elevation 0, (1, 2, 3) lands at (-2, 3), up to rounding.
  return {t.CosAzimuth * x - t.SinAzimuth * y,
          (t.SinAzimuth * x + t.CosAzimuth * y) * t.SinElevation + t.CosElevation * z};
}

}  // namespace drawing
