/*
 * Measures number texts around their decimal point and pads them, so that the points of a column
 * stand under each other; lengths are in characters, not bytes.
 */
#include "beam/input/number_columns.h"

#include <algorithm>

#include "common/basic/string_functions.h"

namespace beam {

namespace {

// Position (1-based, in characters) of the first "." of a text; 0 for none.
int PointPosition(const std::string& text) { return static_cast<int>(basic::InStr(text, ".")); }

}  // namespace

// The text "-12.5" gives a total of 5, 3 integer characters and 1 decimal; ".5" gives 0 and 1.
NumTextShape CountNumDigits(const std::string& text) {
  NumTextShape shape;
  shape.TotalLen = static_cast<std::int16_t>(basic::Len(text));
  const int point = PointPosition(text);
  if (point > 0) {
    shape.IntDigits = static_cast<std::int16_t>(point - 1);
    shape.DecDigits = static_cast<std::int16_t>(shape.TotalLen - point);
  } else {
    shape.IntDigits = shape.TotalLen;
  }
  return shape;
}

void TrackIntWidth(IntWidthTable& widths, const std::string& text, int columnClass) {
  if (text.empty() || columnClass < 1 || columnClass > kNumColumnClasses) return;
  std::int16_t& width = widths[static_cast<std::size_t>(columnClass)];
  width = std::max(width, CountNumDigits(text).IntDigits);
}

std::string PadNumStr(int width, const std::string& text) {
  const int point = PointPosition(text);
  int b = point > 0 ? point - 1 : static_cast<int>(basic::Len(text));
  // Capping at the width makes the blanks come to 0 for a text that is too wide. With width 5,
  // "-12.5" gets two blanks.
  b = std::min(b, width);
  return basic::Space(static_cast<std::size_t>(std::max(0, width - b))) + text;
}

}  // namespace beam
