/*
 * Checks the reader of the current data-file format: the values of each section, the limits of the
 * tables, the effect of the program's own settings, and the line and cause of a refusal. Most
 * tests take the lines of one fixture, edit a few of them and pass them to Read, which starts from
 * the model of Fresh. Two tests go further: one reads bytes of code page 932 from disk, the other
 * sends a filled model through writer and reader and back. LineOf gives line numbers from 1, while
 * vector indexes start at 0; many edits rest on that difference.
 */
#include "frame/files/data_file_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/basic/number_text.h"
#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/files/data_file_writer.h"
#include "tests/frame/files/reader_fixture.h"
#include "tests/frame/files/writer_sample_model.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

using reader_fixture::LineOf;

const char kFixture[] = "every_section.ZS12.txt";

// The grade groups must be there before the read, because the group named in the file is looked up
// among them.
LoadedModel Fresh() {
  LoadedModel out;
  out.Grades = reader_fixture::SteelGroups();
  return out;
}

// The name parameter goes only to ReadDataFileInto, where its extension matters for the plane
// line. The LineSource is called "a.ZS12" whatever the name, and that is the file name a refusal
// reports. Both lines and model are taken by value, so callers can reuse theirs.
LoadedModel Read(std::vector<std::string> lines, LoadedModel out = Fresh(), const std::string& name = "a.ZS12") {
  LineSource in("a.ZS12", std::move(lines));
  ReadDataFileInto(in, name, out);
  return out;
}

