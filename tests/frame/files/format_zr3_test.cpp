/*
 * Runs the ZR3 reader and writer on a prepared document and checks the tables, refusals and bytes
 * that result. Reading starts from the document's settings and grade list and fills a separate
 * LoadedModel, from lines in memory or from a saved file; the document takes the result over
 * through AdoptRead. Damaged inputs are edited copies of the fixture, so the line numbers in the
 * tests depend on the fixture's layout. The writer is checked by reading its output back and, in
 * the round trip, by writing that result a second time.
 */
#include "frame/files/format_zr3.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "tests/frame/files/legacy_format_test_support.h"

namespace frame {
namespace {

using namespace legacytest;

class ZR3Test : public ::testing::Test {
 protected:
  // Gives the document one grade group with two entries, SS400 and SN490B. The size checks below
  // count on this: 2 means that no grade was added, 3 that one was.
  void SetUp() override { PrepareDoc(doc_); }
  FrameDoc doc_;
};

TEST_F(ZR3Test, FixtureFillsEveryTable) {
  const LoadedModel out = ReadLines(doc_, ReadDataFileZR3Into, FixtureLines("frame.ZR3"));
  const ModelTables& m = out.Model;
  EXPECT_EQ(m.Units, (UnitCodes{2, 3, 2, 0}));
  ASSERT_EQ(m.Nodes.Count, 3);
  EXPECT_EQ(m.Nodes.Rec[2].X, 6);
  EXPECT_EQ(m.Nodes.Rec[2].Z, 4);
  EXPECT_EQ(m.Nodes.Rec[2].SupportKind, "バネ支持");

  ASSERT_EQ(m.Springs.Count, 1);
  // K is indexed by node number, not by entry: entry 1 names node 2, so its constants stand in
  // K[2]. The forced displacements work alike, with entry 1 leading to Values[3].
  EXPECT_EQ(m.Springs.EntryNode[1], 2);
  EXPECT_EQ(m.Springs.K[2], (std::array<double, 3>{100, 200, 300}));
  ASSERT_EQ(m.Kyousei.Count, 1);
  EXPECT_EQ(m.Kyousei.EntryNode[1], 3);
  // The empty DfZ stays not prescribed; numbers come back in their plain form.
  EXPECT_EQ(m.Kyousei.Values[3], (std::array<std::string, 6>{"0", "0", "", "1.5", "", ""}));
  ASSERT_EQ(m.Joints.Count, 1);
  const JointRecord& j = m.Joints.Rec[1];
  EXPECT_EQ((std::array<int, 2>{j.Node1, j.Node2}), (std::array<int, 2>{1, 2}));
  EXPECT_EQ(j.X, 3);
  EXPECT_EQ(j.Z, 2);
  EXPECT_EQ(j.PositionConstraint, "全拘束");
  EXPECT_EQ(j.RotationConstraint, "全回転");
  EXPECT_EQ(j.ReferenceFrame, "全体座標");

  ASSERT_EQ(m.Elems.Count, 2);
  EXPECT_EQ(m.Elems.Rec[2].Angle, 90);
  EXPECT_EQ(m.Elems.Rec[2].Material, 2);

  const MaterialRecord& mat = m.Materials.Rec[1];
  EXPECT_EQ(mat.Grade, "SS400") << "SS4 is part of the list text SS400";
  // Matching a grade replaces its text and nothing else. The strengths stay those of the file in
  // the model's units, 235000, and do not become the 2400 of PrepareDoc's list entry.
  EXPECT_EQ(mat.Strength, (std::array<double, 5>{235000, 235000, 235000, 135000, 100000}));
  EXPECT_EQ(mat.SectionName, "H-200,100");
  EXPECT_EQ((std::array<double, 10>{mat.A, mat.Ay, mat.Az, mat.IyB, mat.IzB, mat.IxB, mat.ZyB, mat.ZzB, mat.ZxB,
                                    mat.Ie}),
            (std::array<double, 10>{2716, 1100, 1600, 18400000, 1340000, 40000, 184000, 26800, 5000, 22.2}));
  EXPECT_EQ(mat.TrussKind, 2);
  EXPECT_EQ(m.Materials.Rec[2].SectionName, "\"角\"");
  EXPECT_EQ(m.Materials.Rec[2].Grade, "SS400") << "an empty grade takes the first list text";
  EXPECT_EQ(m.Materials.AllTruss, 1);
  EXPECT_EQ(m.Materials.AngleReversal, 1);

  const LoadPatternRecord& p = m.Patterns.Rec[1];
  EXPECT_EQ(p.Loads.PointLoad[2], (std::array<double, 3>{5, 0, -10}));
  EXPECT_EQ(p.Loads.MomentLoad[2], (std::array<double, 3>{0, 1.5, 0}));
  EXPECT_EQ(p.Loads.DistLoad[2], (std::array<double, 3>{0.5, 0, 0}));
  // The file's single length basis lands in two places, the calculation settings and pattern 1,
  // and both must agree after reading.
  EXPECT_EQ(out.Clc.InclinedLengthOption, 1);
  EXPECT_EQ(p.InclinedBasis, 1);
  // The self-weight factors are kept as texts in the settings and as numbers in the pattern, so
  // "0.2" here must match the 0.2 of GY below.
  EXPECT_EQ(out.Clc.SelfWeightFactors, (std::array<std::string, 3>{"0", "0.2", "-1"}));
  EXPECT_EQ((std::array<double, 3>{p.GX, p.GY, p.GZ}), (std::array<double, 3>{0, 0.2, -1}));
  EXPECT_EQ(p.Name, "V3_Data");
  EXPECT_EQ(m.Title, "立体\"ﾌﾚｰﾑ\",ZR3");
  EXPECT_EQ(m.Comment, "") << "a comment section without lines is an empty comment";
  EXPECT_EQ(out.Grades.Groups[0].Grades.size(), 2u) << "every grade was found";
}

TEST_F(ZR3Test, AGradeThatNoListTextHoldsIsAddedInKgfAndMm) {
  std::vector<std::string> lines = FixtureLines("frame.ZR3");
  lines[31].replace(lines[31].find("\"SS4\""), 5, "\"SM520\"");
  LoadedModel out = ReadLines(doc_, ReadDataFileZR3Into, lines);
  const std::vector<GradeEntry>& list = out.Grades.Groups[0].Grades;
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[2].Grade, "SM520");
  // kN and m: 1 kN/m2 = 1e-6 / 0.00980665 kgf/mm2.
  const double toBase = 1e-6 / (9.80665 / 1000);
  // Traced: 205000000 kN/m2 times 1e-6 is 205 kN/mm2, and divided by 0.00980665 it gives about
  // 20904 kgf/mm2. The density below is taken over without conversion.
  EXPECT_NEAR(list[2].E, 205000000 * toBase, 1e-9);
  EXPECT_NEAR(list[2].Strength[3], 135000 * toBase, 1e-12);
  EXPECT_EQ(list[2].Density, 7.85);

