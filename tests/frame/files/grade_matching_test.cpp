/*
 * Checks how a grade group is chosen, how the materials' grades are matched to its list, and how a
 * grade file becomes such groups. GradeGroups is the shared state: ChooseGradeGroup sets Current,
 * and MatchGrades works on the group Current points to, rewriting grade texts in the material
 * table or appending entries to the list. ReadGradeFile leaves Current at -1, so a group has to be
 * chosen before matching has an effect. The LineSource handed to MatchGrades supplies the line
 * that a refusal names.
 */
#include "frame/files/grade_matching.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "frame/document/unit_factors.h"
#include "frame/files/record_io.h"
#include "tests/frame/files/reader_fixture.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

TEST(GradeMatching, ChoosesTheGroupByNameThenByFirstFourCharacters) {
  struct Case {
    const char* name;
    bool byFirstFour;
    GroupFound found;
    int current;
  };
  // An exact name wins whether or not the comparison by first four is allowed. Four means
  // characters, not bytes: 鉄骨鋼材 begins with the same bytes as the group 鉄骨 and is still not found.
  const Case cases[] = {
      {"鉄骨", false, GroupFound::ByName, 1},        {"鉄骨", true, GroupFound::ByName, 1},
      {"ＲＣ造など", true, GroupFound::NotFound, 0}, {"鉄骨鋼材", true, GroupFound::NotFound, 0},
      {"ＲＣ", true, GroupFound::ByName, 0},
  };
  for (const Case& c : cases) {
    // ChooseGradeGroup changes Current in the groups it is given, so each case needs its own copy.
    GradeGroups g = reader_fixture::SteelGroups();
    EXPECT_EQ(ChooseGradeGroup(g, c.name, c.byFirstFour), c.found) << c.name;
    EXPECT_EQ(g.Current, c.current) << c.name;
  }
  GradeGroups g = reader_fixture::SteelGroups();
  // Now a group has four characters that the longer name shares. The same name fails with the flag
  // off and succeeds with it on, which shows that the shorter comparison is a fallback the caller
  // must ask for.
  g.Groups[1].Name = "鉄骨鋼材";
  EXPECT_EQ(ChooseGradeGroup(g, "鉄骨鋼材(2007)", false), GroupFound::NotFound);
  EXPECT_EQ(g.Current, 0);
  EXPECT_EQ(ChooseGradeGroup(g, "鉄骨鋼材(2007)", true), GroupFound::ByFirstFour);
  EXPECT_EQ(g.Current, 1);
}

TEST(GradeMatching, ContainedGradesTakeTheEntryTextOthersAreAppended) {
  GradeGroups g = reader_fixture::SteelGroups();
  g.Current = 1;
  MatTable mats;
  mats.Rec[1].Grade = "SN490";  // contained in "SN490B ..."
  mats.Rec[2].Grade = "";       // the first entry
  mats.Rec[3].Grade = "SM520";  // new: appended, in kgf/mm2
  mats.Rec[3].E = 205000;
  mats.Rec[3].Strength = {355, 355, 355, 205, 205};
  mats.Rec[3].Density = 7.85;
  mats.Rec[3].Poisson = 0.3;
  mats.Rec[4].Grade = "SM520";  // now finds the appended entry
  LineSource in("a", {});
  // The slots are matched in ascending order against a list that grows meanwhile. Slot 3 appends
  // SM520 and slot 4 then finds it, so the list ends with three entries and not four.
  MatchGrades(mats, g, UnitCodes{0, 2, 0, 0}, in);  // N, mm

  EXPECT_EQ(mats.Rec[1].Grade, "SN490B    建築構造用");
  EXPECT_EQ(mats.Rec[2].Grade, "SS400     一般構造用");
  EXPECT_EQ(mats.Rec[3].Grade, "SM520");
  // Slot 200 was never filled in. Its empty grade takes the first entry like that of slot 2, so
  // matching runs through the unused slots too.
  EXPECT_EQ(mats.Rec[200].Grade, "SS400     一般構造用");
  ASSERT_EQ(g.Groups[1].Grades.size(), 3u);
  const GradeEntry& added = g.Groups[1].Grades[2];
  EXPECT_EQ(added.Grade, "SM520");
  // 205000 N/mm2 divided by 9.80665 gives about 20904 kgf/mm2. Density and Poisson's ratio are
  // copied as they are.
  EXPECT_NEAR(added.E, 205000 / 9.80665, 1e-9);
  EXPECT_NEAR(added.Strength[0], 355 / 9.80665, 1e-12);
  EXPECT_NEAR(added.Strength[4], 205 / 9.80665, 1e-12);
  EXPECT_EQ(added.Density, 7.85);
  EXPECT_EQ(added.Poisson, 0.3);
  EXPECT_EQ(g.Groups[0].Grades.size(), 1u);  // other groups untouched
}

