#pragma once
// Where a grid draws a cell, worked out from the grid's model (twips, 15 to
// a pixel) and its viewport, for the tests that hold an editor laid over a
// cell to the cell: the rectangle on the screen.

#include <QAbstractScrollArea>
#include <QRect>
#include <QWidget>
#include <cmath>

#include <gtest/gtest.h>

#include <string>

#include "common/ui/grid_edit/grid_row_editor.h"
#include "platform/core/flex_grid_model.h"
#include "platform/qt/flex_grid.h"

namespace testsupport {

inline QRect ScreenRectOfCell(const QAbstractScrollArea& grid, const platform::FlexGridModel& model, int row,
                              int col) {
  const platform::FlexCellRect t = model.CellRect(row, col);
  const auto px = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
  const QPoint topLeft = grid.viewport()->mapToGlobal(QPoint(px(t.left), px(t.top)));
  return {topLeft, QSize(px(t.left + t.width) - px(t.left), px(t.top + t.height) - px(t.top))};
}

inline QRect ScreenRectOf(const QWidget& w) { return {w.mapToGlobal(QPoint(0, 0)), w.size()}; }

inline std::string RectText(const QRect& r) {
  return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
         std::to_string(r.height());
}

// Every control of an open row editor covers its cell of the edited row
// exactly: none of the cell's own text shows beside it.
inline void ExpectEveryControlOverItsCell(const grid_edit::GridRowEditor& editor) {
  const std::vector<grid_edit::EditorField>& fields = editor.Editor().Rows().Fields();
  ASSERT_EQ(editor.Controls().size(), fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const grid_edit::GridRowEditor::Control& c = editor.Controls()[i];
    const QRect cell =
        ScreenRectOfCell(editor.Grid(), editor.Grid().Model(), editor.Editor().EditRow() + c.LineOffset, fields[i].Column);
    EXPECT_EQ(RectText(ScreenRectOf(*c.Widget)), RectText(cell)) << c.Widget->objectName().toStdString();
  }
}

}  // namespace testsupport
