#pragma once
// Material grades of a model file against the grade groups of the program:
// the file names the group it was made with; each material's grade is
// replaced by the group's entry that holds it, and a grade the group lacks
// is added to the group so that no material loses its values.

#include <cstdint>
#include <string>

#include "frame/document/grade_groups.h"
#include "frame/document/model_tables.h"

namespace textfile {
class LineSource;
}

namespace frame {

using textfile::LineSource;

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
