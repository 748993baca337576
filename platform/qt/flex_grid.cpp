/*
 * Paints a FlexGridModel in a scroll area and turns mouse, key and scroll bar input into calls on
 * that model. The model holds the cells, the current cell, the selection and the scroll position;
 * the widget adds only three flags for input in progress. Model changes come back through one hook
 * to OnModelEvent, which repaints, sets the bars and emits the signals, so input handlers need not
 * do so for the cell they change. The model measures in twips and Qt in pixels, so positions are
 * converted wherever they cross between the two.
 */
#include "platform/qt/flex_grid.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "platform/core/twips.h"
#include "platform/core/virtual_keys.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/qt_color.h"

namespace platform {
namespace {

const QColor kFixedLine(128, 128, 128);
const QColor kCellLine(192, 192, 192);
constexpr int kTextPadding = 2;  // pixels between a cell's edge and its text

// Rows of the default height that fit below the fixed rows: one page of the
// page keys and of the scroll bar.
int PageRows(const FlexGridModel& m) {
  // Both lower bounds matter: the inner one prevents a division by zero for a zero default height,
  // the outer one keeps a page at one row when the fixed rows fill the window. With 3000 high, 240
  // fixed and rows of 240, a page is 2760 / 240 = 11 rows.
  return std::max(1, (m.ClientHeight() - m.FixedHeight()) / std::max(1, m.DefaultRowHeight()));
}

// The codes run in threes: 0 to 2 left, 3 to 5 centred, from 6 on right; within each three the
// order is top, centre, bottom. Code 7 is therefore right, and 7 % 3 = 1 centres it vertically.
Qt::Alignment QtAlignment(FlexAlignment a) {
  const int code = static_cast<int>(a);
  const Qt::Alignment h = code <= 2 ? Qt::AlignLeft : code <= 5 ? Qt::AlignHCenter : Qt::AlignRight;
  const int v = code % 3;
  return h | (v == 0 ? Qt::AlignTop : v == 1 ? Qt::AlignVCenter : Qt::AlignBottom);
}

}  // namespace

FlexGrid::FlexGrid(FlexGridModel& model, QWidget* parent) : QAbstractScrollArea(parent), model_(model) {
  setObjectName(QString::fromStdString(model.Name()));
  setFocusPolicy(Qt::StrongFocus);
  // With tracking on, moves arrive while no button is held, so MouseMove is emitted for plain
  // hovering too.
  viewport()->setMouseTracking(true);
  viewport()->setAutoFillBackground(true);
  viewport()->setBackgroundRole(QPalette::Base);
  // The hook captures a bare pointer to this widget, so it must not stay in the model longer than
  // the widget lives.
  model_.SetChangeHook([this](FlexGridEvent e) { OnModelEvent(e); });
  UpdateScrollBars();
}

// The model outlives the widget; a change reported through a hook left behind would call into a
// destroyed object.
FlexGrid::~FlexGrid() { model_.SetChangeHook(nullptr); }

// The bars are set and the repaint is requested before a signal goes out, so a handler finds the
// bars already in step with the model. A move to another cell emits EnterCell first, then
// RowColChange.
void FlexGrid::OnModelEvent(FlexGridEvent event) {
  switch (event) {
    case FlexGridEvent::LeaveCell:
      emit LeaveCell();
      return;
    case FlexGridEvent::EnterCell:
      viewport()->update();
      emit EnterCell();
      emit RowColChange();
      return;
    case FlexGridEvent::SelChange:
      viewport()->update();
      emit SelChange();
      return;
    case FlexGridEvent::Scroll:
      UpdateScrollBars();
      viewport()->update();
      emit Scroll();
      return;
    case FlexGridEvent::Layout:
      UpdateScrollBars();
      viewport()->update();
      return;
    case FlexGridEvent::Cells:
      viewport()->update();
      return;
  }
}

void FlexGrid::UpdateScrollBars() {
  // Setting a range or value can move a bar, which calls scrollContentsBy. Without the flag, a
  // value clamped by setRange would be written to the model before setValue has given the bar the
  // model's own position.
  syncingBars_ = true;
  QScrollBar* v = verticalScrollBar();
  // A bar's value is a row index, not a distance, so it starts at the first scrolling row. The
  // maximum is held at that row at least, which leaves nothing to scroll when MaxTopRow is
  // smaller.
  v->setRange(model_.FixedRows(), std::max(model_.FixedRows(), model_.MaxTopRow()));
  v->setPageStep(PageRows(model_));
  v->setValue(model_.TopRow());
  QScrollBar* h = horizontalScrollBar();
  h->setRange(model_.FixedCols(), std::max(model_.FixedCols(), model_.MaxLeftCol()));
  h->setPageStep(1);
  h->setValue(model_.LeftCol());
  syncingBars_ = false;
}

// The pixel distances are ignored: the model takes its position from the bars' values, and the
// whole viewport is repainted. A grid with nothing but fixed rows or columns has no index to
// scroll to in that direction.
void FlexGrid::scrollContentsBy(int, int) {
  if (syncingBars_) return;
  if (model_.Rows() > model_.FixedRows()) model_.SetTopRow(verticalScrollBar()->value());
  if (model_.Cols() > model_.FixedCols()) model_.SetLeftCol(horizontalScrollBar()->value());
  viewport()->update();
}

void FlexGrid::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // The new size goes to the model before the bars are set, since the page step is worked out from
  // the model's client height.
  model_.SetClientSize(static_cast<int>(PixelsToTwips(viewport()->width())),
                       static_cast<int>(PixelsToTwips(viewport()->height())));
  UpdateScrollBars();
}

