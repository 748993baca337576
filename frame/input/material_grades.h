#pragma once
// The grade commands of the material page without the window: a grade
// given to one material, the grade group exchanged for all materials, and
// the grade file taken whole or not at all.
//
// The grade lists hold E and the strengths in kgf/mm2 at full precision; a
// material takes them converted into the model's units without any
// rounding (the boxes round only what they show), so that a value that
// goes into the stiffness is never cut to the display digits.

#include <cstdint>
#include <string>
#include <vector>

#include "frame/document/grade_group_names.h"
#include "frame/document/grade_groups.h"
#include "frame/document/model_tables.h"

namespace frame {

struct FrameModel;
struct FrameSession;

// The free-input entry of the grade list: the material keeps its own values.
inline constexpr const char* kFreeGrade = "任意";

// A value of the grade list (kgf/mm2) in the model's units: times the
// force factor, divided by the square of the length factor.
double GradeStressInUnits(double kgfPerMm2, const UnitCodes& units);

// The material takes the grade's text, E, strengths, density and Poisson
// ratio, E and strengths converted into the model's units. The added mass
// is the material's own and stays.
void ApplyGrade(MaterialRecord& m, const GradeEntry& grade, const UnitCodes& units);

// A grade chosen for one material (the list ComboZai): an entry of the
// current group gives it that entry's values (ApplyGrade); "任意", or a
// text the group does not hold, becomes its grade and leaves its values as
// they are. Either way the shown results go and every pattern's solved
// flag is cleared. A change is one undoable step: a snapshot before it, so
// that undo gives back the old grade with its own values. An empty text,
// or a material outside 1 to 200, changes nothing and returns false.
// Throws, having changed nothing, when the snapshot cannot be written.
bool ChooseMaterialGrade(FrameModel& model, FrameSession& session, int material, const std::string& gradeText);

// Whether every grade of next also occurs in previous (by its full text):
// then a change of group cannot change any material's grade. A group
// without grades never passes.
bool GroupKeepsGrades(const GradeGroup& previous, const GradeGroup& next);

// Every material 1 to 200 whose grade is not "任意" takes the first grade
// of group whose text begins with its grade text (an empty grade takes the
// first grade), else the first whose first 8 characters equal those of its
// grade (GradeIndexByHead), or the group's first grade when none does. Returns the
// number of materials that found none. A group without grades changes
// nothing.
int ReassignGrades(MatTable& materials, const GradeGroup& group, const UnitCodes& units);

enum class GroupChange {
  Unchanged,  // the group was current already
  Refused,    // out of range, or a group without grades
  Changed,    // every material found its grade
  Missing,    // some material found none and took the group's first grade
};

// Makes group (0-based) the current grade group and re-assigns all
// materials to it (ReassignGrades) as one undoable step (a snapshot before
// it); the solved flags of all patterns are cleared and the shown results
// go. A group without grades is refused before anything changes: its
// materials would have no grade to take.
GroupChange ChangeGradeGroup(FrameModel& model, FrameSession& session, int group);

// A grade file read whole: its groups, and what refuses it. A group with
// more grades than the lists hold is refused rather than cut, so that no
// material silently takes another grade than the file gives.
struct GradeFileRead {
  GradeGroups Groups;
  std::vector<std::string> Faults;  // empty: the file can be taken
};
GradeFileRead ReadGradeFileChecked(const std::string& path);

// The grade of the shown list that a material's remembered grade text
// selects after the lists were filled again: the first entry whose first 8
// characters equal those of the remembered text; -1 when none does.
int GradeIndexByHead(const GradeGroup& group, const std::string& remembered);

}  // namespace frame
