// A spreadsheet cell as the settings dialogs edit it: a column item and a
// row box.

#include <gtest/gtest.h>

#include "common/picture_settings/sheet_cell.h"

namespace picture_settings {
namespace {

// The first character alone picks the column, and what follows it is the row if it reads as a
// number, else "0". "AA5" therefore gives column 0 and row "0", since "A5" is no number, and "3"
// keeps the fallback column 4 with nothing left for the row.
TEST(SheetCell, SplitGivesTheColumnItemAndTheRowText) {
  const struct {
    const char* cell;
    int columnIfNone;
    int column;
    const char* row;
  } cases[] = {
      {"H3", 0, 7, "3"},    {"A1", 5, 0, "1"},   {"Z99", 0, 25, "99"}, {"H", 0, 7, "0"},
      {"AA5", 0, 0, "0"},   {"", 4, 0, "0"},     {"3", 4, 4, "0"},     {"h3", 2, 2, "3"},
      {"B2.5", 0, 1, "2.5"}, {"Cx", 0, 2, "0"},
  };
  for (const auto& c : cases) {
    const SheetCellBoxes boxes = SplitSheetCell(c.cell, c.columnIfNone);
    EXPECT_EQ(boxes.ColumnIndex, c.column) << c.cell;
    EXPECT_EQ(boxes.RowText, c.row) << c.cell;
  }
}

// The index is limited to 0..25, so -3 joins as A and 40 as Z. The list items carry a leading
// space that the joined cell does not.
TEST(SheetCell, JoinTrimsAndKeepsTheColumnInTheList) {
  EXPECT_EQ(JoinSheetCell(7, "3"), "H3");
  EXPECT_EQ(JoinSheetCell(0, " 12 "), "A12");
  EXPECT_EQ(JoinSheetCell(-3, "1"), "A1");
  EXPECT_EQ(JoinSheetCell(40, "1"), "Z1");
  ASSERT_EQ(SheetColumnItems().size(), 26u);
  EXPECT_EQ(SheetColumnItems().front(), " A");
  EXPECT_EQ(SheetColumnItems().back(), " Z");
}

// Halves go to the even neighbour: 12.5 gives 12, 13.5 gives 14.
TEST(SheetCell, DigitsBoxValueRoundsAndStaysWithinSixteenBits) {
  const std::pair<const char*, std::int16_t> cases[] = {
      {"12", 12}, {"12.5", 12}, {"13.5", 14}, {" 7x", 7}, {"", 0}, {"abc", 0}, {"-3", -3},
      {"40000", 32767}, {"-40000", -32768}, {"1e400", 32767}, {"-1e400", -32768},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(DigitsBoxValue(text), value) << text;
}

}  // namespace
}  // namespace picture_settings
