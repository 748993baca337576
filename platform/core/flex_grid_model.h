#pragma once
// The content and state of a grid control as the programs use it: texts by
// row and column, fixed (header) rows and columns, the current cell and the
// selection, the scroll position, column widths and row heights in twips,
// alignments and per-cell colours. The widget FlexGrid shows a model and
// turns the user's clicks and keys into changes of it.
//
// Rows and columns are numbered from 0; fixed rows and columns come first.
// A row or column outside the grid is an error (std::out_of_range naming
// the grid, the row and the column).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace platform {

// Alignment codes of the grid control.
enum class FlexAlignment {
  LeftTop = 0,
  LeftCenter = 1,
  LeftBottom = 2,
  CenterTop = 3,
  CenterCenter = 4,
  CenterBottom = 5,
  RightTop = 6,
  RightCenter = 7,
  RightBottom = 8,
  General = 9,  // texts left, numbers right, vertically centred
};

// Whether the cell setters (Text, CellBackColor, ...) change the current
// cell only or every selected cell.
enum class FlexFillStyle { Single = 0, Repeat = 1 };

// Free: the selection is any block of cells. ByRow: selecting a cell
// selects its whole row (a drag selects whole rows).
enum class FlexSelectionMode { Free = 0, ByRow = 1 };

// What changed, for the view. LeaveCell comes before the current cell moves,
// EnterCell after it moved (the view raises EnterCell and RowColChange).
enum class FlexGridEvent { LeaveCell, EnterCell, SelChange, Scroll, Cells, Layout };

struct FlexCell {
  int row = 0;
  int col = 0;
  bool operator==(const FlexCell&) const = default;
};

// A cell's rectangle in twips, relative to the grid's top left corner.
struct FlexCellRect {
  int left = 0, top = 0, width = 0, height = 0;
};

class FlexGridModel {
 public:
  // Defaults of a new grid: 2 rows, 2 columns, 1 fixed row and column,
  // current cell (1, 1).
  explicit FlexGridModel(std::string name);

  const std::string& Name() const { return name_; }

  // Size. Growing adds empty cells; shrinking keeps the texts of the cells
  // that remain. The fixed counts cannot exceed the counts.
  int Rows() const { return static_cast<int>(cells_.size()); }
  int Cols() const { return cols_; }
  void SetRows(int rows);
  void SetCols(int cols);
  int FixedRows() const { return fixedRows_; }
  int FixedCols() const { return fixedCols_; }
  void SetFixedRows(int n);
  void SetFixedCols(int n);

  // Texts.
  const std::string& TextMatrix(int row, int col) const;
  void SetTextMatrix(int row, int col, std::string text);
  // The current cell's text; setting it with FillStyle Repeat fills the
  // selection.
  const std::string& Text() const;
  void SetText(const std::string& text);
  // Empties every cell (texts and cell colours); the size stays.
  void Clear();
  // Adds a row whose cells take the tab-separated fields of the text, at
  // the index (0 to Rows) or at the end.
  void AddItem(std::string_view tabSeparated, std::optional<int> index = std::nullopt);
  void RemoveItem(int index);

