/*
 * Drives the support-kind picker through its Grid and its RowColChange, KeyPress and Click
 * methods, then reads the outcome from Closed, Picked and Kind. Kinds count from 0 and grid rows
 * from 1 below the heading, so row r stands for kind r - 1. Moving to another row leaves Kind()
 * alone; a click or Enter turns the current row into the result, while Esc closes with the
 * caller's value.
 */
#include "frame/input/support_picker.h"

#include <gtest/gtest.h>

#include <string>

#include "frame/input/grid_layouts.h"

namespace frame {
namespace {

// The current cell sits in column 0 and the selection reaches column 1, the last of the two, so
// the highlight spans the row; RowSel equal to Row keeps it to one row.
void ExpectWholeRowSelected(const SupportPicker& p, int row) {
  EXPECT_EQ(p.Grid.Row(), row);
  EXPECT_EQ(p.Grid.Col(), 0);
  EXPECT_EQ(p.Grid.RowSel(), row);
  EXPECT_EQ(p.Grid.ColSel(), 1);
}

TEST(SupportPicker, GridListsEveryKindInListOrderUnderTheHeading) {
  const SupportPicker p(0);
  ASSERT_EQ(p.Grid.Rows(), 31);
  ASSERT_EQ(p.Grid.Cols(), 2);
  EXPECT_EQ(p.Grid.FixedRows(), 1);
  EXPECT_EQ(p.Grid.FixedCols(), 0);
  EXPECT_EQ(p.Grid.ColWidth(0), 1000);
  EXPECT_EQ(p.Grid.ColWidth(1), 9500);
  EXPECT_EQ(p.Grid.TextMatrix(0, 0), "支持の種類");
  EXPECT_EQ(p.Grid.TextMatrix(0, 1),
            "支持条件の解説(選択する行をクリックします。↑↓キーで選択してEnterキーでも選択できます。Escキーでキャンセル）");
  for (int i = 0; i < kSupportKindCount; ++i) {
    EXPECT_EQ(p.Grid.TextMatrix(i + 1, 0), SupportKinds()[static_cast<std::size_t>(i)]) << i;
    EXPECT_FALSE(p.Grid.TextMatrix(i + 1, 1).empty()) << i;
  }
  // Spot checks that explanations stay beside their own kinds.
  EXPECT_EQ(p.Grid.TextMatrix(1, 0), "自由");
  EXPECT_EQ(p.Grid.TextMatrix(4, 1),
            "３軸方向の全ての位置はバネ支持タブで設定されるバネ定数のバネで支持されます。回転は全ての軸回りで自由です。");
  EXPECT_EQ(p.Grid.TextMatrix(18, 0), "柱脚");
  EXPECT_EQ(p.Grid.TextMatrix(18, 1),
            "３軸回りが柱脚タブで設定される回転バネ定数の回転バネで支持されます。位置は全ての軸方向で固定となります。");
  EXPECT_EQ(p.Grid.TextMatrix(30, 0), "Ｘ＋固定");
  EXPECT_EQ(p.Grid.TextMatrix(30, 1),
            "Ｘ＋方向に変位する場合に限りＸの位置のみが固定されます。それ以外は全て自由の扱いとなります。");
}

TEST(SupportPicker, StartsOnTheCallersKindWithTheWholeRowHighlighted) {
  struct Case {
    int kind;
    int row;
  };
  // A value outside the list shows the first kind.
  for (const Case c : {Case{0, 1}, Case{17, 18}, Case{29, 30}, Case{-1, 1}, Case{30, 1}, Case{999, 1}}) {
    SCOPED_TRACE(c.kind);
    const SupportPicker p(c.kind);
    ExpectWholeRowSelected(p, c.row);
    EXPECT_FALSE(p.Closed());
    // The caller's number is kept even where the list has no such row: 999 highlights row 1, yet
    // Kind() still returns 999.
    EXPECT_EQ(p.Kind(), c.kind);
  }
}

TEST(SupportPicker, MovingKeepsTheWholeRowHighlighted) {
  SupportPicker p(0);
  // A click or an arrow moves the current cell, possibly into column 1.
  p.Grid.SetCurrentCell(7, 1);
  // The move left the current cell in column 1; RowColChange must run after it to bring the
  // highlight back to column 0.
  p.RowColChange();
  ExpectWholeRowSelected(p, 7);
  p.Grid.SetRow(8);
  p.RowColChange();
  ExpectWholeRowSelected(p, 8);
  EXPECT_FALSE(p.Closed());
}

TEST(SupportPicker, PickAndCancel) {
  struct Case {
    const char* what;
    int start;
    int moveTo;  // row made current before the key or click; 0 for none
    int key;     // 0 for a click
    bool closed;
    bool picked;
    int kind;
  };
  const Case cases[] = {
      {"click on the last row", 0, 30, 0, true, true, 29},
      {"click on the starting row", 5, 0, 0, true, true, 5},
      {"Enter after a move", 0, 12, 13, true, true, 11},
      {"Enter on the first row", 29, 1, 13, true, true, 0},
      {"Esc keeps the kind", 3, 0, 27, true, false, 3},
      {"Esc after a move keeps the kind", 3, 20, 27, true, false, 3},
      {"Esc keeps a kind outside the list", 40, 9, 27, true, false, 40},
      {"other keys do nothing", 3, 20, 'a', false, false, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SupportPicker p(c.start);
    if (c.moveTo != 0) {
      // Landing in column 1 shows that the pick depends on the row alone: row 30 gives kind 29.
      p.Grid.SetCurrentCell(c.moveTo, 1);
      p.RowColChange();
    }
    if (c.key == 0) {
      p.Click();
    } else {
      p.KeyPress(c.key);
    }
    EXPECT_EQ(p.Closed(), c.closed);
    EXPECT_EQ(p.Picked(), c.picked);
    EXPECT_EQ(p.Kind(), c.kind);
  }
}

TEST(SupportPicker, NothingChangesOnceClosed) {
  SupportPicker p(2);
  p.KeyPress(27);
  // Row 10 would give kind 9 if the click still counted; after Esc the kind must stay 2.
  p.Grid.SetRow(10);
  p.Click();
  EXPECT_FALSE(p.Picked());
  EXPECT_EQ(p.Kind(), 2);
}

}  // namespace
}  // namespace frame
