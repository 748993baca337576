/*
 * Supplies the picker's rows and limits the values taken from it. PickerColours chooses between
 * the loaded set and the built-in table and passes components on as listed; PickedRgb limits them
 * when a row is handed back, and ColourBoxText does the like for typed text, at the upper end
 * only.
 */
#include "common/picture_settings/std_color_picker.h"

#include <algorithm>

#include "common/format/number_format.h"

namespace picture_settings {

namespace {

// The picker's own colours, for a standard colour set that is empty or was
// not read.
const PickerColourList kBuiltInColours = {{
    {"黒", {0, 0, 0}},
    {"明るい青", {0, 0, 255}},
    {"明るい緑", {0, 255, 0}},
    {"明るいシアン", {0, 255, 255}},
    {"明るい赤", {255, 0, 0}},
    {"明るいマゼンタ", {255, 0, 255}},
    {"明るい黄", {255, 255, 0}},
    {"青", {0, 0, 192}},
    {"緑", {0, 192, 0}},
    {"シアン", {0, 192, 192}},
    {"赤", {192, 0, 0}},
    {"マゼンタ", {192, 0, 192}},
    {"黄", {192, 192, 0}},
    {"暗い灰色", {128, 128, 128}},
    {"暗い青", {0, 0, 128}},
    {"暗い緑", {0, 128, 0}},
    {"暗いシアン", {0, 128, 128}},
    {"暗い赤", {128, 0, 0}},
    {"暗いマゼンタ", {128, 0, 128}},
    {"暗い黄", {128, 128, 0}},
    {"薄い灰色", {192, 192, 192}},
    {"薄い青", {192, 192, 255}},
    {"薄い緑", {192, 255, 192}},
    {"薄いシアン", {192, 255, 255}},
    {"薄い赤", {255, 192, 192}},
    {"薄いマゼンタ", {255, 192, 255}},
    {"薄い黄", {255, 255, 192}},
}};

}  // namespace

PickerColourList PickerColours(const StdColorSet& set) {
  const int count = set.StdColorCount;
  // The check also keeps a count above the number of rows from being used in part: such a set is
  // replaced as a whole.
  if (count < 1 || count > kPickerColours) return kBuiltInColours;
  PickerColourList list;
  // The set counts from 1 and the list from 0, so colour k lands in row k - 1. With a count of 5,
  // rows 5 to 26 become black.
  for (int k = 1; k <= kPickerColours; ++k) {
    PickerColour& row = list[static_cast<std::size_t>(k - 1)];
    if (k <= count) {
      row = {set.StdColorNames[k], set.StdColors[k]};
    } else {
      row = {"黒", {0, 0, 0}};
    }
  }
  return list;
}

std::array<std::int16_t, 3> PickedRgb(const PickerColour& colour) {
  std::array<std::int16_t, 3> rgb = colour.Rgb;
  // The components are signed, so both ends matter: -5 becomes 0 and 300 becomes 255.
  for (std::int16_t& c : rgb) c = std::max<std::int16_t>(std::min<std::int16_t>(c, 255), 0);
  return rgb;
}

std::string ColourBoxText(std::string_view text) {
  constexpr int kMaxComponent = 255;
  // The limit passed is 256, one above the largest component, so that a value cut to the range
  // still shows as too large: 300 reads as 256 and is replaced, while 255 stays as typed.
  if (format::WholeValue(text, 0, kMaxComponent + 1) > kMaxComponent) return std::to_string(kMaxComponent);
  return std::string(text);
}

}  // namespace picture_settings
