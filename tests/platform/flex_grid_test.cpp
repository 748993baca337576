#include "platform/qt/flex_grid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>

#include "platform/core/twips.h"

namespace platform {
namespace {

// A shown grid of 30 rows: header row and number column, widths in twips.
class FlexGridTest : public ::testing::Test {
 protected:
  FlexGridTest() {
    FlexGridModel& m = grid.Model();
    m.SetCols(4);
    m.SetRows(30);
    m.SetColWidth(0, 450);
    m.SetColWidth(1, 1500);
    m.SetColWidth(2, 1500);
    m.SetColWidth(3, 1500);
    EXPECT_EQ(grid.objectName(), "GridZenk");
    grid.resize(300, 200);
    grid.show();
    QApplication::processEvents();
  }

  // Viewport pixel at the middle of a cell.
  QPoint Centre(int row, int col) const {
    const FlexCellRect r = grid.Model().CellRect(row, col);
    return QPoint(TwipsToWholePixels(r.left + r.width / 2), TwipsToWholePixels(r.top + r.height / 2));
  }

  void Mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(pos), grid.viewport()->mapToGlobal(QPointF(pos)), button, held, Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &event);
  }

  void Key(int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&grid, &press);
  }

  FlexGridModel model{"GridZenk"};
  FlexGrid grid{model};
};

TEST_F(FlexGridTest, ClickMakesTheCellCurrentAndRaisesTheEventsInOrder) {
  std::vector<std::string> events;
  double downX = -1;
  QObject::connect(&grid, &FlexGrid::LeaveCell, [&] { events.push_back("LeaveCell"); });
  QObject::connect(&grid, &FlexGrid::RowColChange, [&] { events.push_back("RowColChange"); });
  QObject::connect(&grid, &FlexGrid::MouseDown, [&](int button, int, double x, double) {
    events.push_back("MouseDown " + std::to_string(button));
    downX = x;
  });
  QObject::connect(&grid, &FlexGrid::MouseUp, [&] { events.push_back("MouseUp"); });
  QObject::connect(&grid, &FlexGrid::Click, [&] { events.push_back("Click"); });

  const QPoint target = Centre(3, 2);
  Mouse(QEvent::MouseButtonPress, target, Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, target, Qt::LeftButton);
  EXPECT_EQ(grid.Model().Row(), 3);
  EXPECT_EQ(grid.Model().Col(), 2);
  EXPECT_EQ(events, (std::vector<std::string>{"LeaveCell", "RowColChange", "MouseDown 1", "MouseUp", "Click"}));
  EXPECT_DOUBLE_EQ(downX, PixelsToTwips(target.x()));

  // A right press and a press on the header leave the current cell alone.
  Mouse(QEvent::MouseButtonPress, Centre(5, 1), Qt::RightButton);
  Mouse(QEvent::MouseButtonPress, Centre(0, 1), Qt::LeftButton);
  EXPECT_EQ(grid.Model().Row(), 3);
  EXPECT_EQ(grid.Model().Col(), 2);

  // Setting Row from code raises RowColChange too.
  events.clear();
  grid.Model().SetRow(5);
  EXPECT_EQ(events, (std::vector<std::string>{"LeaveCell", "RowColChange"}));
}

TEST_F(FlexGridTest, DragSelectsAndKeysMoveTheCurrentCell) {
  Mouse(QEvent::MouseButtonPress, Centre(2, 1), Qt::LeftButton);
  Mouse(QEvent::MouseMove, Centre(4, 2), Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, Centre(4, 2), Qt::LeftButton);
  EXPECT_EQ(grid.Model().Row(), 2);
  EXPECT_EQ(grid.Model().RowSel(), 4);
  EXPECT_EQ(grid.Model().ColSel(), 2);

  int swallowed = 0;
  QObject::connect(&grid, &FlexGrid::KeyDown, [&](int& keyCode, int) {
    if (keyCode == 39) {  // right arrow kept from the grid
      keyCode = 0;
      ++swallowed;
    }
  });
  Key(Qt::Key_Down);
  EXPECT_EQ(grid.Model().Row(), 3);
  Key(Qt::Key_Right);
  EXPECT_EQ(swallowed, 1);
  EXPECT_EQ(grid.Model().Col(), 1);
  Key(Qt::Key_End);
  EXPECT_EQ(grid.Model().Col(), 3);
  grid.Model().SetColWidth(3, 0);  // a hidden key column is passed over
  Key(Qt::Key_End);
  EXPECT_EQ(grid.Model().Col(), 2);

  // Moving below the visible rows scrolls them into view.
  for (int i = 0; i < 20; ++i) Key(Qt::Key_Down);
  EXPECT_EQ(grid.Model().Row(), 23);
  EXPECT_GT(grid.Model().TopRow(), 1);
  EXPECT_EQ(grid.verticalScrollBar()->value(), grid.Model().TopRow());
}

TEST_F(FlexGridTest, ScrollBarMovesTopRow) {
  int scrolls = 0;
  QObject::connect(&grid, &FlexGrid::Scroll, [&] { ++scrolls; });
  grid.verticalScrollBar()->setValue(7);
  EXPECT_EQ(grid.Model().TopRow(), 7);
  EXPECT_EQ(scrolls, 1);
  grid.Model().SetTopRow(2);
  EXPECT_EQ(grid.verticalScrollBar()->value(), 2);
  EXPECT_EQ(scrolls, 2);
  // The bar ends where the last row reaches the bottom.
  EXPECT_EQ(grid.verticalScrollBar()->maximum(), grid.Model().MaxTopRow());
  EXPECT_LT(grid.Model().MaxTopRow(), 29);
}

// The headings of a grid whose fixed rows wrap go over the lines of a row
// tall enough for them; the scrolling rows keep one line, so that a text
// too wide for them is no fit there.
TEST_F(FlexGridTest, FixedRowsWrapTheirHeadingsAndOnlyThem) {
  FlexGridModel& m = grid.Model();
  m.SetFixedRows(1);
  m.SetColWidth(1, 900);
  const std::string long_ = "せん断応力安全率";
  m.SetTextMatrix(0, 1, long_);
  m.SetTextMatrix(1, 1, long_);
  EXPECT_FALSE(grid.TextFits(0, 1));
  m.SetFixedRowsWrap(true);
  m.SetRowHeight(0, static_cast<int>(PixelsToTwips(2 * grid.fontMetrics().height() + 4)));
  EXPECT_TRUE(grid.TextFits(0, 1));
  EXPECT_FALSE(grid.TextFits(1, 1)) << "a scrolling row keeps one line";
  EXPECT_FALSE(m.Wraps(1));
  EXPECT_TRUE(m.Wraps(0));
}

}  // namespace
}  // namespace platform