  // A full group refuses the grade rather than losing it.
  std::vector<GradeEntry>& full = doc_.Model.Grades.Groups[0].Grades;
  while (full.size() < 101) full.push_back({"X" + std::to_string(full.size())});
  // The read above appended to its own LoadedModel, so the document's list still had two entries
  // before the loop filled it to 101. The next read starts from that full list and has no room for
  // SM520.
  try {
    ReadLines(doc_, ReadDataFileZR3Into, lines);
    ADD_FAILURE() << "read";
  } catch (const textfile::FileError& e) {
    EXPECT_NE(e.Cause().find("SM520"), std::string::npos) << e.what();
  }
}

TEST_F(ZR3Test, DamagedFilesAreRefusedAtTheirLine) {
  // The number after the text is the line the refusal must name. A removed row is noticed at the
  // line where it should have stood, a surplus row at itself, and a cut file at its last remaining
  // line, hence 75 for a cut before 76.
  const Damage cases[] = {
      {"spring node 1000", 15, Damage::Replace, "1000,100,200,300", 15, "バネ支持の節点番号"},
      {"forced node 0", 19, Damage::Replace, "0,\"0\",\"0\",\"\",\"\",\"\",\"\"", 19, "強制変位の節点番号"},
      {"joint node 0", 23, Damage::Replace, "0,2,3,0,2,\"剛接合\"", 23, "接合節点No1"},
      {"truss kind 3", 32, Damage::Replace, "1,\"SS4\",1,1,1,1,1,1,1,1,\"\",\"\",0,0,0,0,0,0,0,0,0,0,3", 32,
       "トラス部材の種類"},
      {"a node load short", 62, Damage::Remove, "", 62, "節点荷重データが 2 件しかありません"},
      {"a member load too many", 68, Damage::Insert, "3,0,0,0", 68, "分布荷重データが 2 件を超えています"},
      {"inclined basis 2", 65, Damage::Replace, "\"要素No\",\"X\",\"Y\",\"Z\",\"傾斜\",2", 65, "傾斜要素対象長さ"},
      {"flag record missing", 56, Damage::Remove, "", 56, "材料データ"},
      // The flag record is texts alone: the field sweep of the samples does
      // not reach it.
      {"flag record without its flag", 56, Damage::Replace, "\"全てトラス部材か(1=トラス部材)\"", 56,
       "材料データの行の値の数が合いません（2個のところ1個あります）"},
      {"flag record one field long", 56, Damage::Replace, "\"全てトラス部材か(1=トラス部材)\",\"B\",\"1\"", 56,
       "材料データの行の値の数が合いません（2個のところ3個あります）"},
      {"no comment section", 76, Damage::CutBefore, "", 75, "COM_DATA"},
      {"a coordinate NaN", 10, Damage::Replace, "2,NaN,0,4,\"バネ支持\"", 10, "2番目の値 NaN は数値ではありません"},
      {"a spring constant with letters after it", 15, Damage::Replace, "2,100,200abc,300", 15, "3番目の値 200abc"},
      {"a point load that is text", 61, Damage::Replace, "2,5,0,abc,0,1.5,0", 61, "4番目の値 abc"},
  };
  // ExpectRefused loads the fixture anew for each case, so the damages do not add up.
  for (const Damage& d : cases) ExpectRefused(doc_, ReadDataFileZR3Into, "frame.ZR3", d);

  // The thousandth joint: 999 are the bound of the joint table.
  std::vector<std::string> lines = FixtureLines("frame.ZR3");
  const std::string joint = "1,2,0,0,0,\"剛接合\"";
  lines.insert(lines.begin() + 23, 999, joint);
  try {
    ReadLines(doc_, ReadDataFileZR3Into, lines);
    ADD_FAILURE() << "read 1000 joints";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.Line(), 23 + 999);
    EXPECT_NE(e.Cause().find("999"), std::string::npos);
  }

