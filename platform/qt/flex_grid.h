#pragma once
// The grid control: shows a FlexGridModel (owned by the program's document,
// and outliving the widget) with its fixed rows and columns
// (grey, not scrolling), column widths and row heights from twips, cell
// alignments and colours, the current cell and the selection, and scroll
// bars that move TopRow/LeftCol. A left click makes the cell under the
// pointer current, a left drag extends the selection, arrow and page keys
// move the current cell. Cells are not edited here: the programs lay their
// own editors over the current cell (CellLeft/CellTop of the model).
//
// The signals carry the names and arguments of the original control's
// events. Mouse positions are twips from the grid's top left; buttons are
// 1 left, 2 right, 4 middle; shift bits 1 Shift, 2 Ctrl, 4 Alt. KeyDown and
// KeyPress pass their code by reference: a handler that sets it to 0 keeps
// the key from the grid (connect them directly).

#include <QAbstractScrollArea>

#include "platform/core/flex_grid_model.h"

namespace platform {

class FlexGrid : public QAbstractScrollArea {
  Q_OBJECT

 public:
  // The widget takes the model's name as its objectName.
  explicit FlexGrid(FlexGridModel& model, QWidget* parent = nullptr);
  ~FlexGrid() override;

  FlexGridModel& Model() { return model_; }
  const FlexGridModel& Model() const { return model_; }

  // Whether a cell's text shows whole in its cell as the grid draws it: on
  // one line within the cell's width, or, with WordWrap, on as many lines
  // as its height holds. An empty or hidden cell has nothing to cut.
  bool TextFits(int row, int col) const;
  // The least column width, in twips, at which every text of the column
  // from row fromRow on shows whole on one line in the grid's font,
  // wherever the column starts; 0 for a column without texts there.
  int TextColWidth(int col, int fromRow) const;
  // Where a cell is drawn, in pixels of the grid widget (inside its border),
  // as it stands at the grid's scroll position: an editor laid over the
  // cell covers it exactly.
  QRect CellGeometry(int row, int col) const;

 signals:
  void Click();
  void DblClick();
  void EnterCell();
  void LeaveCell();
  void RowColChange();
  void SelChange();
  void Scroll();
  void KeyDown(int& keyCode, int shift);
  void KeyPress(int& keyAscii);
  void MouseDown(int button, int shift, double x, double y);
  void MouseMove(int button, int shift, double x, double y);
  void MouseUp(int button, int shift, double x, double y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void OnModelEvent(FlexGridEvent event);
  void UpdateScrollBars();
  void MoveByKey(int vbKeyCode);
  // The cell under a viewport position, limited to the scrolling cells.
  std::optional<FlexCell> ScrollingCellAt(const QPoint& pos) const;
  QRect PixelRect(const FlexCellRect& twips) const;
  void PaintCell(QPainter& p, int row, int col, const QRect& rect) const;
  // The area a cell's text is drawn in, and how.
  static QRect TextArea(const QRect& cell);
  int TextFlags(int row, int col) const;

  FlexGridModel& model_;
  bool syncingBars_ = false;
  bool dragging_ = false;
  bool afterDoubleClick_ = false;
};

}  // namespace platform