TEST(GradeMatching, UnitFactors) {
  struct Case {
    UnitCodes units;
    double toList;  // kgf/mm2 per unit of the model
  };
  // The factor is the square of the length factor over the force factor. For t/cm2, 1 cm2 is 100
  // mm2 and 1 t is 1000 kgf, so 0.01 / 0.001 = 10 and an E of 1000 enters the list as 10000.
  const Case cases[] = {
      {{0, 0, 0, 0}, 1},                       // kgf/mm2
      {{0, 1, 1, 0}, 0.01 / 0.001},            // t/cm2
      {{0, 3, 2, 0}, 0.000001 / 0.00980665},   // kN/m2
      {{0, 2, 1, 0}, 0.01 / 9.80665},          // N/cm2
  };
  for (const Case& c : cases) {
    GradeGroups g;
    // With no entries in the group, the grade X cannot be found and has to be appended, which
    // exposes the converted E as entry 0.
    g.Groups.push_back({"鉄骨", "", {}, ""});
    g.Current = 0;
    MatTable mats;
    mats.Rec[1].Grade = "X";
    mats.Rec[1].E = 1000;
    LineSource in("a", {});
    MatchGrades(mats, g, c.units, in);
    EXPECT_DOUBLE_EQ(g.Groups[0].Grades[0].E, 1000 * c.toList) << c.units.Force << c.units.Length;
  }
  // The force codes end at 3 and the length codes at 2; the next code throws instead of yielding
  // some factor.
  EXPECT_THROW(ForceFactor(4), std::out_of_range);
  EXPECT_THROW(LengthFactor(3), std::out_of_range);
}

TEST(GradeMatching, GroupListBoundIsRefused) {
  GradeGroups g;
  g.Groups.push_back({"鉄骨", "", {}, ""});
  g.Current = 0;
  // Leaves room for exactly one more entry. None of the names G0 to G99 contains X1, X2 or X3, so
  // those three cannot match and must be appended.
  for (int i = 0; i < kMaxGradesPerGroup - 1; ++i) g.Groups[0].Grades.push_back({"G" + std::to_string(i)});
  MatTable mats;
  mats.Rec[1].Grade = "X1";  // the 101st entry: allowed
  mats.Rec[2].Grade = "X2";  // the 102nd: refused
  mats.Rec[3].Grade = "X3";
  LineSource in("a", {"line"});
  in.Next();
  try {
    MatchGrades(mats, g, UnitCodes{}, in);
    ADD_FAILURE() << "grew beyond the bound";
  } catch (const textfile::FileError& e) {
    EXPECT_NE(e.Cause().find("101"), std::string::npos) << e.what();
    EXPECT_NE(e.Cause().find("X2"), std::string::npos) << e.what();
    EXPECT_EQ(e.Line(), 1);
  }
  // The refusal does not undo what came before it: X1 stays in the list, which is exactly full.
  EXPECT_EQ(g.Groups[0].Grades.size(), static_cast<std::size_t>(kMaxGradesPerGroup));
}

TEST(GradeMatching, WithoutACurrentGroupGradesStay) {
  GradeGroups g = reader_fixture::SteelGroups();
  // This is the value ReadGradeFile returns. Without a group the text stays plain SS400 and is not
  // replaced by the longer list text.
  g.Current = -1;
  MatTable mats;
  mats.Rec[1].Grade = "SS400";
  LineSource in("a", {});
  MatchGrades(mats, g, UnitCodes{}, in);
  EXPECT_EQ(mats.Rec[1].Grade, "SS400");
  EXPECT_EQ(g.Groups[1].Grades.size(), 2u);
}

