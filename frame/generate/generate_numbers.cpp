#include "frame/generate/generate_numbers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"

namespace frame {

double Number(std::string_view text) {
  try {
    const double v = basic::Val(text);
    return std::isfinite(v) ? v : 0;
  } catch (const basic::RuntimeError&) {
    return 0;
  }
}

int WholeNumber(std::string_view text) {
  const double v = std::clamp(Number(text), -32768.0, 32767.0);
  return basic::CInt(v);
}

}  // namespace frame
