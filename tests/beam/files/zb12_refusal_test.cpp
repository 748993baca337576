// Files of the current layout that cannot be read whole are refused with
// the file and the line of the fault, and the document keeps its model.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "beam/document/beam_doc.h"
#include "beam/files/beam_data_file.h"
#include "beam/files/beam_files.h"
#include "common/basic/number_text.h"
#include "common/textfile/text_file.h"
#include "tests/beam/files/beam_fixture_model.h"
#include "tests/support/temp_folder.h"

namespace beam {
namespace {

using Lines = std::vector<std::string>;

// The lines of the full model's file, and where its parts begin (0-based).
struct Zb12FileLayout {
  Lines lines;
  // Apart from firstNode, the fixed indices hold for a model with five nodes only. The nodes take
  // 8 to 12, then come the end tag, the material tag and a caption, so materials start at 16.
  // Their 200 rows end at 215, and the group row follows at 216. The three zeros are filled in by
  // Layout.
  std::size_t firstNode = 8, firstMaterial = 16, groupRow = 216, firstPattern = 219, closing = 0,
              firstBase = 0, firstCondition = 0;
};

Zb12FileLayout Layout(const BeamModel& m = beamtest::FullModel()) {
  Zb12FileLayout f;
  f.lines = ZB12Text(m, {}).Lines();
  for (std::size_t i = 0; i < f.lines.size(); ++i) {
    // Searched for instead of counted, since the length of the pattern blocks changes with the
    // node and trapezoid counts. rfind from position 0 matches at the start of the line only.
    if (f.lines[i].rfind("\"カレントパターンNo\"", 0) == 0) f.closing = i;
  }
  // The section's end tag, the moving-node tag and a caption lie between, hence 4. Ten base rows
  // and the condition caption then give 11. Both indices follow closing, so they stay right for
  // other node counts too.
  f.firstBase = f.closing + 4;
  f.firstCondition = f.firstBase + 11;
  return f;
}

struct RefusalCase {
  const char* name;
  // Receives a copy of the layout. The indices are not adjusted when lines are erased or inserted,
  // so they describe the file before the change.
  std::function<void(Zb12FileLayout&)> mutate;
  int line;           // where the refusal points, 1-based
  const char* cause;  // a part of its message
};

// Catches FileError alone: any other exception leaves the helper and ends the calling test. A file
// that reads without error is recorded as a failure, and the remaining cases still run.
void ExpectRefused(const Lines& lines, int line, const std::string& cause, const std::string& name) {
  LineSource in("broken.ZB12", lines);
  try {
    ParseZB12Data(in);
    ADD_FAILURE() << name << ": read without a refusal";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.File(), "broken.ZB12") << name;
    EXPECT_EQ(e.Line(), line) << name << ": " << e.what();
    EXPECT_NE(std::string(e.what()).find(cause), std::string::npos) << name << ": " << e.what();
  }
}

// Replaces one field, counted from 1, by splitting the row and joining it again. The value goes in
// as it stands, so a text needs its own quotes, and "" leaves nothing between the commas. Other
// texts are quoted again without doubling quotes inside them, and empty ones lose their quotes. A
// field number past the end changes no value.
void Field(std::string& line, int field, const std::string& value) {
  RecordFields r = textfile::SplitRecord(line);
  std::string out;
  for (int f = 1; f <= r.Count(); ++f) {
    if (f > 1) out += ",";
    out += f == field ? value : (r[f].empty() || basic::IsNumeric(r[f]) ? r[f] : "\"" + r[f] + "\"");
  }
  line = out;
}

TEST(ZB12Refusal, WrongCountsAndOutOfRangeValues) {
  const Zb12FileLayout base = Layout();
  const int node1 = 9, mat1 = 17, group = 217, pattern1 = 220;  // 1-based lines
  const int closing = static_cast<int>(base.closing) + 1;
  const int base1 = static_cast<int>(base.firstBase) + 1;
  const int cond1 = static_cast<int>(base.firstCondition) + 1;
  const RefusalCase cases[] = {
      {"not a beam file", [](Zb12FileLayout& f) { f.lines[2] = "\"NODE_DATA\""; }, 3, "TANNI_DATA"},
      {"force code 4", [](Zb12FileLayout& f) { f.lines[4] = "1,1,4,2,1"; }, 5, "荷重の単位コード"},
      {"length code 3", [](Zb12FileLayout& f) { f.lines[4] = "1,1,3,3,1"; }, 5, "長さの単位コード"},
      {"deflection code 2", [](Zb12FileLayout& f) { f.lines[4] = "2,1,3,2,1"; }, 5, "たわみの単位コード"},
      {"angle code -1", [](Zb12FileLayout& f) { f.lines[4] = "0,-1,3,2,1"; }, 5, "たわみ角の単位コード"},
      {"Pa display 2", [](Zb12FileLayout& f) { f.lines[4] = "0,0,3,2,2"; }, 5, "パスカル表示"},
      {"node caption missing", [](Zb12FileLayout& f) { f.lines.erase(f.lines.begin() + 7); }, 8, "節点の見出し"},
      {"material No 201", [](Zb12FileLayout& f) { Field(f.lines[f.firstNode + 1], 5, "201"); }, node1 + 1, "材料番号"},
      {"material No -1", [](Zb12FileLayout& f) { Field(f.lines[f.firstNode], 5, "-1"); }, node1, "材料番号"},
      {"X beyond a double", [](Zb12FileLayout& f) { Field(f.lines[f.firstNode + 2], 2, "1E400"); }, node1 + 2,
       "範囲"},
      {"material row missing",
       [](Zb12FileLayout& f) { f.lines.erase(f.lines.begin() + static_cast<std::ptrdiff_t>(f.firstMaterial + 4)); },
       group - 1, "材料の行数が合いません"},
      {"material row too many",
       [](Zb12FileLayout& f) {
         f.lines.insert(f.lines.begin() + static_cast<std::ptrdiff_t>(f.firstMaterial + 4), f.lines[f.firstMaterial]);
       },
       group, "材質グループ名"},
      {"colour 256", [](Zb12FileLayout& f) { Field(f.lines[f.firstMaterial + 5], 24, "256"); }, mat1 + 5, "部材色"},
      {"current material 201", [](Zb12FileLayout& f) { Field(f.lines[f.groupRow], 4, "201"); }, group,
       "カレント材料No"},
      {"point-load row missing",
       [](Zb12FileLayout& f) { f.lines.erase(f.lines.begin() + static_cast<std::ptrdiff_t>(f.firstPattern + 8)); },
       pattern1 + 11, "集中荷重の行数が合いません"},
      {"trapezoid count 101", [](Zb12FileLayout& f) { Field(f.lines[f.firstPattern + 12], 2, "101"); }, pattern1 + 12,
       "台形分布荷重設定数"},
      {"trapezoid count above its rows", [](Zb12FileLayout& f) { Field(f.lines[f.firstPattern + 12], 2, "3"); },
       pattern1 + 16, "台形分布荷重の行数が合いません"},
      {"trapezoid count below its rows", [](Zb12FileLayout& f) { Field(f.lines[f.firstPattern + 12], 2, "1"); },
       pattern1 + 15, "パターンNo"},
      {"trapezoid node 101", [](Zb12FileLayout& f) { Field(f.lines[f.firstPattern + 14], 3, "101"); },
       pattern1 + 14, "終点節点No"},
      {"safety class 40000", [](Zb12FileLayout& f) { Field(f.lines[f.firstPattern + 4], 2, "40000"); },
       pattern1 + 4, "整数"},
      {"current pattern 51", [](Zb12FileLayout& f) { Field(f.lines[f.closing], 2, "51"); }, closing,
       "カレントパターンNo"},
      {"base point row missing",
       [](Zb12FileLayout& f) { f.lines.erase(f.lines.begin() + static_cast<std::ptrdiff_t>(f.firstBase + 3)); },
       base1 + 9, "基準点の行数が合いません"},
      {"base point No 11", [](Zb12FileLayout& f) { Field(f.lines[f.firstCondition + 1], 2, "11"); }, cond1 + 1,
       "基準点番号"},
      {"base point No 0", [](Zb12FileLayout& f) { Field(f.lines[f.firstCondition], 2, "0"); }, cond1, "基準点番号"},
      // An empty number field: the writer writes every number, 0 too.
      {"node X empty", [](Zb12FileLayout& f) { Field(f.lines[f.firstNode + 1], 2, ""); }, node1 + 1,
       "2番目の値がありません"},
      {"spring constant empty", [](Zb12FileLayout& f) { Field(f.lines[f.firstNode], 4, " "); }, node1,
       "4番目の値がありません"},
      {"E empty", [](Zb12FileLayout& f) { Field(f.lines[f.firstMaterial + 5], 4, ""); }, mat1 + 5,
       "4番目の値がありません"},
      {"point load empty", [](Zb12FileLayout& f) { Field(f.lines[f.firstPattern + 7], 2, ""); }, pattern1 + 7,
       "2番目の値がありません"},
      {"trapezoid end value empty", [](Zb12FileLayout& f) { Field(f.lines[f.firstPattern + 14], 5, ""); },
       pattern1 + 14, "5番目の値がありません"},
      {"section missing",
       [](Zb12FileLayout& f) { f.lines.erase(f.lines.begin() + static_cast<std::ptrdiff_t>(f.firstBase - 2)); },
       0, "\"MOVE_NODE_DATA\" が見つかりません"},
  };
  for (const RefusalCase& c : cases) {
    // A fresh copy for each case, so that one change never carries over into the next.
    Zb12FileLayout f = base;
    c.mutate(f);
    int line = c.line;
    // Counted after the change, because the case that uses 0 erases a tag and so shortens the file
    // by one line.
    if (line == 0) line = static_cast<int>(f.lines.size());  // a search that ran to the end
    ExpectRefused(f.lines, line, c.cause, c.name);
  }
}

TEST(ZB12Refusal, TruncatedAnywhere) {
  const Lines full = Layout().lines;
  // Every cut but the whole file fails; the refusal names a line of the cut
  // file or the one after its end.
  for (std::size_t keep = 0; keep + 1 < full.size(); keep += (keep < 30 || keep + 30 > full.size()) ? 1 : 37) {
    const Lines cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(keep));
    LineSource in("cut.ZB12", cut);
    try {
      ParseZB12Data(in);
      ADD_FAILURE() << "a file cut after " << keep << " lines was read";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.File(), "cut.ZB12");
      EXPECT_GE(e.Line(), 1) << keep;
      EXPECT_LE(e.Line(), static_cast<int>(keep) + 1) << keep;
    }
  }
}

