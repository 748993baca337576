// The Z6R and Z6T files of the older plane program read in the plane build:
// the hand-written fixtures, the node limit, damaged files, and a plane
// model written as Z6R and read back.

#include "frame/files/format_z6.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "frame/files/format_z6r.h"
#include "tests/frame/files/plane_format_test_support.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

using namespace planetest;
using G3 = std::array<double, 3>;
using Texts3 = std::array<std::string, 3>;

// These formats carry a single load set, which the reader places in pattern 1.
G3 Accelerations(const LoadedModel& m) {
  const LoadPatternRecord& p = m.Model.Patterns.Rec[1];
  return {p.GX, p.GY, p.GZ};
}

// portal.Z6R: 5 units, 9-12 nodes, 16-18 members, 22-45 materials,
// 46 "MAT_DATA_END", 49 self weight, 52 title, 55-56 comment, 57 last line.
constexpr int kPortalLines = 57;

class Z6ReadTest : public ::testing::Test {
 protected:
  // Made anew for each test, since gtest constructs a fixture object per test; the
  // write-and-read-back test can therefore edit it freely.
  std::unique_ptr<FrameDoc> doc_ = MakeDoc();
};

TEST_F(Z6ReadTest, RigidFrameLandsInPlaneXZWithItsOwnBendingAndShearStrengths) {
  const LoadedModel out = ReadFixture(*doc_, ReadDataFileZ6Into, "portal.Z6R");
  const ModelTables& m = out.Model;
  EXPECT_EQ(out.FramePlane, "XZ");
  EXPECT_EQ(m.Units, (UnitCodes{2, 3, 1, 0}));
  ASSERT_EQ(m.Nodes.Count, 4);
  // The file has two coordinates per node. In plane XZ they become X and Z, and Y stays 0.
  EXPECT_EQ((G3{m.Nodes.Rec[3].X, m.Nodes.Rec[3].Y, m.Nodes.Rec[3].Z}), (G3{600, 0, 300}));
  EXPECT_EQ(m.Nodes.Rec[1].SupportKind, "ピン支持");
  EXPECT_EQ(m.Nodes.Rec[2].SupportKind, "自由");
  EXPECT_EQ(m.Nodes.Rec[3].SupportKind, "Ｘ解除");
  EXPECT_EQ(m.Nodes.Rec[4].SupportKind, "全固定");
  EXPECT_EQ(m.PLoadWork.Loads.PointLoad[2], (G3{2, 0, -10}));
  ASSERT_EQ(m.Elems.Count, 3);
  EXPECT_EQ(m.Elems.Rec[3].StartNode, 4);
  EXPECT_EQ(m.Elems.Rec[2].Material, 2);
  EXPECT_EQ(m.PLoadWork.Loads.DistLoad[2], (G3{1, 0, -5}));

  const MaterialRecord& h = m.Materials.Rec[1];
  EXPECT_EQ(h.Grade, "SS400");
  EXPECT_EQ(h.E, 20500);
  EXPECT_EQ(h.Density, 7.85);
  // Four strengths come from the file. The fifth is the first times 0.67, written as the same
  // product here so that the exact comparison of doubles holds.
  EXPECT_EQ(h.Strength, (std::array<double, 5>{23.5, 23.5, 24, 13.5, 23.5 * 0.67}));
  EXPECT_EQ(h.SectionName, "H形鋼");
  EXPECT_EQ(h.Size, "H-200x100x5.5x8");
  EXPECT_EQ(h.A, 0) << "section values are chosen again";
  EXPECT_EQ(h.IyB, 0);
  EXPECT_EQ(m.Materials.Rec[2].Grade, "ＳＴＫＲ４００－Ａ");
  EXPECT_EQ(m.Materials.Rec[2].SectionName, "角形鋼管, 冷間");
  EXPECT_EQ(m.Materials.Rec[24].Strength[3], 13.5);
  // The file holds 24 materials, so entry 25 must still equal what StartRead puts there before any
  // line is read.
  EXPECT_EQ(m.Materials.Rec[25], StartRead(doc_->Model).Model.Materials.Rec[25]);
  EXPECT_EQ(m.Materials.AllTruss, 0);

  EXPECT_EQ(out.Clc.SelfWeightFactors, (Texts3{"0.5", "0", "-1"}));
  EXPECT_EQ(m.Patterns.Current, 1);
  EXPECT_EQ(m.Patterns.Rec[1].Name, "V6_Data");
  EXPECT_EQ(m.Patterns.Rec[1].InclinedBasis, 1);
  EXPECT_EQ(Accelerations(out), (G3{0.5, 0, -1}));
  // The loads are expected twice, in the working set PLoadWork and in pattern 1.
  EXPECT_EQ(m.Patterns.Rec[1].Loads.PointLoad[2], (G3{2, 0, -10}));
  EXPECT_EQ(m.Patterns.Rec[1].Loads.DistLoad[2], (G3{1, 0, -5}));
  EXPECT_EQ(m.Title, "ﾃｽﾄ　門形ラーメン");
  // Comment lines are joined by CR LF without one at the end, and the quote inside the text
  // survives unquoting.
  EXPECT_EQ(m.Comment, "コメント１行目\r\n引用\" 付き");
}

