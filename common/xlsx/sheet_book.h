#pragma once
// A spreadsheet workbook kept between pastes, written as an .xlsx file.
//
// The tables and pages are tab-separated texts (TAB between cells, CR LF
// after every line); a paste spreads such a text over the cells from a
// chosen cell on, as a spreadsheet's own paste does, and may place a
// picture at a second cell. The workbook lives in memory, so that later
// pastes add sheets to it; every write puts the whole workbook into one
// file.
//
// Texts that begin with "=", "+", "-" or "@" are written as string cells
// (the shared-string cells of the file format), which spreadsheets show as
// text and never evaluate: a pattern or material name cannot act as a
// formula. They are not prefixed or altered, so every cell reads back as
// the text shown. Texts that read whole as a plain decimal number become
// number cells, as the spreadsheet's paste makes them.

#include <cstddef>
#include <ctime>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xlsx {

// The bounds of a sheet and of a sheet name (in characters).
inline constexpr int kSheetRows = 1048576;
inline constexpr int kSheetColumns = 16384;
inline constexpr std::size_t kSheetNameChars = 31;
inline constexpr std::size_t kSheetCellChars = 32767;

// A cell position, 0-based.
struct SheetCellPos {
  int Row = 0, Col = 0;
  bool operator==(const SheetCellPos&) const = default;
  auto operator<=>(const SheetCellPos&) const = default;
};

// "H3" gives row 2, column 7: one to three column letters (either case)
// and a row number of 1 or more, both within a sheet; none otherwise.
std::optional<SheetCellPos> ParseSheetCell(std::string_view cell);

// The text a cell holds: control characters (a TAB or line break left
// inside a cell included) become blanks, and the text is cut to the
// characters a cell can hold.
std::string SheetCellText(std::string_view text);

// A text that reads whole as a decimal number, after leading blanks (the
// grids' number cells lead with one): digits with an optional sign, point
// and exponent.
bool SheetNumber(std::string_view text, double& value);

// A sheet name that spreadsheets accept: the characters [ ] : * ? / \ and
// control characters become "_", an apostrophe at either end too, the name
// is cut to 31 characters; an empty name becomes "Sheet".
std::string SanitiseSheetName(std::string_view name);

// The name of an output sheet: the sheet's own name, "_" and the label
// (the load pattern as its list shows it). Above 31 characters it becomes
// "S", the own name from its sixth character on (the number of a default
// name "Sheet12"), "_" and as many of the label's last characters as fit
// 31.
std::string OutputSheetName(std::string_view ownName, std::string_view label);

struct SheetPicture {
  SheetCellPos At;
  std::string Png;  // the image file's bytes
};

struct Sheet {
  std::string Name;
  std::map<SheetCellPos, std::string> Cells;  // non-empty texts by position
  std::vector<SheetPicture> Pictures;
};

class SheetBook {
 public:
  // A new workbook, as the spreadsheet starts one: one empty sheet, Sheet1.
  SheetBook();

  const std::vector<Sheet>& Sheets() const { return sheets_; }
  std::size_t Active() const { return active_; }

  // Adds a sheet after the last one, with the next default name
  // ("Sheet2", ...); it becomes the active sheet. Its index.
  std::size_t AddSheet();
  // Renames sheet i: the name sanitised and, when another sheet has it
  // (in any case), given " (2)", " (3)", ... within 31 characters.
  void Rename(std::size_t i, std::string_view name);
  // Sheet i becomes the one shown when the file is opened.
  void Activate(std::size_t i);

  // The tab-separated text spread over sheet i from `at` on: a line per
  // row (lines end at CR LF; a final CR LF starts no further row), a cell
  // per TAB-separated field. An empty field clears its cell. Throws
  // std::out_of_range when the text runs past the sheet's last row or
  // column (the sheet is left unchanged).
  void PasteText(std::size_t i, SheetCellPos at, std::string_view text);
  // A PNG image placed with its top-left corner at `at` of sheet i.
  void PastePicture(std::size_t i, SheetCellPos at, std::string png);

  // The whole workbook written to path (the file appears complete or not
  // at all). Throws std::runtime_error when it cannot be made or written.
  void Write(const std::string& path) const;

 private:
  Sheet& At(std::size_t i);
  std::vector<Sheet> sheets_;
  std::size_t active_ = 0;
  int sheetsMade_ = 1;  // default names keep counting, as a spreadsheet's do
};

// Where a paste puts the text and the picture.
struct SheetPasteCells {
  SheetCellPos Text;
  SheetCellPos Picture;
};

// One pattern's output: its label as the pattern list shows it ("  3 地震"),
// its page text and, when one is pasted, its picture as PNG bytes.
struct PatternSheet {
  std::string Label;
  std::string Text;
  std::string PicturePng;  // empty: no picture
};

// The output of one pattern as a new sheet after the last one of book:
// named by OutputSheetName from its default name and the label, the text
// at cells.Text, the picture (if any) at cells.Picture. Its index.
std::size_t AddPatternSheet(SheetBook& book, const PatternSheet& pattern, const SheetPasteCells& cells);

// A workbook of one sheet per pattern, in the order given (after the
// empty sheet a new workbook starts with), written to path. Throws as
// SheetBook::Write does, and std::out_of_range as PasteText does.
void WritePatternWorkbook(const std::string& path, const std::vector<PatternSheet>& patterns,
                          const SheetPasteCells& cells);

// A workbook kept between pastes and the file it was last written to.
struct KeptSheetBook {
  SheetBook Book;
  std::string Path;
  bool Shown = false;  // opened by the desktop: the next write goes to a new file
};
// fill applied to the kept workbook (a new one when none is kept), which
// is then written into folder (NewSheetBookPath at now, or the file it was
// last written to while the desktop does not show it); the kept workbook
// changes only once its file is written. A failure drops the kept workbook
// (as a spreadsheet the user closed) and is tried once more on a new one.
// The file written; throws the second failure.
std::string WriteIntoBook(std::optional<KeptSheetBook>& kept, const std::string& folder, const std::tm& now,
                          const std::function<void(SheetBook&)>& fill);

// A new file in folder for a workbook written at now:
// "エクセル貼り付け_YYYYMMDD_HHMMSS.xlsx", with "_2", "_3", ... before the
// extension while a file of that name exists.
std::string NewSheetBookPath(const std::string& folder, const std::tm& now);
// True for a file name NewSheetBookPath gives (the name alone, no folder):
// "エクセル貼り付け_" and ".xlsx" around digits and underscores.
bool IsSheetBookName(std::string_view fileName);

}  // namespace xlsx
