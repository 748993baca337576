/*
 * Reads the cells of a pasted table as numbers, whole numbers and texts and keeps the first fault
 * met on the way. The reading methods fetch through Cell and report through Fail, which adds the
 * position and ends in FailWhole. A returned 0 can be a blank cell, a real zero or a fault, so a
 * caller has to ask Failed before it uses what it read.
 */
#include "common/clip_paste/paste_sheet.h"

#include <cmath>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/textfile/text_file.h"

namespace clip {

namespace {

std::string Num(int value) { return std::to_string(value); }

}  // namespace

std::string QuotedCell(const std::string& cell) {
  const std::string head = basic::Left(cell, 30);
  // Sizes are compared in bytes: a head smaller than the cell means that Left cut something off.
  return "「" + head + (head.size() < cell.size() ? "…" : "") + "」";
}

bool IsBlankCell(const std::string& cell) { return basic::Trim(cell).empty(); }

bool ParseNumberCell(const std::string& text, double& value) {
  if (!basic::IsNumeric(text)) return false;
  try {
    value = basic::CDbl(text);
  } catch (const basic::RuntimeError&) {
    return false;  // beyond the range of a double
  }
  return std::isfinite(value);
}

std::optional<long> TrailingNumber(const std::string& cell) {
  const std::string text = basic::Trim(cell);
  // Walks back over the digits at the end: for "A12" start goes from 3 to 1, which leaves "12".
  std::size_t start = text.size();
  while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9') --start;
  const std::size_t digits = text.size() - start;
  if (digits == 0) return std::nullopt;
  // Nine digits fit even a 32-bit long, so stol cannot overflow. The -1 matches no entry number
  // counted from 1, so Position reports such a cell.
  if (digits > 9) return -1;  // names nothing a table holds
  return std::stol(text.substr(start));
}

const std::string& PasteSheet::Cell(int row, int col) const {
  // Static, so that the reference returned for a missing cell outlives the call.
  static const std::string kEmpty;
  if (row < 1 || row > Rows()) return kEmpty;
  const ClipRow& cells = rows_[static_cast<std::size_t>(row - 1)];
  // Rows may differ in length, so the column is checked against its own row.
  return col >= 1 && col <= static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(col - 1)] : kEmpty;
}

void PasteSheet::Fail(int row, int col, const std::string& reason) {
  FailWhole("クリップボードのデータの" + Num(row) + "行目" + (col > 0 ? Num(col) + "列目" : "") + reason);
}

void PasteSheet::FailWhole(const std::string& text) {
  // Failed tests this string for emptiness, so a fault has to bring a text that is not empty.
  if (fault_.empty()) fault_ = text;
}

double PasteSheet::Number(int row, int col) {
  const std::string& cell = Cell(row, col);
  double value = 0;
  if (IsBlankCell(cell) || ParseNumberCell(cell, value)) return value;
  Fail(row, col, QuotedCell(cell) + "は数値ではありません.");
  return 0;
}

double PasteSheet::NonNegative(int row, int col) {
  const double value = Number(row, col);
  // After a fault in Number the value is 0 and passes, so the cell is not reported twice.
  if (value >= 0) return value;
  Fail(row, col, QuotedCell(Cell(row, col)) + "は0以上の数値で指定してください.");
  return 0;
}

int PasteSheet::Whole(const std::string& text, int row, int col, int lo, int hi, const std::string& what) {
  double value = 0;
  // The order of the tests matters: value means something only once the text has parsed, and an
  // empty range such as 1 to 0 gets its own message before the range test would print it. A blank
  // text counts as 0 and still has to lie in the range, so with 1 to 5 it is reported.
  if (!IsBlankCell(text) && !ParseNumberCell(text, value)) {
    Fail(row, col, "の" + what + QuotedCell(text) + "は数値ではありません.");
  } else if (value != std::floor(value)) {
    Fail(row, col, "の" + what + QuotedCell(text) + "は整数ではありません.");
  } else if (hi < lo) {
    Fail(row, col, "の" + what + QuotedCell(text) + "に当たるデータがありません.");
  } else if (value < lo || value > hi) {
    Fail(row, col, "の" + what + QuotedCell(text) + "は" + Num(lo) + "～" + Num(hi) + "の範囲にありません.");
  } else {
    // value is whole and lies between two ints here, so the cast loses nothing.
    return static_cast<int>(value);
  }
  return 0;
}

int PasteSheet::Whole(int row, int col, int lo, int hi, const std::string& what) {
  return Whole(Cell(row, col), row, col, lo, hi, what);
}

std::string PasteSheet::Text(int row, int col, bool trimmed) {
  std::string text = trimmed ? basic::Trim(Cell(row, col)) : Cell(row, col);
  if (text.find_first_of("\r\n") != std::string::npos) {
    // The text is not quoted in this message, as its line break would split it. After either fault
    // the text is still returned as read.
    Fail(row, col, "の文字列に改行があります(改行のある文字列はデータファイルに保存できません).");
  } else if (!textfile::Cp932Keeps(text)) {
    Fail(row, col, "の文字列" + QuotedCell(text) + "にシフトJISで保存できない文字があります.");
  }
  return text;
}

void PasteSheet::Position(int row, int index, const std::string& what) {
  const std::optional<long> named = TrailingNumber(Cell(row, 1));
  // A first cell that does not end in a digit names no entry and is accepted. "A12" fits index 12
  // and is a fault at index 11.
  if (named && *named != index) {
    Fail(row, 1,
         "の番号" + QuotedCell(Cell(row, 1)) + "は" + what + Num(index) + "の行の位置にあります(行は上から順に" + what +
             "1, 2, 3…に当てはめます).");
  }
}

void PasteSheet::Agrees(int row, int col, int value, const std::string& what) {
  const std::string& cell = Cell(row, col);
  double pasted = 0;
  if (IsBlankCell(cell)) return;
  // Compared as doubles, so "3.0" agrees with 3 and "3.5" does not.
  if (!ParseNumberCell(cell, pasted) || pasted != value) {
    Fail(row, col, QuotedCell(cell) + "が" + what + "(" + Num(value) + ")と異なります.");
  }
}

}  // namespace clip