TEST_F(Z6ReadTest, TrussDerivesStrengthsAndIgnoresMemberLoads) {
  const LoadedModel out = ReadFixture(*doc_, ReadDataFileZ6Into, "truss.Z6T");
  const ModelTables& m = out.Model;
  EXPECT_EQ(m.Units, (UnitCodes{0, 0, 0, 1}));
  EXPECT_EQ(m.PLoadWork.Loads.PointLoad[2], (G3{0, 0, -300}));
  EXPECT_EQ(m.Nodes.Rec[3].SupportKind, "Ｚ解除");
  ASSERT_EQ(m.Elems.Count, 3);
  // The member record does have load values, but a truss takes loads at its nodes only, so they
  // must be dropped, not stored.
  EXPECT_EQ(m.PLoadWork.Loads.DistLoad[2], (G3{0, 0, 0})) << "a truss member record with loads";
  const MaterialRecord& angle = m.Materials.Rec[1];
  EXPECT_EQ(angle.Strength[0], 10);
  EXPECT_EQ(angle.Strength[1], 9);
  // The first two strengths, 10 and 9, are separate values. The other three follow from the first
  // by the ratios 1, 0.78 and 0.67; taken from the second, the last would be 6.03 instead of 6.7.
  EXPECT_DOUBLE_EQ(angle.Strength[2], 10);
  EXPECT_DOUBLE_EQ(angle.Strength[3], 7.8);
  EXPECT_DOUBLE_EQ(angle.Strength[4], 6.7);
  EXPECT_EQ(angle.SectionName, "山形鋼");
  EXPECT_EQ(angle.Size, "L-65x65x6");
  EXPECT_EQ(m.Materials.Rec[2].Grade, "ＳＳ４００－Ａ");
  EXPECT_EQ(m.Materials.Rec[2].E, 20600);
  EXPECT_EQ(m.Materials.AllTruss, 1);
  EXPECT_EQ(out.Clc.SelfWeightFactors, (Texts3{"0", "0", "1"}));
  EXPECT_EQ(Accelerations(out), (G3{0, 0, 1})) << "the vertical factor is taken without a sign change";
  EXPECT_EQ(m.Title, "ﾄﾗｽ　試験");
  EXPECT_EQ(m.Comment, "");
}

TEST_F(Z6ReadTest, SelfWeightOffKeepsTheTextsButNoAcceleration) {
  std::vector<std::string> lines = PlaneFixtureLines("portal.Z6R");
  lines[48] = "0,\"-1\",\"0\"";
  const LoadedModel out = ReadLines(*doc_, ReadDataFileZ6Into, "p.Z6R", lines);
  EXPECT_EQ(out.Clc.SelfWeightFactors, (Texts3{"0", "0", "-1"}));
  EXPECT_EQ(Accelerations(out), (G3{0, 0, 0}));
}