QRect FlexGrid::CellGeometry(int row, int col) const {
  return PixelRect(model_.CellRect(row, col)).translated(viewport()->geometry().topLeft());
}

// Each edge is converted by itself, not the width, so that neighbours share an edge without a gap
// or overlap: with an edge at pixel 50, one cell ends at 49 and the next begins at 50. The 1 is
// taken off because QRect's bottom right corner belongs to the rectangle.
QRect FlexGrid::PixelRect(const FlexCellRect& t) const {
  const QPoint topLeft(TwipsToWholePixels(t.left), TwipsToWholePixels(t.top));
  const QPoint bottomRight(TwipsToWholePixels(t.left + t.width) - 1, TwipsToWholePixels(t.top + t.height) - 1);
  return QRect(topLeft, bottomRight);
}

void FlexGrid::PaintCell(QPainter& p, int row, int col, const QRect& rect) const {
  const bool fixed = row < model_.FixedRows() || col < model_.FixedCols();
  const bool current = row == model_.Row() && col == model_.Col();
  const bool selected = !fixed && !current && model_.IsSelected(row, col);
  const QPalette& pal = palette();

  QColor back = fixed ? pal.color(QPalette::Button) : pal.color(QPalette::Base);
  QColor fore = fixed ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Text);
  if (auto c = model_.CellBackColor(row, col)) back = ToQColor(*c);
  if (auto c = model_.CellForeColor(row, col)) fore = ToQColor(*c);
  // The selection is applied last and so covers the cell's own colours. Fixed cells and the
  // current cell are left out of it; the current cell gets the dotted frame below instead.
  if (selected) {
    back = pal.color(QPalette::Highlight);
    fore = pal.color(QPalette::HighlightedText);
  }
  p.fillRect(rect, back);

  p.setPen(fixed ? kFixedLine : kCellLine);
  // Only the right and bottom edges are drawn; the cells to the left and above supply the other
  // two, which keeps lines one pixel wide.
  p.drawLine(rect.topRight(), rect.bottomRight());
  p.drawLine(rect.bottomLeft(), rect.bottomRight());

  const std::string& text = model_.TextMatrix(row, col);
  if (!text.empty()) {
    QFont f = font();
    f.setBold(model_.CellFontBold(row, col));
    p.setFont(f);
    p.setPen(fore);
    p.drawText(TextArea(rect), TextFlags(row, col), QString::fromStdString(text));
  }
  if (current && !fixed) {
    QPen focus(pal.color(QPalette::Text));
    focus.setStyle(Qt::DotLine);
    p.setPen(focus);
    p.setBrush(Qt::NoBrush);
    // The outline of drawRect reaches one pixel beyond the rectangle at the right and bottom. In a
    // cell over pixels 0 to 9 the rectangle ends at 7, the frame at 8, and the grid line at 9
    // stays visible.
    p.drawRect(rect.adjusted(0, 0, -2, -2));
  }
}

// The extra pixel at the right and bottom is the grid line. A cell 50 pixels wide leaves 50 - 2 -
// 3 = 45 for its text.
QRect FlexGrid::TextArea(const QRect& cell) { return cell.adjusted(kTextPadding, 0, -kTextPadding - 1, -1); }

int FlexGrid::TextFlags(int row, int col) const {
  const int align = static_cast<int>(QtAlignment(model_.DisplayAlignment(row, col)));
  return align | (model_.Wraps(row) ? Qt::TextWordWrap : Qt::TextSingleLine);
}

