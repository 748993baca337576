#include "common/picture_settings/img_set_bounds.h"

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/format/number_format.h"

namespace picture_settings {

std::string BoundedReferenceText(const std::string& text, SizeRange range) {
  // Rounded as a whole value is (halves to the even one); a number beyond a
  // double's range is beyond the bound on its side, one too small for a
  // double 0. A text that is no number stays: it reads as 0.
  if (format::ValOrLargest(text) >= range.Hi + 0.5) return std::to_string(range.Hi);
  return format::BoundedEntryText(text, range.Lo, range.Hi + 0.5).value_or(text);
}

std::string ColourComponentText(const std::string& text) { return std::to_string(format::WholeValue(text, 0, 255)); }

std::string OpeningFigureSizeText(const std::string& text) {
  try {
    if (basic::Val(text) == 0) return "5";
  } catch (const basic::RuntimeError&) {
    // beyond a double's range: no size of 0
  }
  return text;
}

}  // namespace picture_settings