TEST_F(Z6ReadTest, NodesBeyond999AreRefusedAndNineHundredNinetyNineRead) {
  std::vector<std::string> lines = PlaneFixtureLines("truss.Z6T");
  std::vector<std::string> nodes;
  // X equals the node number, which lets a later check tell that row 999 landed in entry 999.
  for (int i = 1; i <= 1001; ++i) nodes.push_back(std::to_string(i) + "," + std::to_string(i) + ",7,\"自由\",1,2");
  lines.erase(lines.begin() + 8, lines.begin() + 11);
  lines.insert(lines.begin() + 8, nodes.begin(), nodes.end());
  try {
    ReadLines(*doc_, ReadDataFileZ6Into, "t.Z6T", lines);
    ADD_FAILURE() << "1001 nodes read";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.Line(), 9 + 999) << e.what();
    EXPECT_EQ(e.Cause(), "節点の行数が上限999を超えています") << e.what();
  }
  // Removes rows 1000 and 1001, which leaves exactly the limit.
  lines.erase(lines.begin() + 8 + 999, lines.begin() + 8 + 1001);
  const LoadedModel out = ReadLines(*doc_, ReadDataFileZ6Into, "t.Z6T", lines);
  ASSERT_EQ(out.Model.Nodes.Count, 999);
  EXPECT_EQ(out.Model.Nodes.Rec[999].X, 999);
  // A row ending in 1,2 gives the vertical load first and the horizontal one second. Vertical
  // loads are positive downwards in the file, so 1 is stored as Z = -1 and 2 as X = 2.
  EXPECT_EQ(out.Model.PLoadWork.Loads.PointLoad[999], (G3{2, 0, -1}));
  // The member section after the long node section must still be found and read.
  EXPECT_EQ(out.Model.Elems.Count, 3);
}

TEST_F(Z6ReadTest, DamagedFilesAreRefusedAtTheirLine) {
  const std::vector<PlaneDamage> cases = {
      {"force unit code 4", 5, PlaneDamage::Replace, "2,4,1,0", 5, "荷重の単位コード"},
      {"number beyond a double", 10, PlaneDamage::Replace, "2,0,1E999,\"自由\",10,2", 10, "数値の範囲を超えています"},
      {"integer beyond 16 bits", 17, PlaneDamage::Replace, "2,2,40000,2,5,1,0", 17, "整数"},
      {"member from node 0", 17, PlaneDamage::Replace, "2,0,3,2,5,1,0", 17, "始点節点番号"},
      {"material 201", 17, PlaneDamage::Replace, "2,2,3,201,5,1,0", 17, "材料番号"},
      {"23 materials", 45, PlaneDamage::Remove, "", 45, "23 件しかありません"},
      {"25 materials", 46, PlaneDamage::Insert, "25,\"SS400\",1,1,1,1,1,1,\"\",\"\"", 46, "超えています"},
      {"end inside the materials", 30, PlaneDamage::CutBefore, "", 30, "途中で終わって"},
      {"no title section", 51, PlaneDamage::CutBefore, "", 50, "TITLE_DATA"},
      {"comment without its end", kPortalLines, PlaneDamage::CutBefore, "", kPortalLines, "途中で終わって"},
  };
  for (const PlaneDamage& d : cases) ExpectPlaneRefused(*doc_, ReadDataFileZ6Into, "portal.Z6R", d);
}

TEST(Z6FileType, TypeComesFromTheExactNameEnd) {
  EXPECT_TRUE(IsZ6Truss("a.Z6T"));
  EXPECT_FALSE(IsZ6Truss("a.Z6R"));
  // A name in lower case is neither type and must throw; returning false would have it read as a
  // rigid frame.
  EXPECT_THROW(IsZ6Truss("a.z6t"), textfile::FileError);
}

