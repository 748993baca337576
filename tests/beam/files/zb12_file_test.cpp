// The beam data file of the current layout: every field written and read
// back, the texts with commas and quotes, files as the older programs of
// this layout wrote them, and the numbers as the runtime read them.

#include "beam/files/beam_data_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/basic/string_functions.h"
#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "tests/beam/files/beam_fixture_model.h"
#include "tests/support/temp_folder.h"

namespace beam {
namespace {

std::vector<std::string> Zb12Lines(const BeamModel& m, const SectionCaptions& section = {}) {
  return ZB12Text(m, section).Lines();
}

BeamModel ParseZb12Lines(const std::vector<std::string>& lines) {
  LineSource in("test.ZB12", lines);
  return ParseZB12Data(in);
}

TEST(ZB12RoundTrip, EveryFieldThroughTheFile) {
  testsupport::TempFolder dir("zb12_round_trip");
  for (MassUnit unit : {MassUnit::N, MassUnit::Kg}) {
    BeamModel m = beamtest::FullModel();
    m.Nodes.Mass = unit;
    const std::string path = (dir.Path() / "beam.ZB12").string();
    WriteZB12Data(m, SectionCaptionsOf(1), path);
    const BeamModel back = ReadZB12Data(path);
    beamtest::ExpectSameModel(back, m);
    // And once more: what was read writes the same file.
    EXPECT_EQ(Zb12Lines(back, SectionCaptionsOf(1)), Zb12Lines(m, SectionCaptionsOf(1)));
  }
}

TEST(ZB12RoundTrip, LayoutLinesAndCaptions) {
  BeamModel m = beamtest::FullModel();
  const std::vector<std::string> lines = Zb12Lines(m, SectionCaptionsOf(1));
  ASSERT_GT(lines.size(), 300u);
  EXPECT_EQ(lines[0], kZB12Header);
  EXPECT_EQ(lines[1], "ZB12");
  EXPECT_EQ(lines[2], "\"TANNI_DATA\"");
  EXPECT_EQ(lines[3], "\"たわみ\",\"たわみ角\",\"荷重\",\"長さ\",\"パスカル表示(1=パスカル表示)\"");
  EXPECT_EQ(lines[4], "1,1,3,2,1");
  EXPECT_EQ(lines[5], "\"TANNI_DATA_END\"");
  EXPECT_EQ(lines[6], "\"NODE_DATA\"");
  EXPECT_EQ(lines[7], "\"節点No\",\"Ｘ座標(m)\",\"支持の種類\",\"ばね定数(kN/m)\",\"材料番号\",\"質量(N)\",\"注目フラグ\"");
  EXPECT_EQ(lines[8], "1,-1.5,\"固定\",.125,2,3.5,\"\"");
  EXPECT_EQ(lines[11], "4,5.25,\"バネ支持\",1250.5,5,14,\"z\"");
  EXPECT_EQ(lines[13], "\"NODE_DATA_END\"");
  EXPECT_EQ(lines[14], "\"MAT_DATA\"");
  EXPECT_NE(lines[15].find("\"縦弾性係数(kN/m2)\""), std::string::npos);
  EXPECT_NE(lines[15].find("\"断面積A(cm2)\",\"せん断有効断面積As(cm2)\",\"断面２次モーメントI(cm4)\",\"断面係数Z(cm3)\""),
            std::string::npos);
  EXPECT_EQ(lines[17], "2,\"H形鋼 \"\"特注\"\", 2本\",\"SS400 2\",205002,7.85,1,237,135.5,\"任意\",\"100x2\",\"Ｘ\","
                       "1002,500.25,15000002,250000,15000000,3250000,250000,65000,12.5,400,600,2,128,255");
  EXPECT_EQ(lines[216], "\"材質グループ名\",\"鋼材, 一般\",\"カレント材料No\",2");
  EXPECT_EQ(lines[217], "\"MAT_DATA_END\"");
  EXPECT_EQ(lines[218], "\"LOAD_PATTERN_DATA\"");
  EXPECT_EQ(lines[219], "\"パターンNo\",1,\"パターン名称\",\"パターン1\"");
  EXPECT_EQ(lines[225], "\"節点No\",\"集中荷重(kN)\",\"ﾓｰﾒﾝﾄ荷重(kN･m)\"");
  // 50 blocks of 14 lines with 5 nodes, and the 2, 2 and 1 trapezoids of
  // patterns 1, 3 and 50.
  const std::size_t closing = 219 + 50 * 14 + 5;
  EXPECT_EQ(lines[closing], "\"カレントパターンNo\",3");
  EXPECT_EQ(lines[closing + 1], "\"LOAD_PATTERN_DATA_END\"");
  EXPECT_EQ(lines[closing + 2], "\"MOVE_NODE_DATA\"");
  EXPECT_EQ(lines[closing + 4], "1,-199.5,250.5");
  EXPECT_EQ(lines[closing + 5], "2,-99,0");
  EXPECT_EQ(lines.back(), "\"COM_DATA_END\"");
}

TEST(ZB12RoundTrip, TextsWithCommasAndQuotesComeBack) {
  const char* texts[] = {"TITLE_DATA_END", "\"TITLE_DATA_END\"", "NODE_DATA_END", "COM_DATA_END", "a,b", "a,,b", ",", "\"", "\"\"", "say \"hi\"", "\"quoted\"", "x\",y", ",\"", " blanks ",
                         "全角，カンマ", "ﾓｰﾒﾝﾄ"};
  for (const char* t : texts) {
    BeamModel m = beamtest::FullModel();
    m.Info.Title = t;
    m.Info.Comment = std::string(t) + "\r\n" + t;
    m.Materials.Rec[7].Name = t;
    m.Materials.Rec[7].Grade = t;
    m.Materials.GroupName = t;
    m.Patterns.Rec[3].Name = t;
    m.Patterns.Rec[3].Comments[1] = t;
    m.Nodes.Rec[2].Flag = t;
    m.Nodes.Rec[3].SupportKind = t;
    m.MoveNodes.Rec[2].SupportKind = t;
    const BeamModel back = ParseZb12Lines(Zb12Lines(m));
    EXPECT_EQ(back.Info.Title, t);
    EXPECT_EQ(back.Info.Comment, std::string(t) + "\r\n" + t);
    EXPECT_EQ(back.Materials.Rec[7].Name, t);
    EXPECT_EQ(back.Materials.Rec[7].Grade, t);
    EXPECT_EQ(back.Materials.GroupName, t);
    EXPECT_EQ(back.Patterns.Rec[3].Name, t);
    EXPECT_EQ(back.Patterns.Rec[3].Comments[1], t);
    EXPECT_EQ(back.Nodes.Rec[3].SupportKind, t);
    EXPECT_EQ(back.MoveNodes.Rec[2].SupportKind, t);
    // An attention flag loses its blanks around it, as it always did.
    EXPECT_EQ(back.Nodes.Rec[2].Flag, basic::Trim(t));
  }
}

TEST(ZB12RoundTrip, TheCurrentPatternHoldsTheWorkingCopysLoads) {
  BeamModel m = beamtest::FullModel();
  m.LoadWork.P[2] = 777;
  m.LoadWork.TrapCount = 1;
  const BeamModel back = ParseZb12Lines(Zb12Lines(m));
  EXPECT_EQ(back.Patterns.Rec[3].Loads.P[2], 777);
  EXPECT_EQ(back.Patterns.Rec[3].Loads.TrapCount, 1);
  EXPECT_TRUE(back.LoadWork == back.Patterns.Rec[3].Loads);
  EXPECT_EQ(back.Patterns.Rec[1].Loads.P[2], m.Patterns.Rec[1].Loads.P[2]);
}

TEST(ZB12RoundTrip, EmptyAndOneLineComments) {
  for (const char* comment : {"", "one", "two\r\n", "\r\n\r\n", "COM_DATA_END", "\"COM_DATA_END\""}) {
    BeamModel m = beamtest::FullModel();
    m.Info.Comment = comment;
    EXPECT_EQ(ParseZb12Lines(Zb12Lines(m)).Info.Comment, comment) << comment;
  }
  BeamModel m = beamtest::FullModel();
  m.Info.Comment = "";
  const std::vector<std::string> lines = Zb12Lines(m);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3], "\"COM_DATA\"");
  EXPECT_EQ(lines[lines.size() - 2], "");  // an empty comment gives one empty line
}