bool FlexGrid::TextFits(int row, int col) const {
  const std::string& text = model_.TextMatrix(row, col);
  const FlexCellRect t = model_.CellRect(row, col);
  if (text.empty() || t.width <= 0 || t.height <= 0) return true;
  const QRect area = TextArea(PixelRect(t));
  // The bounding rectangle may grow past the area it is given, so comparing the sizes shows
  // whether the text overflows.
  const QRect needed = fontMetrics().boundingRect(area, TextFlags(row, col), QString::fromStdString(text));
  return needed.width() <= area.width() && needed.height() <= area.height();
}

int FlexGrid::TextColWidth(int col, int fromRow) const {
  int widest = 0;
  for (int r = std::max(0, fromRow); r < model_.Rows(); ++r) {
    const std::string& text = model_.TextMatrix(r, col);
    if (text.empty()) continue;
    QFont f = font();
    f.setBold(model_.CellFontBold(r, col));
    // The rectangle is merely large enough not to limit the text. Each text is measured in its own
    // cell's weight, as bold text is usually wider.
    const QRect needed = QFontMetrics(f).boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft | Qt::TextSingleLine,
                                                       QString::fromStdString(text));
    widest = std::max(widest, needed.width());
  }
  if (widest == 0) return 0;
  // The text area lies within the padding and the grid line; one pixel
  // more takes up what the rounding of the column's edges may lose.
  return static_cast<int>(PixelsToTwips(widest + 2 * kTextPadding + 1 + 1 + 1));
}

void FlexGrid::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  const int width = viewport()->width(), height = viewport()->height();
  const int fixedRows = model_.FixedRows(), fixedCols = model_.FixedCols();

  // The rows and columns that show: the fixed ones and the scrolled ones
  // from TopRow/LeftCol until the viewport is full.
  std::vector<int> rows, cols;
  for (int r = 0; r < fixedRows; ++r) rows.push_back(r);
  // The test is on a row's top edge, so a row cut by the lower border is still included. Hidden
  // rows add no height and are skipped when painting; the columns work the same way.
  for (int r = model_.TopRow(), top = model_.FixedHeight();
       r < model_.Rows() && TwipsToWholePixels(top) < height; ++r) {
    rows.push_back(r);
    top += model_.RowHeight(r);
  }
  for (int c = 0; c < fixedCols; ++c) cols.push_back(c);
  for (int c = model_.LeftCol(), left = model_.FixedWidth();
       c < model_.Cols() && TwipsToWholePixels(left) < width; ++c) {
    cols.push_back(c);
    left += model_.ColWidth(c);
  }

  // Scrolling cells first, kept out of the fixed area; fixed cells after.
  const QPoint fixedCorner(TwipsToWholePixels(model_.FixedWidth()), TwipsToWholePixels(model_.FixedHeight()));
  const QRect scrollArea(fixedCorner, QPoint(width, height));
  for (bool fixedPass : {false, true}) {
    if (fixedPass) {
      p.setClipping(false);
    } else {
      p.setClipRect(scrollArea);
    }
    for (int r : rows) {
      for (int c : cols) {
        // Each listed cell belongs to exactly one pass: it is fixed if its row or its column is.
        if ((r < fixedRows || c < fixedCols) != fixedPass) continue;
        const FlexCellRect t = model_.CellRect(r, c);
        if (t.width <= 0 || t.height <= 0) continue;
        const QRect rect = PixelRect(t);
        // A cell with a positive size in twips can still have both edges on the same pixel, which
        // gives an invalid rectangle.
        if (rect.isValid()) PaintCell(p, r, c, rect);
      }
    }
  }
}

