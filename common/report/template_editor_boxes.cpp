/*
 * Turns the texts of number boxes into bounded texts, column positions and a colour. Nothing is
 * stored here: callers pass the texts in, and ColumnPositions writes into the labels they hand
 * over. Widths and colours are bounded again where they are used, so these results don't depend on
 * the box functions having run first.
 */
#include "common/report/template_editor_boxes.h"

#include <algorithm>
#include <cmath>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"

namespace report {

std::string WidthBoxText(std::string_view text) { return format::BoundedBoxText(text, 0, kMaxColumnWidth); }
std::string LevelBoxText(std::string_view text) { return format::BoundedBoxText(text, 0, kMaxOutLevel); }
std::string BackgroundBoxText(std::string_view text) { return format::BoundedBoxText(text, 0, kMaxColourComponent); }

void ColumnPositions(std::span<const std::string> widths, std::span<const bool> shown, bool hiddenSkipped,
                     std::span<std::string> positions) {
  // Spans of unequal length are cut to the shortest, which keeps every index below valid.
  const std::size_t n = std::min({widths.size(), shown.size(), positions.size()});
  if (n == 0 || !shown[0]) return;
  const auto counts = [&](std::size_t j) { return !hiddenSkipped || shown[j]; };
  const auto width = [&](std::size_t j) {
    return std::clamp(basic::Val(widths[j]), 0.0, static_cast<double>(kMaxColumnWidth));
  };
  positions[0] = "0";
  double x = 0;
  for (std::size_t j = 1; j < n; ++j) {
    // The sum is rounded at each column, not once at the end: widths 10.4 and 10.4 give positions
    // 10 and 20, not 21.
    if (counts(j - 1)) x = std::nearbyint(x + width(j - 1));
    if (counts(j)) positions[j] = std::to_string(static_cast<long long>(x));
  }
}

platform::VbColor SwatchColour(std::string_view red, std::string_view green, std::string_view blue) {
  const auto component = [](std::string_view text) { return format::WholeValue(text, 0, kMaxColourComponent); };
  return platform::RGB(component(red), component(green), component(blue));
}

}  // namespace report
