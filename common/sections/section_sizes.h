#pragma once
// The sizes of one shape of the section library: the rows of its CSV file
// after the shape name and the column headings ("サイズ,断面積A,IyB,IzB,
// iv,ZyB,ZzB,Ix',Zx',Ay,Az" from the section program; a built-in shape's
// file holds its dimensions instead).

#include <array>
#include <string>
#include <vector>

namespace sections {

// One size: its name (field 1, one double quote removed at either end)
// and fields 2 to 11 by their leading numbers (0 for a field without one).
struct SectionSizeRow {
  std::string Name;
  std::array<double, 10> Values{};
  bool operator==(const SectionSizeRow&) const = default;
};

enum class SectionSizeRules {
  // A field without a number reads 0 (the frame's dialog).
  Lenient,
  // A field of 2 to 11 that is neither blank nor a number refuses the file
  // at its line, so that no size is offered with values it does not have.
  Checked,
};

// The sizes of the library file at path, its first two lines skipped, the
// fields cut at every comma; at most maxRows of them (the lines after are
// read and left out). A file that cannot be read, or ends before its
// second line, throws textfile::FileError; so does (Checked) a size with a
// value that is no number.
std::vector<SectionSizeRow> ReadSectionSizes(const std::string& path, int maxRows,
                                             SectionSizeRules rules = SectionSizeRules::Lenient);

}  // namespace sections