// A file as the older programs of this layout wrote it: texts quoted as
// they stand, numbers in every form they wrote.
std::vector<std::string> OlderWriterFile() {
  std::vector<std::string> f = {
      "ゼンク構造解析11－はりの計算",
      "ZB11",
      "\"TANNI_DATA\"",
      "\"たわみ\",\"たわみ角\",\"荷重\",\"長さ\",\"パスカル表示(1=パスカル表示)\"",
      "0,0,0,0,0",
      "\"TANNI_DATA_END\"",
      "\"NODE_DATA\"",
      "\"節点No\",\"Ｘ座標(mm)\",\"支持の種類\",\"ばね定数(kgf/mm)\",\"材料番号\",\"質量(kg)\",\"注目フラグ\"",
      "1,0,\"支持\",0,0,.5,\" B \"",
      "2,\"1 000\",\"バネ支持\",1D3,2,1E-05,\"\"",
      "3,3000,\"支持\",0,200,0,\"\"",
      "\"NODE_DATA_END\"",
      "\"MAT_DATA\"",
      "\"材料No\",\"材料名称\"",
  };
  for (int j = 1; j <= 200; ++j) {
    f.push_back(std::to_string(j) + ",\"" + (j == 1 ? "H \"200\"" : "") +
                "\",\"SS400\",21000,7.85,0,16,9.2,\"任意\",\"\",\"Ｘ\",1,1,1,1,0,0,0,0,0,0,0,255,0,0");
  }
  f.insert(f.end(), {"\"材質グループ名\",\"鋼材\",\"カレント材料No\",0", "\"MAT_DATA_END\"", "\"LOAD_PATTERN_DATA\""});
  for (int k = 1; k <= 50; ++k) {
    f.push_back("\"パターンNo\"," + std::to_string(k) + ",\"パターン名称\",\"" + (k == 2 ? "雪" : "") + "\"");
    f.push_back(k == 2 ? "\"コメント１\",\"a, b\"" : "\"コメント１\",\"\"");
    f.push_back(k == 2 ? "\"コメント２\",\"c,,d\"" : "\"コメント２\",\"\"");
    f.insert(f.end(), {"\"コメント３\",\"\"", "\"安全率算出区分(0=長期 1=短期)\",0", "\"ＧＶ\",1",
                       "\"節点No\",\"集中荷重(kgf)\",\"ﾓｰﾒﾝﾄ荷重(kgf･mm)\""});
    for (int n = 1; n <= 3; ++n) f.push_back(std::to_string(n) + "," + (k == 2 && n == 2 ? "-100" : "0") + ",0");
    f.push_back(std::string("\"台形分布荷重設定数\",") + (k == 2 ? "1" : "0"));
    f.push_back("\"設定No\",\"始点節点No\",\"終点節点No\",\"始点側分布荷重(kgf/mm)\",\"終点側分布荷重(kgf/mm)\"");
    if (k == 2) f.push_back("1,1,3,.5,1.5");
  }
  f.insert(f.end(), {"\"カレントパターンNo\",0", "\"LOAD_PATTERN_DATA_END\"", "\"MOVE_NODE_DATA\"",
                     "\"No\",\"基準点Ｘ座標\",\"ステップ移動量\""});
  for (int b = 1; b <= 10; ++b) f.push_back(std::to_string(b) + "," + (b == 1 ? "500,250.0" : "0,-5"));
  f.insert(f.end(), {"\"No\",\"基準点番号\",\"基準点からの距離(mm)\",\"支持の種類\",\"ばね定数(kgf/mm)\","
                     "\"集中荷重(kgf)\",\"ﾓｰﾒﾝﾄ荷重(kgf･mm)\",\"質量(kg)\"",
                     "1,1,250,\"自由\",0,-50,0,0", "\"MOVE_NODE_DATA_END\"", "\"TITLE_DATA\"", "\"試験, 梁\"",
                     "\"TITLE_DATA_END\"", "\"COM_DATA\"", "\"a\"", "b, c", "\"COM_DATA_END\""});
  return f;
}

