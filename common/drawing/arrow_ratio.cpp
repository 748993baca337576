#include "common/drawing/arrow_ratio.h"

#include <cmath>

namespace drawing {
namespace {

double Lifted(double e) {
  const double a = std::fabs(e);
  const double m = a > 0.5 ? a : 0.8 * a + 0.1;
  return e < 0 ? -m : m;
}

}  // namespace

double GetArrowRatio(double value, double maximum, bool autoScale) {
  if (value == 0) return 0;
  if (!autoScale) return value > 0 ? 1 : -1;
  return Lifted(maximum > 0 ? value / maximum : (value > 0 ? 1 : -1));
}

double GetArrowRatioResult(double value, double reference) {
  // A reference that is not positive gives the full arrow, keeping the
  // sign of the value.
  return Lifted(reference > 0 ? value / reference : (value < 0 ? -1 : 1));
}

}  // namespace drawing
