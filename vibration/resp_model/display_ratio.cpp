/*
 * Scales a load's share for drawing; the branches meet without a jump, 0.8·0.5 + 0.1 = 0.5.
 */
#include "vibration/resp_model/display_ratio.h"

#include <cmath>

namespace vibration {

double CalcDspRatio(double value, double maximum) {
  const double c = maximum > 0 ? value / maximum : 1;
  const double a = std::abs(c) > 0.5 ? std::abs(c) : 0.8 * std::abs(c) + 0.1;
  return c < 0 ? -a : a;
}

}  // namespace vibration