  // Current cell and selection. Setting Row or Col moves the current cell
  // (LeaveCell, EnterCell) and collapses the selection onto it.
  int Row() const { return row_; }
  int Col() const { return col_; }
  void SetRow(int row);
  void SetCol(int col);
  void SetCurrentCell(int row, int col);  // both at once, as a click does
  int RowSel() const { return rowSel_; }
  int ColSel() const { return colSel_; }
  void SetRowSel(int row);
  void SetColSel(int col);
  // The selected block, corners ordered (first <= last).
  FlexCell SelectionFirst() const;
  FlexCell SelectionLast() const;
  bool IsSelected(int row, int col) const;
  FlexFillStyle FillStyle() const { return fillStyle_; }
  void SetFillStyle(FlexFillStyle s) { fillStyle_ = s; }
  FlexSelectionMode SelectionMode() const { return selectionMode_; }
  void SetSelectionMode(FlexSelectionMode m);
  // Texts wider than their cell go on further lines within the row's
  // height instead of being cut at the cell's edge.
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool on);
  // The same for the fixed rows alone (the headings, in a row made tall
  // enough for their lines), while the scrolling rows keep one line each.
  bool FixedRowsWrap() const { return fixedRowsWrap_; }
  void SetFixedRowsWrap(bool on);
  // Whether the texts of a row go on further lines.
  bool Wraps(int row) const { return wordWrap_ || (fixedRowsWrap_ && row < fixedRows_); }

  // Scrolling: the first non-fixed row and column shown. Values are kept
  // within the scroll range (the last rows/columns fill the client area
  // when its size is known).
  int TopRow() const { return topRow_; }
  int LeftCol() const { return leftCol_; }
  void SetTopRow(int row);
  void SetLeftCol(int col);
  int MaxTopRow() const;
  int MaxLeftCol() const;
  // Scrolls as little as needed to show the cell.
  void ShowCell(int row, int col);

  // Sizes in twips. Setting -1 restores the default; 0 hides.
  int ColWidth(int col) const;
  void SetColWidth(int col, int twips);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int twips);
  int DefaultColWidth() const { return kDefaultColWidth; }
  int DefaultRowHeight() const { return kDefaultRowHeight; }

  // Alignment of a column's cells in the scrolling rows, and of its cells
  // in the fixed rows (which follow ColAlignment until set).
  FlexAlignment ColAlignment(int col) const;
  void SetColAlignment(int col, FlexAlignment a);
  FlexAlignment FixedAlignment(int col) const;
  void SetFixedAlignment(int col, FlexAlignment a);
  // The alignment a cell is drawn with: General resolved by the cell text.
  FlexAlignment DisplayAlignment(int row, int col) const;

  // Cell formatting by position; no colour means the grid's own.
  std::optional<VbColor> CellBackColor(int row, int col) const;
  std::optional<VbColor> CellForeColor(int row, int col) const;
  bool CellFontBold(int row, int col) const;
  void SetCellBackColor(int row, int col, std::optional<VbColor> color);
  void SetCellForeColor(int row, int col, std::optional<VbColor> color);
  void SetCellFontBold(int row, int col, bool bold);
  // The same for the current cell, or the selection with FillStyle Repeat.
  std::optional<VbColor> CellBackColor() const { return CellBackColor(row_, col_); }
  std::optional<VbColor> CellForeColor() const { return CellForeColor(row_, col_); }
  bool CellFontBold() const { return CellFontBold(row_, col_); }
  void SetCellBackColor(std::optional<VbColor> color);
  void SetCellForeColor(std::optional<VbColor> color);
  void SetCellFontBold(bool bold);

  // Geometry in twips relative to the grid's top left, after scrolling: a
  // scrolling cell above TopRow or left of LeftCol has a negative offset
  // from the end of the fixed area.
  FlexCellRect CellRect(int row, int col) const;
  int CellLeft() const { return CellRect(row_, col_).left; }
  int CellTop() const { return CellRect(row_, col_).top; }
  int CellWidth() const { return CellRect(row_, col_).width; }
  int CellHeight() const { return CellRect(row_, col_).height; }
  // The cell under a point (twips from the grid's top left), if any.
  std::optional<FlexCell> HitTest(int xTwips, int yTwips) const;
  // Size of the area that shows cells, from the view; 0 = not known.
  void SetClientSize(int widthTwips, int heightTwips);
  int ClientWidth() const { return clientWidth_; }
  int ClientHeight() const { return clientHeight_; }
  int FixedHeight() const;  // of the fixed rows
  int FixedWidth() const;   // of the fixed columns

  // One view listens; it is told after each change (LeaveCell before).
  void SetChangeHook(std::function<void(FlexGridEvent)> hook) { hook_ = std::move(hook); }

 private:
  struct Cell {
    std::string text;
    std::optional<VbColor> back, fore;
    bool bold = false;
  };

  void CheckRow(int row, const char* what) const;
  void CheckCol(int col, const char* what) const;
  void CheckCell(int row, int col) const;
  Cell& At(int row, int col);
  const Cell& At(int row, int col) const;
  template <class F>
  void ForTargetCells(F&& apply);
  void MoveCurrent(int row, int col);
  void Collapse();
  void ClampPositions();
  void Emit(FlexGridEvent e) const;

  std::string name_;
  std::vector<std::vector<Cell>> cells_;
  int cols_ = 0;
  int fixedRows_ = 1, fixedCols_ = 1;
  int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
  int topRow_ = 1, leftCol_ = 1;
  std::vector<int> colWidths_;   // -1 = default
  std::vector<int> rowHeights_;  // -1 = default
  std::vector<FlexAlignment> colAlign_;
  std::vector<std::optional<FlexAlignment>> fixedAlign_;
  static constexpr int kDefaultColWidth = 960;
  static constexpr int kDefaultRowHeight = 285;
  int clientWidth_ = 0, clientHeight_ = 0;
  FlexFillStyle fillStyle_ = FlexFillStyle::Single;
  FlexSelectionMode selectionMode_ = FlexSelectionMode::Free;
  bool wordWrap_ = false;
  bool fixedRowsWrap_ = false;
  std::function<void(FlexGridEvent)> hook_;
};

}  // namespace platform