// A material-grade file as the program's grade files are laid out: remarks
// and headings between the records, values in N/mm2.
TEST(GradeMatching, GradeFileGivesItsGroupsInKgfAndMm) {
  testsupport::TempFolder dir("grades");
  const std::string path = (dir.Path() / "ZNT_MAT12.CSV").string();
  textfile::WriteLines(path, {
      "材質データ,標準",
      "孤立,X1,205000,0.3,7.85,235,235,235,135,135",  // before any group: passed over
      "グループ名,鉄骨",
      "基準強さ,F値",
      "備考,鋼材の材質,1",                            // a header line, never a grade
      "説明,材質名,E,ポアソン比,密度,引張,圧縮,曲げ,せん断,ねじり",
      "一般構造用,SS400,205000,0.3,7.85,235,235,235,135.6,135.6,,",
      "建築構造用,SN490B,205000,0.3,7.85,325,325,325,187.6,187.6",
      "未定,XX,0,0.3,7.85,1,1,1,1,1",            // E not above 0: no grade
      "",
      "グループ名,ＲＣ造",
      "基準強さ,Fc",
      "備考,コンクリート",
      "説明,材質名,E",
      "普通,Fc21,21700,0.2,2.3,21,21,21,0.7,0.7",
      "グループ名,空",                              // ends within its header
      "基準強さ,なし",
  });
  const GradeGroups g = ReadGradeFile(path);
  EXPECT_EQ(g.Current, -1);
  ASSERT_EQ(g.Groups.size(), 3u);
  const GradeGroup& steel = g.Groups[0];
  EXPECT_EQ(steel.Name, "鉄骨");
  EXPECT_EQ(steel.StrengthTitle, "F値");
  EXPECT_EQ(steel.Comment, "鋼材の材質");  // field 2 of the remark line
  // Two of the rows under 鉄骨 count. The remark row has a 1 in the field where a grade has its E,
  // and is still passed over because it belongs to the header.
  ASSERT_EQ(steel.Grades.size(), 2u);
  // Grades are padded to 15 characters in a steel group, to 9 in others.
  EXPECT_EQ(steel.Grades[0].Grade, "SS400          一般構造用");
  // SN490B has 6 characters and gets 9 blanks before its description; Fc21 further down has 4 and
  // gets 5.
  EXPECT_EQ(steel.Grades[1].Grade, "SN490B         建築構造用");
  EXPECT_DOUBLE_EQ(steel.Grades[0].E, 205000 / kGravity);
  EXPECT_DOUBLE_EQ(steel.Grades[0].Poisson, 0.3);
  EXPECT_DOUBLE_EQ(steel.Grades[0].Density, 7.85);
  const double strengths[5] = {235, 235, 235, 135.6, 135.6};
  // The file's strengths are in N/mm2, so dividing by kGravity gives kgf/mm2, as for E above.
  for (std::size_t k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(steel.Grades[0].Strength[k], strengths[k] / kGravity) << k;
  ASSERT_EQ(g.Groups[1].Grades.size(), 1u);
  EXPECT_EQ(g.Groups[1].Grades[0].Grade, "Fc21     普通");
  EXPECT_EQ(g.Groups[2].Name, "空");
  EXPECT_EQ(g.Groups[1].Comment, "コンクリート");
  EXPECT_EQ(g.Groups[2].StrengthTitle, "なし");
  EXPECT_EQ(g.Groups[2].Comment, "");  // the file ends before its remark
  EXPECT_TRUE(g.Groups[2].Grades.empty());

  // At most ten groups of at most 101 grades; no file, no group.
  std::vector<std::string> many;
  // Eleven groups of 102 grades go one beyond both bounds. The reader drops the surplus without an
  // error, whereas MatchGrades throws when a list is full. The 1 in each row is an E above 0,
  // without which no row would count.
  for (int k = 1; k <= 11; ++k) {
    many.insert(many.end(), {"グループ名,G" + std::to_string(k), "", "", ""});
    for (int r = 1; r <= 102; ++r) many.push_back("d,M" + std::to_string(r) + ",1");
  }
  textfile::WriteLines(path, many);
  const GradeGroups bounded = ReadGradeFile(path);
  ASSERT_EQ(bounded.Groups.size(), 10u);
  EXPECT_EQ(bounded.Groups[9].Name, "G10");
  EXPECT_EQ(bounded.Groups[0].Grades.size(), 101u);
  EXPECT_TRUE(ReadGradeFile((dir.Path() / "none.CSV").string()).Groups.empty());
}

// A number too large for a double is refused in Japanese at its line and
// field; a text without a number still reads as 0 (no grade).
TEST(GradeMatching, GradeFileWithANumberBeyondRangeIsRefusedAtItsLine) {
  testsupport::TempFolder dir("grades");
  const std::string path = (dir.Path() / "ZNT_MAT12.CSV").string();
  struct Case {
    const char* record;
    const char* field;
  };
  const Case cases[] = {
      {"d,SS400,1e999,0.3,7.85,235,235,235,135,135", "3番目の値 1e999 "},
      {"d,SS400,205000,0.3,7.85,235,235,235,-9e400,135", "9番目の値 -9e400 "},
      {"孤立,X1,1e400", "3番目の値 1e400 "},  // even before any group
  };
  for (const Case& c : cases) {
    textfile::WriteLines(path, {"グループ名,鉄骨", "基準強さ,F値", "備考,x", "説明", "d,SN490B,abc,0.3", c.record});
    try {
      ReadGradeFile(path);
      ADD_FAILURE() << c.record;
    } catch (const textfile::FileError& e) {
      // The refusal carries the path as it was given, besides the line and the 1-based field
      // number in its text.
      EXPECT_EQ(e.File(), path);
      EXPECT_EQ(e.Line(), 6) << c.record;
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("数値の範囲を超えています"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace frame