TEST(DataFileReader, ReadsEverySectionOfTheFixture) {
  const LoadedModel out = Read(reader_fixture::Lines(kFixture));
  const ModelTables& m = out.Model;

  EXPECT_EQ(m.Units, (UnitCodes{0, 2, 0, 0}));
  ASSERT_EQ(m.Nodes.Count, 4);
  EXPECT_EQ(m.Nodes.Rec[2], (NodeRecord{0, 0, 3000, "自由", 150.5, "A"}));
  EXPECT_EQ(m.Nodes.Rec[3].Y, 500);
  EXPECT_EQ(m.Nodes.Rec[4].SupportKind, "柱脚");
  EXPECT_EQ(m.MassInNewton, 0);

  ASSERT_EQ(m.Springs.Count, 1);
  // Springs are kept in two ways: EntryNode lists the node numbers in the order of the rows, from
  // 1, while K is indexed by the node number itself. The first row is for node 3, so its constants
  // are in K[3], not in K[1].
  EXPECT_EQ(m.Springs.EntryNode[1], 3);
  EXPECT_EQ(m.Springs.K[3], (std::array<double, 3>{100, 200, 300}));
  ASSERT_EQ(m.RotSprings.Count, 1);
  EXPECT_EQ(m.RotSprings.K[4], (std::array<double, 3>{1e9, 2e9, 3.5e9}));
  // "0" prescribes zero, an empty field prescribes nothing.
  ASSERT_EQ(m.Kyousei.Count, 1);
  EXPECT_EQ(m.Kyousei.Values[1], (std::array<std::string, 6>{"0", "", "-1.5", "", "", "0.01"}));
  ASSERT_EQ(m.Joints.Count, 1);
  EXPECT_EQ(m.Joints.Rec[1], (JointRecord{2, 3, 3000, 0, 3000, "Ｘ可動", "YZ回転", "2", 0}));
  ASSERT_EQ(m.Elems.Count, 3);
  EXPECT_EQ(m.Elems.Rec[3], (ElemRecord{3, 4, 1, -0.5}));

  const MaterialRecord& m1 = m.Materials.Rec[1];
  EXPECT_EQ(m1.Name, "柱");
  EXPECT_EQ(m1.E, 205000);
  EXPECT_EQ(m1.Strength, (std::array<double, 5>{235, 235, 235, 135.677, 135.677}));
  EXPECT_EQ(m1.Size, "H-200x200x8x12");
  EXPECT_EQ(m1.IyB, 47200000);
  EXPECT_EQ(m1.Ie, 54.5);
  EXPECT_EQ(m1.Color, (std::array<std::int16_t, 3>{255, 0, 0}));
  const MaterialRecord& m2 = m.Materials.Rec[2];
  EXPECT_EQ(m2.Name, "梁, 大");  // the comma inside the quotes stays in the name
  EXPECT_EQ(m2.AddedMass, 12.5);
  EXPECT_EQ(m2.SectionName, "角形鋼管");
  EXPECT_EQ(m2.Size, "□－100x100x3.2");
  EXPECT_EQ(m2.TrussKind, 2);
  EXPECT_EQ(m2.Color, (std::array<std::int16_t, 3>{0, 128, 255}));
  EXPECT_EQ(m.Materials.Rec[3].Name, "外\"柱\"");  // doubled quotes read as one
  EXPECT_EQ(m.Materials.GradeGroup, "鉄骨");
  EXPECT_EQ(m.Materials.AllTruss, 0);
  EXPECT_EQ(m.Materials.AngleReversal, 1);
  EXPECT_EQ(m.Materials.Current, 2);

  const LoadPatternRecord& p7 = m.Patterns.Rec[7];
  EXPECT_EQ(p7.Name, "地震X");
  EXPECT_EQ(p7.Comments, (std::array<std::string, 3>{"X方向, 正", "前,後", ""}));
  EXPECT_EQ(p7.SafetyClass, 1);
  EXPECT_EQ(p7.GX, 0.2);
  EXPECT_EQ(p7.GZ, -1);
  EXPECT_EQ(p7.InclinedBasis, 1);
  EXPECT_EQ(p7.Loads.PointLoad[2], (std::array<double, 3>{10, 20, -30}));
  EXPECT_EQ(p7.Loads.MomentLoad[2], (std::array<double, 3>{1.5, 2, 3}));
  EXPECT_EQ(p7.Loads.DistLoad[2], (std::array<double, 3>{0, 0, -5}));
  ASSERT_EQ(p7.Loads.TrapCount, 2);
  EXPECT_EQ(p7.Loads.TrapNodes[2], (std::array<std::int16_t, 2>{3, 4}));
  EXPECT_EQ(p7.Loads.TrapValues[2], (std::array<double, 6>{0.5, 0, 0, 1.5, 0, 0}));
  EXPECT_EQ(m.Patterns.Rec[3].Loads.TrapCount, 1);
  EXPECT_EQ(m.Patterns.Rec[1].Loads.PointLoad[2][0], 1);
  // The last pattern of the table, to show that the trapezoids of earlier patterns do not run on
  // into it.
  EXPECT_EQ(m.Patterns.Rec[50].Loads.TrapCount, 0);

  // The file's current pattern 7 is current, its loads in the working copy.
  EXPECT_EQ(m.Patterns.Current, 7);
  EXPECT_EQ(m.PLoadWork.Loads, p7.Loads);
  EXPECT_EQ(m.PLoadWork.InclinedBasis, 1);

  ASSERT_EQ(m.DimLines.Lines.Count, 1);
  // The index 4 * 3 - 1 = 11 is the third value in the fourth group of three.
  EXPECT_EQ(m.DimLines.Lines.Rec[1].P[4 * 3 - 1], -500);
  EXPECT_EQ(m.DimLines.Lines.Rec[1].Type, 1);
  EXPECT_EQ(m.DimLines.Lines.Rec[1].Val, 6000);
  EXPECT_EQ(m.DimLines.History[1], m.DimLines.Lines);
  // The lines just read are the first step of the history, so that level 1 holds the same table as
  // Lines.
  EXPECT_EQ(m.DimLines.HistoryLevel, 1);

  EXPECT_EQ(out.Ryoiki.Kijun, (std::array<double, 3>{-1000, 0, 0}));
  EXPECT_EQ(out.Ryoiki.Len, (std::array<double, 3>{10000, 8000, 5000}));
  EXPECT_EQ(out.Ryoiki.SnapPit, 250);
  EXPECT_EQ(m.Title, "試験, \"A\"棟");
  EXPECT_EQ(m.Comment, "一行目\r\n二行目, 続き");
  // A read leaves this set to 1, whatever the sections held.
  EXPECT_EQ(m.SectionOutlineRefresh, 1);

  // The group named in the file is chosen and the grades take its texts.
  EXPECT_EQ(out.Grades.Current, 1);
  EXPECT_EQ(m1.Grade, "SS400     一般構造用");
  EXPECT_EQ(m2.Grade, "SN490B    建築構造用");
  // The last row of the material table, to show that the grades are matched through to its end.
  EXPECT_EQ(m.Materials.Rec[200].Grade, "SS400     一般構造用");
  EXPECT_TRUE(out.Notices.empty());
}

TEST(DataFileReader, CurrentPatternZeroSelectsTheFirst) {
  std::vector<std::string> lines = reader_fixture::Lines(kFixture);
  // LineOf counts from 1, so the line itself is at the index one lower.
  lines[static_cast<std::size_t>(LineOf(lines, "\"カレントパターンNo\",7") - 1)] = "\"カレントパターンNo\",0";
  const LoadedModel out = Read(lines);
  EXPECT_EQ(out.Model.Patterns.Current, 1);
  EXPECT_EQ(out.Model.PLoadWork.Loads, out.Model.Patterns.Rec[1].Loads);
}

