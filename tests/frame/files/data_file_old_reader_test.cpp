/*
 * Reads text files of the older data-file editions into a LoadedModel and checks what arrives,
 * what is converted, and which line and cause a refusal names. Most input is the line list of a
 * fixture, sometimes edited first; one test writes its input with WriteDataFileV9Text instead.
 * ReadOld runs the reader over such a list, starting from a model that FreshOld prepares, because
 * the program's grade groups and mass unit influence the result. LineOf counts lines from 1 and
 * the vectors count from 0, so edits shift by one.
 */
#include "frame/files/data_file_old_reader.h"

#include <gtest/gtest.h>

#include "frame/files/data_file_v9_writer.h"
#include "tests/frame/files/reader_fixture.h"
#include "tests/frame/files/writer_sample_model.h"

namespace frame {
namespace {

using reader_fixture::LineOf;

// The model in out is the state before the read. It is taken by value, so the caller's prepared
// model stays as it was. The same name goes to the LineSource and to the reader. A refusal is not
// caught here; it reaches the test as textfile::FileError.
LoadedModel ReadOld(std::vector<std::string> lines, const std::string& name, LoadedModel out) {
  LineSource in(name, std::move(lines));
  ReadDataFileOldInto(in, name, out);
  return out;
}

// The mass unit must be set before the read, since the reader converts masses according to it: 0
// keeps the kg of the file, 1 turns them into N.
LoadedModel FreshOld(std::int16_t massInNewton = 0) {
  LoadedModel out;
  out.Grades = reader_fixture::SteelGroups();
  out.Model.MassInNewton = massInNewton;
  return out;
}

TEST(DataFileOldReader, ReadsTheVersion9Fixture) {
  const LoadedModel out = ReadOld(reader_fixture::Lines("version9.Z9S.txt"), "a.Z9S", FreshOld());
  const ModelTables& m = out.Model;
  EXPECT_EQ(m.Units, (UnitCodes{0, 2, 0, 0}));
  ASSERT_EQ(m.Nodes.Count, 4);
  EXPECT_EQ(m.Nodes.Rec[2], (NodeRecord{0, 0, 3000, "自由", 150.5, "A"}));
  EXPECT_EQ(m.Springs.Count, 1);
  ASSERT_EQ(m.RotSprings.Count, 1);
  EXPECT_EQ(m.RotSprings.K[4], (std::array<double, 3>{1e9, 2e9, 3.5e9}));
  EXPECT_EQ(m.Kyousei.Values[1], (std::array<std::string, 6>{"0", "", "-1.5", "", "", "0.01"}));

  // One joint condition: rigid restrains the rotations, anything else frees them.
  ASSERT_EQ(m.Joints.Count, 2);
  EXPECT_EQ(m.Joints.Rec[1], (JointRecord{2, 3, 3000, 0, 3000, "全拘束", "全拘束", "全体座標", 0}));
  EXPECT_EQ(m.Joints.Rec[2], (JointRecord{1, 4, 0, 0, 0, "全拘束", "全回転", "全体座標", 0}));
  EXPECT_EQ(m.Elems.Count, 3);

  const MaterialRecord& m2 = m.Materials.Rec[2];
  EXPECT_EQ(m2.Name, "梁");
  EXPECT_EQ(m2.Strength, (std::array<double, 5>{325, 325, 325, 187.639, 187.639}));
  EXPECT_EQ(m2.SectionName, "角形鋼管");
  EXPECT_EQ(m2.ZxB, 50000);
  EXPECT_EQ(m2.Ie, 39.3);
  EXPECT_EQ(m2.TrussKind, 2);
  EXPECT_EQ(m2.AddedMass, 0);
  // Compared with a default-constructed record rather than with numbers, so the check follows the
  // default colour if that changes.
  EXPECT_EQ(m2.Color, MaterialRecord{}.Color);
  EXPECT_EQ(m.Materials.Current, 1);

  const LoadPatternRecord& p7 = m.Patterns.Rec[7];
  EXPECT_EQ(p7.Name, "地震X");
  EXPECT_EQ(p7.GX, 0.2);
  EXPECT_EQ(p7.GZ, -1);
  EXPECT_EQ(p7.InclinedBasis, 1);
  EXPECT_EQ(p7.Loads.PointLoad[2], (std::array<double, 3>{10, 20, -30}));
  EXPECT_EQ(p7.Loads.TrapCount, 2);
  EXPECT_EQ(p7.Loads.TrapValues[1][5], -2);
  EXPECT_EQ(p7.Comments, (std::array<std::string, 3>{}));
  // Patterns beyond 20 stay as reset.
  EXPECT_EQ(m.Patterns.Rec[21], LoadedModel{}.Model.Patterns.Rec[21]);

  EXPECT_EQ(m.Patterns.Current, 3);
  // Making a pattern current also copies its loads into the working copy. The -7 on the next line
  // pins a real load of pattern 3, as two empty load sets would compare equal too.
  EXPECT_EQ(m.PLoadWork.Loads, m.Patterns.Rec[3].Loads);
  EXPECT_EQ(m.PLoadWork.Loads.PointLoad[3][2], -7);
  EXPECT_EQ(m.DimLines.HistoryLevel, 0);  // no dimension lines in these files

  EXPECT_EQ(out.Ryoiki.SnapPit, 250);
  EXPECT_EQ(m.Title, "試験, \"A\"棟");
  EXPECT_EQ(m.Comment, "一行目\r\n二行目, 続き");
}

TEST(DataFileOldReader, ReadsTheVersion7FixtureWithoutRotationalSpringsAndTrapezoids) {
  const LoadedModel out = ReadOld(reader_fixture::Lines("version7.Z7S.txt"), "a.Z7S", FreshOld());
  const ModelTables& m = out.Model;
  EXPECT_EQ(m.RotSprings.Count, 0);
  ASSERT_EQ(m.Kyousei.Count, 1);
  EXPECT_EQ(m.Kyousei.Values[1][2], "-1.5");
  EXPECT_EQ(m.Nodes.Rec[4].SupportKind, "ピン支持");
  EXPECT_EQ(m.Joints.Rec[2].RotationConstraint, "全回転");
  // Stops at 20, the last pattern that a read of these editions fills.
  for (int p = 1; p <= 20; ++p) EXPECT_EQ(m.Patterns.Rec[p].Loads.TrapCount, 0) << p;
  EXPECT_EQ(m.Patterns.Rec[7].GX, 0.2);
  EXPECT_EQ(m.Patterns.Rec[20].GZ, -1);
  EXPECT_EQ(m.Patterns.Rec[7].Loads.DistLoad[2][2], -5);
  EXPECT_EQ(m.Patterns.Current, 3);
}

// The older editions wrote masses in kg; a program in N takes them as weights.
TEST(DataFileOldReader, MassesInKgBecomeNewtonsInTheNewtonUnit) {
  EXPECT_EQ(ReadOld(reader_fixture::Lines("version9.Z9S.txt"), "a.Z9S", FreshOld(0)).Model.Nodes.Rec[2].Mass, 150.5);
  const LoadedModel n = ReadOld(reader_fixture::Lines("version9.Z9S.txt"), "a.Z9S", FreshOld(1));
  EXPECT_EQ(n.Model.MassInNewton, 1);
  // 150.5 kg * 9.80665 = 1475.900825 N. The program's unit stays N after the read; it is the value
  // that changes.
  EXPECT_DOUBLE_EQ(n.Model.Nodes.Rec[2].Mass, 150.5 * 9.80665);
}

TEST(DataFileOldReader, GradeGroupByNameByFirstFourOrNotAtAll) {
  struct Case {
    const char* fileGroup;
    int current;  // expected group index afterwards
    bool notice;
  };
  // The program's groups are "ＲＣ" (0, current) and "鉄骨鋼材" (1).
  const Case cases[] = {{"鉄骨鋼材", 1, false}, {"鉄骨鋼材2007", 1, true}, {"鉄骨", 0, true}, {"木材", 0, true}};
  // An exact name selects group 1 silently. A name that agrees only in its first four characters
  // also selects it, but with a notice. "鉄骨" has just two characters and "木材" matches nothing, so
  // group 0 stays current, again with a notice. In each case the model keeps the name as the file
  // wrote it.
  for (const Case& c : cases) {
    std::vector<std::string> lines = reader_fixture::Lines("version9.Z9S.txt");
    std::string& trailer = lines[static_cast<std::size_t>(LineOf(lines, "\"MAT_DATA_END\"") - 2)];
    trailer.replace(trailer.find("鉄骨(旧)"), std::string("鉄骨(旧)").size(), c.fileGroup);
    LoadedModel fresh = FreshOld();
    // Given a name of exactly four characters, so that "鉄骨鋼材2007" can match by its beginning.
    fresh.Grades.Groups[1].Name = "鉄骨鋼材";
    const LoadedModel out = ReadOld(lines, "a.Z9S", fresh);
    EXPECT_EQ(out.Grades.Current, c.current) << c.fileGroup;
    EXPECT_EQ(out.Model.Materials.GradeGroup, c.fileGroup);
    ASSERT_EQ(out.Notices.size(), c.notice ? 1u : 0u) << c.fileGroup;
    if (c.notice) {
      EXPECT_EQ(out.Notices[0].text, "材質グループが変更されていますので確認して下さい。");
      EXPECT_EQ(out.Notices[0].title, "材質グループチェック");
      EXPECT_EQ(out.Notices[0].icon, platform::MsgIcon::Information);
      EXPECT_EQ(out.Notices[0].buttons, platform::MsgButtons::Ok);
    }
    // The grades are matched in the group that is current afterwards.
    EXPECT_EQ(out.Model.Materials.Rec[1].Grade, c.current == 1 ? "SS400     一般構造用" : "SS400") << c.fileGroup;
  }
}

// A file that names no group misses none: no notice, whether the program
// has grade groups or none at all (a fresh installation), also for a file
// the program wrote itself in each older edition.
TEST(DataFileOldReader, AFileWithoutAGroupNameGivesNoGroupNotice) {
  FrameDoc doc;
  writer_sample::Fill(doc);
  doc.Model.Model.Materials.GradeGroup.clear();
  // The extension selects the edition, so the same name must go to the writer and to the reader.
  for (const char* name : {"a.Z7S", "a.Z8S", "a.Z9S"}) {
    basic::SeqWriter out;
    WriteDataFileV9Text(doc.Model, doc.Session.Settings.SectionUnitLabels, name, out);
    for (const bool noGroups : {false, true}) {
      LoadedModel fresh = FreshOld();
      if (noGroups) fresh.Grades = GradeGroups{};
      const LoadedModel read = ReadOld(out.Lines(), name, fresh);
      EXPECT_EQ(read.Model.Materials.GradeGroup, "") << name;
      EXPECT_TRUE(read.Notices.empty()) << name << (noGroups ? " without groups" : " with groups");
    }
  }
  // A named group that the program lacks is still told, also with no groups.
  doc.Model.Model.Materials.GradeGroup = "鉄骨(旧)";
  basic::SeqWriter out;
  WriteDataFileV9Text(doc.Model, doc.Session.Settings.SectionUnitLabels, "a.Z9S", out);
  LoadedModel fresh = FreshOld();
  fresh.Grades = GradeGroups{};
  EXPECT_EQ(ReadOld(out.Lines(), "a.Z9S", fresh).Notices.size(), 1u);
}

TEST(DataFileOldReader, PlaneFileInTheSpaceBuildSkipsThePlaneLine) {
  std::vector<std::string> lines = reader_fixture::Lines("version9.Z9S.txt");
  lines[1] = "Z9P";
  lines.insert(lines.begin() + 2, "XZ");
  EXPECT_EQ(ReadOld(lines, "a.z9p", FreshOld()).Model.Nodes.Rec[3].Y, 500);
  LoadedModel plane = FreshOld();
  // A non-empty FramePlane makes this a plane build. The plane line of the file then replaces "XY"
  // by "XZ", and node 3 loses its Y of 500, which the space build above has kept.
  plane.FramePlane = "XY";
  const LoadedModel out = ReadOld(lines, "a.Z9P", plane);
  EXPECT_EQ(out.FramePlane, "XZ");
  EXPECT_EQ(out.Model.Nodes.Rec[3].Y, 0);
}

TEST(DataFileOldReader, DamagedFilesAreRefusedAtTheirLine) {
  struct Case {
    const char* what;
    const char* fixture;
    const char* line;  // the line to replace, or to cut the file after
    const char* replacement;  // nullptr: cut
    const char* cause;
  };
  const Case cases[] = {
      {"no rotational-spring nor forced-displacement tag", "version7.Z7S.txt", "\"KYOUSEI_DATA\"", "\"KYOUSEI\"",
       "KYOUSEI_DATA"},
      {"joint node", "version7.Z7S.txt", "2,3,3000,0,3000,\"剛接合\"", "2,1000,0,0,0,\"剛接合\"", "接合節点No2"},
      {"current pattern", "version9.Z9S.txt", "\"カレントパターンNo\",3", "\"カレントパターンNo\",51", "0～50"},
      {"acceleration row where the caption should be", "version7.Z7S.txt", "\"ＧＸ\",\"ＧＹ\",\"ＧＺ\"", "0,0,-1", "傾斜要素対象長さの次"},
      {"cut in the patterns", "version9.Z9S.txt", "\"台形分布荷重設定数\",2", nullptr, "途中で終わって"},
      // Numeric fields hold one number: the older layouts as the current one.
      {"an acceleration that is text", "version9.Z9S.txt", "0,0,-1", "0,0,-1G", "3番目の値 -1G は数値ではありません"},
      {"a coordinate NaN", "version9.Z9S.txt", "3,6000,500,3000,\"バネ支持\",0,\"\"", "3,NaN,500,3000,\"バネ支持\",0,\"\"",
       "2番目の値 NaN は数値ではありません"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = reader_fixture::Lines(c.fixture);
    const int at = LineOf(lines, c.line);
    if (c.replacement) {
      lines[static_cast<std::size_t>(at - 1)] = c.replacement;
    } else {
      lines.resize(static_cast<std::size_t>(at));
    }
    // Where the refusal must point. A missing tag is searched for down to the last line; a
    // replaced line is refused where it stands; a file cut after line n fails on line n + 1, which
    // it no longer has. The first rule is chosen by a case name that starts with "no ", so name
    // new cases accordingly.
    const int expected = c.replacement ? (std::string(c.what).starts_with("no ") ? static_cast<int>(lines.size()) : at)
                                       : at + 1;
    try {
      ReadOld(lines, "a.Z9S", FreshOld());
      ADD_FAILURE() << c.what << ": read without a refusal";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.Line(), expected) << c.what << ": " << e.what();
      EXPECT_NE(e.Cause().find(c.cause), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

}  // namespace
}  // namespace frame
