#include "frame/files/grade_matching.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/text/split_fields.h"
#include "common/textfile/line_source.h"
#include "frame/document/unit_factors.h"
#include "frame/files/record_io.h"

namespace frame {

namespace {

// A grade record of the open group: entry text, E and strengths in kgf/mm2.
GradeEntry GradeRecord(const LineSource& in, const text::SplitFields& f, const std::string& groupName) {
  GradeEntry e;
  const std::size_t width = groupName.find("鉄骨") != std::string::npos ? 15 : 9;
  const std::size_t length = basic::Len(f[2]);
  e.Grade = f[2] + basic::Space(length < width ? width - length : 0) + f[1];
  e.E = in.LeadingNumberOf(f[3], 3) / kGravity;
  e.Poisson = in.LeadingNumberOf(f[4], 4);
  e.Density = in.LeadingNumberOf(f[5], 5);
  for (std::size_t k = 0; k < e.Strength.size(); ++k) {
    const int field = static_cast<int>(6 + k);
    e.Strength[k] = in.LeadingNumberOf(f[field], field) / kGravity;
  }
  return e;
}

// Field 2 of the next line; a line beyond the end of the file counts as
// empty.
std::string HeaderField(LineSource& in) {
  return in.Eof() ? std::string() : text::SplitToArray(in.Next(), ",")[2];
}

}  // namespace

GradeGroups ReadGradeFile(const std::string& path, std::vector<std::string>* overfull) {
  GradeGroups grades;
  std::error_code missing;
  if (!std::filesystem::is_regular_file(path, missing)) return grades;
  LineSource in = LineSource::Open(path);
  GradeGroup* group = nullptr;
  std::vector<int> recordCounts;  // per group, the records the file holds
  while (!in.Eof()) {
    const text::SplitFields f = text::SplitToArray(in.Next(), ",");
    if (f[1].find("グループ名") != std::string::npos) {
      if (static_cast<int>(grades.Groups.size()) == kMaxGradeGroups) break;
      group = &grades.Groups.emplace_back();
      recordCounts.push_back(0);
      group->Name = f[2];
      group->StrengthTitle = HeaderField(in);
      group->Comment = HeaderField(in);
      if (!in.Eof()) in.Next();  // the heading is not kept
      continue;
    }
    if (!(in.LeadingNumberOf(f[3], 3) > 0) || group == nullptr) continue;
    ++recordCounts.back();
    if (static_cast<int>(group->Grades.size()) == kMaxGradesPerGroup) continue;
    group->Grades.push_back(GradeRecord(in, f, group->Name));
  }
  if (overfull != nullptr) {
    for (std::size_t g = 0; g < recordCounts.size(); ++g) {
      if (recordCounts[g] > kMaxGradesPerGroup) {
        overfull->push_back(grades.Groups[g].Name + " (" + std::to_string(recordCounts[g]) + ")");
      }
    }
  }
  return grades;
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
  const double toList = lf * lf / ForceFactor(units.Force);
  for (int m = 1; m <= materialCount; ++m) {
    MaterialRecord& mat = materials.Rec[m];
    bool found = false;
    for (const GradeEntry& e : list) {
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
    list.push_back(EntryFromMaterial(mat, toList));
  }
}

}  // namespace frame
