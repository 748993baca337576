#include "frame/files/grade_matching.h"

#include <filesystem>
#include <stdexcept>
#include <vector>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/text/split_fields.h"
#include "common/textfile/text_file.h"
#include "frame/document/unit_factors.h"
#include "frame/files/record_io.h"

namespace frame {

GradeGroups ReadGradeFile(const std::string& path, std::vector<std::string>* overfull) {
  GradeGroups grades;
  std::error_code missing;
  if (!std::filesystem::is_regular_file(path, missing)) return grades;
  const std::vector<std::string> lines = textfile::ReadLines(path);
  text::SplitFields f;
  auto split = [&f](const std::string& line) { f = text::SplitToArray(line, ","); };
  GradeGroup* group = nullptr;
  std::vector<int> recordCounts;  // per group, the records the file holds
  for (std::size_t i = 0; i < lines.size(); ++i) {
    split(lines[i]);
    if (f[1].find("グループ名") != std::string::npos) {
      if (static_cast<int>(grades.Groups.size()) == kMaxGradeGroups) break;
      group = &grades.Groups.emplace_back();
      recordCounts.push_back(0);
      group->Name = f[2];
      // The header's lines; those beyond the end of the file count as empty.
      auto headerField = [&](std::size_t k) {
        if (i + k >= lines.size()) return std::string();
        split(lines[i + k]);
        return f[2];
      };
      group->StrengthTitle = headerField(1);
      group->Comment = headerField(2);
      i += 3;  // the heading is not kept
      continue;
    }
    if (!(basic::Val(f[3]) > 0) || group == nullptr) continue;
    ++recordCounts.back();
    if (static_cast<int>(group->Grades.size()) == kMaxGradesPerGroup) continue;
    GradeEntry e;
    const std::size_t width = group->Name.find("鉄骨") != std::string::npos ? 15 : 9;
    const std::size_t length = basic::Len(f[2]);
    e.Grade = f[2] + basic::Space(length < width ? width - length : 0) + f[1];
    e.E = basic::Val(f[3]) / kGravity;
    e.Poisson = basic::Val(f[4]);
    e.Density = basic::Val(f[5]);
    for (std::size_t k = 0; k < e.Strength.size(); ++k) e.Strength[k] = basic::Val(f[static_cast<int>(6 + k)]) / kGravity;
    group->Grades.push_back(e);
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