TEST(ZB12Compatibility, FilesOfTheOlderWritersReadAsTheyDid) {
  const BeamModel m = ParseZb12Lines(OlderWriterFile());
  EXPECT_EQ(m.Units, (BeamUnitCodes{0, 0, 0, 0, 0}));
  EXPECT_EQ(m.Nodes.Count, 3);
  EXPECT_EQ(m.Nodes.Mass, MassUnit::Kg);
  EXPECT_EQ(m.Nodes.Rec[1].MaterialNo, 1);  // 0 reads as 1
  EXPECT_EQ(m.Nodes.Rec[1].Mass, 0.5);
  EXPECT_EQ(m.Nodes.Rec[1].Flag, "B");
  EXPECT_EQ(m.Nodes.Rec[2].X, 1000);        // a blank between digits is passed over
  EXPECT_EQ(m.Nodes.Rec[2].SpringK, 1000);  // D is an exponent as E is
  EXPECT_EQ(m.Nodes.Rec[2].Mass, 1e-5);
  EXPECT_EQ(m.Nodes.Rec[3].MaterialNo, 200);
  EXPECT_EQ(m.Materials.Rec[1].Name, "H \"200\"");  // an unescaped quote inside a text stays
  EXPECT_EQ(m.Materials.Rec[1].Color, (std::array<std::int16_t, 3>{255, 0, 0}));
  EXPECT_EQ(m.Materials.GroupName, "鋼材");
  EXPECT_EQ(m.Materials.Current, 1);  // 0 reads as 1
  EXPECT_EQ(m.Patterns.Rec[2].Name, "雪");
  EXPECT_EQ(m.Patterns.Rec[2].Comments[0], "a, b");
  // As the older programs read it: the join stops at the empty field.
  EXPECT_EQ(m.Patterns.Rec[2].Comments[1], "c");
  EXPECT_EQ(m.Patterns.Rec[2].Loads.P[2], -100);
  const BeamTrapLoad& t = m.Patterns.Rec[2].Loads.Trap[1];
  EXPECT_EQ(t, (BeamTrapLoad{1, 3, 0.5, 1.5, 0, 3000}));
  // No current pattern in the file: pattern 1 is shown with its loads.
  EXPECT_EQ(m.Patterns.Current, 1);
  EXPECT_TRUE(m.LoadWork == m.Patterns.Rec[1].Loads);
  EXPECT_EQ(m.MoveNodes.BaseX[1], 500);
  EXPECT_EQ(m.MoveNodes.StepText[1], "250.0");  // a positive step as written
  EXPECT_EQ(m.MoveNodes.StepText[2], "0");      // a negative one as 0
  EXPECT_EQ(m.MoveNodes.Count, 1);
  EXPECT_EQ(m.MoveNodes.Rec[1], (MoveNode{1, 250, "自由", 0, -50, 0, 0}));
  EXPECT_EQ(m.Info.Title, "試験, 梁");
  EXPECT_EQ(m.Info.Comment, "a\r\nb, c");
}