// A plane model saved as Z6R by the plane build and opened again: the
// coordinates, loads, supports, strengths and texts come back (the torsion
// strength from the ratio, the section values to be chosen again).
TEST_F(Z6ReadTest, PlaneModelSavedAsZ6RReadsBack) {
  FrameDoc& doc = *doc_;
  doc.Model.FramePlane = "XZ";
  doc.Session.Settings.SectionUnitLabels = {"(mm2)", "(mm4)", "(mm3)", "(mm)"};
  ModelTables& m = doc.Model.Model;
  m.Units = {0, 3, 0, 0};
  m.Nodes.Count = 3;
  const char* supports[] = {"ピン支持", "自由", "全固定"};
  for (int i = 1; i <= 3; ++i) {
    // The coordinates and loads used here, such as 1500.5, 0.75 and -37.5, are exact in binary, so
    // they can be compared with EXPECT_EQ after the trip through text.
    m.Nodes.Rec[i].X = 1500.5 * (i - 1);
    m.Nodes.Rec[i].Z = i == 2 ? 3200 : 0;
    m.Nodes.Rec[i].SupportKind = supports[i - 1];
    // Y stays 0 because a plane file has no place for it. The vertical sign is turned on writing
    // and again on reading, so -12.5 must come back as -12.5.
    m.PLoadWork.Loads.PointLoad[i] = {0.25 * i, 0, -12.5 * i};
  }
  m.Elems.Count = 2;
  m.Elems.Rec[1] = {1, 2, 1, 0};
  m.Elems.Rec[2] = {2, 3, 2, 0};
  m.PLoadWork.Loads.DistLoad[2] = {0.5, 0, -7.25};
  // The reader refuses a file with fewer or more than 24 materials, so each of the 24 is given
  // values.
  for (int k = 1; k <= 24; ++k) {
    MaterialRecord& r = m.Materials.Rec[k];
    r.Grade = k == 2 ? "SN490B" : "SS400";
    r.E = 205000;
    r.Density = 7.85;
    // The fifth strength must be the first times 0.67: the file does not carry it and the reader
    // computes it, so another value would not come back.
    r.Strength = {235, 230, 225, 135, 235 * 0.67};
  }
  // Comma and quotes test the quoting, half-width kana and the full-width minus the encoding, and
  // the ideographic space at the end of the size that nothing is trimmed.
  m.Materials.Rec[1].SectionName = "H-200,\"100\"ｶﾅ";
  m.Materials.Rec[1].Size = "200x100－　";
  m.Title = "平面\"ﾌﾚｰﾑ\",試験－　";
  m.Comment = "一行目,カンマ\r\nｶﾅ－　";
  doc.Model.ClcSet.SelfWeightFactors = {"0.2", "0", "-1"};

  basic::SeqWriter w;
  WriteDataFileZ6RText(doc.Model, doc.Session.Settings.SectionUnitLabels, w);
  testsupport::TempFolder dir("plane_z6r");
  // The trip goes through a real file, so that saving and opening, with their conversion of the
  // characters, are tested along with the record layout.
  const std::string path = (dir.Path() / "back.Z6R").string();
  w.SaveAs(path);
  LoadedModel out = StartRead(doc.Model);
  LineSource src = LineSource::Open(path);
  // The name is passed besides the open source because its exact ending tells the reader whether
  // this is a frame or a truss.
  ReadDataFileZ6Into(src, "back.Z6R", out);

  const ModelTables& r = out.Model;
  ASSERT_EQ(r.Nodes.Count, 3);
  ASSERT_EQ(r.Elems.Count, 2);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(r.Nodes.Rec[i].X, m.Nodes.Rec[i].X);
    EXPECT_EQ(r.Nodes.Rec[i].Z, m.Nodes.Rec[i].Z);
    EXPECT_EQ(r.Nodes.Rec[i].SupportKind, m.Nodes.Rec[i].SupportKind);
    EXPECT_EQ(r.PLoadWork.Loads.PointLoad[i], m.PLoadWork.Loads.PointLoad[i]);
  }
  EXPECT_EQ(r.Elems.Rec[2], m.Elems.Rec[2]);
  EXPECT_EQ(r.PLoadWork.Loads.DistLoad[2], m.PLoadWork.Loads.DistLoad[2]);
  EXPECT_EQ(r.Materials.Rec[2].Grade, "SN490B");
  EXPECT_EQ(r.Materials.Rec[1].Strength, m.Materials.Rec[1].Strength);
  EXPECT_EQ(r.Materials.Rec[1].SectionName, m.Materials.Rec[1].SectionName);
  EXPECT_EQ(r.Materials.Rec[1].Size, m.Materials.Rec[1].Size);
  EXPECT_EQ(r.Title, m.Title);
  EXPECT_EQ(r.Comment, m.Comment);
  // The factors are compared as texts, so "0.2" must return in the same spelling, not just as an
  // equal number.
  EXPECT_EQ(out.Clc.SelfWeightFactors, doc.Model.ClcSet.SelfWeightFactors);
}

}  // namespace
}  // namespace frame
