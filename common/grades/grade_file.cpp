/*
 * Reads grade files into groups and answers lookups on the list texts built from them. One pass
 * over the lines opens a group at each heading, takes its three following lines and then collects
 * grades until the next heading. Lenient and checked reads share this pass and differ in whether
 * faulty values, cut-off headings and overfull groups are refused. The lookups compare list texts,
 * so a change to their padding changes which grades match.
 */
#include "common/grades/grade_file.h"

#include <algorithm>
#include <filesystem>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/text/split_fields.h"
#include "common/textfile/line_source.h"

namespace grades {

namespace {

constexpr double kGravity = 9.80665;
constexpr int kFirstValueField = 3;
constexpr int kLastValueField = 10;

class GradeReader {
 public:
  GradeReader(textfile::LineSource& in, GradeFileRules rules) : in_(in), checked_(rules == GradeFileRules::Checked) {}

  GradeFile Read() {
    GradeFile file;
    GradeGroup* group = nullptr;
    std::vector<int> recordCounts;  // per group, the grades the file holds
    while (!in_.Eof()) {
      const text::SplitFields f = text::SplitToArray(in_.Next(), ",");
      if (f[1].find("グループ名") != std::string::npos) {
        // The limit is tested before the group is added, so an eleventh heading ends the loop in
        // both modes and the ten groups read so far are returned.
        if (static_cast<int>(file.Groups.size()) == kMaxGradeGroups) break;
        // Growing the vector may move the groups, but this pointer is renewed at each growth, so
        // it refers to the newest group throughout.
        group = &file.Groups.emplace_back();
        recordCounts.push_back(0);
        group->Name = f[2];
        // Each call consumes one line, so these three calls must stay in file order.
        group->StrengthCaption = HeadingField(*group);
        group->Note = HeadingField(*group);
        HeadingField(*group);  // the column headings are not kept
        continue;
      }
      if (!(in_.LeadingNumberOf(f[kFirstValueField], kFirstValueField) > 0) || group == nullptr) continue;
      if (checked_) in_.CheckRoom(static_cast<int>(group->Grades.size()), kMaxGradesPerGroup, "材質グループ " + group->Name);
      // Counted before the limit is applied, so a lenient read of 120 grades keeps 101 and still
      // reports 120.
      ++recordCounts.back();
      if (static_cast<int>(group->Grades.size()) == kMaxGradesPerGroup) continue;
      group->Grades.push_back(Grade(f, group->Name));
    }
    for (std::size_t g = 0; g < recordCounts.size(); ++g) {
      if (recordCounts[g] > kMaxGradesPerGroup) {
        file.Overfull.push_back(file.Groups[g].Name + " (" + std::to_string(recordCounts[g]) + ")");
      }
    }
    return file;
  }

 private:
  // Field 2 of the next heading line of a group.
  std::string HeadingField(const GradeGroup& group) {
    if (in_.Eof()) {
      if (checked_) in_.Fail("材質グループ「" + group.Name + "」の見出しの途中でファイルが終わっています");
      return {};
    }
    return text::SplitToArray(in_.Next(), ",")[2];
  }

  double Value(const text::SplitFields& f, int field) {
    const std::string& text = f[field];
    // A blank field passes the check even in a checked read; other text must be numeric as a
    // whole, not merely begin with a number.
    if (checked_ && !basic::Trim(text).empty() && !basic::IsNumeric(text)) {
      in_.Fail("材質データの" + std::to_string(field) + "番目の値「" + text + "」は数値ではありません");
    }
    return in_.LeadingNumberOf(text, field);
  }

  GradeEntry Grade(const text::SplitFields& f, const std::string& groupName) {
    GradeEntry e;
    e.ListText = GradeListText(f[1], f[2], groupName);
    e.Name = f[2];
    // Converts N/mm2 to kgf/mm2: 205000 becomes about 20904.18.
    e.E = Value(f, 3) / kGravity;
    e.Field4 = Value(f, 4);
    e.Density = Value(f, 5);
    for (std::size_t k = 0; k < e.Strengths.size(); ++k) {
      // Index k takes field 6 + k, so Strengths[2] comes from field 8.
      e.Strengths[k] = Value(f, static_cast<int>(6 + k)) / kGravity;
    }
    static_assert(6 + 5 - 1 == kLastValueField);
    return e;
  }

  textfile::LineSource& in_;
  bool checked_;
};

}  // namespace

GradeFile ReadGradeFile(const std::string& path, GradeFileRules rules) {
  std::error_code missing;
  // The error_code overload reports trouble by its result instead of throwing. A path naming a
  // directory gives an empty result as well.
  if (!std::filesystem::is_regular_file(path, missing)) return {};
  textfile::LineSource in = textfile::LineSource::Open(path);
  return GradeReader(in, rules).Read();
}

std::string GradeListText(const std::string& description, const std::string& name, const std::string& groupName) {
  const std::size_t width = groupName.find("鉄骨") != std::string::npos ? 15 : 9;
  // The lengths are unsigned, so the comparison below keeps a long name from wrapping to a huge
  // pad. "SS400" in a group of width 15 gets 10 blanks; a name that fills the width is followed
  // directly by the description.
  const std::size_t length = basic::Len(name);
  return name + basic::Space(length < width ? width - length : 0) + description;
}

int GradeStartingWith(const GradeGroup& group, const std::string& text) {
  for (std::size_t i = 0; i < group.Grades.size(); ++i) {
    if (group.Grades[i].ListText.starts_with(text)) return static_cast<int>(i);
  }
  return -1;
}

int GradeIndexByHead(const GradeGroup& group, const std::string& text) {
  // Both pad widths exceed 8, so the description plays no part in the match. Names that agree in
  // their first 8 characters cannot be told apart, and the first one wins.
  const std::string head = basic::Left(text, 8);
  for (std::size_t i = 0; i < group.Grades.size(); ++i) {
    if (basic::Left(group.Grades[i].ListText, 8) == head) return static_cast<int>(i);
  }
  return -1;
}

bool GroupKeepsGrades(const GradeGroup& previous, const GradeGroup& next) {
  // all_of is true for an empty range, so an empty group has to be turned down beforehand.
  if (next.Grades.empty()) return false;
  return std::all_of(next.Grades.begin(), next.Grades.end(), [&](const GradeEntry& e) {
    return std::any_of(previous.Grades.begin(), previous.Grades.end(),
                       [&](const GradeEntry& p) { return p.ListText == e.ListText; });
  });
}

}  // namespace grades