TEST(DataFileReader, MassCaptionSetsTheMassUnit) {
  struct Case {
    const char* caption;
    std::int16_t programInNewton;
    std::int16_t expected;
  };
  // The caption in the file decides the unit, whatever the program had: "質量(N)" gives 1 and
  // "質量(kg)" gives 0, in all four combinations. Unlike the reader of the older editions, this one
  // changes the unit of the model and leaves the numbers alone.
  const Case cases[] = {{"質量(N)", 0, 1}, {"質量(kg)", 1, 0}, {"質量(kg)", 0, 0}, {"質量(N)", 1, 1}};
  for (const Case& c : cases) {
    std::vector<std::string> lines = reader_fixture::Lines(kFixture);
    // Without the - 1 the index is that of the line after the tag, which is the caption row.
    std::string& caption = lines[static_cast<std::size_t>(LineOf(lines, "\"NODE_DATA\""))];
    caption.replace(caption.find("質量(kg)"), std::string("質量(kg)").size(), c.caption);
    LoadedModel fresh = Fresh();
    fresh.Model.MassInNewton = c.programInNewton;
    const LoadedModel out = Read(lines, fresh);
    EXPECT_EQ(out.Model.MassInNewton, c.expected) << c.caption;
    EXPECT_EQ(out.Model.Nodes.Rec[2].Mass, 150.5) << "masses are taken as written";
  }
}

