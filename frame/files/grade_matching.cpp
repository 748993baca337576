/*
 * Loads the grade groups, selects the current one by name and ties the materials of a read model
 * to its list. ChooseGradeGroup sets the index Current, on which MatchGrades then works.
 * MatchGrades changes both sides: a material takes the listed name, or the list gains an entry
 * made from the material.
 */
#include "frame/files/grade_matching.h"

#include <vector>

#include "common/basic/string_functions.h"
#include "common/grades/grade_file.h"
#include "common/textfile/line_source.h"
#include "frame/document/unit_factors.h"
#include "frame/files/record_io.h"

namespace frame {

GradeGroups ReadGradeFile(const std::string& path, std::vector<std::string>* overfull) {
  const grades::GradeFile file = grades::ReadGradeFile(path, grades::GradeFileRules::Lenient);
  GradeGroups read;
  for (const grades::GradeGroup& g : file.Groups) {
    GradeGroup& group = read.Groups.emplace_back();
    group.Name = g.Name;
    group.StrengthTitle = g.StrengthCaption;
    group.Comment = g.Note;
    for (const grades::GradeEntry& e : g.Grades) {
      group.Grades.push_back(GradeEntry{e.ListText, e.E, e.Strengths, e.Density, e.Field4});
    }
  }
  // Names are added behind those the caller already has; a null pointer means they are not wanted.
  if (overfull != nullptr) overfull->insert(overfull->end(), file.Overfull.begin(), file.Overfull.end());
  return read;
}

GroupFound ChooseGradeGroup(GradeGroups& grades, const std::string& name, bool byFirstFour) {
  const int count = static_cast<int>(grades.Groups.size());
  for (int g = 0; g < count; ++g) {
    if (grades.Groups[static_cast<std::size_t>(g)].Name == name) {
      grades.Current = g;
      return GroupFound::ByName;
    }
  }
  if (!byFirstFour) return GroupFound::NotFound;
  // Runs only after the whole list had no exact match, so a full match further down wins over an
  // earlier one by first four. When nothing fits, Current keeps its value.
  const std::string head = basic::Left(name, 4);
  for (int g = 0; g < count; ++g) {
    if (basic::Left(grades.Groups[static_cast<std::size_t>(g)].Name, 4) == head) {
      grades.Current = g;
      return GroupFound::ByFirstFour;
    }
  }
  return GroupFound::NotFound;
}

namespace {

GradeEntry EntryFromMaterial(const MaterialRecord& m, double toList) {
  GradeEntry e;
  e.Grade = m.Grade;
  e.E = m.E * toList;
  for (std::size_t i = 0; i < e.Strength.size(); ++i) e.Strength[i] = m.Strength[i] * toList;
  e.Density = m.Density;
  e.Poisson = m.Poisson;
  return e;
}

}  // namespace

void MatchGrades(MatTable& materials, GradeGroups& grades, const UnitCodes& units, const LineSource& in,
                 int materialCount) {
  if (grades.Current < 0 || grades.Current >= static_cast<int>(grades.Groups.size())) return;
  std::vector<GradeEntry>& list = grades.Groups[static_cast<std::size_t>(grades.Current)].Grades;
  const double lf = LengthFactor(units.Length);
  // E and the strengths are force per area, hence the squared length factor: factors of 10 for
  // length and 2 for force give 100 / 2 = 50.
  const double toList = lf * lf / ForceFactor(units.Force);
  for (int m = 1; m <= materialCount; ++m) {
    MaterialRecord& mat = materials.Rec[m];
    bool found = false;
    for (const GradeEntry& e : list) {
      // The material's name need only be part of the listed one, and the first hit in list order
      // wins.
      if (e.Grade.find(mat.Grade) != std::string::npos) {
        mat.Grade = e.Grade;
        found = true;
        break;
      }
    }
    if (found) continue;
    if (list.size() >= static_cast<std::size_t>(kMaxGradesPerGroup)) {
      in.Fail("材料" + std::to_string(m) + "の材質 " + mat.Grade + " を加えると材質グループの材質数が上限" +
              std::to_string(kMaxGradesPerGroup) + "を超えます");
    }
    // Later materials of the same grade find this entry, so it is added once.
    list.push_back(EntryFromMaterial(mat, toList));
  }
}

}  // namespace frame
