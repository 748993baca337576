/*
 * Checks how Z6R text files are read and written: where a fixture's values land in the model
 * tables, at which line and with which cause a damaged file is refused, and that write, read and
 * write again gives the same bytes. A read hands back a LoadedModel of its own, and AdoptRead
 * moves it into a document when a test wants to write it again. The format is plane: its vertical
 * coordinate becomes Z, and its vertical loads count downwards, so they change sign on the way in
 * and out.
 */
#include "frame/files/format_z6r.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

#include "tests/frame/files/legacy_format_test_support.h"

namespace frame {
namespace {

using namespace legacytest;

class Z6RTest : public ::testing::Test {
 protected:
  // googletest builds a new fixture object for each test, so a plane or a filled model set by one
  // test never reaches the next.
  void SetUp() override { PrepareDoc(doc_); }
  FrameDoc doc_;
};

TEST_F(Z6RTest, FixtureLandsInThePlaneYZeroWithLoadsPointingDown) {
  const LoadedModel out = ReadLines(doc_, ReadDataFileZ6RInto, FixtureLines("portal.Z6R"));
  const ModelTables& m = out.Model;
  EXPECT_EQ(m.Units, (UnitCodes{0, 3, 2, 0}));
  ASSERT_EQ(m.Nodes.Count, 3);
  EXPECT_EQ(m.Nodes.Rec[1].X, 0);
  EXPECT_EQ(m.Nodes.Rec[1].Y, 0);
  EXPECT_EQ(m.Nodes.Rec[1].Z, 3000);
  EXPECT_EQ(m.Nodes.Rec[1].SupportKind, "ピン支持");
  EXPECT_EQ(m.Nodes.Rec[2].SupportKind, "全固定");
  EXPECT_EQ(m.Nodes.Rec[2].X, 6000);
  const PatternLoads& p1 = m.Patterns.Rec[1].Loads;
  EXPECT_EQ(p1.PointLoad[1], (std::array<double, 3>{2, 0, -10}));
  // A positive Z load points up: the file counts downwards, so an upward load is negative there
  // and turns positive here.
  EXPECT_EQ(p1.PointLoad[3], (std::array<double, 3>{0, 0, 4.5}));
  ASSERT_EQ(m.Elems.Count, 2);
  EXPECT_EQ(m.Elems.Rec[2].Material, 24);
  EXPECT_EQ(p1.DistLoad[1], (std::array<double, 3>{1, 0, -5}));
  // The loads must stand in both places, the working table and pattern 1; a reader that filled one
  // alone would pass the checks above.
  EXPECT_EQ(m.PLoadWork.Loads, p1);

  const MaterialRecord& mat = m.Materials.Rec[1];
  EXPECT_EQ(mat.Grade, "SS400");
  EXPECT_EQ(mat.E, 205000000);
  EXPECT_EQ(mat.Density, 7.85);
  EXPECT_EQ(mat.Strength, (std::array<double, 5>{235000, 235000, 235000, 135000, 0}));
  EXPECT_EQ(mat.SectionName, "H-200x100");
  EXPECT_EQ(mat.A, 0) << "section properties are chosen again";

  // Flag 0: the texts come from the file, the pattern gets no self weight.
  EXPECT_EQ(out.Clc.SelfWeightFactors, (std::array<std::string, 3>{"0", "0", "-1"}));
  const LoadPatternRecord& p = m.Patterns.Rec[1];
  EXPECT_EQ(p.Name, "Rahmen6_Data");
  EXPECT_EQ((std::array<double, 3>{p.GX, p.GY, p.GZ}), (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(m.Patterns.Current, 1);
  EXPECT_EQ(m.Title, "門型ﾗｰﾒﾝ，ﾃｽﾄ");
  EXPECT_EQ(m.Comment, "一行目－半角ｶﾅ\r\n二行目");
  EXPECT_EQ(out.Grades, doc_.Model.Grades) << "Z6R materials are not matched against the grade list";
}

TEST_F(Z6RTest, DamagedFilesAreRefusedAtTheirLine) {
  const Damage cases[] = {
      {"force unit code 4", 5, Damage::Replace, "0,4,2,0", 5, "荷重の単位コード"},
      {"material 201", 15, Damage::Replace, "1,1,2,201,5,1,0", 15, "材料番号"},
      {"start node 0", 16, Damage::Replace, "2,0,1,1,0,0,0", 16, "始点節点番号"},
      {"end node beyond 16 bits", 16, Damage::Replace, "2,3,40000,1,0,0,0", 16, "範囲外"},
      {"23 materials", 43, Damage::Remove, "", 43, "23 件しかありません"},
      {"25 materials", 44, Damage::Insert, "25,\"\",0,0,0,0,0,0", 44, "超えています"},
      {"no self-weight section", 45, Damage::CutBefore, "", 44, "JIJU_DATA"},
      {"number beyond a double", 9, Damage::Replace, "1,1E999,0,\"自由\",0,0", 9, "数値の範囲を超えています"},
      {"a coordinate NaN", 10, Damage::Replace, "2,NaN,3000,\"全固定\",0,0", 10, "2番目の値 NaN は数値ではありません"},
      {"a load with letters after it", 11, Damage::Replace, "3,0,0,\"自由\",-4.5abc,0", 11, "5番目の値 -4.5abc"},
      {"an E that is text", 20, Damage::Replace,
       "1,\"SS400\",abc,7.85,235000,235000,235000,135000,\"H-200x100\",\"200x100x5.5x8\",\"X\",2716,1100,18400000,"
       "184000,22.2,0,18400000,1340000,184000,26800,1600,1100",
       20, "3番目の値 abc"},
  };
  for (const Damage& d : cases) ExpectRefused(doc_, ReadDataFileZ6RInto, "portal.Z6R", d);
}

TEST_F(Z6RTest, ShortAndEndlessNodeSectionsFollowTheFile) {
  // 1000 node records: the 1000th is refused, naming the table and its
  // bound; 999 are the table full and read.
  std::vector<std::string> lines = FixtureLines("portal.Z6R");
  std::vector<std::string> nodes;
  for (int i = 1; i <= 1000; ++i) nodes.push_back(std::to_string(i) + ",0,0,\"自由\",0,0");
  lines.erase(lines.begin() + 8, lines.begin() + 11);
  lines.insert(lines.begin() + 8, nodes.begin(), nodes.end());
  try {
    ReadLines(doc_, ReadDataFileZ6RInto, lines);
    ADD_FAILURE() << "1000 nodes read";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.Line(), 9 + 999) << e.what();
    EXPECT_EQ(e.Cause(), "節点の行数が上限999を超えています") << e.what();
  }
  // Removes just the 1000th node, index 8 + 999, which leaves the table exactly full.
  lines.erase(lines.begin() + 8 + 999);
  const LoadedModel out = ReadLines(doc_, ReadDataFileZ6RInto, lines);
  EXPECT_EQ(out.Model.Nodes.Count, 999);
  EXPECT_EQ(out.Model.Elems.Count, 2);
}

TEST_F(Z6RTest, WriteReadWriteGivesTheSameBytesAndTheSameLoads) {
  FillModel(doc_);
  doc_.Model.FramePlane = "XZ";
  // Z6R carries no section properties, torsion strengths or moments back.
  for (int i = 1; i <= 30; ++i) {
    // Only the fields that the file brings back are kept; a value left in any other field would be
    // lost in the read, and the second document would no longer match the first.
    MaterialRecord& r = doc_.Model.Model.Materials.Rec[i];
    const MaterialRecord keep = r;
    r = MaterialRecord{};
    r.Grade = keep.Grade;
    r.E = keep.E;
    r.Density = keep.Density;
    r.Strength = keep.Strength;
    r.Strength[4] = 0;
    r.SectionName = keep.SectionName;
    r.Size = keep.Size;
  }
  testsupport::TempFolder dir("z6r");
  basic::SeqWriter first;
  WriteDataFileZ6RText(doc_.Model, doc_.Session.Settings.SectionUnitLabels, first);
  const std::string bytes1 = SaveBytes(first, dir, "a.Z6R");

  // m refers into read, so the checks on it have to come before read is moved into the second
  // document below.
  LoadedModel read = ReadFile(doc_, ReadDataFileZ6RInto, (dir.Path() / "a.Z6R").string());
  const ModelTables& m = read.Model;
  ASSERT_EQ(m.Nodes.Count, 4);
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const auto& before = doc_.Model.Model.PLoadWork.Loads.PointLoad[i];
    // In the XZ plane a load along Y has no column in the file, so it is expected back as 0 while
    // X and Z survive.
    EXPECT_EQ(m.PLoadWork.Loads.PointLoad[i], (std::array<double, 3>{before[0], 0, before[2]}));
    EXPECT_EQ(m.Nodes.Rec[i].X, doc_.Model.Model.Nodes.Rec[i].X);
    EXPECT_EQ(m.Nodes.Rec[i].Z, doc_.Model.Model.Nodes.Rec[i].Z);
  }
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(m.PLoadWork.Loads.DistLoad[i], doc_.Model.Model.PLoadWork.Loads.DistLoad[i]);
  // 柱脚 and Ｘ－自由 have no place in the older program: pinned.
  EXPECT_EQ(m.Nodes.Rec[1].SupportKind, "ピン支持");
  EXPECT_EQ(m.Nodes.Rec[2].SupportKind, "ピン支持");
  EXPECT_EQ(m.Nodes.Rec[3].SupportKind, "全固定");
  EXPECT_EQ(m.Materials.Rec[25], MaterialRecord{}) << "only materials 1 to 24 are written";
  EXPECT_EQ(m.Materials.Rec[1].SectionName, doc_.Model.Model.Materials.Rec[1].SectionName);
  EXPECT_EQ(m.Title, doc_.Model.Model.Title);
  EXPECT_EQ(m.Comment, doc_.Model.Model.Comment);
  // GV = GZ, GH = GX; the file has no GY.
  EXPECT_EQ(read.Clc.SelfWeightFactors, (std::array<std::string, 3>{"0", "0", "-1"}));
  EXPECT_EQ(m.Patterns.Rec[1].GZ, -1);

  FrameDoc again;
  PrepareDoc(again);
  AdoptRead(again.Model, std::move(read));
  // The writer refuses a model with an empty plane, so the second document gets the same one as
  // the first.
  again.Model.FramePlane = "XZ";
  basic::SeqWriter second;
  WriteDataFileZ6RText(again.Model, again.Session.Settings.SectionUnitLabels, second);
  EXPECT_EQ(SaveBytes(second, dir, "b.Z6R"), bytes1);
}

TEST_F(Z6RTest, OnlyAPlaneModelCanBeWritten) {
  FillModel(doc_);
  basic::SeqWriter out;
  doc_.Model.FramePlane = "";
  EXPECT_THROW(WriteDataFileZ6RText(doc_.Model, doc_.Session.Settings.SectionUnitLabels, out), std::invalid_argument);
  doc_.Model.FramePlane = "YZ";
  // A writer of its own keeps the line index below independent of anything the refused call may
  // have put into out.
  basic::SeqWriter yz;
  WriteDataFileZ6RText(doc_.Model, doc_.Session.Settings.SectionUnitLabels, yz);
  // Node 4 lies at Y 2, Z 4.25 with loads 2 along X, -40 along Z.
  EXPECT_EQ(yz.Lines()[11], "4,2,4.25,\"全固定\",40,0");
  EXPECT_EQ(yz.Lines().back(), "\"COM_DATA_END\"");
}

}  // namespace
}  // namespace frame
