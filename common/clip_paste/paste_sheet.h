#pragma once
// The rows of a table pasted from the clipboard, as a paste plans it: the
// cells by row and column (both from 1, row 1 the heading), read as the
// fields they fill, and the first fault found in them. A paste checks the
// whole text before anything of its model changes; a fault names the row
// (and the column) of the text and the reason, in the words of the message
// the paste shows. Reading goes on after a fault, with 0 or an empty text
// for what could not be read, so that a planner stays straight; a plan of
// a sheet with a fault is refused as a whole.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/clip_paste/clip_rows.h"

namespace clip {

// A cell as a message quotes it: its first 30 characters in brackets.
std::string QuotedCell(const std::string& cell);
// A cell of blanks only (or none).
bool IsBlankCell(const std::string& cell);
// A number in the form the grids and the copies write it: blanks around it
// allowed, nothing after it, within the range of a double.
bool ParseNumberCell(const std::string& text, double& value);
// The whole number at the end of a cell ("12", "A12" with an attention
// flag in front, " 3"), -1 for one of more than nine digits, or nothing.
std::optional<long> TrailingNumber(const std::string& cell);

class PasteSheet {
 public:
  explicit PasteSheet(std::vector<ClipRow> rows) : rows_(std::move(rows)) {}

  int Rows() const { return static_cast<int>(rows_.size()); }
  // Cell (row, column), both from 1; empty outside the text.
  const std::string& Cell(int row, int col) const;

  bool Failed() const { return !fault_.empty(); }
  const std::string& Fault() const { return fault_; }
  // A fault of a row (and a column when col is above 0) of the text; only
  // the first fault is kept.
  void Fail(int row, int col, const std::string& reason);
  void FailWhole(const std::string& text);

  // A number; an empty cell reads 0.
  double Number(int row, int col);
  // A number of 0 or more (a spring constant, a mass).
  double NonNegative(int row, int col);
  // A whole number in lo..hi read from text, a part of cell (row, col);
  // what names the field. 0 when it is not one. An empty text reads 0.
  int Whole(const std::string& text, int row, int col, int lo, int hi, const std::string& what);
  int Whole(int row, int col, int lo, int hi, const std::string& what);
  // A text as the data files keep it: a line break or a character that
  // code page 932 cannot hold would not come back from the file.
  std::string Text(int row, int col, bool trimmed);
  // A row that is matched to the index-th entry of its table by its
  // position must not name another entry in its first column.
  void Position(int row, int index, const std::string& what);
  // A cell that, when it is not blank, must hold the value the model has.
  void Agrees(int row, int col, int value, const std::string& what);

 private:
  std::vector<ClipRow> rows_;
  std::string fault_;
};

}  // namespace clip
