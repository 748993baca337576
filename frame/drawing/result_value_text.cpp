/*
 * Formats one result value for the picture, adding the unit before any trimming.
 */
#include "frame/drawing/result_value_text.h"

#include <algorithm>
#include <cstdint>

#include "common/basic/string_functions.h"
#include "common/format/number_format.h"

namespace frame {

std::string ResultValueText(const ImgSetSettings& img, double value, std::string_view symbol, bool withUnit,
                            std::string_view unit) {
  std::int16_t digits = std::max(img.TxtValDspValYuko, kFewestDigits);
  std::string text = format::FormatSigN(value, digits);
  if (withUnit) text += unit;
  // Trimming removes the blank before a non-negative number, so the symbol meets the digits
  // directly.
  if (img.ChkValMarkDsp == 1) return std::string(symbol) + basic::Trim(text);
  return text;
}

}  // namespace frame
