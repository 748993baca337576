/*
 * Exercises the grid's model without a window: texts, geometry, scrolling, selection and alignment
 * are set and read back through the model alone. Each test starts from a fresh grid of 6 rows and
 * 5 columns whose texts name their own cells, so a text that moved or was lost shows where it came
 * from. Rows and columns count from 0 with the fixed ones included, and sizes are in twips.
 */
#include "platform/core/flex_grid_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

// A node grid: a fixed header row and number column, 4 data columns.
class FlexGridModelTest : public ::testing::Test {
 protected:
  FlexGridModelTest() {
    grid.SetCols(5);
    grid.SetRows(6);
    for (int r = 0; r < grid.Rows(); ++r) {
      for (int c = 0; c < grid.Cols(); ++c) grid.SetTextMatrix(r, c, std::to_string(r) + "," + std::to_string(c));
    }
  }
  FlexGridModel grid{"GridSetten"};
};

TEST_F(FlexGridModelTest, ResizingKeepsTheTextsThatRemain) {
  grid.SetRows(8);
  grid.SetCols(7);
  EXPECT_EQ(grid.TextMatrix(5, 4), "5,4");
  EXPECT_EQ(grid.TextMatrix(7, 6), "");
  grid.SetRows(3);
  grid.SetCols(2);
  EXPECT_EQ(grid.TextMatrix(2, 1), "2,1");
  grid.SetRows(6);
  grid.SetCols(5);
  EXPECT_EQ(grid.TextMatrix(2, 1), "2,1");
  EXPECT_EQ(grid.TextMatrix(5, 4), "");  // dropped rows come back empty

  // The current cell follows a shrinking grid.
  grid.SetCurrentCell(5, 4);
  // The current cell was in row 5; with 3 rows left it moves to the last one, row 2.
  grid.SetRows(3);
  EXPECT_EQ(grid.Row(), 2);
  EXPECT_THROW(grid.SetRows(0), std::out_of_range);  // below FixedRows
  EXPECT_THROW(grid.SetFixedCols(6), std::out_of_range);
}

TEST_F(FlexGridModelTest, AddItemAndRemoveItem) {
  grid.AddItem("a\tb\tc");
  ASSERT_EQ(grid.Rows(), 7);
  EXPECT_EQ(grid.TextMatrix(6, 0), "a");
  EXPECT_EQ(grid.TextMatrix(6, 2), "c");
  EXPECT_EQ(grid.TextMatrix(6, 3), "");

  // Inserting at row 1 pushes the old row 1 down to row 2, and removing the new row brings it
  // back.
  grid.AddItem("x\ty\tz\tw\tv\textra", 1);  // fields beyond the columns are dropped
  ASSERT_EQ(grid.Rows(), 8);
  EXPECT_EQ(grid.TextMatrix(1, 0), "x");
  EXPECT_EQ(grid.TextMatrix(1, 4), "v");
  EXPECT_EQ(grid.TextMatrix(2, 0), "1,0");

  grid.RemoveItem(1);
  EXPECT_EQ(grid.Rows(), 7);
  EXPECT_EQ(grid.TextMatrix(1, 0), "1,0");
  EXPECT_THROW(grid.AddItem("q", 9), std::out_of_range);
  EXPECT_THROW(grid.RemoveItem(7), std::out_of_range);

  // Clear empties the fixed cells too but keeps the number of rows.
  grid.Clear();
  EXPECT_EQ(grid.TextMatrix(0, 0), "");
  EXPECT_EQ(grid.Rows(), 7);
}