TEST(ZB12Compatibility, NumbersAsTheRuntimeReadsThem) {
  struct Case {
    const char* field;  // the X field of node 1 as it stands in the line
    double x;
    const char* support;  // what the next field holds then
  } cases[] = {
      {"\"1 000\"", 1000, "支持"},
      {"1D3", 1000, "支持"},
      {"-2.5E+2", -250, "支持"},
      {".5", 0.5, "支持"},
      {"&H10", 16, "支持"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = OlderWriterFile();
    lines[8] = std::string("1,") + c.field + ",\"支持\",0,1,0,\"\"";
    const BeamModel m = ParseZb12Lines(lines);
    EXPECT_EQ(m.Nodes.Rec[1].X, c.x) << c.field;
    EXPECT_EQ(m.Nodes.Rec[1].SupportKind, c.support) << c.field;
  }
  // An empty field is refused at its line: the writers write every number,
  // 0 too, so an empty one is a value lost, not a 0.
  for (const char* text : {"", " "}) {
    std::vector<std::string> lines = OlderWriterFile();
    lines[8] = std::string("1,") + text + ",\"支持\",0,1,0,\"\"";
    try {
      ParseZb12Lines(lines);
      ADD_FAILURE() << "an empty X was read";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.Line(), 9);
      EXPECT_NE(std::string(e.what()).find("2番目の値がありません"), std::string::npos) << e.what();
    }
  }
  // A text that is no number is refused at its line, never read as its
  // leading number (0, or 12 for "12abc").
  for (const char* text : {"abc", "NaN", "inf", "-inf", "12abc", "\"1.2.3\"", "1e", "0x1p3", "１"}) {
    std::vector<std::string> lines = OlderWriterFile();
    lines[8] = std::string("1,") + text + ",\"支持\",0,1,0,\"\"";
    try {
      ParseZb12Lines(lines);
      ADD_FAILURE() << text << " was read";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.Line(), 9) << text;
      EXPECT_NE(std::string(e.what()).find("2番目の値"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("は数値ではありません"), std::string::npos) << e.what();
    }
  }
  // A thousands comma ends the number and makes the row one field long:
  // its fields would shift, so the row is refused.
  std::vector<std::string> lines = OlderWriterFile();
  lines[8] = "1,1,000,\"支持\",0,1,0,\"\"";
  try {
    (void)ParseZb12Lines(lines);
    ADD_FAILURE() << "read with its fields shifted";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.Line(), 9) << e.what();
  }
}

