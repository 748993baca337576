/*
 * Checks that ReadDataFileZ3DInto turns the lines of a Z3D file into model tables, and that it
 * refuses damaged files at the right line. Most tests load the same fixture, change some lines and
 * read it again, so line numbers and offsets here depend on its layout. Lines up to 36, the units,
 * are read from the front; the trailer after them is taken apart from its end. Its last four lines
 * are the self-weight flag and GX, GY and GZ, its first is the title, and what lies between is the
 * comment.
 */
#include "frame/files/format_z3d.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/frame/files/legacy_format_test_support.h"

namespace frame {
namespace {

using namespace legacytest;

// gtest builds a new fixture object for each test, so a test may change doc_, such as its title,
// without affecting the others.
class Z3DTest : public ::testing::Test {
 protected:
  void SetUp() override { PrepareDoc(doc_); }
  FrameDoc doc_;
};

TEST_F(Z3DTest, FixtureReadsAsAStreamOfValues) {
  const LoadedModel out = ReadLines(doc_, ReadDataFileZ3DInto, FixtureLines("frame.Z3D"));
  const ModelTables& m = out.Model;
  EXPECT_EQ(m.Units, (UnitCodes{0, 1, 0, 0}));
  ASSERT_EQ(m.Nodes.Count, 2);
  EXPECT_EQ(m.Nodes.Rec[1].SupportKind, "ピン支持") << "half-width ﾋﾟﾝ支持";
  EXPECT_EQ(m.Nodes.Rec[2].SupportKind, "全固定");
  EXPECT_EQ(m.Nodes.Rec[2].X, 3000);
  EXPECT_EQ(m.Nodes.Rec[2].Z, 4000);
  ASSERT_EQ(m.Elems.Count, 1);
  EXPECT_EQ(m.Elems.Rec[1], (ElemRecord{1, 2, 1, 30}));

  const MaterialRecord& mat = m.Materials.Rec[1];
  // The comma belongs to the quoted name and must not split the record.
  EXPECT_EQ(mat.SectionName, "H-200,100");
  EXPECT_EQ(mat.Size, "200x100");
  EXPECT_EQ((std::array<double, 8>{mat.A, mat.IxB, mat.IyB, mat.IzB, mat.ZxB, mat.ZyB, mat.ZzB, mat.Ie}),
            (std::array<double, 8>{2716, 100, 18400000, 1340000, 10, 184000, 26800, 22.2}));
  EXPECT_EQ(mat.TrussKind, 1);
  EXPECT_EQ(mat.Grade, "SS400");
  // One base strength of 2400 by the built-in ratios.
  EXPECT_EQ(mat.Strength[0], 2400);
  EXPECT_EQ(mat.Strength[1], 2400);
  EXPECT_EQ(mat.Strength[2], 2400);
  // The ratios for the last two strengths are 0.78 and 0.67: 2400 * 0.78 = 1872 and 2400 * 0.67 =
  // 1608.
  EXPECT_DOUBLE_EQ(mat.Strength[3], 1872);
  EXPECT_DOUBLE_EQ(mat.Strength[4], 1608);
  EXPECT_EQ(mat.Poisson, 0.3);
  EXPECT_EQ(m.Materials.AllTruss, 1);

  // SN490B is in the list; material 3's empty grade takes the first text.
  EXPECT_EQ(m.Materials.Rec[2].Grade, "SN490B");
  EXPECT_EQ(m.Materials.Rec[3].Grade, "SS400");

  const LoadPatternRecord& p = m.Patterns.Rec[1];
  EXPECT_EQ(p.Loads.PointLoad[2], (std::array<double, 3>{1.5, 0, -10}));
  EXPECT_EQ(p.Loads.DistLoad[1], (std::array<double, 3>{0, 0, -2}));
  EXPECT_EQ(p.Name, "V1_Data");
  EXPECT_EQ((std::array<double, 3>{p.GX, p.GY, p.GZ}), (std::array<double, 3>{0, 0, -1}));
  EXPECT_EQ(m.Title, "ゼンク　タイトル");
  EXPECT_EQ(m.Comment, "コメント1\r\nコメント2");
}

TEST_F(Z3DTest, TrailerOfFiveLinesOrFewerLeavesTitleAndSelfWeightAsReset) {
  doc_.Model.Model.Title = "前の題";  // the model reset keeps the title
  std::vector<std::string> lines = FixtureLines("frame.Z3D");
  // The fixture has 43 lines, 36 of them before the trailer, so dropping two of the seven trailer
  // lines leaves five.
  lines.resize(lines.size() - 2);  // 5 trailer lines
  const LoadedModel out = ReadLines(doc_, ReadDataFileZ3DInto, lines);
  EXPECT_EQ(out.Model.Title, "前の題");
  // The factor texts keep their reset values although pattern 1 gets no acceleration; the two are
  // set separately.
  EXPECT_EQ(out.Clc.SelfWeightFactors, (std::array<std::string, 3>{"0", "0", "-1"}));
  EXPECT_EQ(out.Model.Patterns.Rec[1].GZ, 0) << "no flag: no self weight";

  // Exactly six: title, one comment line, flag, GX, GY, GZ.
  lines = FixtureLines("frame.Z3D");
  // The fifth line from the end is the second comment line, just before the flag.
  lines.erase(lines.end() - 5);
  const LoadedModel six = ReadLines(doc_, ReadDataFileZ3DInto, lines);
  EXPECT_EQ(six.Model.Comment, "コメント1");
  EXPECT_EQ(six.Model.Patterns.Rec[1].GZ, -1);
}

TEST_F(Z3DTest, AGradeNotInTheListIsAddedToIt) {
  std::vector<std::string> lines = FixtureLines("frame.Z3D");
  lines[11] = "\"FR490\",2.2,3300,7.85,0.3";
  const LoadedModel out = ReadLines(doc_, ReadDataFileZ3DInto, lines);
  const std::vector<GradeEntry>& list = out.Grades.Groups[0].Grades;
  ASSERT_EQ(list.size(), 3u);
  // t and mm: 1 t/mm2 is 1000 kgf/mm2.
  EXPECT_EQ(list[2].Grade, "FR490");
  EXPECT_DOUBLE_EQ(list[2].E, 2200);
  EXPECT_DOUBLE_EQ(list[2].Strength[4], 3300 * 0.67 * 1000);
  EXPECT_EQ(out.Grades.Groups[0].Grades[0], doc_.Model.Grades.Groups[0].Grades[0]);
}

TEST_F(Z3DTest, DamagedFilesAreRefusedAtTheirLine) {
  const Damage cases[] = {
      {"1000 nodes", 4, Damage::Replace, "1000", 4, "節点数"},
      {"text for a number", 6, Damage::Replace, "3000,abc,4000,全固定,1.5,0,-10", 6, "数値が必要"},
      {"material 201", 8, Damage::Replace, "1,2,201,30,0,0,-2", 8, "材料番号"},
      {"end node 1000", 8, Damage::Replace, "1,1000,1,30,0,0,-2", 8, "終点節点番号"},
      {"integer beyond 16 bits", 35, Damage::Replace, "40000", 35, "範囲外"},
      {"length unit 3", 36, Damage::Replace, "0,1,3,0", 36, "長さの単位コード"},
      {"ends before the units", 36, Damage::CutBefore, "", 36, "途中で終わって"},
      // Cut after the second comment line, the trailer's last four lines
      // would be the comment's line and three of the numbers.
      {"trailer cut short", 43, Damage::CutBefore, "", 39, "数値ではありません"},
      {"no self-weight flag", 40, Damage::Replace, "", 40, "自重考慮フラグの行の値の数が合いません（1個のところ0個あります）"},
  };
  for (const Damage& d : cases) ExpectRefused(doc_, ReadDataFileZ3DInto, "frame.Z3D", d);

  std::vector<std::string> lines = FixtureLines("frame.Z3D");
  // Pads the file with "0" lines to a trailer of 101, one above the limit of 100; the error is
  // expected at the first line too many.
  lines.resize(36 + 101, "0");
  try {
    ReadLines(doc_, ReadDataFileZ3DInto, lines);
    ADD_FAILURE() << "read a trailer of 101 lines";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.Line(), 36 + 101);
    EXPECT_NE(e.Cause().find("100"), std::string::npos);
  }
}

}  // namespace
}  // namespace frame