TEST(ZB12Refusal, RowsBeyondTheTablesAreRefusedNotDropped) {
  BeamModel m = beamtest::FullModel();
  // Without moving conditions the 100 nodes exactly fill the table, so the inserted row is the
  // only one over the limit.
  m.MoveNodes.Count = 0;
  m.Nodes.Count = kMaxNodes;
  for (int n = 1; n <= kMaxNodes; ++n) m.Nodes.Rec[n].X = n;
  Lines lines = ZB12Text(m, {}).Lines();
  lines.insert(lines.begin() + 8 + kMaxNodes, "101,101,\"自由\",0,1,0,\"\"");
  ExpectRefused(lines, 8 + kMaxNodes + 1, "節点の行数が上限100", "node 101");

  m.Nodes.Count = 98;
  // Nodes and moving conditions share the limit of 100: with 98 nodes, conditions 1 and 2 still
  // fit and the third is row 101.
  m.MoveNodes = beamtest::FullModel().MoveNodes;  // three conditions: one too many
  const Zb12FileLayout f = Layout(m);
  // Only firstCondition is used from this layout, as the fixed indices do not fit 98 nodes. The
  // third condition is at firstCondition + 2, which is + 3 counted from 1.
  ExpectRefused(f.lines, static_cast<int>(f.firstCondition) + 3, "節点と可動節点の行数が上限100", "condition 3");
}

