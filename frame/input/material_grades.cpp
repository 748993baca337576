/*
 * Gives materials the values of grade list entries, for one material by its chosen text or for the
 * whole table when the grade group changes. Both ways end in ApplyGrade, which converts stresses
 * into the model's units, and both take the undo snapshot before writing and drop the results
 * afterwards. The text matching of a group change runs in two stages, by prefix and then by head,
 * before falling back to the group's first grade.
 */
#include "frame/input/material_grades.h"

#include <algorithm>
#include <cstddef>

#include "common/basic/string_functions.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/unit_factors.h"
#include "frame/files/grade_matching.h"
#include "frame/files/model_files.h"

namespace frame {

namespace {


bool IsMaterialNumber(int material) { return material >= 1 && material <= kMaxMaterials; }

// Results computed for the materials as they were would pass for results
// of the model as it now is.
void ForgetResults(FrameModel& model, FrameSession& session) {
  session.ResultShown = false;
  ClrCalcFlag(model, 0);
}

}  // namespace

double GradeStressInUnits(double kgfPerMm2, const UnitCodes& units) {
  // The length factor is one millimetre in the model's unit, so an area divides by its square.
  // With a length factor of 0.001 and a force factor of 1, a value of 2 becomes 2 / 0.000001 =
  // 2000000.
  const double lf = LengthFactor(units.Length);
  return kgfPerMm2 * ForceFactor(units.Force) / (lf * lf);
}

void ApplyGrade(MaterialRecord& m, const GradeEntry& grade, const UnitCodes& units) {
  m.Grade = grade.Grade;
  m.E = GradeStressInUnits(grade.E, units);
  // The loop runs over the material's strengths, so the grade entry must hold at least as many.
  for (std::size_t i = 0; i < m.Strength.size(); ++i) m.Strength[i] = GradeStressInUnits(grade.Strength[i], units);
  m.Density = grade.Density;
  m.Poisson = grade.Poisson;
}

bool ChooseMaterialGrade(FrameModel& model, FrameSession& session, int material, const std::string& gradeText) {
  if (!IsMaterialNumber(material) || gradeText.empty()) return false;
  MaterialRecord& m = model.Model.Materials.Rec[material];
  const GradeGroup* group = CurrentGradeGroup(model.Grades);
  const GradeEntry* entry = nullptr;
  if (group != nullptr && gradeText != kFreeGrade) {
    const auto found = std::find_if(group->Grades.begin(), group->Grades.end(),
                                    [&](const GradeEntry& e) { return e.Grade == gradeText; });
    if (found != group->Grades.end()) entry = &*found;
  }
  // Working on a copy leaves the record untouched until the snapshot exists, and shows whether
  // there is a change worth an undo step at all.
  MaterialRecord chosen = m;
  if (entry != nullptr) {
    ApplyGrade(chosen, *entry, model.Model.Units);
  } else {
    chosen.Grade = gradeText;
  }
  if (!(chosen == m)) {
    // The snapshot gives back the grade with the values it came with, which
    // the grade list alone could not (a grade the list no longer holds,
    // free-input values).
    AddUndoSnapshot(model, session);
    m = chosen;
    session.DataChanged = true;
  }
  ForgetResults(model, session);
  return true;
}

bool GroupKeepsGrades(const GradeGroup& previous, const GradeGroup& next) {
  // all_of is true for an empty range, so an empty group has to be turned away here.
  if (next.Grades.empty()) return false;
  // The test runs one way only: going from grades A, B, C to A, B passes, going from A, B to A, B,
  // C does not.
  return std::all_of(next.Grades.begin(), next.Grades.end(), [&](const GradeEntry& e) {
    return std::any_of(previous.Grades.begin(), previous.Grades.end(),
                       [&](const GradeEntry& p) { return p.Grade == e.Grade; });
  });
}

int ReassignGrades(MatTable& materials, const GradeGroup& group, const UnitCodes& units) {
  // The fallback to front() below needs at least one entry.
  if (group.Grades.empty()) return 0;
  int missing = 0;
  for (int i = 1; i <= kMaxMaterials; ++i) {
    MaterialRecord& m = materials.Rec[i];
    if (m.Grade == kFreeGrade) continue;
    // The first match in list order wins, so where one entry's text begins another's, their order
    // in the group decides.
    auto found = std::find_if(group.Grades.begin(), group.Grades.end(),
                              [&](const GradeEntry& e) { return e.Grade.starts_with(m.Grade); });
    // A grade file may describe a grade in other words: its name, the
    // head of the text, still finds it.
    if (found == group.Grades.end() && !m.Grade.empty()) {
      const int byHead = GradeIndexByHead(group, m.Grade);
      if (byHead >= 0) found = group.Grades.begin() + byHead;
    }
    // A material without a match is counted and still takes the first grade, so its old text and
    // values are gone afterwards.
    if (found == group.Grades.end()) ++missing;
    ApplyGrade(m, found != group.Grades.end() ? *found : group.Grades.front(), units);
  }
  return missing;
}

GroupChange ChangeGradeGroup(FrameModel& model, FrameSession& session, int group) {
  if (group < 0 || group >= static_cast<int>(model.Grades.Groups.size())) return GroupChange::Refused;
  const GradeGroup& next = model.Grades.Groups[static_cast<std::size_t>(group)];
  if (next.Grades.empty()) return GroupChange::Refused;
  // The index and the name stored with the materials must both agree. A model that names another
  // group is re-assigned even when the index is the same.
  if (group == model.Grades.Current && model.Model.Materials.GradeGroup == next.Name) return GroupChange::Unchanged;
  AddUndoSnapshot(model, session);
  model.Grades.Current = group;
  model.Model.Materials.GradeGroup = next.Name;
  const MatTable before = model.Model.Materials;
  const int missing = ReassignGrades(model.Model.Materials, next, model.Model.Units);
  if (!(model.Model.Materials == before)) session.DataChanged = true;
  ForgetResults(model, session);
  return missing > 0 ? GroupChange::Missing : GroupChange::Changed;
}

GradeFileRead ReadGradeFileChecked(const std::string& path) {
  GradeFileRead read;
  std::vector<std::string> overfull;
  read.Groups = ReadGradeFile(path, &overfull);
  // The groups are returned even when faults are listed, so a caller has to look at Faults before
  // taking them over.
  for (const std::string& g : overfull) {
    read.Faults.push_back("材質グループ " + g + " の材質数が上限" + std::to_string(kMaxGradesPerGroup) + "を超えています");
  }
  return read;
}

int GradeIndexByHead(const GradeGroup& group, const std::string& remembered) {
  // A text shorter than 8 characters is compared whole: "ABC" finds an entry "ABC" but not
  // "ABC-1", whose head is longer.
  const std::string head = basic::Left(remembered, 8);
  for (std::size_t i = 0; i < group.Grades.size(); ++i) {
    if (basic::Left(group.Grades[i].Grade, 8) == head) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace frame
