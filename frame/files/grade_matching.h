#pragma once
// Material grades of a model file against the grade groups of the program:
// the file names the group it was made with; each material's grade is
// replaced by the group's entry that holds it, and a grade the group lacks
// is added to the group so that no material loses its values.

#include <cstdint>
#include <string>
#include <vector>

#include "frame/document/grade_groups.h"
#include "frame/document/model_tables.h"

namespace textfile {
class LineSource;
}

namespace frame {

using textfile::LineSource;

// The grade groups of a material-grade file (code page 932, one record per
// line, fields cut at every comma, at most 12, without removing quotes). A
// line whose field 1 holds "グループ名" opens a group named by its field 2;
// of the three lines after it, field 2 of the first is the strength title,
// field 2 of the second the group's remark, and the third a heading. Any other
// line whose field 3 reads as a number above 0 is a grade of the open group:
// description 1, grade 2, E 3, Poisson ratio 4, density 5, the five
// reference strengths 6 to 10, E and the strengths in N/mm2, kept in kgf/mm2.
// Its entry text is the grade, blanks up to 15 characters in a group whose
// name holds "鉄骨" (else 9), then the description. Grades before the first
// group belong to none and are passed over; an eleventh group ends the
// reading, and a group keeps its first 101 grades. A missing file holds no
// group. No group is current. With overfull, each group that had more
// grades than it kept is named there (name and the number of its grades).
GradeGroups ReadGradeFile(const std::string& path, std::vector<std::string>* overfull = nullptr);

// How the group named by a file was found.
enum class GroupFound { ByName, ByFirstFour, NotFound };

// Makes the group named name current. The older files may name a group
// that was renamed since: with byFirstFour, a group whose first four
// characters equal those of name is taken when no name is equal. When
// nothing is found the current group stays as it is.
GroupFound ChooseGradeGroup(GradeGroups& grades, const std::string& name, bool byFirstFour);


// For every material 1..materialCount (the older files know 24): the first
// entry of the current group whose text contains the material's grade gives
// the grade its full text (an empty grade takes the first entry); a grade
// that no entry contains is appended to the group with E and the strengths
// converted back to the list's units (kgf, mm), density and Poisson ratio
// copied. A group that would grow beyond its bound is refused at the current
// line of in. Without a current group the grades stay as read.
void MatchGrades(MatTable& materials, GradeGroups& grades, const UnitCodes& units, const LineSource& in,
                 int materialCount = kMaxMaterials);

}  // namespace frame
