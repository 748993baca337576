/*
 * Writes small grade files into a temporary folder, reads them back and checks the groups, the
 * converted values and the handling of faults. The same faulty files go through both rule sets:
 * Checked must throw an error that carries the file and line, Lenient must carry on. The last test
 * needs no file and compares grade texts between groups built in memory.
 */
#include "common/grades/grade_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace grades {
namespace {

// Expected E and strengths are the file's values divided by this factor.
constexpr double kG = 9.80665;

std::vector<std::string> GroupLines(const std::string& name, int grades) {
  std::vector<std::string> lines = {"グループ名," + name, "," + name + "の基準強さ", ",注記", "摘要,材質,E,ν,密度,F1,F2,F3,F4,F5"};
  for (int k = 1; k <= grades; ++k) {
    lines.push_back("一般" + std::to_string(k) + ",SS" + std::to_string(k) + ",205000,0.3,7.85,235,235,156,90,0");
  }
  return lines;
}

// The file name is fixed, so a second call with the same folder replaces the earlier file.
std::string WriteGrades(const testsupport::TempFolder& dir, const std::vector<std::string>& lines) {
  const std::string path = (dir.Path() / "ZNT_MAT12.CSV").string();
  textfile::WriteLines(path, lines);
  return path;
}

TEST(GradeFileRead, GroupsGradesAndValuesInKgfMm) {
  testsupport::TempFolder dir("grades");
  std::vector<std::string> lines = GroupLines("鉄骨", 2);
  for (const std::string& l : GroupLines("木材", 1)) lines.push_back(l);
  const GradeFile file = ReadGradeFile(WriteGrades(dir, lines), GradeFileRules::Checked);
  ASSERT_EQ(file.Groups.size(), 2u);
  const GradeGroup& steel = file.Groups[0];
  EXPECT_EQ(steel.Name, "鉄骨");
  EXPECT_EQ(steel.StrengthCaption, "鉄骨の基準強さ");
  EXPECT_EQ(steel.Note, "注記");
  ASSERT_EQ(steel.Grades.size(), 2u);
  const GradeEntry& g = steel.Grades[1];
  EXPECT_EQ(g.Name, "SS2");
  // Steel pads the name to 15 characters, any other group to 9.
  EXPECT_EQ(g.ListText, "SS2" + std::string(12, ' ') + "一般2");
  EXPECT_EQ(file.Groups[1].Grades[0].ListText, "SS1" + std::string(6, ' ') + "一般1");
  EXPECT_DOUBLE_EQ(g.E, 205000 / kG);
  // Density is taken over as written; only E and the strengths are converted.
  EXPECT_DOUBLE_EQ(g.Density, 7.85);
  EXPECT_DOUBLE_EQ(g.Strengths[2], 156 / kG);
  EXPECT_DOUBLE_EQ(g.Strengths[3], 90 / kG);
  // A missing file holds no group.
  EXPECT_TRUE(ReadGradeFile((dir.Path() / "none.csv").string(), GradeFileRules::Checked).Groups.empty());
}

// The path is the same for both reads, so any grades kept from the first would show in the second.
// The group itself must remain, with an empty grade list.
TEST(GradeFileRead, AGroupWithoutGradesShowsNoneOfAnEarlierRead) {
  testsupport::TempFolder dir("grades");
  const std::string path = WriteGrades(dir, GroupLines("鉄骨", 3));
  ASSERT_EQ(ReadGradeFile(path, GradeFileRules::Checked).Groups[0].Grades.size(), 3u);
  WriteGrades(dir, GroupLines("鉄骨", 0));
  const GradeFile again = ReadGradeFile(path, GradeFileRules::Checked);
  ASSERT_EQ(again.Groups.size(), 1u);
  EXPECT_TRUE(again.Groups[0].Grades.empty());
}

// Line counts from 1 and is the line the thrown error must name.
struct RefusedCase {
  const char* What;
  std::vector<std::string> Lines;
  int Line;
};

TEST(GradeFileRead, CheckedRefusesAFaultAtItsLineAndLenientReadsOn) {
  std::vector<std::string> tooMany = GroupLines("鉄骨", kMaxGradesPerGroup + 1);
  std::vector<std::string> badNumber = GroupLines("鉄骨", 2);
  // Index 5 is the sixth line of the file, the second grade; the letter inside its second strength
  // makes the number unreadable.
  badNumber[5] = "一般2,SS2,205000,0.3,7.85,235,2x5,156,90,0";
  const RefusedCase cases[] = {
      // The last line read names where the file ends.
      {"ends within the headings", {"グループ名,鉄骨", ",基準強さ"}, 2},
      {"a value that is no number", badNumber, 6},
      {"more grades than a group holds", tooMany, 4 + kMaxGradesPerGroup + 1},
  };
  for (const RefusedCase& c : cases) {
    testsupport::TempFolder dir("grades");
    const std::string path = WriteGrades(dir, c.Lines);
    try {
      ReadGradeFile(path, GradeFileRules::Checked);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.What << ": read";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.Line(), c.Line) << c.What << ": " << e.what();
      EXPECT_EQ(e.File(), path) << c.What;
    }
    EXPECT_NO_THROW(ReadGradeFile(path, GradeFileRules::Lenient)) << c.What;
  }
  testsupport::TempFolder dir("grades");
  const GradeFile lenient = ReadGradeFile(WriteGrades(dir, tooMany), GradeFileRules::Lenient);
  // Lenient keeps as many grades as a group holds and reports the group in Overfull. The expected
  // text below is a literal while the number of grades written follows kMaxGradesPerGroup, so a
  // changed limit means revisiting it.
  EXPECT_EQ(lenient.Groups[0].Grades.size(), static_cast<std::size_t>(kMaxGradesPerGroup));
  ASSERT_EQ(lenient.Overfull.size(), 1u);
  EXPECT_EQ(lenient.Overfull[0], "鉄骨 (102)");
}

TEST(GradeMatching, StartsHeadsAndWhetherAGroupKeepsTheGrades) {
  GradeGroup a, b, empty;
  // Filling ListText alone is enough, as the results below depend on no other field.
  const auto entry = [](const char* text) {
    GradeEntry e;
    e.ListText = text;
    return e;
  };
  for (const char* t : {"SS400  一般", "SN400B 建築"}) a.Grades.push_back(entry(t));
  b.Grades.push_back(entry("SN400B 建築"));
  EXPECT_EQ(GradeStartingWith(a, "SN4"), 1);
  // An empty start matches the first entry, index 0; -1 is kept for no match.
  EXPECT_EQ(GradeStartingWith(a, ""), 0);
  EXPECT_EQ(GradeStartingWith(a, "SM"), -1);
  // The texts differ in their last character and still match, because only the head of the text is
  // compared.
  EXPECT_EQ(GradeIndexByHead(a, "SN400B 建具"), 1);
  // The order of the arguments matters: b's single grade is among a's two, but a's SS400 is
  // missing from b. An empty second group counts as not kept, although it has no grade that could
  // be missing.
  EXPECT_TRUE(GroupKeepsGrades(a, b));
  EXPECT_FALSE(GroupKeepsGrades(b, a));
  EXPECT_FALSE(GroupKeepsGrades(a, empty));
}

}  // namespace
}  // namespace grades
