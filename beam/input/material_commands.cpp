/*
 * Carries out what the material page asks of the model and its grade table. A grade file is read
 * into a table, CurrentGradeGroup picks the group in force from it, and choosing or exchanging
 * grades writes through ApplyGradeValues with the model's unit factors. Materials are addressed by
 * a 1-based number that the editing functions test with IsMaterial before they index the table.
 * Refusal or no change comes back as a return value, so the caller decides what to redraw or ask.
 */
#include "beam/input/material_commands.h"

#include <algorithm>

#include "beam/files/beam_grades.h"
#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "common/text/field_text.h"
#include "common/textfile/text_file.h"

namespace beam {

namespace {

bool IsMaterial(int m) { return m >= 1 && m <= kMaxMaterials; }

// Writes only when the number read differs from the stored one, so the result can serve as a
// changed flag. A text on which Val raises a runtime error leaves the value as it was.
bool StoreLeading(double& value, const std::string& text) {
  double v = 0;
  try {
    v = basic::Val(text);
  } catch (const basic::RuntimeError&) {
    return false;
  }
  if (v == value) return false;
  value = v;
  return true;
}

}  // namespace

MatGradeTable ReadBeamGradeFile(const std::string& path) {
  MatGradeTable table;
  table.Groups = grades::ReadGradeFile(path, grades::GradeFileRules::Checked).Groups;
  // Group indexes are 0-based, so -1 makes CurrentGradeGroup return null until the caller picks a
  // group.
  table.Current = -1;
  return table;
}

std::vector<std::string> GradeListItems(const MatGradeGroup& group) {
  std::vector<std::string> items;
  for (const MatGrade& g : group.Grades) items.push_back(g.ListText);
  items.push_back(kFreeGrade);
  return items;
}

// The pointer leads into grades.Groups itself, so it must not be kept once the table is replaced
// or its groups change.
const MatGradeGroup* CurrentGradeGroup(const MatGradeTable& grades) {
  if (grades.Current < 0 || grades.Current >= static_cast<int>(grades.Groups.size())) return nullptr;
  return &grades.Groups[static_cast<std::size_t>(grades.Current)];
}

bool ChooseMaterialGrade(BeamModel& model, const MatGradeTable& grades, int material, const std::string& gradeText) {
  if (!IsMaterial(material) || gradeText.empty()) return false;
  BeamMaterial& m = model.Materials.Rec[material];
  // The copy lets the whole record be compared at the end: choosing the grade the material already
  // has, with the same values, reports no change.
  const BeamMaterial before = m;
  const MatGradeGroup* group = CurrentGradeGroup(grades);
  const MatGrade* grade = nullptr;
  // The free grade is never searched for in the group, so it always takes the branch that changes
  // the grade text alone.
  if (group != nullptr && gradeText != kFreeGrade) {
    const auto it = std::find_if(group->Grades.begin(), group->Grades.end(),
                                 [&](const MatGrade& g) { return g.ListText == gradeText; });
    if (it != group->Grades.end()) grade = &*it;
  }
  if (grade != nullptr) {
    ApplyGradeValues(m, *grade, UnitFactorsOf(model.Units));
  } else {
    m.Grade = gradeText;
  }
  return !(m == before);
}

bool GroupChangeAsks(const MatGradeTable& grades, int group) {
  if (group < 0 || group >= static_cast<int>(grades.Groups.size())) return false;
  const MatGradeGroup& next = grades.Groups[static_cast<std::size_t>(group)];
  const MatGradeGroup* previous = CurrentGradeGroup(grades);
  // With no current group there are no grades to lose, so only an empty new group asks.
  if (previous == nullptr) return next.Grades.empty();
  return !grades::GroupKeepsGrades(*previous, next);
}

// Runs over every material slot, not just those in use, so the count returned includes slots whose
// grade text is empty when the group has no grades.
int RegradeMaterials(BeamMatTable& materials, const MatGradeGroup& group, const BeamUnitFactors& factors) {
  int missing = 0;
  for (int i = 1; i <= kMaxMaterials; ++i) {
    BeamMaterial& m = materials.Rec[i];
    if (m.Grade == kFreeGrade) continue;
    if (group.Grades.empty()) {
      ++missing;
      continue;
    }
    const int found = grades::GradeStartingWith(group, m.Grade);
    if (found < 0) ++missing;
    // A search without a match gives a negative index, which max turns into 0, the group's first
    // grade. The group is known to hold at least one grade here, as the empty case has already
    // gone on to the next material.
    ApplyGradeValues(m, group.Grades[static_cast<std::size_t>(std::max(found, 0))], factors);
  }
  return missing;
}

bool StoreMaterialBox(BeamModel& model, int material, MaterialBox box, const std::string& text) {
  if (!IsMaterial(material)) return false;
  BeamMaterial& m = model.Materials.Rec[material];
  switch (box) {
    case MaterialBox::Yang:
      // A blank text is stopped here, before StoreLeading can read it as a number; the other boxes
      // pass theirs on unchecked.
      if (basic::Trim(text).empty()) return false;
      return StoreLeading(m.E, text);
    case MaterialBox::BendingStrength: return StoreLeading(m.BendingStrength, text);
    case MaterialBox::ShearStrength: return StoreLeading(m.ShearStrength, text);
    case MaterialBox::Density: return StoreLeading(m.Density, text);
    case MaterialBox::AddedMass: return StoreLeading(m.AddedMass, text);
  }
  return false;
}

std::string MaterialBoxText(const BeamMaterial& m, MaterialBox box, std::int16_t sigDigits, std::int16_t expForm) {
  switch (box) {
    case MaterialBox::Yang: return format::FormatSigDigits(m.E, sigDigits, expForm);
    case MaterialBox::BendingStrength: return format::FormatSigDigits(m.BendingStrength, sigDigits, expForm);
    case MaterialBox::ShearStrength: return format::FormatSigDigits(m.ShearStrength, sigDigits, expForm);
    case MaterialBox::Density: return format::FormatSigDigits(m.Density, 6, 0);
    case MaterialBox::AddedMass: return format::FormatSigDigits(m.AddedMass, 6, 0);
  }
  return {};
}

bool SetMaterialName(BeamModel& model, int material, const std::string& name, bool& changed) {
  // Reset before the checks, so that a refusal never leaves the caller's old flag standing. A
  // return of true with changed false means the name was accepted but is the one already stored.
  changed = false;
  if (!IsMaterial(material)) return false;
  if (!text::KeptAsOneField(name)) return false;
  std::string& stored = model.Materials.Rec[material].Name;
  changed = stored != name;
  stored = name;
  return true;
}

bool ClearMaterialSection(BeamModel& model, int n) {
  if (!IsMaterial(n)) return false;
  BeamMaterial& m = model.Materials.Rec[n];
  m.SectionName.clear();
  m.Size.clear();
  m.Orientation.clear();
  m.A = m.As = m.I = m.Z = 0;
  return true;
}

std::string MaterialListItem(int material, const std::string& name) {
  const std::string n = std::to_string(material);
  // The size is unsigned, so the test keeps 3 - n.size() from wrapping round for longer numbers.
  // Material 7 gets two blanks, 42 one and 200 none.
  return basic::Space(n.size() < 3 ? 3 - n.size() : 0) + n + " " + name;
}

int MaterialScrollTarget(const BeamMatTable& materials, int shown, int index) {
  // Clamped first, so that the searches and single steps below start from a material that exists.
  // With names on 2 and 9 and material 5 shown, index 1 gives 2 and index 4 gives 9; with no name
  // in that direction the result stays 5.
  const int from = std::clamp(shown, 1, kMaxMaterials);
  const auto named = [&](int m) { return !materials.Rec[m].Name.empty(); };
  switch (index) {
    case 0: return 1;
    case 1:
      for (int m = from - 1; m >= 1; --m) {
        if (named(m)) return m;
      }
      return from;
    case 2: return std::max(from - 1, 1);
    case 3: return std::min(from + 1, kMaxMaterials);
    case 4:
      for (int m = from + 1; m <= kMaxMaterials; ++m) {
        if (named(m)) return m;
      }
      return from;
    case 5: return kMaxMaterials;
    default: return from;
  }
}

std::optional<std::string> RematchedGrade(const std::vector<std::string>& items, const std::string& before) {
  if (before.empty()) return std::nullopt;
  // A grade text shorter than 8 characters is its own head, so it matches only an entry that is
  // identical to it, not a longer one that begins with it.
  const std::string head = basic::Left(before, 8);
  for (const std::string& item : items) {
    if (basic::Left(item, 8) == head) return item;
  }
  return std::nullopt;
}

}  // namespace beam
