/*
 * Converts between a cell's text and the two controls that edit it. The list of column items links
 * both directions, since a column index is a position in it. DigitsBoxValue stands apart and turns
 * a box's text into a 16-bit number.
 */
#include "common/picture_settings/sheet_cell.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"

namespace picture_settings {

const std::vector<std::string>& SheetColumnItems() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<std::string> items = [] {
    std::vector<std::string> v;
    for (char c = 'A'; c <= 'Z'; ++c) v.push_back(std::string(" ") + c);
    return v;
  }();
  return items;
}

std::int16_t DigitsBoxValue(std::string_view text) {
  // An exponent beyond a double is larger than any box can mean, on its
  // side of zero.
  double value = format::ValOrLargest(text);
  if (!std::isfinite(value)) return 0;
  // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  value = std::nearbyint(value);
  // Must come before the cast, which is undefined for a double outside the 16-bit range; 40000
  // ends as 32767.
  value = std::clamp<double>(value, std::numeric_limits<std::int16_t>::min(),
                             std::numeric_limits<std::int16_t>::max());
  return static_cast<std::int16_t>(value);
}

SheetCellBoxes SplitSheetCell(std::string_view cell, int columnIfNone) {
  SheetCellBoxes boxes{columnIfNone, "0"};
  if (cell.empty()) {
    boxes.ColumnIndex = 0;
    return boxes;
  }
  const auto& items = SheetColumnItems();
  // item[1] is the letter behind the blank. Case counts, so "h3" matches nothing and keeps
  // columnIfNone.
  const auto found =
      std::find_if(items.begin(), items.end(), [&](const std::string& item) { return item[1] == cell[0]; });
  if (found != items.end()) boxes.ColumnIndex = static_cast<int>(found - items.begin());
  boxes.RowText = basic::Trim(basic::Str(cell.size() > 1 ? basic::ValOrZero(cell.substr(1)) : 0));
  return boxes;
}

std::string JoinSheetCell(int columnIndex, std::string_view rowText) {
  const auto& items = SheetColumnItems();
  // An index of -1 gives column A, and 26 or more gives Z.
  const int column = std::clamp(columnIndex, 0, static_cast<int>(items.size()) - 1);
  return basic::Trim(items[static_cast<std::size_t>(column)]) + basic::Trim(rowText);
}

}  // namespace picture_settings
