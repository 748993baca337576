/*
 * Builds a workbook in memory from pasted text and pictures and writes it as an .xlsx file. Cells
 * keep their text until Write, where WriteSheet decides for each one whether it reads as a number.
 * AddPatternSheet adds, names and fills one sheet, and WritePatternWorkbook does so for a whole
 * list in a new book. WriteIntoBook instead keeps a book between calls, so that later pastes join
 * the earlier sheets. Cell positions count from 0, and Rename keeps sheet names unique without
 * regard to case.
 */
#include "common/xlsx/sheet_book.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "common/basic/string_functions.h"
#include "common/xlsx/xlsx_file.h"

namespace xlsx {

namespace {
// The name of every workbook a paste writes begins so.
constexpr char kSheetBookPrefix[] = "エクセル貼り付け_";
}  // namespace

// Reads letters as a number in base 26 with A = 1, then the digits as the row. "AB12" gives column
// 1 * 26 + 2 = 28 and row 12, returned as row 11, column 27. A fourth letter reaches the digit
// loop and is refused there, as is anything after the digits.
std::optional<SheetCellPos> ParseSheetCell(std::string_view cell) {
  std::size_t i = 0;
  long col = 0;
  for (; i < cell.size() && i < 3; ++i) {
    const char c = cell[i];
    if (c >= 'a' && c <= 'z') {
      col = col * 26 + (c - 'a' + 1);
    } else if (c >= 'A' && c <= 'Z') {
      col = col * 26 + (c - 'A' + 1);
    } else {
      break;
    }
  }
  if (i == 0 || i == cell.size() || col > kSheetColumns) return std::nullopt;
  long row = 0;
  for (; i < cell.size(); ++i) {
    const char c = cell[i];
    if (c < '0' || c > '9') return std::nullopt;
    row = row * 10 + (c - '0');
    // Tested after each digit, so a long run of digits is refused before the number can overflow.
    if (row > kSheetRows) return std::nullopt;
  }
  if (row < 1) return std::nullopt;
  return SheetCellPos{static_cast<int>(row - 1), static_cast<int>(col - 1)};
}

namespace {

bool IsControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

// The first n characters of text (UTF-8, a character a code point).
std::string_view CutChars(std::string_view text, std::size_t n) {
  std::size_t pos = 0;
  // Steps by whole characters, so that a cut does not fall inside a multi-byte one.
  for (std::size_t k = 0; k < n && pos < text.size(); ++k) pos += basic::Utf8CharLength(text, pos);
  return text.substr(0, pos);
}

}  // namespace

std::string SheetCellText(std::string_view text) {
  std::string cell(CutChars(text, kSheetCellChars));
  for (char& c : cell) {
    // Tabs and line breaks become blanks one for one, so the length set by the cut still holds.
    if (IsControl(static_cast<unsigned char>(c))) c = ' ';
  }
  return cell;
}

// Leading blanks are skipped, but a trailing blank makes the text no number. "007" gives 7; "12-3"
// passes the character test but strtod stops at the "-", so it stays text. The value may have been
// written even when the result is false.
bool SheetNumber(std::string_view text, double& value) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return false;
  const std::string number(text.substr(start));
  // Only what a decimal number is written with: no "inf", "nan" or hex.
  if (number.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  char* end = nullptr;
  // strtod sets errno but does not clear it. A number out of range, such as "1e999", then stays
  // text instead of becoming infinity.
  errno = 0;
  value = std::strtod(number.c_str(), &end);
  return end == number.c_str() + number.size() && errno == 0;
}

std::string SanitiseSheetName(std::string_view name) {
  std::string cut(CutChars(name, kSheetNameChars));
  for (char& c : cut) {
    if (IsControl(static_cast<unsigned char>(c)) || std::string_view("[]:*?/\\").find(c) != std::string_view::npos) {
      c = '_';
    }
  }
  // This return must come before front and back, which need a non-empty string.
  if (cut.empty()) return "Sheet";
  if (cut.front() == '\'') cut.front() = '_';
  if (cut.back() == '\'') cut.back() = '_';
  // A name the spreadsheet keeps for itself.
  if (basic::LCase(cut) == "history") cut += "_";
  return cut;
}

std::string OutputSheetName(std::string_view ownName, std::string_view label) {
  std::string name = std::string(ownName) + "_" + std::string(label);
  if (basic::Len(name) <= kSheetNameChars) return name;
  // When the full name is too long, ownName is shortened to an "S" and its part from position 6,
  // and the label keeps its end, not its beginning.
  name = "S" + basic::Mid(ownName, 6) + "_";
  const std::size_t used = basic::Len(name);
  // Also keeps the subtraction in the next line from wrapping round.
  if (used >= kSheetNameChars) return basic::Left(name, kSheetNameChars);
  return name + basic::Right(label, kSheetNameChars - used);
}

SheetBook::SheetBook() { sheets_.push_back(Sheet{"Sheet1", {}, {}}); }

Sheet& SheetBook::At(std::size_t i) {
  if (i >= sheets_.size()) throw std::out_of_range("no such sheet");
  return sheets_[i];
}

std::size_t SheetBook::AddSheet() {
  ++sheetsMade_;
  sheets_.push_back(Sheet{});
  const std::size_t i = sheets_.size() - 1;
  // The number comes from a running count, not from the position. Going through Rename resolves a
  // clash with a sheet that was given the same name by hand.
  Rename(i, "Sheet" + std::to_string(sheetsMade_));
  active_ = i;
  return i;
}

void SheetBook::Rename(std::size_t i, std::string_view name) {
  // Called only for its range check, before anything is changed.
  At(i);
  const std::string base = SanitiseSheetName(name);
  const auto taken = [&](const std::string& candidate) {
    const std::string key = basic::LCase(candidate);
    for (std::size_t k = 0; k < sheets_.size(); ++k) {
      // The sheet itself is left out, so giving it the name it already has adds no suffix.
      if (k != i && basic::LCase(sheets_[k].Name) == key) return true;
    }
    return false;
  };
  std::string unique = base;
  for (int n = 2; taken(unique); ++n) {
    const std::string suffix = " (" + std::to_string(n) + ")";
    // With "Beam" taken, "Beam (2)" is tried, then "Beam (3)". The base is cut first so that the
    // suffix fits within the limit; the suffix is plain ASCII, so its size is its character count.
    unique = basic::Left(base, kSheetNameChars - suffix.size());
    if (!unique.empty() && unique.back() == '\'') unique.back() = '_';
    unique += suffix;
  }
  sheets_[i].Name = unique;
}

void SheetBook::Activate(std::size_t i) {
  At(i);
  active_ = i;
}

void SheetBook::PasteText(std::size_t i, SheetCellPos at, std::string_view text) {
  Sheet& sheet = At(i);
  // Cells are gathered here and stored only after the whole text has been split, so text running
  // past the sheet's edge throws with the sheet unchanged.
  std::vector<std::pair<SheetCellPos, std::string>> cells;
  int row = at.Row;
  std::size_t pos = 0;
  while (pos < text.size()) {
    // Only "\r\n" ends a row; a lone "\n" stays in the field and becomes a blank. At row 0, column
    // 0, "a\tb\r\nc" fills (0,0), (0,1) and (1,0). A closing "\r\n" adds no further row.
    std::size_t end = text.find("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(pos, end - pos);
    pos = end == text.size() ? end : end + 2;
    if (row >= kSheetRows) throw std::out_of_range("the text runs past the sheet's last row");
    int col = at.Col;
    std::size_t start = 0;
    while (true) {
      const std::size_t tab = line.find('\t', start);
      const std::string_view field = line.substr(start, tab == std::string_view::npos ? tab : tab - start);
      if (col >= kSheetColumns) throw std::out_of_range("the text runs past the sheet's last column");
      cells.emplace_back(SheetCellPos{row, col}, SheetCellText(field));
      if (tab == std::string_view::npos) break;
      start = tab + 1;
      ++col;
    }
    ++row;
  }
  for (auto& [cell, value] : cells) {
    // An empty field clears the cell it lands on, so a blank line clears the cell in the first
    // pasted column.
    if (value.empty()) {
      sheet.Cells.erase(cell);
    } else {
      sheet.Cells[cell] = std::move(value);
    }
  }
}

void SheetBook::PastePicture(std::size_t i, SheetCellPos at, std::string png) {
  At(i).Pictures.push_back(SheetPicture{at, std::move(png)});
}

namespace {

void WriteSheet(lxw_workbook* book, const Sheet& s, bool active) {
  lxw_worksheet* sheet = workbook_add_worksheet(book, s.Name.c_str());
  if (sheet == nullptr) throw std::runtime_error("シートを作成できません");
  for (const auto& [at, text] : s.Cells) {
    const auto row = static_cast<lxw_row_t>(at.Row);
    const auto col = static_cast<lxw_col_t>(at.Col);
    double number = 0;
    if (SheetNumber(text, number)) {
      CheckXlsx(worksheet_write_number(sheet, row, col, number, nullptr), "数値セル");
    } else {
      // A string cell, never a formula, whatever the text begins with.
      CheckXlsx(worksheet_write_string(sheet, row, col, text.c_str(), nullptr), "文字列セル");
    }
  }
  for (const SheetPicture& p : s.Pictures) {
    CheckXlsx(worksheet_insert_image_buffer(sheet, static_cast<lxw_row_t>(p.At.Row), static_cast<lxw_col_t>(p.At.Col),
                                        reinterpret_cast<const unsigned char*>(p.Png.data()), p.Png.size()),
          "図");
  }
  if (active) worksheet_activate(sheet);
}

}  // namespace

void SheetBook::Write(const std::string& path) const {
  WriteWorkbookAtomic(path, [this](lxw_workbook* book) {
    for (std::size_t i = 0; i < sheets_.size(); ++i) WriteSheet(book, sheets_[i], i == active_);
  });
}

std::size_t AddPatternSheet(SheetBook& book, const PatternSheet& pattern, const SheetPasteCells& cells) {
  const std::size_t i = book.AddSheet();
  // The name AddSheet has just given is the first part of the new one: "Sheet2" with the label
  // "P1" becomes "Sheet2_P1".
  book.Rename(i, OutputSheetName(book.Sheets()[i].Name, pattern.Label));
  book.PasteText(i, cells.Text, pattern.Text);
  if (!pattern.PicturePng.empty()) book.PastePicture(i, cells.Picture, pattern.PicturePng);
  return i;
}

void WritePatternWorkbook(const std::string& path, const std::vector<PatternSheet>& patterns,
                          const SheetPasteCells& cells) {
  // A new book already has its "Sheet1", which stays empty in front of the pattern sheets. The
  // last sheet added is the active one.
  SheetBook book;
  for (const PatternSheet& p : patterns) AddPatternSheet(book, p, cells);
  book.Write(path);
}

bool IsSheetBookName(std::string_view fileName) {
  const std::string_view prefix = kSheetBookPrefix, suffix = ".xlsx";
  // At least one character must stand between prefix and suffix, which also keeps the subtraction
  // below in range.
  if (fileName.size() <= prefix.size() + suffix.size() || !fileName.starts_with(prefix) || !fileName.ends_with(suffix)) {
    return false;
  }
  const std::string_view stamp = fileName.substr(prefix.size(), fileName.size() - prefix.size() - suffix.size());
  // The underscore is allowed for the one inside the stamp and for the "_2" that NewSheetBookPath
  // may add.
  return std::all_of(stamp.begin(), stamp.end(), [](char c) { return (c >= '0' && c <= '9') || c == '_'; });
}

std::string NewSheetBookPath(const std::string& folder, const std::tm& now) {
  char stamp[32];
  const std::size_t n = std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &now);
  const std::string base = (std::filesystem::path(folder) / (std::string(kSheetBookPrefix) + std::string(stamp, n))).string();
  std::string path = base + ".xlsx";
  std::error_code error;
  // A second book within the same second gets "_2", the next "_3". When the check itself fails,
  // exists returns false and the loop ends with the current path.
  for (int k = 2; std::filesystem::exists(path, error); ++k) path = base + "_" + std::to_string(k) + ".xlsx";
  return path;
}

std::string WriteIntoBook(std::optional<KeptSheetBook>& kept, const std::string& folder, const std::tm& now,
                          const std::function<void(SheetBook&)>& fill) {
  // Two attempts at most: any failure drops the kept book, and the second attempt starts from an
  // empty one under a new name. So fill may run twice and must be able to repeat its work; sheets
  // from earlier calls are not in the second book.
  for (int attempt = 0;; ++attempt) {
    try {
      if (!kept) kept.emplace();
      // Works on a copy; the kept book is replaced only after the file has been written.
      SheetBook book = kept->Book;
      fill(book);
      // A file the desktop shows already is not written over.
      const std::string path = kept->Path.empty() || kept->Shown ? NewSheetBookPath(folder, now) : kept->Path;
      book.Write(path);
      kept->Book = std::move(book);
      kept->Path = path;
      kept->Shown = false;
      return path;
    } catch (const std::exception&) {
      kept.reset();
      // After a second failure the caller gets the exception and kept is empty, so the next call
      // starts a new book.
      if (attempt == 1) throw;
    }
  }
}

}  // namespace xlsx