TEST(ZB12Compatibility, MassUnitOfTheNodeCaption) {
  std::vector<std::string> lines = OlderWriterFile();
  lines[7] = "\"節点No\",\"Ｘ座標(mm)\",\"支持の種類\",\"ばね定数(kgf/mm)\",\"材料番号\",\"質量(N)\",\"注目フラグ\"";
  const BeamModel m = ParseZb12Lines(lines);
  EXPECT_EQ(m.Nodes.Mass, MassUnit::N);
  EXPECT_EQ(m.Nodes.Rec[1].Mass, 0.5);  // read as it stands, in the file's unit
}

TEST(ZB12Bounds, OneHundredNodesReadInFull) {
  BeamModel m = beamtest::FullModel();
  m.MoveNodes.Count = 0;
  m.Nodes.Count = kMaxNodes;
  for (int n = 1; n <= kMaxNodes; ++n) m.Nodes.Rec[n].X = n;
  const BeamModel back = ParseZb12Lines(Zb12Lines(m));
  EXPECT_EQ(back.Nodes.Count, kMaxNodes);
  EXPECT_EQ(back.Nodes.Rec[100].X, 100);
  // 99 nodes and one moving condition fill the table as well.
  m.Nodes.Count = 99;
  m.MoveNodes.Count = 1;
  EXPECT_EQ(ParseZb12Lines(Zb12Lines(m)).MoveNodes.Count, 1);
}

}  // namespace
}  // namespace beam
