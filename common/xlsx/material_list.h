#pragma once
// A program's material list for the spreadsheet: the header lines, then
// one block per material with a section, 15 rows apart, labels in column A
// and values in column B, the section picture at column D of the block's
// first row; and the .xlsx file that holds it. Number texts become numbers,
// as they do when pasted into a spreadsheet. What a block holds is the
// program's.

#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace xlsx {

// One label-value line of the material list.
using ListLine = std::pair<std::string, std::string>;

// The header of the material list: file name, the output comment (the
// title, empty while it holds the program's placeholder text) and the date
// and time given.
std::vector<ListLine> MaterialListHeader(const std::string& fileName, const std::string& title,
                                         const std::string& placeholder, const std::string& dateTime);

// One block of the material list: its lines and the section picture.
struct MaterialListEntry {
  std::vector<ListLine> Lines;
  std::string Picture;  // empty: none
};

// Writes the list to path as a whole (the file appears complete or not at
// all). Throws std::runtime_error when the workbook cannot be made or
// written; a picture that cannot be placed leaves its block without one.
void WriteMaterialListXlsx(const std::string& path, const std::vector<ListLine>& header,
                           const std::vector<MaterialListEntry>& blocks);

// The date and time of the header ("2026/12/17 09:05:03").
std::string MaterialListDateTime(const std::tm& now);
// The file of a list made at now, in the work folder; each list gets a file
// of its own, so that a list still open in the spreadsheet is not in the way.
std::string MaterialListPath(const std::string& workDir, const std::tm& now);

// The row (1-based) of block i's first line: 5, 20, 35, ...
constexpr int MaterialBlockRow(int i) { return 5 + 15 * i; }

}  // namespace xlsx