// Fixed cells count as no cell, so pressing on a heading neither moves the current cell nor starts
// a drag, though the mouse signals still go out.
std::optional<FlexCell> FlexGrid::ScrollingCellAt(const QPoint& pos) const {
  const auto cell = model_.HitTest(static_cast<int>(PixelsToTwips(pos.x())), static_cast<int>(PixelsToTwips(pos.y())));
  if (!cell || cell->row < model_.FixedRows() || cell->col < model_.FixedCols()) return std::nullopt;
  return cell;
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  afterDoubleClick_ = false;
  if (event->button() == Qt::LeftButton) {
    if (auto cell = ScrollingCellAt(pos)) {
      // The model is changed before MouseDown is emitted, so its handler already reads the pressed
      // cell as the current one.
      model_.SetCurrentCell(cell->row, cell->col);
      model_.ShowCell(cell->row, cell->col);
      dragging_ = true;
    }
  }
  emit MouseDown(VbButton(event->button()), VbShift(event->modifiers()), PixelsToTwips(pos.x()),
                 PixelsToTwips(pos.y()));
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  // The flag is set only by a press on a scrolling cell, so a drag begun on a heading selects
  // nothing. While the pointer is over no scrolling cell, the selection stays as it was.
  if (dragging_ && event->buttons().testFlag(Qt::LeftButton)) {
    if (auto cell = ScrollingCellAt(pos)) {
      model_.SetRowSel(cell->row);
      model_.SetColSel(cell->col);
    }
  }
  emit MouseMove(VbButtons(event->buttons()), VbShift(event->modifiers()), PixelsToTwips(pos.x()),
                 PixelsToTwips(pos.y()));
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint pos = event->position().toPoint();
  if (event->button() == Qt::LeftButton) dragging_ = false;
  emit MouseUp(VbButton(event->button()), VbShift(event->modifiers()), PixelsToTwips(pos.x()),
               PixelsToTwips(pos.y()));
  // Qt sends a double click as press, release, double click, release. The signals are then
  // MouseDown, MouseUp, Click, DblClick, MouseUp: the flag holds back a second Click.
  if (event->button() == Qt::LeftButton && !afterDoubleClick_) emit Click();
  afterDoubleClick_ = false;
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  afterDoubleClick_ = true;
  if (event->button() == Qt::LeftButton) emit DblClick();
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
    QAbstractScrollArea::keyPressEvent(event);
    return;
  }
  int keyCode = VbKeyCode(*event);
  // A handler may change keyCode through the reference, and MoveByKey acts on what it leaves; 0
  // stops the move. The KeyPress code is taken from the event afresh, so it does not depend on
  // that change.
  if (keyCode != 0) emit KeyDown(keyCode, VbShift(event->modifiers()));
  if (keyCode != 0) MoveByKey(keyCode);
  int keyAscii = VbKeyAscii(*event);
  if (keyAscii != 0) emit KeyPress(keyAscii);
  event->accept();
}

// Arrow, page, Home and End keys move the current cell over the scrolling
// cells, passing over hidden (zero-size) rows and columns.
void FlexGrid::MoveByKey(int vbKeyCode) {
  const int firstRow = model_.FixedRows(), lastRow = model_.Rows() - 1;
  const int firstCol = model_.FixedCols(), lastCol = model_.Cols() - 1;
  if (firstRow > lastRow || firstCol > lastCol) return;
  auto rowShown = [&](int r) { return model_.RowHeight(r) > 0; };
  auto colShown = [&](int c) { return model_.ColWidth(c) > 0; };
  // The next shown index from `from` in steps of `step`, or `from` itself.
  auto step = [](int from, int by, int first, int last, auto shown) {
    // With row 4 hidden, Down from row 3 returns 5; if no shown row follows, the result is 3 again
    // and the cell stays put.
    for (int i = from + by; i >= first && i <= last; i += by) {
      if (shown(i)) return i;
    }
    return from;
  };
  const int page = PageRows(model_);
  // The model's current cell may lie among the fixed ones, so it is brought into the scrolling
  // range before moving.
  int row = std::clamp(model_.Row(), firstRow, lastRow), col = std::clamp(model_.Col(), firstCol, lastCol);
  switch (vbKeyCode) {
    case vk::Left: col = step(col, -1, firstCol, lastCol, colShown); break;  // left
    case vk::Up: row = step(row, -1, firstRow, lastRow, rowShown); break;  // up
    case vk::Right: col = step(col, 1, firstCol, lastCol, colShown); break;   // right
    case vk::Down: row = step(row, 1, firstRow, lastRow, rowShown); break;   // down
    case vk::PageUp: row = std::max(firstRow, row - page); break;              // page up
    case vk::PageDown: row = std::min(lastRow, row + page); break;               // page down
    // Starting one outside the range lets the first column itself be tested. If no column is
    // shown, the outside index comes back and the check after the switch drops the move; End does
    // the same from the other side.
    case vk::Home: col = step(firstCol - 1, 1, firstCol, lastCol, colShown); break;  // home
    case vk::End: col = step(lastCol + 1, -1, firstCol, lastCol, colShown); break;  // end
    default: return;
  }
  if (col < firstCol || col > lastCol) return;  // no shown column at all
  model_.SetCurrentCell(row, col);
  model_.ShowCell(row, col);
}

}  // namespace platform
