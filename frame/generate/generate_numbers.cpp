/*
 * Reads dialog texts as numbers; clamping comes before rounding, so "40000" gives 32767 instead of
 * leaving the range.
 */
#include "frame/generate/generate_numbers.h"

#include <algorithm>

#include "common/basic/number_text.h"

namespace frame {

double Number(std::string_view text) { return basic::ValOrZero(text); }

int WholeNumber(std::string_view text) {
  const double v = std::clamp(Number(text), -32768.0, 32767.0);
  return basic::CInt(v);
}

}  // namespace frame