TEST(ZB12Refusal, BytesThatAreNotCodePage932) {
  testsupport::TempFolder dir("zb12_bad_bytes");
  const std::string path = (dir.Path() / "bad.ZB12").string();
  const Lines lines = Layout().lines;
  // Three ways to break the encoding: a lead byte followed by a blank, which is no trail byte; a
  // byte outside the lead-byte ranges; and a lead byte with only the line end behind it.
  const std::string bad[] = {"\x81\x20", "\xFF", "\x82"};
  for (const std::string& bytes : bad) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      text += textfile::ToCp932(lines[i]);
      if (i == 17) text += bytes;  // inside material 2's row
      text += "\r\n";
    }
    // Binary mode keeps the bytes and the CR LF unchanged. The temporary stream is closed at the
    // end of this statement, so the file is complete before it is read.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    try {
      ReadZB12Data(path);
      ADD_FAILURE() << "read a file with bytes that are not code page 932";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.File(), path);
      EXPECT_EQ(e.Line(), 18);
      EXPECT_NE(std::string(e.what()).find("コードページ932"), std::string::npos);
    }
  }
}

TEST(ZB12Refusal, AFailedReadLeavesTheDocumentAsItWas) {
  testsupport::TempFolder dir("zb12_unchanged");
  BeamDoc doc;
  doc.Model = beamtest::FullModel();
  // The group bears the name of the model's material group but starts with no grades, so any grade
  // registered by a read shows up.
  doc.Session.Grades.Groups.push_back({"鋼材, 一般", "", "", {}});
  doc.Session.Grades.Current = 0;
  // Set to false beforehand because a successful read sets it to true; still false after the
  // refusal, it shows that the view was not touched.
  doc.View.SectionFiguresStale = false;
  const BeamModel before = doc.Model;
  Lines lines = Layout().lines;
  lines.resize(lines.size() - 1);  // the comment's end tag is missing
  const std::string path = (dir.Path() / "cut.ZB12").string();
  textfile::WriteLines(path, lines);
  EXPECT_THROW(ReadBeamFileInto(doc.Model, doc.Session, doc.View, path, {}), textfile::FileError);
  beamtest::ExpectSameModel(doc.Model, before);
  // The grade list and the view are checked besides the model, since ReadBeamFileInto changes all
  // three and must leave them alone until the whole file has been read.
  EXPECT_TRUE(doc.Session.Grades.Groups.front().Grades.empty());
  EXPECT_FALSE(doc.View.SectionFiguresStale);
  // The whole file is read and adopted.
  lines.push_back("\"COM_DATA_END\"");
  // Overwrites the cut file with the restored lines, so the same document and path now take the
  // successful route and the earlier checks are seen to turn round.
  textfile::WriteLines(path, lines);
  EXPECT_EQ(ReadBeamFileInto(doc.Model, doc.Session, doc.View, path, {}), BeamFileFormat::ZB12);
  EXPECT_TRUE(doc.View.SectionFiguresStale);
  EXPECT_FALSE(doc.Session.Grades.Groups.front().Grades.empty());  // the file's grades were registered
}

}  // namespace
}  // namespace beam
