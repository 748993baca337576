#pragma once
// A spreadsheet cell as the settings dialogs edit it: one column letter
// A to Z chosen from a list of " A" to " Z", and a row number typed into a
// box.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace picture_settings {

// The spreadsheet's last row.
inline constexpr double kMaxSheetRow = 1048576;

// " A" to " Z", the items of the column lists.
const std::vector<std::string>& SheetColumnItems();

// The number of a digits-only box as the dialogs store it: the leading
// number rounded, 0 for none, limited to what a 16-bit field holds.
std::int16_t DigitsBoxValue(std::string_view text);

struct SheetCellBoxes {
  int ColumnIndex = 0;
  std::string RowText;
};
// The column list's item and the row box's text of a cell: the item of its
// first letter (the item given when the cell is empty or starts with no
// letter of the list), the rest read as a number ("H3" gives 7 and "3",
// "H" and "AA5" give the row "0").
SheetCellBoxes SplitSheetCell(std::string_view cell, int columnIfNone = 0);
// The cell of a column item and a row box: "H" and "3" give "H3".
std::string JoinSheetCell(int columnIndex, std::string_view rowText);

}  // namespace picture_settings
