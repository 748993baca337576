#pragma once
// One shape of the section library, read and written here: its shape file
// (code page 932, CR LF): line 1 the shape name, line 2 the column headings
// (kSectionSizeHeader from the section program; a built-in shape's file
// holds its dimensions instead), then one row per size in the order of
// registration: the size and ten values, each the runtime's plain number
// text with one leading blank when not negative. Beside it in its folder:
// the shape image (file stem + ".bmp", or stem + "-" + size + ".bmp"), the
// second image "Znt_" + that name and the display drawing (stem + ".dxf",
// SectionDxfNameFor).

#include <array>
#include <string>
#include <vector>

namespace sections {

// The second line of a shape file the section program writes.
inline constexpr char kSectionSizeHeader[] = "サイズ,断面積A,IyB,IzB,iv,ZyB,ZzB,Ix',Zx',Ay,Az";

// The values of a size row in the order of the row, mm units: A, IyB, IzB,
// iv, ZyB, ZzB, Ix', Zx', Ay, Az.
using SectionSizeValues = std::array<double, 10>;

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

// The text of a value in a row: its 15 significant digits, with one leading
// blank when not negative (" 61000", " 1.23456789012345E+15").
std::string SectionSizeNumber(double value);
// The row of one size (the size without commas, as typed).
std::string SectionSizeLine(const std::string& size, const SectionSizeValues& values);
// The bytes of a new shape file: the shape name, the headings and the row.
// Throws basic::RuntimeError when a text cannot be converted.
std::string NewSectionFileBytes(const std::string& shapeName, const std::string& row);
// The bytes of an existing shape file with the row added at its end; its
// lines stay as they are (a last line without its end gets one first).
std::string AppendedSectionFileBytes(std::string fileBytes, const std::string& row);

// The shape image of a size registered into the shape file fileName: its
// stem (the name without its four-character extension) + ".bmp", or with
// sizeInImage stem + "-" + size + ".bmp". The second image is "Znt_" + it.
std::string SectionImageName(const std::string& fileName, const std::string& size, bool sizeInImage);
std::string SecondSectionImageName(const std::string& imageName);

// The shape file names the readers keep for the built-in shapes (round bar,
// flat bar, pipe), compared without regard to letter case, and the shape
// names they keep ("丸鋼", "平鋼", "鋼管" and the arbitrary "任意"): no
// registration writes them.
bool IsReservedSectionFileName(const std::string& fileName);
bool IsReservedShapeName(const std::string& shapeName);

}  // namespace sections
