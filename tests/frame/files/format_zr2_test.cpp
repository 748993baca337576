/*
 * Checks the reading and writing of ZR2 files, a stream with one value on each line up to the
 * trailer, whose title and comment are taken as whole lines. Because position alone tells a
 * value's meaning, many checks look at values far behind a doubtful one to see that the reader has
 * kept in step. The tests cover a fixture, refusals with their line and cause, a round trip that
 * must give the same bytes, and the replacement of characters that would split a value.
 */
#include "frame/files/format_zr2.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/frame/files/legacy_format_test_support.h"

namespace frame {
namespace {

using namespace legacytest;

class ZR2Test : public ::testing::Test {
 protected:
  // PrepareDoc runs anew for each test, so a filled model does not carry over.
  void SetUp() override { PrepareDoc(doc_); }
  FrameDoc doc_;
};

TEST_F(ZR2Test, FixtureReadsNodeValuesJointsAndTrailer) {
  const LoadedModel out = ReadLines(doc_, ReadDataFileZR2Into, FixtureLines("frame.ZR2"));
  const ModelTables& m = out.Model;
  EXPECT_EQ(m.Units, (UnitCodes{2, 3, 2, 1}));
  ASSERT_EQ(m.Nodes.Count, 2);
  EXPECT_EQ(m.Nodes.Rec[1].SupportKind, "ピン支持");
  EXPECT_EQ(m.Nodes.Rec[2].Z, 4000);
  const PatternLoads& loads = m.Patterns.Rec[1].Loads;
  EXPECT_EQ(loads.PointLoad[1], (std::array<double, 3>{1, 2, 3}));
  EXPECT_EQ(loads.MomentLoad[1], (std::array<double, 3>{4, 5, 6}));
  EXPECT_EQ(loads.PointLoad[2], (std::array<double, 3>{0, 0, -10}));
  // Per-node values at the node's position; the file has no entry counts.
  EXPECT_EQ(m.Springs.EntryNode[1], 2);
  EXPECT_EQ(m.Springs.K[1], (std::array<double, 3>{100, 200, 300}));
  EXPECT_EQ(m.Springs.Count, 0);
  EXPECT_EQ(m.Kyousei.Values[1], (std::array<std::string, 6>{"", "", "5", "", "", ""}));
  EXPECT_EQ(m.Kyousei.Count, 0);

  ASSERT_EQ(m.Joints.Count, 2);
  EXPECT_EQ(m.Joints.Rec[1].RotationConstraint, "全拘束");
  EXPECT_EQ(m.Joints.Rec[2].RotationConstraint, "全回転");
  EXPECT_EQ(m.Joints.Rec[2].PositionConstraint, "全拘束");
  // Reading a file with joints succeeds but must leave exactly one notice, whose text speaks of
  // the joints.
  ASSERT_EQ(out.Notices.size(), 1u);
  EXPECT_NE(out.Notices[0].text.find("接合"), std::string::npos);

  EXPECT_EQ(m.Elems.Rec[1], (ElemRecord{1, 2, 1, 15}));
  EXPECT_EQ(loads.DistLoad[1], (std::array<double, 3>{0, 0, -2}));
  const MaterialRecord& mat = m.Materials.Rec[1];
  EXPECT_EQ(mat.Grade, "SS400");
  EXPECT_EQ(mat.IxB, 100);
  EXPECT_EQ(mat.Ie, 22.2);
  EXPECT_EQ(mat.Strength[0], 2400);
  // The fixture's strength of 2400 gives 2400 * 0.78 = 1872 and 2400 * 0.67 = 1608. These products
  // are rounded, so they are compared with a small tolerance.
  EXPECT_DOUBLE_EQ(mat.Strength[3], 1872);
  EXPECT_DOUBLE_EQ(mat.Strength[4], 1608);
  EXPECT_EQ(mat.Ay, 0);
  EXPECT_EQ(m.Materials.AllTruss, 1);

  const LoadPatternRecord& p = m.Patterns.Rec[1];
  EXPECT_EQ(p.Name, "V2_Data");
  EXPECT_EQ(p.GZ, -1);
  EXPECT_EQ(m.Title, "ＺＲ２ タイトル");
  EXPECT_EQ(m.Comment, "コメント,カンマ\r\n\"引用\"") << "trailer lines are read whole";
}

TEST_F(ZR2Test, DamagedFilesAreRefusedAtTheirLine) {
  // The replacement numbers carry a blank on both sides, as the writer puts them, so a refusal
  // comes from the value and not from its layout.
  const Damage cases[] = {
      {"spring entry 1000", 15, Damage::Replace, " 1000 ", 15, "バネ支持の節点番号"},
      {"text for a coordinate", 28, Damage::Replace, "x", 28, "数値が必要"},
      {"1000 joints", 440, Damage::Replace, " 1000 ", 440, "接合数"},
      {"deflection unit 4", 443, Damage::Replace, " 4 ", 443, "たわみの単位コード"},
      {"ends in the materials", 300, Damage::CutBefore, "", 300, "途中で終わって"},
      {"text for the self-weight flag", 447, Damage::Replace, "自重", 447, "数値ではありません"},
  };
  for (const Damage& d : cases) ExpectRefused(doc_, ReadDataFileZR2Into, "frame.ZR2", d);
}

// Written one value a line: a text with a comma as it stood would put every
// value after it out of step, so it is refused at its line; in quotes it is
// one value.
TEST_F(ZR2Test, EveryValueStandsOnALineOfItsOwn) {
  const Damage cases[] = {
      {"a section name with a comma", 55, Damage::Replace, "H-200,100", 55,
       "材料の行の値の数が合いません（1個のところ2個あります）"},
      {"two unit codes on a line", 443, Damage::Replace, " 2 , 3 ", 443,
       "単位の行の値の数が合いません（1個のところ2個あります）"},
      {"a coordinate's line empty", 26, Damage::Replace, "", 26,
       "節点の行の値の数が合いません（1個のところ0個あります）"},
      {"no self-weight flag", 447, Damage::Replace, "", 447,
       "自重考慮フラグの行の値の数が合いません（1個のところ0個あります）"},
  };
  for (const Damage& d : cases) ExpectRefused(doc_, ReadDataFileZR2Into, "frame.ZR2", d);

  std::vector<std::string> lines = FixtureLines("frame.ZR2");
  lines[54] = "\"H-200,100\"";
  const LoadedModel out = ReadLines(doc_, ReadDataFileZR2Into, lines);
  EXPECT_EQ(out.Model.Materials.Rec[1].SectionName, "H-200,100");
  EXPECT_EQ(out.Model.Materials.Rec[1].Size, "200x100");
  EXPECT_EQ(out.Model.Materials.Rec[1].A, 2716);
}

TEST_F(ZR2Test, WriteReadWriteGivesTheSameBytes) {
  FillModel(doc_);
  // FillModel's section name contains a comma and quotes, which the writer would replace with a
  // notice. This name has neither, so the notice list must be empty and the text can come back
  // unchanged.
  doc_.Model.Model.Materials.Rec[1].SectionName = "H-200x100ｶﾅ";
  doc_.Model.Model.Materials.Rec[1].Size = "200x100－　";
  testsupport::TempFolder dir("zr2");
  basic::SeqWriter first;
  EXPECT_TRUE(WriteDataFileZR2Text(doc_.Model, first).empty());
  const std::string bytes1 = SaveBytes(first, dir, "a.ZR2");
  EXPECT_EQ(first.Lines()[4], " 0 ") << "numbers as Print # writes them";

  LoadedModel read = ReadFile(doc_, ReadDataFileZR2Into, (dir.Path() / "a.ZR2").string());
  // m refers into read, so its checks have to be finished before AdoptRead moves read away.
  const ModelTables& m = read.Model;
  EXPECT_EQ(m.Nodes.Rec[2].SupportKind, "ピン支持");
  EXPECT_EQ(m.PLoadWork.Loads, doc_.Model.Model.PLoadWork.Loads);
  EXPECT_EQ(m.Springs.K, doc_.Model.Model.Springs.K);
  EXPECT_EQ(m.Kyousei.Values, doc_.Model.Model.Kyousei.Values);
  EXPECT_EQ(m.Joints.Rec[1].RotationConstraint, "全拘束");
  EXPECT_EQ(m.Joints.Rec[2].RotationConstraint, "全回転");
  EXPECT_EQ(m.Materials.Rec[1].Size, "200x100－　");
  EXPECT_EQ(m.Materials.Rec[1].Strength[0], 235000);
  // 235000 * 0.78 = 183300: the fourth strength again follows from the first.
  EXPECT_DOUBLE_EQ(m.Materials.Rec[1].Strength[3], 235000 * 0.78);
  EXPECT_EQ(m.Title, doc_.Model.Model.Title) << "the title is a trailer line: commas and quotes stay";
  EXPECT_EQ(m.Comment, doc_.Model.Model.Comment);
  EXPECT_EQ(m.Patterns.Rec[1].GY, 0.2) << "the flag is always written as 1";

  FrameDoc again;
  PrepareDoc(again);
  AdoptRead(again.Model, std::move(read));
  basic::SeqWriter second;
  WriteDataFileZR2Text(again.Model, second);
  // Equal bytes also cover fields not checked one by one above, as far as the format writes them.
  EXPECT_EQ(SaveBytes(second, dir, "b.ZR2"), bytes1);
}

TEST_F(ZR2Test, TextsThatWouldBreakTheStreamAreReplacedWithANotice) {
  FillModel(doc_);  // section name H-200,"100"ｶﾅ
  basic::SeqWriter out;
  const std::vector<platform::MsgShown> notices = WriteDataFileZR2Text(doc_.Model, out);
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].text.find("置き換え"), std::string::npos);
  const LoadedModel read = ReadLines(doc_, ReadDataFileZR2Into, out.Lines());
  // The comma and the quotes come back as full-width characters, which no longer separate or
  // enclose values, so the name stays one value on its line.
  EXPECT_EQ(read.Model.Materials.Rec[1].SectionName, "H-200，”100”ｶﾅ");
  // Every value after it is still in step.
  EXPECT_EQ(read.Model.Materials.Rec[1].Size, doc_.Model.Model.Materials.Rec[1].Size);
  EXPECT_EQ(read.Model.Materials.Rec[1].A, 2716);
  // The unit codes stand far behind the materials, so a single extra value from the name would
  // have shifted them.
  EXPECT_EQ(read.Model.Units, doc_.Model.Model.Units);
}

}  // namespace
}  // namespace frame
