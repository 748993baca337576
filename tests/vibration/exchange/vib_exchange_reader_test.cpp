/*
 * Runs the frame program's own exchange writer and feeds the lines it produces to ReadVibTmp, so
 * writer and reader are held to one format without a stored file. Two sources supply the lines: a
 * sample data file read from disk, compared with the model it came from, and a filled writer
 * sample, compared with literal values. The later tests take the writer sample's lines, edit them
 * in memory by finding a section's tag, and read the result. That covers the unit factors, the
 * optional masses, the refusals with their line numbers and the table bounds.
 */
#include "vibration/exchange/vib_exchange_reader.h"

#include <gtest/gtest.h>

#include <functional>

#include "frame/document/frame_doc.h"
#include "frame/files/data_file_reader.h"
#include "frame/files/model_files.h"
#include "frame/files/vib_exchange_file.h"
#include "tests/frame/files/writer_sample_model.h"
#include "tests/support/test_paths.h"

namespace vibration {
namespace {

// The exchange lines the frame program writes for its document.
std::vector<std::string> ExchangeLinesOf(const frame::FrameDoc& doc) {
  basic::SeqWriter out;
  frame::WriteVibTmpText(doc.Model, doc.Session.Settings.SectionUnitLabels, doc.Session.Outlines, "Zenk3D12 - [門型.ZS12]", 1, out);
  return out.Lines();
}

std::vector<std::string> WriterSampleLines() {
  frame::FrameDoc doc;
  writer_sample::Fill(doc);
  frame::data_file::SelectCurrentPattern(doc.Model.Model, 1);
  return ExchangeLinesOf(doc);
}

// For input that must be accepted. A wrong outcome is recorded without stopping, since gtest's
// ASSERT macros need a void function, so the caller still gets the tables. A FileError is not
// caught here and fails the calling test.
VibStructTables ReadLines(const std::vector<std::string>& lines) {
  textfile::LineSource in("ZENK3DVIB.TMP", lines);
  VibStructTables t;
  EXPECT_EQ(ReadVibTmp(in, t), VibReadOutcome::Structure);
  return t;
}

TEST(VibExchangeReader, TheFrameSampleArrivesWhole) {
  frame::FrameDoc doc;
  frame::ReadDataFile(doc.Model, testsupport::ProgramDir() + "/Sample", "sample.ZS12");
  const frame::ModelTables& m = doc.Model.Model;
  // Guards against an empty pass: with no nodes read from disk, the node loops below would compare
  // nothing and still succeed.
  ASSERT_GT(m.Nodes.Count, 0);
  const VibStructTables t = ReadLines(ExchangeLinesOf(doc));
  // The name comes from between the brackets of the window title given to the writer, \"Zenk3D12 -
  // [門型.ZS12]\", and not from sample.ZS12, the file the model was read from.
  EXPECT_EQ(t.SourceDataName, "門型.ZS12");
  EXPECT_EQ(t.LengthUnitCode, m.Units.Length);
  EXPECT_EQ(t.ForceUnitCode, m.Units.Force);
  // Must stop the test on a mismatch, because the loop indexes the model's records by the count
  // that was read. Records on both sides start at 1.
  ASSERT_EQ(t.NodeCount, m.Nodes.Count);
  for (int i = 1; i <= t.NodeCount; ++i) {
    EXPECT_EQ(t.Nodes[i].X, m.Nodes.Rec[i].X) << i;
    EXPECT_EQ(t.Nodes[i].Y, m.Nodes.Rec[i].Y) << i;
    EXPECT_EQ(t.Nodes[i].Z, m.Nodes.Rec[i].Z) << i;
    EXPECT_EQ(t.Nodes[i].Support, m.Nodes.Rec[i].SupportKind) << i;
  }
  ASSERT_EQ(t.ElemCount, m.Elems.Count);
  for (int i = 1; i <= t.ElemCount; ++i) {
    EXPECT_EQ(t.Elems[i].Node1, m.Elems.Rec[i].StartNode);
    EXPECT_EQ(t.Elems[i].Node2, m.Elems.Rec[i].EndNode);
    EXPECT_EQ(t.Elems[i].Mat, m.Elems.Rec[i].Material);
    EXPECT_EQ(t.Elems[i].Angle, m.Elems.Rec[i].Angle);
  }
  // The material section carries the whole table, so the count is the table's size and not the
  // number of materials the structure uses.
  EXPECT_EQ(t.MatCount, frame::kMaxMaterials);
  for (int i = 1; i <= t.MatCount; ++i) {
    EXPECT_EQ(t.Mats[i].E, m.Materials.Rec[i].E) << i;
    EXPECT_EQ(t.Mats[i].A, m.Materials.Rec[i].A) << i;
    EXPECT_EQ(t.Mats[i].IyB, m.Materials.Rec[i].IyB) << i;
  }
  for (int i = 1; i <= t.NodeCount; ++i) {
    // Load components count from 1 in the tables read but from 0 in the frame model's point loads,
    // hence d - 1.
    for (int d = 1; d <= 3; ++d) EXPECT_EQ(t.LoadF[i][d], m.PLoadWork.Loads.PointLoad[i][d - 1]);
  }
}

TEST(VibExchangeReader, EverySectionOfTheWriterSample) {
  const VibStructTables t = ReadLines(WriterSampleLines());
  EXPECT_EQ(t.DispUnitCode, 3);  // cm:rad
  // Display factors are relative to mm: 0.1 here for cm, and 1 in the mm case further down.
  EXPECT_EQ(t.DispFactor, 0.1);
  EXPECT_EQ(t.DispUnitText, "(cm)");
  EXPECT_EQ(t.RotFactor, 1);
  EXPECT_EQ(t.RotUnitText, "(rad)");
  EXPECT_EQ(t.ForceUnitCode, 3);
  EXPECT_EQ(t.LengthUnitCode, 2);
  ASSERT_EQ(t.NodeCount, 4);
  EXPECT_EQ(t.Nodes[4].X, -0.25);
  EXPECT_EQ(t.Nodes[4].Y, 0.00001);
  EXPECT_EQ(t.Nodes[2].Support, "Ｘ＋自由");
  // Springs are kept by node: node 3 is named twice with one set of values.
  ASSERT_EQ(t.SprCount, 3);
  // SprNode is indexed by row and gives a node, while SprK is indexed by that node. The forced
  // displacements below work alike: KyouseiNode[1] is 4, so that row's texts are found in
  // KyouseiText[4].
  EXPECT_EQ(t.SprNode[2], 2);
  EXPECT_EQ(t.SprK[2][3], 1500.5);
  EXPECT_EQ(t.SprK[3][1], 1e15);
  ASSERT_EQ(t.RotSprCount, 1);
  EXPECT_EQ(t.RotSprK[1][2], 250);
  ASSERT_EQ(t.KyouseiCount, 2);
  EXPECT_EQ(t.KyouseiNode[1], 4);
  // Slot 0 is unused and slots 1 to 6 hold the components. They stay as text, which keeps an
  // entered \"0\" distinct from an empty field.
  const std::array<std::string, 7> node4{"", "0", "", "-5", "", "", ""};
  EXPECT_EQ(t.KyouseiText[4], node4);
  EXPECT_EQ(t.KyouseiText[1][4], "0.01");
  EXPECT_EQ(t.KyouseiText[1][1], "");
  ASSERT_EQ(t.SetugouCount, 3);
  EXPECT_EQ(t.Setugou[1].Cond, "ピン接合:12");
  EXPECT_EQ(t.Setugou[1].X, 0.1);
  EXPECT_EQ(t.Setugou[3].Cond, "接合無効");
  ASSERT_EQ(t.ElemCount, 3);
  EXPECT_EQ(t.Elems[3].Node1, 3);
  EXPECT_EQ(t.Elems[3].Angle, -0.5);
  EXPECT_EQ(t.Mats[1].Name, "柱,ＳＴＫ");
  EXPECT_EQ(t.Mats[2].Name, "ﾋﾞｰﾑ \"B1\"");
  EXPECT_EQ(t.Mats[2].TrussKind, 1);
  // The expected value is about 2110.08 and comes from a quotient, so it is compared within a
  // tolerance and not exactly.
  EXPECT_NEAR(t.Mats[2].Density, 7.85 + 255 / 0.1213, 1e-9);
  EXPECT_EQ(t.Mats[1].IzB, 134);
  EXPECT_EQ(t.Mats[2].Color[2], 255);
  EXPECT_EQ(t.AngleReverseFlag, 1);
  EXPECT_EQ(t.LoadF[3][3], -10);
  EXPECT_EQ(t.LoadM[4][2], 5.5);
  EXPECT_EQ(t.LoadD[2][3], -2.5);
  EXPECT_EQ(t.InclinedLengthBasis, 1);
  ASSERT_EQ(t.TdCount, 1);
  EXPECT_EQ(t.Td[1].Node1, 4);
  EXPECT_EQ(t.Td[1].Load[6], -3);
  EXPECT_EQ(t.NodeMass[2], 1);
  EXPECT_EQ(t.NodeMass[3], 2);
  EXPECT_EQ(t.NodeFlag[2], "1");
  EXPECT_TRUE(HasNodeMasses(t));
  EXPECT_EQ(t.JijuFlag, 1);
  EXPECT_EQ(t.StructTitle, "門型フレーム　試算");
  // The comment's lines are joined with CR LF. The empty second line, the quotes and the comma
  // must all survive the quoting in the file.
  EXPECT_EQ(t.StructComment, "１行目\r\n\r\n３行目 \"引用\",カンマ");
}

TEST(VibExchangeReader, OpenCommandAndEmptyFileLeaveTheTablesAlone) {
  VibStructTables t;
  // A marker value: both inputs below go into the same tables, and a reader that cleared or filled
  // them would change the 7.
  t.NodeCount = 7;
  for (const std::vector<std::string>& lines : {std::vector<std::string>{kVibOpenCommand}, std::vector<std::string>{}}) {
    textfile::LineSource in("ZENK3DVIB.TMP", lines);
    EXPECT_EQ(ReadVibTmp(in, t), VibReadOutcome::OpenCommand);
    EXPECT_EQ(t.NodeCount, 7);
  }
}

TEST(VibExchangeReader, ModeProgramReadsDegreesWithItsOwnPi) {
  std::vector<std::string> lines = WriterSampleLines();
  lines[4] = "0,2,2,0";  // mm:deg
  textfile::LineSource in("ZENK3DVIB.TMP", lines);
  VibStructTables t;
  ReadVibTmp(in, t, VibReadOptions{3.141592653589793});
  // The two values of pi give factors that differ by only about 5E-14. The exact comparison is
  // what tells them apart; a tolerance such as 1E-9 would accept either.
  EXPECT_EQ(t.RotFactor, 180 / 3.141592653589793);
  EXPECT_EQ(t.RotUnitText, "(deg)");
  const VibStructTables r = ReadLines(lines);
  EXPECT_EQ(r.RotFactor, 180 / 3.14159265358979);
  EXPECT_EQ(r.DispFactor, 1);
}

TEST(VibExchangeReader, NoMassesLeaveTheLumpedMassesOptional) {
  std::vector<std::string> lines = WriterSampleLines();
  const auto tag = std::find(lines.begin(), lines.end(), "\"MASS_FLAG_DATA\"");
  ASSERT_NE(tag, lines.end());
  // The tag is followed by a caption, so node i's row is at tag + 1 + i: node 1 at tag + 2, node 4
  // at tag + 5. Elements are overwritten and none inserted, so the iterator stays valid for the
  // next edit.
  for (int i = 1; i <= 4; ++i) *(tag + 1 + i) = std::to_string(i) + ",0,\"\"";
  EXPECT_FALSE(HasNodeMasses(ReadLines(lines)));
  *(tag + 3) = "2,.001,\"\"";
  EXPECT_TRUE(HasNodeMasses(ReadLines(lines)));
}

// A change to the writer sample's lines, the line the refusal names and a
// piece of its message.
struct Malformed {
  const char* what;
  std::function<void(std::vector<std::string>&)> change;
  // Called with the lines after the change, so a cut file's expected line can be worked out from
  // its new length.
  std::function<int(const std::vector<std::string>&)> line;
  const char* cause;
};

// Gives an index from 0, one less than the line number. The whole quoted line is compared, so
// LOAD_FM_DATA does not match LOAD_FM_DATA_END. A missing tag is recorded as a failure and yields
// lines.size(), which is not a valid index.
std::size_t IndexOf(const std::vector<std::string>& lines, const std::string& tag) {
  const auto it = std::find(lines.begin(), lines.end(), "\"" + tag + "\"");
  EXPECT_NE(it, lines.end()) << tag;
  return static_cast<std::size_t>(it - lines.begin());
}

TEST(VibExchangeReader, MalformedFilesAreRefusedAtTheirLine) {
  const std::vector<std::string> sample = WriterSampleLines();
  // With a tag at index k, the tag is line k + 1, its caption k + 2 and row i is k + 2 + i.
  // Overwriting index k + 2 therefore spoils row 1, reported at k + 3. For the last load row, four
  // nodes fill lines k + 3 to k + 6; with row 4 erased, the end tag stands at k + 6 and is the
  // line named.
  const Malformed cases[] = {
      // A file that ends where a line is due names the missing line.
      {"cut inside the node rows", [](auto& l) { l.resize(IndexOf(l, "NODE_DATA") + 3); },
       [](const auto& l) { return static_cast<int>(l.size()) + 1; }, "ファイル"},
      {"cut before the materials",
       [](auto& l) { l.resize(IndexOf(l, "MAT_DATA")); },
       [](const auto& l) { return static_cast<int>(l.size()); }, "MAT_DATA"},
      {"cut before the comment ends", [](auto& l) { l.resize(IndexOf(l, "COM_DATA") + 2); },
       [](const auto& l) { return static_cast<int>(l.size()) + 1; }, "ファイル"},
      {"a spring at node 5 of 4 nodes",
       [](auto& l) { l[IndexOf(l, "SPR_DATA") + 2] = "5,100,0,1500.5"; },
       [](const auto& l) { return static_cast<int>(IndexOf(l, "SPR_DATA")) + 3; }, "節点番号"},
      {"a forced displacement at node 0",
       [](auto& l) { l[IndexOf(l, "KYOUSEI_DATA") + 2] = "0,\"1\",\"\",\"\",\"\",\"\",\"\""; },
       [](const auto& l) { return static_cast<int>(IndexOf(l, "KYOUSEI_DATA")) + 3; }, "節点番号"},
      {"a member ending at node 9",
       [](auto& l) { l[IndexOf(l, "ELEM_DATA") + 2] = "1,1,9,1,0"; },
       [](const auto& l) { return static_cast<int>(IndexOf(l, "ELEM_DATA")) + 3; }, "節点番号"},
      {"a material number beyond the table",
       [](auto& l) { l[IndexOf(l, "ELEM_DATA") + 2] = "1,1,4,201,0"; },
       [](const auto& l) { return static_cast<int>(IndexOf(l, "ELEM_DATA")) + 3; }, "材料番号"},
      {"a coordinate that is not a number",
       [](auto& l) { l[IndexOf(l, "NODE_DATA") + 3] = "2,6x,0,0,\"自由\""; },
       [](const auto& l) { return static_cast<int>(IndexOf(l, "NODE_DATA")) + 4; }, "数値ではありません"},
      {"a modulus that is not a number",
       [](auto& l) {
         std::string& row = l[IndexOf(l, "MAT_DATA") + 2];
         // Replaces exactly the nine digits found. If the sample's modulus were written
         // differently, find would give npos and replace would throw std::out_of_range.
         row.replace(row.find("205000000"), 9, "abc");
       },
       [](const auto& l) { return static_cast<int>(IndexOf(l, "MAT_DATA")) + 3; }, "数値ではありません"},
      // A row short: the next row stands in its place with its own number.
      {"one node-load row short",
       [](auto& l) { l.erase(l.begin() + static_cast<std::ptrdiff_t>(IndexOf(l, "LOAD_FM_DATA")) + 2); },
       [](const auto& l) { return static_cast<int>(IndexOf(l, "LOAD_FM_DATA")) + 3; }, "順番どおりではありません"},
      {"one mass row short",
       [](auto& l) { l.erase(l.begin() + static_cast<std::ptrdiff_t>(IndexOf(l, "MASS_FLAG_DATA")) + 2); },
       [](const auto& l) { return static_cast<int>(IndexOf(l, "MASS_FLAG_DATA")) + 3; }, "順番どおりではありません"},
      // The last row short: the section's end in its place.
      {"the last node-load row short",
       [](auto& l) { l.erase(l.begin() + static_cast<std::ptrdiff_t>(IndexOf(l, "LOAD_FM_DATA_END")) - 1); },
       [](const auto& l) { return static_cast<int>(IndexOf(l, "LOAD_FM_DATA")) + 6; }, "行数が合いません"},
      {"a unit code outside its range", [](auto& l) { l[4] = "0,3,7,0"; }, [](const auto&) { return 5; },
       "長さの単位"},
  };
  for (const Malformed& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = sample;
    c.change(lines);
    textfile::LineSource in("ZENK3DVIB.TMP", lines);
    VibStructTables t;
    // Marks the tables so that the check after the catch can tell whether a refused read has
    // already written to them.
    t.NodeCount = 7;
    try {
      ReadVibTmp(in, t);
      ADD_FAILURE() << "read without a refusal";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.File(), "ZENK3DVIB.TMP");
      EXPECT_EQ(e.Line(), c.line(lines)) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.cause), std::string::npos) << e.what();
    }
    EXPECT_EQ(t.NodeCount, 7) << "a refused file leaves the tables as they were";
  }
}