TEST_F(FlexGridModelTest, OutOfRangeNamesGridRowAndColumn) {
  // The calls are stored as functions so that each one throws inside its own try block below, and
  // one missing error does not hide the rest.
  const std::vector<std::pair<std::string, std::function<void()>>> calls = {
      {"row 6, column 1", [&] { grid.TextMatrix(6, 1); }},
      {"row 2, column -1", [&] { grid.SetTextMatrix(2, -1, "x"); }},
      {"row 0, column 5", [&] { grid.SetCellBackColor(0, 5, RGB(1, 2, 3)); }},
      {"row 6", [&] { grid.SetRow(6); }},
      {"column 5", [&] { grid.ColWidth(5); }},
      {"row 9", [&] { grid.RowHeight(9); }},
      {"row -1", [&] { grid.SetTopRow(-1); }},
  };
  for (const auto& [expected, call] : calls) {
    try {
      call();
      ADD_FAILURE() << "no error for " << expected;
    } catch (const std::out_of_range& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find("GridSetten"), std::string::npos) << what;
      EXPECT_NE(what.find(expected), std::string::npos) << what;
    }
  }
}

TEST_F(FlexGridModelTest, CellGeometryInTwipsFollowsTopRowAndLeftCol) {
  grid.SetColWidth(0, 450);
  grid.SetColWidth(1, 1000);
  grid.SetColWidth(2, 1000);
  grid.SetColWidth(3, 0);  // hidden
  grid.SetRowHeight(2, 400);
  EXPECT_EQ(grid.ColWidth(4), grid.DefaultColWidth());
  const int h = grid.DefaultRowHeight();

  grid.SetCurrentCell(3, 2);
  EXPECT_EQ(grid.CellLeft(), 450 + 1000);
  // Row 3 lies below the header, row 1 and the taller row 2.
  EXPECT_EQ(grid.CellTop(), h + h + 400);
  EXPECT_EQ(grid.CellWidth(), 1000);
  EXPECT_EQ(grid.CellHeight(), h);

  grid.SetTopRow(2);
  grid.SetLeftCol(2);
  // Row 1 is scrolled out, so only the header and row 2 are above row 3.
  EXPECT_EQ(grid.CellTop(), h + 400);
  EXPECT_EQ(grid.CellLeft(), 450);
  EXPECT_EQ(grid.CellRect(1, 1).top, 0);       // scrolled out above
  // Column 1 ends where the fixed column does, at 450, and is 1000 wide: 450 - 1000 = -550.
  EXPECT_EQ(grid.CellRect(1, 1).left, -550);   // and to the left
  EXPECT_EQ(grid.CellRect(0, 0).top, 0);       // fixed cells stay put
  EXPECT_EQ(grid.CellRect(4, 4).left, 450 + 1000);  // past the hidden column

  // Hit test: the header, then the first scrolled row and column.
  EXPECT_EQ(grid.HitTest(10, 10), (FlexCell{0, 0}));
  EXPECT_EQ(grid.HitTest(500, h + 10), (FlexCell{2, 2}));
  // Column 2 ends at 450 + 1000 = 1450 and column 3 has no width, so x = 1460 falls in column 4;
  // row 2 ends at h + 400, so y falls in row 3.
  EXPECT_EQ(grid.HitTest(1460, h + 410), (FlexCell{3, 4}));
  EXPECT_EQ(grid.HitTest(100000, 10), std::nullopt);

  // A width of -1 gives the column the default width again; anything lower is refused.
  grid.SetColWidth(1, -1);
  EXPECT_EQ(grid.ColWidth(1), grid.DefaultColWidth());
  EXPECT_THROW(grid.SetColWidth(1, -2), std::out_of_range);
}

TEST_F(FlexGridModelTest, ScrollRangeKeepsTheLastRowsInTheClientArea) {
  const int h = grid.DefaultRowHeight();
  grid.SetRows(11);
  grid.SetClientSize(5000, 4 * h);  // header + 3 rows
  // Three scrolling rows fit under the header, so the last of the 11 rows, 8 to 10, fill the area
  // when row 8 is on top.
  EXPECT_EQ(grid.MaxTopRow(), 8);
  grid.SetTopRow(10);
  EXPECT_EQ(grid.TopRow(), 8);
  // Row 0 is fixed, so the top row is raised to 1, the first that scrolls; a negative row throws
  // instead.
  grid.SetTopRow(0);
  EXPECT_EQ(grid.TopRow(), 1);
  grid.ShowCell(6, 1);
  EXPECT_EQ(grid.TopRow(), 4);  // row 6 at the bottom
  // Row 2 lies above the visible rows 4 to 6, so it becomes the top row.
  grid.ShowCell(2, 1);
  EXPECT_EQ(grid.TopRow(), 2);
  // A larger client area pulls TopRow back.
  grid.SetTopRow(8);
  grid.SetClientSize(5000, 100 * h);
  EXPECT_EQ(grid.TopRow(), 1);
}

