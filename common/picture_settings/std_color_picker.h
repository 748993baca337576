#pragma once
// The list of the colour picker ("表示色一覧"): 27 named colours, taken
// from the standard colour set read at start-up when it holds 1 to 27
// colours (the rest of the 27 rows black), else from a built-in list.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/picture_settings/std_color_set.h"

namespace picture_settings {

struct PickerColour {
  std::string Name;
  std::array<std::int16_t, 3> Rgb{};  // red, green, blue as listed
  bool operator==(const PickerColour&) const = default;
};

inline constexpr int kPickerColours = 27;
using PickerColourList = std::array<PickerColour, kPickerColours>;

// The rows of the picker, row i showing list entry i + 1. Built afresh on
// every showing, so it follows whatever standard colour set is loaded.
PickerColourList PickerColours(const StdColorSet& set);

// The colour a row hands back: each component limited to 0..255.
std::array<std::int16_t, 3> PickedRgb(const PickerColour& colour);

// The text of one of a colour's three boxes after an edit: a component
// above 255 becomes "255"; any other text stays as typed (its swatch takes
// the whole value of each box within 0..255, format::WholeValue).
std::string ColourBoxText(std::string_view text);

}  // namespace picture_settings
