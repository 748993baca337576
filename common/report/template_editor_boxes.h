#pragma once
// The boxes of an output template editor that hold numbers: the column
// widths of a report table with the sample layout under them (where each
// column starts), the percentages from which a value counts as large, and
// the background colours of marked values with their swatches. Each box
// holds its value to its bounds as it is typed; which boxes a program's
// editor has, and on which of its tables, is the program's.

#include <span>
#include <string>
#include <string_view>

#include "platform/core/color.h"

namespace report {

// A column wider than 999 mm has no place on any paper, and a table of such
// columns still adds up to a position the layout shows; a level is a
// percentage; a colour component a byte.
inline constexpr int kMaxColumnWidth = 999;
inline constexpr int kMaxOutLevel = 100;
inline constexpr int kMaxColourComponent = 255;

// A box's text after an edit (format::BoundedBoxText within each box's
// bounds, from 0).
std::string WidthBoxText(std::string_view text);
std::string LevelBoxText(std::string_view text);
std::string BackgroundBoxText(std::string_view text);

// The sample layout of one table: the position labels of its columns. When
// the first column is shown, its label reads "0" and each following shown
// column's the sum of the widths before it (a width is the leading number
// of its box held to 0..kMaxColumnWidth, the sum a whole number). With
// hiddenSkipped the width of a hidden column is not added and its label
// keeps what it read; otherwise every column counts. Every label of a table
// whose first column is hidden keeps what it read.
void ColumnPositions(std::span<const std::string> widths, std::span<const bool> shown, bool hiddenSkipped,
                     std::span<std::string> positions);

// The colour a background swatch shows: each of its three boxes' whole
// value within 0..255.
platform::VbColor SwatchColour(std::string_view red, std::string_view green, std::string_view blue);

}  // namespace report