TEST_F(FlexGridModelTest, MovingTheCurrentCellNotifiesBeforeAndAfter) {
  std::vector<std::string> seen;
  // The hook reads Row() while it runs, which shows that LeaveCell comes before the move and
  // EnterCell after it.
  grid.SetChangeHook([&](FlexGridEvent e) {
    if (e == FlexGridEvent::LeaveCell) seen.push_back("leave " + std::to_string(grid.Row()));
    if (e == FlexGridEvent::EnterCell) seen.push_back("enter " + std::to_string(grid.Row()));
    if (e == FlexGridEvent::SelChange) seen.push_back("sel");
  });
  // Only the far end of the selection moves, so no cell is left or entered.
  grid.SetRowSel(4);
  grid.SetRow(3);  // collapses the selection onto row 3
  EXPECT_EQ(grid.RowSel(), 3);
  grid.SetRow(3);  // no move, no event
  EXPECT_EQ(seen, (std::vector<std::string>{"sel", "leave 1", "enter 3", "sel"}));
}

TEST_F(FlexGridModelTest, CellSettersFollowFillStyleAndSelectionMode) {
  grid.SetCurrentCell(1, 1);
  grid.SetRowSel(2);
  grid.SetColSel(3);
  // Until the fill style is Repeat, a setter changes the current cell alone, even with a larger
  // selection; a cell without a colour of its own gives nullopt.
  grid.SetCellBackColor(RGB(255, 0, 0));
  EXPECT_EQ(grid.CellBackColor(1, 1), RGB(255, 0, 0));
  EXPECT_EQ(grid.CellBackColor(2, 3), std::nullopt);

  grid.SetFillStyle(FlexFillStyle::Repeat);
  grid.SetCellFontBold(true);
  grid.SetText("x");
  EXPECT_TRUE(grid.CellFontBold(2, 3));
  EXPECT_EQ(grid.TextMatrix(2, 2), "x");
  EXPECT_FALSE(grid.CellFontBold(3, 1));

  EXPECT_FALSE(grid.IsSelected(1, 4));
  // The selected columns are still 1 to 3, but by row the selection reaches column 4 as well.
  grid.SetSelectionMode(FlexSelectionMode::ByRow);
  EXPECT_TRUE(grid.IsSelected(1, 4));
  EXPECT_FALSE(grid.IsSelected(1, 0));  // fixed column
  EXPECT_FALSE(grid.IsSelected(3, 2));
}

TEST_F(FlexGridModelTest, DisplayAlignmentResolvesFixedRowsAndGeneral) {
  // A leading blank, a sign and an exponent still make a number, which goes to the right; the
  // letter in "12a" makes it a text, which goes to the left.
  grid.SetTextMatrix(1, 1, " -12.5E3");
  grid.SetTextMatrix(2, 1, "12a");
  EXPECT_EQ(grid.DisplayAlignment(1, 1), FlexAlignment::RightCenter);
  EXPECT_EQ(grid.DisplayAlignment(2, 1), FlexAlignment::LeftCenter);
  grid.SetColAlignment(1, FlexAlignment::CenterTop);
  EXPECT_EQ(grid.DisplayAlignment(2, 1), FlexAlignment::CenterTop);
  EXPECT_EQ(grid.DisplayAlignment(0, 1), FlexAlignment::CenterTop);  // header follows until set
  // The fixed alignment overrides the column's alignment in the header only.
  grid.SetFixedAlignment(1, FlexAlignment::CenterCenter);
  EXPECT_EQ(grid.DisplayAlignment(0, 1), FlexAlignment::CenterCenter);
  EXPECT_EQ(grid.DisplayAlignment(2, 1), FlexAlignment::CenterTop);
}

}  // namespace
}  // namespace platform