TEST(VibExchangeReader, TablesAtTheirBoundsAndBeyond) {
  // 999 nodes and 999 members at the tables' bounds read, with no line
  // limit on the file; a thousandth node row is refused rather than lost.
  std::vector<std::string> lines = WriterSampleLines();
  // A caption of as many names as the section's rows have fields.
  const auto caption = [](int fields) {
    std::string c = "\"a\"";
    for (int i = 1; i < fields; ++i) c += ",\"a\"";
    return c;
  };
  // Builds a whole file for a chain of the given number of nodes. The header, the materials up to
  // the node loads, and everything from JIJU_DATA on are copied from the sample; the sections
  // between are written anew, in the order of the file.
  const auto rebuild = [&](int nodes) {
    std::vector<std::string> l(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(IndexOf(lines, "NODE_DATA")) + 2);
    for (int i = 1; i <= nodes; ++i) l.push_back(std::to_string(i) + "," + std::to_string(i) + ",0,0,\"自由\"");
    l.push_back("\"NODE_DATA_END\"");
    // These sections are left empty, the end tag following the tag directly with no caption
    // between.
    for (const char* tag : {"SPR_DATA", "ROTSPR_DATA", "KYOUSEI_DATA", "SETUGOU_DATA"}) {
      l.push_back(std::string("\"") + tag + "\"");
      l.push_back(std::string("\"") + tag + "_END\"");
    }
    l.push_back("\"ELEM_DATA\"");
    l.push_back(caption(5));
    // Member i joins nodes i and i + 1, so 999 nodes give 998 members. The cap keeps 1000 nodes at
    // 999 members, leaving the node row as what is refused.
    for (int i = 1; i < std::min(nodes, 1000); ++i) {
      l.push_back(std::to_string(i) + "," + std::to_string(i) + "," + std::to_string(i + 1) + ",1,0");
    }
    l.push_back("\"ELEM_DATA_END\"");
    const std::size_t mat = IndexOf(lines, "MAT_DATA");
    const std::size_t fm = IndexOf(lines, "LOAD_FM_DATA");
    l.insert(l.end(), lines.begin() + static_cast<std::ptrdiff_t>(mat), lines.begin() + static_cast<std::ptrdiff_t>(fm));
    // Must equal the number of member rows written above, as the member loads need one row for
    // each member.
    const int elems = std::min(nodes, 1000) - 1;
    l.push_back("\"LOAD_FM_DATA\"");
    l.push_back(caption(7));
    for (int i = 1; i <= nodes; ++i) l.push_back(std::to_string(i) + ",0,0,0,0,0,0");
    l.push_back("\"LOAD_FM_DATA_END\"");
    l.push_back("\"LOAD_D_DATA\"");
    l.push_back(caption(4));
    for (int i = 1; i <= elems; ++i) l.push_back(std::to_string(i) + ",0,0,-1");
    l.push_back(std::string("\"") + exchange::kInclinedBasisLabel + "\",0");
    l.push_back("\"LOAD_D_DATA_END\"");
    l.push_back("\"LOAD_TD_DATA\"");
    l.push_back("\"LOAD_TD_DATA_END\"");
    l.push_back("\"MASS_FLAG_DATA\"");
    l.push_back(caption(3));
    for (int i = 1; i <= nodes; ++i) l.push_back(std::to_string(i) + ",10,\"\"");
    l.push_back("\"MASS_FLAG_DATA_END\"");
    const std::size_t jiju = IndexOf(lines, "JIJU_DATA");
    l.insert(l.end(), lines.begin() + static_cast<std::ptrdiff_t>(jiju), lines.end());
    return l;
  };
  const std::vector<std::string> full = rebuild(999);
  // The five long sections alone give 999 + 998 + 999 + 998 + 999 = 4993 rows; captions, tags and
  // the copied sections take the file past 5000.
  EXPECT_GT(full.size(), 5000u);
  const VibStructTables t = ReadLines(full);
  EXPECT_EQ(t.NodeCount, 999);
  EXPECT_EQ(t.ElemCount, 998);
  EXPECT_EQ(t.NodeMass[999], 10);
  EXPECT_EQ(t.LoadD[998][3], -1);
  EXPECT_EQ(t.StructTitle, "門型フレーム　試算");

  const std::vector<std::string> over = rebuild(1000);
  textfile::LineSource in("ZENK3DVIB.TMP", over);
  VibStructTables u;
  try {
    ReadVibTmp(in, u);
    ADD_FAILURE() << "a thousandth node was taken";
  } catch (const textfile::FileError& e) {
    // The tag's index plus 2 is the caption's line number, and row 1000 lies 1000 lines further.
    // The refusal thus names the surplus row itself, not the section's end.
    EXPECT_EQ(e.Line(), static_cast<int>(IndexOf(over, "NODE_DATA")) + 2 + 1000);
    EXPECT_NE(std::string(e.what()).find("上限999"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace vibration
