/*
 * Solves the projection equations xp = ca*X - sa*Y and yp = (sa*X + ca*Y)*se + ce*Z for the two
 * coordinates that are not given, once the guard has ruled out zero divisors.
 */
#include "frame/picking/inverse_projection.h"

namespace frame {

std::optional<ModelPoint> Pic_To_Zahyo(const ViewTerms& t, KnownAxis axis, double xp, double yp, double known) {
  const double ca = t.CosAzimuth, sa = t.SinAzimuth, ce = t.CosElevation, se = t.SinElevation;
  if (sa * ca * ce * se == 0) return std::nullopt;
  ModelPoint p;
  switch (axis) {
    case KnownAxis::X:
      p.X = known;
      p.Y = (ca * p.X - xp) / sa;
      p.Z = (yp - (sa * p.X + ca * p.Y) * se) / ce;
      break;
    case KnownAxis::Y:
      p.Y = known;
      p.X = (sa * p.Y + xp) / ca;
      p.Z = (yp - (ca * p.Y + sa * p.X) * se) / ce;
      break;
    case KnownAxis::Z:
      p.Z = known;
      // Y from the first equation is put into the second; as ca*ca + sa*sa is 1, the divisor comes
      // to se / sa.
      p.X = (se * ca / sa * xp + yp - ce * p.Z) / (ca * ca * se / sa + se * sa);
      p.Y = (ca * p.X - xp) / sa;
      break;
  }
  return p;
}

}  // namespace frame