// Rows beyond the bound of the node or member table are not dropped: the
// file is refused at the first row that does not fit, naming the table and
// its bound (a refusal later on, blaming another table, would hide why).
TEST(DataFileReader, NodeAndMemberRowsBeyond999AreRefused) {
  struct Case {
    const char* tag;
    const char* endTag;
    const char* table;
    std::string (*row)(int);
  };
  // Lambdas without captures, as the row member is a plain function pointer. Each row is valid in
  // itself, so only their number can be the reason for the refusal.
  const Case cases[] = {
      {"\"NODE_DATA\"", "\"NODE_DATA_END\"", "節点",
       [](int n) { return std::to_string(n) + "," + std::to_string(n) + ",0,0,\"自由\",0,\"\""; }},
      {"\"ELEM_DATA\"", "\"ELEM_DATA_END\"", "構造要素", [](int n) { return std::to_string(n) + ",1,2,1,0"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    std::vector<std::string> lines = reader_fixture::Lines(kFixture);
    // The line number of the caption, counted from 1, is also the index of the first data row. In
    // the same way, end - 1 is the index of the end tag. The erase below therefore takes out
    // exactly the rows between caption and end tag, and both of these stay.
    const int caption = LineOf(lines, c.tag) + 1;
    const int end = LineOf(lines, c.endTag);
    std::vector<std::string> rows;
    // Well over the limit rather than one row over it, so that a refusal given only after the
    // whole section was read would show in the line number.
    for (int n = 1; n <= 1200; ++n) rows.push_back(c.row(n));
    lines.erase(lines.begin() + caption, lines.begin() + end - 1);
    lines.insert(lines.begin() + caption, rows.begin(), rows.end());
    try {
      Read(lines);
      ADD_FAILURE() << "1200 rows read";
    } catch (const textfile::FileError& e) {
      // Row 1 is on line caption + 1, so row 1000, the first that does not fit, is on line caption
      // + 1000.
      EXPECT_EQ(e.Line(), caption + 1000) << e.what();
      EXPECT_EQ(e.Cause(), std::string(c.table) + "の行数が上限999を超えています") << e.what();
    }
    // 999 rows are the table full, not beyond it.
    lines.erase(lines.begin() + caption + 999, lines.begin() + caption + 1200);
    // Erasing 201 of the 1200 rows has left 999. Here the read may succeed or be refused for
    // something else in the changed model; the check is only that no refusal speaks of the limit.
    try {
      Read(lines);
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.Cause().find("上限"), std::string::npos) << e.what();
    }
  }
}

TEST(DataFileReader, PlaneOfTheBuildAndPlaneLine) {
  struct Case {
    const char* buildPlane;  // "" for the space build
    const char* name;
    const char* planeLine;   // nullptr: the file has none
    const char* plane;
    std::array<double, 3> node3;
  };
  // Node 3 is written as 6000, 500, 3000, three different values other than zero, so that the
  // result shows which coordinate was dropped. In a plane build the coordinate outside the plane
  // becomes 0: Y for "XZ", Z for "XY", X for "YZ". The plane line of the file wins over the plane
  // of the build. An unknown text, or a space file without that line, gives "XZ". The space build
  // has an empty plane and keeps all three coordinates.
  const Case cases[] = {
      {"XZ", "a.ZP12", "XZ", "XZ", {6000, 0, 3000}},
      {"XZ", "a.ZP12", "XY", "XY", {6000, 500, 0}},
      {"XY", "a.ZP12", "YZ", "YZ", {0, 500, 3000}},
      {"XY", "a.ZP12", "??", "XZ", {6000, 0, 3000}},
      {"XY", "a.ZS12", nullptr, "XZ", {6000, 0, 3000}},  // a space file: units still read
      {"", "a.zp11", "XY", "", {6000, 500, 3000}},      // the space build skips the plane line
      {"", "a.ZS12", nullptr, "", {6000, 500, 3000}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = reader_fixture::Lines(kFixture);
    // The plane line is the third line of a plane file, hence index 2.
    if (c.planeLine) lines.insert(lines.begin() + 2, c.planeLine);
    // Four codes that all differ from those of the fixture. Had the plane line been skipped
    // wrongly, or taken for another, the units would not arrive as 1, 3, 2, 1. LineOf runs after
    // the insertion above, so it already counts the added line.
    lines[static_cast<std::size_t>(LineOf(lines, "0,2,0,0") - 1)] = "1,3,2,1";
    LoadedModel fresh = Fresh();
    fresh.FramePlane = c.buildPlane;
    const LoadedModel out = Read(lines, fresh, c.name);
    EXPECT_EQ(out.FramePlane, c.plane) << c.name << " " << c.buildPlane;
    const NodeRecord& n = out.Model.Nodes.Rec[3];
    EXPECT_EQ((std::array<double, 3>{n.X, n.Y, n.Z}), c.node3) << c.name << " " << c.buildPlane;
    EXPECT_EQ(out.Model.Units, (UnitCodes{1, 3, 2, 1})) << c.name << " " << c.buildPlane;
  }
}

TEST(DataFileReader, TagWordsInsideTextsDoNotEndASection) {
  std::vector<std::string> lines = reader_fixture::Lines(kFixture);
  // Three kinds of text are tried: the last quoted field of a node row, a quoted title, and a
  // comment line without quotes that begins with its own end tag. A section may end only at a line
  // that is the tag, not at one that contains it.
  lines[static_cast<std::size_t>(LineOf(lines, "2,0,0,3000,\"自由\",150.5,\"A\"") - 1)] =
      "2,0,0,3000,\"自由\",150.5,\"NODE_DATA_END\"";
  lines[static_cast<std::size_t>(LineOf(lines, "\"試験, \"\"A\"\"棟\"") - 1)] = "\"TITLE_DATA_END と COM_DATA\"";
  lines[static_cast<std::size_t>(LineOf(lines, "一行目") - 1)] = "COM_DATA_END は終わりではない";
  const LoadedModel out = Read(lines);
  EXPECT_EQ(out.Model.Nodes.Count, 4);
  EXPECT_EQ(out.Model.Nodes.Rec[2].Flag, "NODE_DATA_END");
  EXPECT_EQ(out.Model.Title, "TITLE_DATA_END と COM_DATA");
  EXPECT_EQ(out.Model.Comment, "COM_DATA_END は終わりではない\r\n二行目, 続き");
}

TEST(DataFileReader, EmptySectionsAndComment) {
  std::vector<std::string> lines = reader_fixture::Lines(kFixture);
  for (const char* tag : {"\"SPR_DATA\"", "\"ROTSPR_DATA\"", "\"KYOUSEI_DATA\"", "\"SETUGOU_DATA\""}) {
    // The index of the line after the tag, as LineOf counts from 1. Tag and end tag stay, so the
    // section is present but has neither caption nor rows.
    const auto at = lines.begin() + LineOf(lines, tag);
    lines.erase(at, at + 2);  // caption and row
  }
  // This section has no caption; the two lines erased are the two lines of the comment itself.
  const auto com = lines.begin() + LineOf(lines, "\"COM_DATA\"");
  lines.erase(com, com + 2);
  const LoadedModel out = Read(lines);
  EXPECT_EQ(out.Model.Springs.Count, 0);
  EXPECT_EQ(out.Model.RotSprings.Count, 0);
  EXPECT_EQ(out.Model.Kyousei.Count, 0);
  EXPECT_EQ(out.Model.Joints.Count, 0);
  EXPECT_EQ(out.Model.Comment, "");
}

// A damaged file is refused with the line where the damage shows.
TEST(DataFileReader, DamagedFilesAreRefusedAtTheirLine) {
  const std::vector<std::string> fixture = reader_fixture::Lines(kFixture);
  // Rows such as "4,0,0,0,0,0,0" can occur in several patterns. Searches that start at this line
  // find those of pattern 7. The number is taken from the undamaged fixture and stays right,
  // because the cases that use it damage only lines after it.
  const int p7 = LineOf(fixture, "\"パターンNo\",7,\"パターン名称\",\"地震X\"");
  struct Case {
    const char* what;
    std::function<void(std::vector<std::string>&)> damage;
    std::function<int(const std::vector<std::string>&)> line;  // where the refusal must point
    const char* cause;  // a part of the message
  };
  // Makes a damage that replaces one whole line. The closure keeps its own copies of the texts,
  // since it is stored in the case table and runs later, when a view might no longer be valid.
  auto set = [](std::string_view old, std::string text, int from = 1) {
    return [old = std::string(old), text, from](std::vector<std::string>& l) {
      l[static_cast<std::size_t>(LineOf(l, old, from) - 1)] = text;
    };
  };
  auto at = [](std::string_view text, int from = 1) {
    return [text = std::string(text), from](const std::vector<std::string>& l) { return LineOf(l, text, from); };
  };
  // LineOf counts from 1, so resizing to its result keeps the found line as the last one.
  auto cutAfter = [](std::string_view text) {
    return [text = std::string(text)](std::vector<std::string>& l) { l.resize(static_cast<std::size_t>(LineOf(l, text))); };
  };
  // Two places for a file that ends too soon. While rows are read until the next tag, the end
  // shows as a tag not found, reported on the last line. Where one particular line must follow,
  // such as the units after their tag, the refusal names the line after the last, which does not
  // exist.
  auto last = [](const std::vector<std::string>& l) { return static_cast<int>(l.size()); };
  auto pastLast = [](const std::vector<std::string>& l) { return static_cast<int>(l.size()) + 1; };
  // When a row is missing, the refusal falls on the line that took its place: with one material
  // row erased, 199 remain, and the row with the group name is met as row 200 of 200. With a row
  // too many, it falls on the extra row, where the next caption was due. Numbers are tried just
  // outside their range, such as 1000 for a node, 201 for a material or 31 for the dimension
  // lines, and -1 for the lower end. 1E999 has the form of a number but is beyond the range of a
  // double.
  const std::vector<Case> cases = {
      {"cut in the units", cutAfter("\"TANNI_DATA\""), pastLast, "途中で終わって"},
      {"cut in the nodes", cutAfter("2,0,0,3000,\"自由\",150.5,\"A\""), last, "SPR_DATA"},
      {"cut in the joints", cutAfter("\"SETUGOU_DATA\""), pastLast, "途中で終わって"},
      {"cut in the members", cutAfter("2,2,3,2,90"), last, "MAT_DATA"},
      {"cut in the materials", cutAfter("100,\"\",\"\",0,0,0,0,0,0,0,0,0,\"\",\"\",0,0,0,0,0,0,0,0,0,0,0,0,0,0"), pastLast,
       "途中で終わって"},
      {"cut in a pattern", cutAfter("\"コメント１\",\"X方向, 正\""), pastLast, "途中で終わって"},
      {"cut in the dimension lines", cutAfter("\"寸法線設定数\",1"), pastLast, "途中で終わって"},
      {"cut in the region", cutAfter("\"RYOIKI_DATA\""), pastLast, "途中で終わって"},
      {"cut in the title", cutAfter("\"TITLE_DATA\""), pastLast, "途中で終わって"},
      {"cut in the comment", cutAfter("一行目"), pastLast, "途中で終わって"},
      {"missing tag", [](std::vector<std::string>& l) { l.erase(l.begin() + LineOf(l, "\"SPR_DATA\"") - 1); }, last,
       "SPR_DATA"},
      {"unit code", set("0,2,0,0", "0,4,0,0"), at("0,4,0,0"), "荷重単位コード"},
      {"spring node", set("3,100,200,300", "1000,100,200,300"), at("1000,100,200,300"), "999"},
      {"forced-displacement node", set("1,\"0\",\"\",\"-1.5\",\"\",\"\",\".01\"", "-1,\"0\",\"\",\"-1.5\",\"\",\"\",\".01\""),
       at("-1,\"0\",\"\",\"-1.5\",\"\",\"\",\".01\""), "0～999"},
      {"joint node", set("2,3,3000,0,3000,\"Ｘ可動\",\"YZ回転\",\"2\"", "2,1000,3000,0,3000,\"Ｘ可動\",\"YZ回転\",\"2\""),
       at("2,1000,3000,0,3000,\"Ｘ可動\",\"YZ回転\",\"2\""),
       "接合節点No2"},
      {"current material", set("\"材質グループ名\",\"鉄骨\",\"全てトラス部材か(1=トラス部材)\",0,\"回転角反転(1=反転)\",1,\"カレント材料No\",2",
                               "\"材質グループ名\",\"鉄骨\",\"\",0,\"\",0,\"カレント材料No\",201"),
       at("\"材質グループ名\",\"鉄骨\",\"\",0,\"\",0,\"カレント材料No\",201"), "0～200"},
      {"trapezoid count", set("\"台形分布荷重設定数\",2", "\"台形分布荷重設定数\",1000"),
       at("\"台形分布荷重設定数\",1000"), "0～999"},
      {"trapezoid node", set("1,2,3,0,0,-1,0,0,-2", "1,2,1000,0,0,-1,0,0,-2"), at("1,2,1000,0,0,-1,0,0,-2"),
       "終点節点No"},
      {"current pattern", set("\"カレントパターンNo\",7", "\"カレントパターンNo\",51"), at("\"カレントパターンNo\",51"),
       "0～50"},
      {"dimension-line count", set("\"寸法線設定数\",1", "\"寸法線設定数\",31"), at("\"寸法線設定数\",31"), "0～30"},
      {"inclined basis", set("\"傾斜要素対象長さ（0=基準軸投影長、1=実長）\",1", "\"傾斜要素対象長さ（0=基準軸投影長、1=実長）\",2"),
       at("\"傾斜要素対象長さ（0=基準軸投影長、1=実長）\",2"), "0～1"},
      {"a node-load row too few",
       [p7](std::vector<std::string>& l) { l.erase(l.begin() + LineOf(l, "4,0,0,0,0,0,0", p7) - 1); },
       [p7](const std::vector<std::string>& l) { return LineOf(l, "\"要素No\",\"分布荷重X(N/mm)\",\"分布荷重Y(N/mm)\",\"分布荷重Z(N/mm)\"", p7); },
       "4行目"},
      {"a member-load row too many",
       [p7](std::vector<std::string>& l) { l.insert(l.begin() + LineOf(l, "3,0,0,0", p7), "4,0,0,0"); },
       [p7](const std::vector<std::string>& l) { return LineOf(l, "4,0,0,0", p7); }, "傾斜要素対象長さ"},
      {"a material row too few",
       [](std::vector<std::string>& l) { l.erase(l.begin() + LineOf(l, "\"MAT_DATA\"") + 5); },
       at("\"材質グループ名\",\"鉄骨\",\"全てトラス部材か(1=トラス部材)\",0,\"回転角反転(1=反転)\",1,\"カレント材料No\",2"),
       "200行のうち200行目"},
      {"a trapezoid row too few", [](std::vector<std::string>& l) { l.erase(l.begin() + LineOf(l, "2,3,4,.5,0,0,1.5,0,0") - 1); },
       [p7](const std::vector<std::string>& l) { return LineOf(l, "\"パターンNo\",8,\"パターン名称\",\"\"", p7); }, "2行のうち2行目"},
      {"a number too large", set("3,100,200,300", "3,1E999,0,0"), at("3,1E999,0,0"), "数値"},
      // A numeric field is one number or empty: anything else is refused
      // rather than read as 0 or as its leading number.
      {"a coordinate NaN", set("2,0,0,3000,\"自由\",150.5,\"A\"", "2,NaN,0,3000,\"自由\",150.5,\"A\""),
       at("2,NaN,0,3000,\"自由\",150.5,\"A\""), "2番目の値 NaN は数値ではありません"},
      {"a coordinate with letters after it", set("3,6000,500,3000,\"バネ支持\",0,\"\"", "3,6000abc,500,3000,\"バネ支持\",0,\"\""),
       at("3,6000abc,500,3000,\"バネ支持\",0,\"\""), "2番目の値 6000abc は数値ではありません"},
      {"a mass that is text", set("2,0,0,3000,\"自由\",150.5,\"A\"", "2,0,0,3000,\"自由\",abc,\"A\""),
       at("2,0,0,3000,\"自由\",abc,\"A\""), "6番目の値 abc"},
      {"a spring constant inf", set("3,100,200,300", "3,100,inf,300"), at("3,100,inf,300"), "3番目の値 inf"},
      {"a rotation spring of the old runtime's infinity", set("4,1E+09,2E+09,3.5E+09", "4,1.#INF,2E+09,3.5E+09"),
       at("4,1.#INF,2E+09,3.5E+09"), "2番目の値 1.#INF"},
      {"a member angle with a letter O", set("2,2,3,2,90", "2,2,3,2,9O"), at("2,2,3,2,9O"), "5番目の値 9O"},
      {"a member node that is text", set("2,2,3,2,90", "2,2,x,2,90"), at("2,2,x,2,90"), "3番目の値 x"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = fixture;
    c.damage(lines);
    // Computed after the damage, because the expected position is often found by the damaged text
    // itself, and erased or inserted lines move what follows.
    const int expected = c.line(lines);
    try {
      Read(lines);
      ADD_FAILURE() << c.what << ": read without a refusal";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.Line(), expected) << c.what << ": " << e.what();
      EXPECT_NE(e.Cause().find(c.cause), std::string::npos) << c.what << ": " << e.what();
      // The name given to the LineSource in Read, so that the message can tell the user which file
      // was refused.
      EXPECT_EQ(e.File(), "a.ZS12");
    }
  }
}

TEST(DataFileReader, EntryRowsBeyond999AreRefused) {
  std::vector<std::string> lines = reader_fixture::Lines(kFixture);
  const int caption = LineOf(lines, "\"SPR_DATA\"") + 1;
  std::vector<std::string> rows;
  // All 1000 rows name the same node 3. The limit is therefore on the entries, not on the
  // different nodes: each row takes an entry, even when its node already has one.
  for (int i = 0; i < 1000; ++i) rows.push_back("3,1,1,1");
  // Takes out the only spring row of the fixture, so that row 1000 of the new ones is on line
  // caption + 1000.
  lines.erase(lines.begin() + caption, lines.begin() + caption + 1);
  lines.insert(lines.begin() + caption, rows.begin(), rows.end());
  try {
    Read(lines);
    ADD_FAILURE() << "1000 spring rows read";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.Line(), caption + 1000);
    EXPECT_NE(e.Cause().find("999"), std::string::npos) << e.what();
  }
}

TEST(DataFileReader, Cp932TextsSurviveThroughTheFile) {
  std::vector<std::string> lines = reader_fixture::Lines(kFixture);
  const int title = LineOf(lines, "\"試験, \"\"A\"\"棟\"");
  std::string bytes;
  // The title is put in as raw bytes and does not pass through ToCp932. Otherwise an error made
  // alike in encoding and decoding would cancel out and stay unseen. The other lines are encoded
  // by ToCp932, and each line ends with CR LF as in a file on disk.
  for (int i = 1; i <= static_cast<int>(lines.size()); ++i) {
    // "－", half-width katakana "ｱｶ" and the ideographic space, as the bytes of code page 932.
    bytes += i == title ? std::string("\"\x81\x7C\xB1\xB6\x81\x40\"") : textfile::ToCp932(lines[static_cast<std::size_t>(i - 1)]);
    bytes += "\r\n";
  }
  testsupport::TempFolder dir("data_file_reader");
  const std::string path = (dir.Path() / "cp932.ZS12").string();
  textfile::WriteFileAtomic(path, bytes);

  // The other tests hand over lines in memory; here the lines come from the file, so that the
  // decoding of its bytes is part of the test.
  LineSource in = LineSource::Open(path);
  LoadedModel out = Fresh();
  ReadDataFileInto(in, "cp932.ZS12", out);
  EXPECT_EQ(out.Model.Title, "－ｱｶ\u3000");
  EXPECT_EQ(out.Model.Materials.Rec[2].Size, "□－100x100x3.2");
  EXPECT_EQ(out.Model.Nodes.Rec[1].SupportKind, "全固定");
}

// What the writer puts in a file comes back as it was.
TEST(DataFileReader, ReadsBackWhatTheWriterWrote) {
  FrameDoc doc;
  writer_sample::Fill(doc);
  basic::SeqWriter file;
  WriteDataFileText(doc.Model, doc.Session.Settings.SectionUnitLabels, "a.ZS12", file);
  LineSource in("a.ZS12", file.Lines());
  // The target is made by StartRead from the model that was written, not by Fresh.
  LoadedModel out = StartRead(doc.Model);
  ReadDataFileInto(in, "a.ZS12", out);

  const ModelTables& want = doc.Model.Model;
  const ModelTables& got = out.Model;
  EXPECT_EQ(got.Units, want.Units);
  EXPECT_EQ(got.MassInNewton, want.MassInNewton);
  EXPECT_EQ(got.Nodes, want.Nodes);
  EXPECT_EQ(got.Springs, want.Springs);
  EXPECT_EQ(got.RotSprings, want.RotSprings);
  // Forced displacements come back as the texts of their numbers (".01" as "0.01").
  EXPECT_EQ(got.Kyousei.Count, want.Kyousei.Count);
  for (int i = 1; i <= want.Kyousei.Count; ++i) {
    const int node = want.Kyousei.EntryNode[i];
    EXPECT_EQ(got.Kyousei.EntryNode[i], node);
    for (std::size_t c = 0; c < 6; ++c) {
      const std::string& w = want.Kyousei.Values[node][c];
      const std::string& g = got.Kyousei.Values[node][c];
      // Emptiness is compared apart from the number, because an empty field prescribes nothing
      // while "0" prescribes a displacement of zero. The numbers are compared by value, so ".01"
      // and "0.01" count as equal.
      EXPECT_EQ(g.empty(), w.empty()) << node << " " << c;
      EXPECT_EQ(basic::Val(g), basic::Val(w)) << node << " " << c;
    }
  }
  EXPECT_EQ(got.Joints, want.Joints);
  EXPECT_EQ(got.Elems, want.Elems);
  EXPECT_EQ(got.Materials, want.Materials);
  for (int p = 1; p <= kMaxLoadPatterns; ++p) EXPECT_EQ(got.Patterns.Rec[p], want.Patterns.Rec[p]) << p;
  // The filled model is read back with pattern 1 in the working copy.
  EXPECT_EQ(got.PLoadWork.Loads, want.Patterns.Rec[1].Loads);
  EXPECT_EQ(got.DimLines.Lines, want.DimLines.Lines);
  EXPECT_EQ(got.Title, want.Title);
  EXPECT_EQ(got.Comment, want.Comment);
  EXPECT_EQ(out.Ryoiki, doc.Model.Ryoiki);

  // Written again from what was read, the file is the same to the byte.
  FrameDoc again;
  // Moves the result away, so every check on out has to come before this line.
  AdoptRead(again.Model, std::move(out));
  // The labels belong to the session settings and not to the model, so AdoptRead does not bring
  // them. The writer takes them as an argument, and other labels could make the texts differ.
  again.Session.Settings.SectionUnitLabels = doc.Session.Settings.SectionUnitLabels;
  basic::SeqWriter second;
  WriteDataFileText(again.Model, again.Session.Settings.SectionUnitLabels, "a.ZS12", second);
  // Three generations: file is written from the filled model, second from what was read of it,
  // third from what was read of second. The bytes are compared between second and third, as the
  // first read may change the spelling of a number, such as ".01" to "0.01", after which the text
  // must stay the same. Between file and second only the number of lines is compared.
  basic::SeqWriter third;
  {
    LineSource in2("a.ZS12", second.Lines());
    LoadedModel out2 = StartRead(again.Model);
    ReadDataFileInto(in2, "a.ZS12", out2);
    AdoptRead(again.Model, std::move(out2));
    WriteDataFileText(again.Model, again.Session.Settings.SectionUnitLabels, "a.ZS12", third);
  }
  EXPECT_EQ(textfile::ToCp932(third.Text()), textfile::ToCp932(second.Text()));
  EXPECT_EQ(second.Lines().size(), file.Lines().size());
}

TEST(DataFileReader, ListTexts) {
  // The number is set to the right in three places and followed by one space, so the names line up
  // from 1 to 200. An empty name keeps the space: 10 gives " 10 ".
  EXPECT_EQ(NumberedItemText(1, "柱"), "  1 柱");
  EXPECT_EQ(NumberedItemText(10, ""), " 10 ");
  EXPECT_EQ(NumberedItemText(200, "梁, 大"), "200 梁, 大");
  const LoadedModel out = Read(reader_fixture::Lines(kFixture));
  const std::vector<std::string> mats = MaterialListTexts(out.Model.Materials);
  ASSERT_EQ(mats.size(), 200u);
  // The lists count from 0 and the tables from 1, so index 1 holds material 2. In the same way
  // patterns[6] below is pattern 7.
  EXPECT_EQ(mats[1], "  2 梁, 大");
  const std::vector<std::string> patterns = PatternListTexts(out.Model.Patterns);
  // Unnamed patterns are listed too, so that a position in the list always gives the pattern
  // number.
  ASSERT_EQ(patterns.size(), 50u);
  EXPECT_EQ(patterns[6], "  7 地震X");
  EXPECT_EQ(patterns[49], " 50 ");
}

}  // namespace
}  // namespace frame
