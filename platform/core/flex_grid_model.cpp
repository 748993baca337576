/*
 * Keeps a grid's cells, sizes, formats, current cell, selection and scroll position, and reports
 * changes to one hook. Setters check their arguments first, then change the state, then emit an
 * event. Whatever alters the size of the grid or of its rows and columns also runs ClampPositions,
 * which pulls the stored positions back into range before the view hears of the change. Row
 * heights, column widths and alignments live in vectors parallel to the cells, so they must be
 * resized together with them. Drawing positions and hit tests are worked out from these sizes and
 * the scroll position on demand.
 */
#include "platform/core/flex_grid_model.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace platform {
namespace {

bool LooksNumeric(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // from_chars accepts neither leading spaces nor a plus sign, so both are removed beforehand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

void CheckCount(const std::string& grid, const char* what, int n) {
  if (n < 0) throw std::out_of_range(grid + ": " + what + " " + std::to_string(n) + " is negative");
}

// Lets -1 through because it is the stored mark for the default size.
void CheckSize(const std::string& grid, const char* what, int twips) {
  if (twips < -1) {
    throw std::out_of_range(grid + ": " + what + " " + std::to_string(twips) + " twips is invalid (-1 or more)");
  }
}

}  // namespace

// The positions are set after the sizes because SetCols runs while there are no rows yet, and its
// ClampPositions call pulls row_ down to 0.
FlexGridModel::FlexGridModel(std::string name) : name_(std::move(name)) {
  SetCols(2);
  SetRows(2);
  row_ = col_ = rowSel_ = colSel_ = 1;
  topRow_ = leftCol_ = 1;
}

// ---- checks and access ----

void FlexGridModel::CheckRow(int row, const char* what) const {
  if (row < 0 || row >= Rows()) {
    throw std::out_of_range(name_ + ": " + what + " row " + std::to_string(row) + " is outside the grid (" +
                            std::to_string(Rows()) + " rows)");
  }
}

void FlexGridModel::CheckCol(int col, const char* what) const {
  if (col < 0 || col >= cols_) {
    throw std::out_of_range(name_ + ": " + what + " column " + std::to_string(col) + " is outside the grid (" +
                            std::to_string(cols_) + " columns)");
  }
}

void FlexGridModel::CheckCell(int row, int col) const {
  if (row < 0 || row >= Rows() || col < 0 || col >= cols_) {
    throw std::out_of_range(name_ + ": cell (row " + std::to_string(row) + ", column " + std::to_string(col) +
                            ") is outside the grid (" + std::to_string(Rows()) + " rows, " +
                            std::to_string(cols_) + " columns)");
  }
}

// Both forms of At check the position before indexing, so callers that go through them need no
// check of their own.
FlexGridModel::Cell& FlexGridModel::At(int row, int col) {
  CheckCell(row, col);
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

const FlexGridModel::Cell& FlexGridModel::At(int row, int col) const {
  CheckCell(row, col);
  return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

// Runs the hook at once, inside the calling method, so a listener sees the state exactly as it is
// at that step.
void FlexGridModel::Emit(FlexGridEvent e) const {
  if (hook_) hook_(e);
}

// ---- size ----

void FlexGridModel::SetRows(int rows) {
  CheckCount(name_, "Rows", rows);
  if (rows < fixedRows_) {
    throw std::out_of_range(name_ + ": Rows " + std::to_string(rows) + " is below FixedRows " +
                            std::to_string(fixedRows_));
  }
  // The current cell has to move when its row is cut off. With 5 rows and row_ 4, SetRows(3) emits
  // LeaveCell while row_ is still 4, clamps it to 2, then emits Layout and EnterCell. An empty
  // grid has no cell to leave.
  const bool currentGoes = row_ >= rows && Rows() > 0;
  if (currentGoes) Emit(FlexGridEvent::LeaveCell);
  cells_.resize(static_cast<std::size_t>(rows), std::vector<Cell>(static_cast<std::size_t>(cols_)));
  // Must be resized before ClampPositions, which reads row heights through MaxTopRow; RowHeight
  // checks its index against Rows() and not against this vector.
  rowHeights_.resize(static_cast<std::size_t>(rows), -1);
  ClampPositions();
  Emit(FlexGridEvent::Layout);
  if (currentGoes) Emit(FlexGridEvent::EnterCell);
}

void FlexGridModel::SetCols(int cols) {
  CheckCount(name_, "Cols", cols);
  if (cols < fixedCols_) {
    throw std::out_of_range(name_ + ": Cols " + std::to_string(cols) + " is below FixedCols " +
                            std::to_string(fixedCols_));
  }
  const bool currentGoes = col_ >= cols && cols_ > 0;
  if (currentGoes) Emit(FlexGridEvent::LeaveCell);
  cols_ = cols;
  // Every row must hold exactly cols_ cells, since CheckCell compares the column with cols_ alone.
  for (auto& row : cells_) row.resize(static_cast<std::size_t>(cols));
  colWidths_.resize(static_cast<std::size_t>(cols), -1);
  colAlign_.resize(static_cast<std::size_t>(cols), FlexAlignment::General);
  // New columns start without a value here, which makes their fixed cells follow ColAlignment.
  fixedAlign_.resize(static_cast<std::size_t>(cols));
  ClampPositions();
  Emit(FlexGridEvent::Layout);
  if (currentGoes) Emit(FlexGridEvent::EnterCell);
}

void FlexGridModel::SetFixedRows(int n) {
  CheckCount(name_, "FixedRows", n);
  if (n > Rows()) {
    throw std::out_of_range(name_ + ": FixedRows " + std::to_string(n) + " exceeds Rows " + std::to_string(Rows()));
  }
  fixedRows_ = n;
  ClampPositions();
  Emit(FlexGridEvent::Layout);
}

void FlexGridModel::SetFixedCols(int n) {
  CheckCount(name_, "FixedCols", n);
  if (n > cols_) {
    throw std::out_of_range(name_ + ": FixedCols " + std::to_string(n) + " exceeds Cols " + std::to_string(cols_));
  }
  fixedCols_ = n;
  ClampPositions();
  Emit(FlexGridEvent::Layout);
}

// Keeps the current cell, the selection and the scroll position inside the
// grid after a change of its size.
void FlexGridModel::ClampPositions() {
  // An empty grid leaves the current cell and the selection at 0, a position that CheckCell still
  // rejects.
  const int lastRow = std::max(Rows() - 1, 0);
  const int lastCol = std::max(cols_ - 1, 0);
  row_ = std::clamp(row_, 0, lastRow);
  col_ = std::clamp(col_, 0, lastCol);
  rowSel_ = std::clamp(rowSel_, 0, lastRow);
  colSel_ = std::clamp(colSel_, 0, lastCol);
  // The scroll position never enters the fixed rows. When every row is fixed, MaxTopRow returns
  // fixedRows_, so topRow_ equals Rows() and names no existing row.
  topRow_ = std::clamp(topRow_, fixedRows_, std::max(fixedRows_, MaxTopRow()));
  leftCol_ = std::clamp(leftCol_, fixedCols_, std::max(fixedCols_, MaxLeftCol()));
}

// ---- texts ----

const std::string& FlexGridModel::TextMatrix(int row, int col) const { return At(row, col).text; }

void FlexGridModel::SetTextMatrix(int row, int col, std::string text) {
  At(row, col).text = std::move(text);
  Emit(FlexGridEvent::Cells);
}

const std::string& FlexGridModel::Text() const { return At(row_, col_).text; }

// Applies one change to the current cell, or to the whole selected block with Repeat, and emits a
// single Cells event however many cells were touched. The setters without a position argument
// share it.
template <class F>
void FlexGridModel::ForTargetCells(F&& apply) {
  CheckCell(row_, col_);
  if (fillStyle_ == FlexFillStyle::Single) {
    apply(At(row_, col_));
  } else {
    const FlexCell first = SelectionFirst(), last = SelectionLast();
    for (int r = first.row; r <= last.row; ++r) {
      for (int c = first.col; c <= last.col; ++c) apply(At(r, c));
    }
  }
  Emit(FlexGridEvent::Cells);
}

void FlexGridModel::SetText(const std::string& text) {
  ForTargetCells([&](Cell& cell) { cell.text = text; });
}

// Header cells are emptied as well. Column widths, row heights, alignments, the current cell and
// the selection stay as they were.
void FlexGridModel::Clear() {
  for (auto& row : cells_) {
    for (Cell& cell : row) cell = Cell{};
  }
  Emit(FlexGridEvent::Cells);
}

void FlexGridModel::AddItem(std::string_view tabSeparated, std::optional<int> index) {
  // An index equal to Rows() is valid and appends, as leaving it out does.
  const int at = index.value_or(Rows());
  if (at < 0 || at > Rows()) {
    throw std::out_of_range(name_ + ": AddItem row " + std::to_string(at) + " is outside 0 to " +
                            std::to_string(Rows()));
  }
  std::vector<Cell> row(static_cast<std::size_t>(cols_));
  std::size_t field = 0, start = 0;
  // Stops at the last column or the last field, whichever comes first. In a grid of 2 columns
  // "a\tb\tc" fills "a" and "b" and drops "c", while "a" alone leaves the second cell empty.
  while (field < row.size()) {
    const std::size_t tab = tabSeparated.find('\t', start);
    row[field++].text = std::string(tabSeparated.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) break;
    start = tab + 1;
  }
  cells_.insert(cells_.begin() + at, std::move(row));
  rowHeights_.insert(rowHeights_.begin() + at, -1);
  ClampPositions();
  Emit(FlexGridEvent::Layout);
}

void FlexGridModel::RemoveItem(int index) {
  CheckRow(index, "RemoveItem");
  if (Rows() - 1 < fixedRows_) {
    throw std::out_of_range(name_ + ": RemoveItem row " + std::to_string(index) + " would leave fewer rows than FixedRows");
  }
  // row_ is a number that the clamp changes only if it pointed at the last row. With 5 rows and
  // row_ 4, removing row 1 makes it 3, so LeaveCell and EnterCell are sent. In a grid of one row
  // it stays 0 and neither is.
  const bool currentGoes = row_ == Rows() - 1 && row_ > 0;
  if (currentGoes) Emit(FlexGridEvent::LeaveCell);
  cells_.erase(cells_.begin() + index);
  rowHeights_.erase(rowHeights_.begin() + index);
  ClampPositions();
  Emit(FlexGridEvent::Layout);
  if (currentGoes) Emit(FlexGridEvent::EnterCell);
}

// ---- current cell and selection ----

void FlexGridModel::MoveCurrent(int row, int col) {
  const bool moves = row != row_ || col != col_;
  // Taken before Collapse so that a shrunken selection is noticed. With the current cell at row 2
  // and rowSel_ 4, SetRow(2) moves nothing but still emits SelChange.
  const FlexCell oldFirst = SelectionFirst(), oldLast = SelectionLast();
  if (moves) Emit(FlexGridEvent::LeaveCell);
  row_ = row;
  col_ = col;
  Collapse();
  if (moves) Emit(FlexGridEvent::EnterCell);
  if (moves || !(oldFirst == SelectionFirst() && oldLast == SelectionLast())) Emit(FlexGridEvent::SelChange);
}

void FlexGridModel::Collapse() {
  rowSel_ = row_;
  colSel_ = col_;
}

void FlexGridModel::SetRow(int row) {
  CheckRow(row, "Row");
  MoveCurrent(row, col_);
}

void FlexGridModel::SetCol(int col) {
  CheckCol(col, "Col");
  MoveCurrent(row_, col);
}

void FlexGridModel::SetCurrentCell(int row, int col) {
  CheckCell(row, col);
  MoveCurrent(row, col);
}

// Moves only the far corner of the selection; the current cell stays put, so no LeaveCell or
// EnterCell is sent.
void FlexGridModel::SetRowSel(int row) {
  CheckRow(row, "RowSel");
  if (row == rowSel_) return;
  rowSel_ = row;
  Emit(FlexGridEvent::SelChange);
}

void FlexGridModel::SetColSel(int col) {
  CheckCol(col, "ColSel");
  if (col == colSel_) return;
  colSel_ = col;
  Emit(FlexGridEvent::SelChange);
}

// The corners are left alone, but the block worked out from them changes, hence SelChange.
void FlexGridModel::SetSelectionMode(FlexSelectionMode m) {
  if (m == selectionMode_) return;
  selectionMode_ = m;
  Emit(FlexGridEvent::SelChange);
}

void FlexGridModel::SetWordWrap(bool on) {
  if (on == wordWrap_) return;
  wordWrap_ = on;
  Emit(FlexGridEvent::Cells);
}

void FlexGridModel::SetFixedRowsWrap(bool on) {
  if (on == fixedRowsWrap_) return;
  fixedRowsWrap_ = on;
  Emit(FlexGridEvent::Cells);
}

// Orders the two corners, which may lie either way round. ByRow ignores the columns and spans the
// scrolling ones: with 5 columns, 1 of them fixed, row_ 3 and rowSel_ 1, the block runs from (1,
// 1) to (3, 4).
FlexCell FlexGridModel::SelectionFirst() const {
  if (selectionMode_ == FlexSelectionMode::ByRow) return {std::min(row_, rowSel_), std::min(fixedCols_, cols_ - 1)};
  return {std::min(row_, rowSel_), std::min(col_, colSel_)};
}

FlexCell FlexGridModel::SelectionLast() const {
  if (selectionMode_ == FlexSelectionMode::ByRow) return {std::max(row_, rowSel_), cols_ - 1};
  return {std::max(row_, rowSel_), std::max(col_, colSel_)};
}

bool FlexGridModel::IsSelected(int row, int col) const {
  const FlexCell first = SelectionFirst(), last = SelectionLast();
  return row >= first.row && row <= last.row && col >= first.col && col <= last.col;
}

// ---- scrolling ----

int FlexGridModel::FixedHeight() const {
  int h = 0;
  for (int r = 0; r < fixedRows_ && r < Rows(); ++r) h += RowHeight(r);
  return h;
}

int FlexGridModel::FixedWidth() const {
  int w = 0;
  for (int c = 0; c < fixedCols_ && c < cols_; ++c) w += ColWidth(c);
  return w;
}

// Finds the highest top row that still shows the last row in full, adding heights from the bottom
// up. With 10 rows of 285, 1 of them fixed, and a client height of 1185, the room is 900: rows 9,
// 8 and 7 take 855, row 6 would make 1140, so the result is 7.
int FlexGridModel::MaxTopRow() const {
  const int last = Rows() - 1;
  if (last < fixedRows_) return fixedRows_;
  // Without a known client height any scrolling row may become the top one.
  if (clientHeight_ <= 0) return last;
  const int room = clientHeight_ - FixedHeight();
  // Starting from the last row keeps a valid answer even when that row alone is taller than the
  // room.
  int used = 0, top = last;
  for (int r = last; r >= fixedRows_; --r) {
    used += RowHeight(r);
    if (used > room) break;
    top = r;
  }
  return top;
}

int FlexGridModel::MaxLeftCol() const {
  const int last = cols_ - 1;
  if (last < fixedCols_) return fixedCols_;
  if (clientWidth_ <= 0) return last;
  const int room = clientWidth_ - FixedWidth();
  int used = 0, left = last;
  for (int c = last; c >= fixedCols_; --c) {
    used += ColWidth(c);
    if (used > room) break;
    left = c;
  }
  return left;
}

// A row outside the grid throws, but one inside it that is fixed or beyond MaxTopRow is quietly
// moved to the nearest allowed value. Scroll is sent only if the position changes.
void FlexGridModel::SetTopRow(int row) {
  CheckRow(row, "TopRow");
  const int top = std::clamp(row, fixedRows_, std::max(fixedRows_, MaxTopRow()));
  if (top == topRow_) return;
  topRow_ = top;
  Emit(FlexGridEvent::Scroll);
}

void FlexGridModel::SetLeftCol(int col) {
  CheckCol(col, "LeftCol");
  const int left = std::clamp(col, fixedCols_, std::max(fixedCols_, MaxLeftCol()));
  if (left == leftCol_) return;
  leftCol_ = left;
  Emit(FlexGridEvent::Scroll);
}

// Handles rows and columns separately, so a diagonal move can emit Scroll twice. A fixed row needs
// no vertical scrolling and a fixed column no horizontal.
void FlexGridModel::ShowCell(int row, int col) {
  CheckCell(row, col);
  if (row >= fixedRows_) {
    if (row < topRow_) {
      SetTopRow(row);
    } else if (clientHeight_ > 0) {
      const int room = clientHeight_ - FixedHeight();
      int top = topRow_, used = 0;
      // Adds the heights from the top row down to the wanted one, then drops rows from the top
      // until the rest fits. With room for 900 and rows of 285, going from top row 1 to row 5
      // needs 1425; dropping two rows leaves 855 and makes 3 the top. The wanted row itself is
      // never dropped, even if it is too tall.
      for (int r = top; r <= row; ++r) used += RowHeight(r);
      while (used > room && top < row) used -= RowHeight(top++);
      SetTopRow(top);
    }
  }
  if (col >= fixedCols_) {
    if (col < leftCol_) {
      SetLeftCol(col);
    } else if (clientWidth_ > 0) {
      const int room = clientWidth_ - FixedWidth();
      int left = leftCol_, used = 0;
      for (int c = left; c <= col; ++c) used += ColWidth(c);
      while (used > room && left < col) used -= ColWidth(left++);
      SetLeftCol(left);
    }
  }
}

void FlexGridModel::SetClientSize(int widthTwips, int heightTwips) {
  clientWidth_ = std::max(0, widthTwips);
  clientHeight_ = std::max(0, heightTwips);
  // Remembered because a larger area lowers the scroll limits, and the clamp may then pull the
  // position back. The view is told only if that happened.
  const int top = topRow_, left = leftCol_;
  ClampPositions();
  if (top != topRow_ || left != leftCol_) Emit(FlexGridEvent::Scroll);
}

// ---- sizes and alignment ----

int FlexGridModel::ColWidth(int col) const {
  CheckCol(col, "ColWidth");
  const int w = colWidths_[static_cast<std::size_t>(col)];
  return w < 0 ? kDefaultColWidth : w;
}

void FlexGridModel::SetColWidth(int col, int twips) {
  CheckCol(col, "ColWidth");
  CheckSize(name_, "ColWidth", twips);
  colWidths_[static_cast<std::size_t>(col)] = twips;
  // A new width shifts MaxLeftCol, so the scroll position may have to follow.
  ClampPositions();
  Emit(FlexGridEvent::Layout);
}

int FlexGridModel::RowHeight(int row) const {
  CheckRow(row, "RowHeight");
  const int h = rowHeights_[static_cast<std::size_t>(row)];
  return h < 0 ? kDefaultRowHeight : h;
}

void FlexGridModel::SetRowHeight(int row, int twips) {
  CheckRow(row, "RowHeight");
  CheckSize(name_, "RowHeight", twips);
  rowHeights_[static_cast<std::size_t>(row)] = twips;
  ClampPositions();
  Emit(FlexGridEvent::Layout);
}

FlexAlignment FlexGridModel::ColAlignment(int col) const {
  CheckCol(col, "ColAlignment");
  return colAlign_[static_cast<std::size_t>(col)];
}

void FlexGridModel::SetColAlignment(int col, FlexAlignment a) {
  CheckCol(col, "ColAlignment");
  colAlign_[static_cast<std::size_t>(col)] = a;
  Emit(FlexGridEvent::Cells);
}

FlexAlignment FlexGridModel::FixedAlignment(int col) const {
  CheckCol(col, "FixedAlignment");
  // An alignment set for the fixed cells wins; otherwise the column's current one applies,
  // including later changes to it.
  return fixedAlign_[static_cast<std::size_t>(col)].value_or(colAlign_[static_cast<std::size_t>(col)]);
}

void FlexGridModel::SetFixedAlignment(int col, FlexAlignment a) {
  CheckCol(col, "FixedAlignment");
  fixedAlign_[static_cast<std::size_t>(col)] = a;
  Emit(FlexGridEvent::Cells);
}

FlexAlignment FlexGridModel::DisplayAlignment(int row, int col) const {
  const Cell& cell = At(row, col);
  // Only fixed rows use FixedAlignment; a fixed column's cells in the scrolling rows follow
  // ColAlignment.
  const FlexAlignment a = row < fixedRows_ ? FixedAlignment(col) : ColAlignment(col);
  if (a != FlexAlignment::General) return a;
  return LooksNumeric(cell.text) ? FlexAlignment::RightCenter : FlexAlignment::LeftCenter;
}

// ---- cell formatting ----

std::optional<VbColor> FlexGridModel::CellBackColor(int row, int col) const { return At(row, col).back; }
std::optional<VbColor> FlexGridModel::CellForeColor(int row, int col) const { return At(row, col).fore; }
bool FlexGridModel::CellFontBold(int row, int col) const { return At(row, col).bold; }

// An empty colour removes the cell's own one.
void FlexGridModel::SetCellBackColor(int row, int col, std::optional<VbColor> color) {
  At(row, col).back = color;
  Emit(FlexGridEvent::Cells);
}

void FlexGridModel::SetCellForeColor(int row, int col, std::optional<VbColor> color) {
  At(row, col).fore = color;
  Emit(FlexGridEvent::Cells);
}

void FlexGridModel::SetCellFontBold(int row, int col, bool bold) {
  At(row, col).bold = bold;
  Emit(FlexGridEvent::Cells);
}

void FlexGridModel::SetCellBackColor(std::optional<VbColor> color) {
  ForTargetCells([&](Cell& cell) { cell.back = color; });
}

void FlexGridModel::SetCellForeColor(std::optional<VbColor> color) {
  ForTargetCells([&](Cell& cell) { cell.fore = color; });
}

void FlexGridModel::SetCellFontBold(bool bold) {
  ForTargetCells([&](Cell& cell) { cell.bold = bold; });
}

// ---- geometry ----

FlexCellRect FlexGridModel::CellRect(int row, int col) const {
  CheckCell(row, col);
  FlexCellRect rect;
  rect.width = ColWidth(col);
  rect.height = RowHeight(row);
  if (col < fixedCols_) {
    for (int c = 0; c < col; ++c) rect.left += ColWidth(c);
  } else {
    // Scrolling columns are measured from the end of the fixed area, and at most one of the two
    // loops runs. With widths of 960, one fixed column and leftCol_ 3, column 4 lies at 1920 and
    // column 2 at 0, underneath the fixed column.
    rect.left = FixedWidth();
    for (int c = leftCol_; c < col; ++c) rect.left += ColWidth(c);
    for (int c = col; c < leftCol_; ++c) rect.left -= ColWidth(c);
  }
  if (row < fixedRows_) {
    for (int r = 0; r < row; ++r) rect.top += RowHeight(r);
  } else {
    rect.top = FixedHeight();
    for (int r = topRow_; r < row; ++r) rect.top += RowHeight(r);
    for (int r = row; r < topRow_; ++r) rect.top -= RowHeight(r);
  }
  return rect;
}

// Searches rows and columns with the same helper and needs a hit in both. A position on a border
// belongs to the following cell, and a hidden row or column is passed over because it does not
// advance the edge.
std::optional<FlexCell> FlexGridModel::HitTest(int xTwips, int yTwips) const {
  auto find = [](int pos, int fixedCount, int first, int count, int fixedExtent, auto size) -> std::optional<int> {
    if (pos < 0) return std::nullopt;
    int edge = 0;
    if (pos < fixedExtent) {
      for (int i = 0; i < fixedCount; ++i) {
        edge += size(i);
        if (pos < edge) return i;
      }
      return std::nullopt;
    }
    // Past the fixed area the search begins at the first scrolled index. With default heights, one
    // fixed row and topRow_ 4, y 600 lies beyond row 4, which ends at 570, and falls in row 5,
    // which ends at 855.
    edge = fixedExtent;
    for (int i = first; i < count; ++i) {
      edge += size(i);
      if (pos < edge) return i;
    }
    return std::nullopt;
  };
  const auto row = find(yTwips, fixedRows_, topRow_, Rows(), FixedHeight(), [&](int r) { return RowHeight(r); });
  const auto col = find(xTwips, fixedCols_, leftCol_, cols_, FixedWidth(), [&](int c) { return ColWidth(c); });
  if (!row || !col) return std::nullopt;
  return FlexCell{*row, *col};
}

}  // namespace platform