  // The thousandth node and member likewise, not dropped in silence.
  struct Bound {
    int after;  // the fixture's last row of the table
    std::string row;
    const char* table;
  };
  for (const Bound& b : {Bound{11, "4,0,0,0,\"自由\"", "節点"}, Bound{28, "3,1,2,1,0", "構造要素"}}) {
    SCOPED_TRACE(b.table);
    std::vector<std::string> more = FixtureLines("frame.ZR3");
    const int present = b.after == 11 ? 3 : 2;
    // Tops the table up to 1000 rows, one above the bound, by inserting 997 nodes or 998 members
    // after its last row.
    for (int i = present; i < 1000; ++i) more.insert(more.begin() + b.after, b.row);
    try {
      ReadLines(doc_, ReadDataFileZR3Into, more);
      ADD_FAILURE() << "read 1000 rows";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.Line(), b.after - present + 1000) << e.what();
      EXPECT_EQ(e.Cause(), std::string(b.table) + "の行数が上限999を超えています") << e.what();
    }
  }
}

TEST_F(ZR3Test, WriteReadWriteGivesTheSameBytes) {
  FillModel(doc_);
  testsupport::TempFolder dir("zr3");
  basic::SeqWriter first;
  WriteDataFileZR3Text(doc_.Model, doc_.Session.Settings.SectionUnitLabels, first);
  const std::string bytes1 = SaveBytes(first, dir, "a.ZR3");

  LoadedModel read = ReadFile(doc_, ReadDataFileZR3Into, (dir.Path() / "a.ZR3").string());
  const ModelTables& m = read.Model;
  // FillModel gave nodes 1 and 2 the kinds 柱脚 and Ｘ－自由, and both come back as ピン支持. The node table
  // therefore cannot be compared whole as the tables below are.
  EXPECT_EQ(m.Nodes.Rec[1].SupportKind, "ピン支持");
  EXPECT_EQ(m.Nodes.Rec[2].SupportKind, "ピン支持");
  EXPECT_EQ(m.Nodes.Rec[3].SupportKind, "バネ支持");
  EXPECT_EQ(m.Springs, doc_.Model.Model.Springs);
  EXPECT_EQ(m.Kyousei, doc_.Model.Model.Kyousei);
  EXPECT_EQ(m.Joints, doc_.Model.Model.Joints);
  EXPECT_EQ(m.Elems, doc_.Model.Model.Elems);
  EXPECT_EQ(m.PLoadWork.Loads, doc_.Model.Model.PLoadWork.Loads);
  // FillModel fills 30 material slots, but 24 survive the file. Slot 25 must come back as a
  // default record, not with the values it had before writing.
  for (int i = 1; i <= 24; ++i) {
    MaterialRecord expected = doc_.Model.Model.Materials.Rec[i];
    EXPECT_EQ(m.Materials.Rec[i], expected) << i;
  }
  EXPECT_EQ(m.Materials.Rec[25], MaterialRecord{});
  EXPECT_EQ(m.Title, doc_.Model.Model.Title);
  EXPECT_EQ(m.Comment, doc_.Model.Model.Comment);
  const LoadPatternRecord& p = m.Patterns.Rec[1];
  EXPECT_EQ((std::array<double, 3>{p.GX, p.GY, p.GZ}), (std::array<double, 3>{0, 0.2, -1}))
      << "the flag is always written as 1";

  // A fresh document makes sure that the second write draws its model from what was read and not
  // from what FillModel left in doc_.
  FrameDoc again;
  PrepareDoc(again);
  // Moves the tables out of read. The references m and p point into it, so checks that use them
  // must stay above this line.
  AdoptRead(again.Model, std::move(read));
  basic::SeqWriter second;
  WriteDataFileZR3Text(again.Model, again.Session.Settings.SectionUnitLabels, second);
  EXPECT_EQ(SaveBytes(second, dir, "b.ZR3"), bytes1);
}

