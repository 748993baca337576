#pragma once
// The material-grade files of the suite ("ZNT_MAT12.CSV" and the files its
// path file names): groups of grades, each grade with its elastic modulus,
// five reference strengths and density, which the programs offer for their
// materials. Code page 932, one record per line, fields cut at every comma
// without removing quotes:
//
//   a line whose field 1 holds "グループ名" opens a group named by its
//   field 2; field 2 of the next line is the group's strength caption,
//   field 2 of the line after it the group's note, and one heading line
//   follows; every other line whose field 3 reads as a number above 0 is a
//   grade of the open group: field 1 a description, 2 the grade's name,
//   3 E (N/mm2), 4 a fourth value (the frame program's Poisson ratio),
//   5 the density (g/cm3), 6 to 10 the five strengths (N/mm2), of which
//   8 is the bending and 9 the shear base strength; any other line is
//   passed over. Grades before the first group belong to none; an eleventh
//   group ends the reading.
//
// E and the strengths are kept in kgf/mm2 (the file's values divided by
// 9.80665) at full precision. A grade's list text, what the grade lists
// show and a material keeps as its grade, is its name padded with blanks
// to 15 characters in a group whose name holds "鉄骨" (else to 9), then
// its description.

#include <array>
#include <string>
#include <vector>

namespace grades {

constexpr int kMaxGradeGroups = 10;
constexpr int kMaxGradesPerGroup = 101;

struct GradeEntry {
  std::string ListText;
  std::string Name;    // field 2
  double E = 0;        // kgf/mm2
  double Field4 = 0;   // field 4, as read
  double Density = 0;  // g/cm3
  // Fields 6 to 10, kgf/mm2; [2] the bending, [3] the shear base strength.
  std::array<double, 5> Strengths{};
  bool operator==(const GradeEntry&) const = default;
};

struct GradeGroup {
  std::string Name;
  std::string StrengthCaption;
  std::string Note;
  std::vector<GradeEntry> Grades;  // at most kMaxGradesPerGroup
  bool operator==(const GradeGroup&) const = default;
};

struct GradeFile {
  std::vector<GradeGroup> Groups;  // at most kMaxGradeGroups
  // Lenient reads only: each group that had more grades than it kept, as
  // its name and the number of its grades ("鉄骨 (120)").
  std::vector<std::string> Overfull;
  bool operator==(const GradeFile&) const = default;
};

enum class GradeFileRules {
  // Every line read as far as it goes: a field without a number reads 0, a
  // file that ends within a group's heading lines leaves them empty, a
  // group keeps its first 101 grades (and is named in Overfull).
  Lenient,
  // The file is taken whole or not at all: a grade whose fields 3 to 10
  // are not numbers, a file that ends within a group's heading lines and a
  // group of more than 101 grades are refused with textfile::FileError at
  // the line at fault.
  Checked,
};

// The groups of the grade file at path; a missing file holds none. A file
// that cannot be read, and (Checked) a file at fault, throw
// textfile::FileError.
GradeFile ReadGradeFile(const std::string& path, GradeFileRules rules);

// The list text of a grade of a group (see above).
std::string GradeListText(const std::string& description, const std::string& name, const std::string& groupName);

// The first grade of group whose list text begins with text (an empty text
// begins every one); -1 for none.
int GradeStartingWith(const GradeGroup& group, const std::string& text);
// The first grade whose list text's first 8 characters equal those of
// text; -1 for none.
int GradeIndexByHead(const GradeGroup& group, const std::string& text);
// Whether every grade of next occurs in previous by its whole list text,
// so that a change of group changes no material's grade. A group without
// grades never does.
bool GroupKeepsGrades(const GradeGroup& previous, const GradeGroup& next);

}  // namespace grades