// The file holds one pattern, so it takes the length basis of inclined
// members of the current pattern, whatever the last-run setting says; read
// back, the basis is pattern 1's and the working one.
TEST_F(ZR3Test, TheLengthBasisWrittenIsTheCurrentPatterns) {
  for (const std::int16_t basis : {0, 1}) {
    SCOPED_TRACE(basis);
    FrameDoc doc;
    PrepareDoc(doc);
    FillModel(doc);
    // Each place the writer could wrongly take the basis from gets the opposite value. With basis
    // 1, the setting and pattern 1 hold 0 while pattern 2, the current one, holds 1; a 0 read back
    // would betray the wrong source.
    doc.Model.ClcSet.InclinedLengthOption = static_cast<std::int16_t>(1 - basis);  // stale
    doc.Model.Model.Patterns.Current = 2;
    doc.Model.Model.Patterns.Rec[1].InclinedBasis = static_cast<std::int16_t>(1 - basis);
    doc.Model.Model.Patterns.Rec[2].InclinedBasis = basis;
    doc.Model.Model.PLoadWork.InclinedBasis = basis;
    testsupport::TempFolder dir("zr3basis");
    basic::SeqWriter out;
    WriteDataFileZR3Text(doc.Model, doc.Session.Settings.SectionUnitLabels, out);
    SaveBytes(out, dir, "a.ZR3");
    const LoadedModel read = ReadFile(doc, ReadDataFileZR3Into, (dir.Path() / "a.ZR3").string());
    EXPECT_EQ(read.Model.Patterns.Rec[1].InclinedBasis, basis);
    EXPECT_EQ(read.Model.PLoadWork.InclinedBasis, basis);
    EXPECT_EQ(read.Clc.InclinedLengthOption, basis);
  }
}

}  // namespace
}  // namespace frame
