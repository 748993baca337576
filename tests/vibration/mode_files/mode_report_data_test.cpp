// The mode program's report data file: its records and section widths, the
// mass rows' forms, the critical row only after a critical calculation,
// quotes doubled, and the comment cut by the printed width (a line that
// fits no character, and one longer than 1000 characters, still get on).

#include <gtest/gtest.h>

#include "common/basic/string_functions.h"
#include "vibration/mode_files/mode_report_data.h"

namespace vibration::mode {
namespace {

// Every character 2 mm wide.
double TwoMm(std::string_view text) { return 2.0 * static_cast<double>(basic::Len(text)); }

ModeOutputValues Values() {
  ModeOutputValues v;
  v.Title = "門型 \"A\"";
  v.HeaderText = "[門型.ZS12]";
  v.DataFileName = "門型.ZS12";
  v.CalcMethod = "標準";
  v.AccuracyName = "高";
  v.Divisions = 8;
  v.MassCoef = 1;
  v.StiffCoef = 0.004;
  v.Masses = {0, 5, 5};
  v.Freq = {0, 1.234};
  v.Period = {0, 1 / 1.234};
  v.Comment = "ab\r\n\r\ncd";
  return v;
}

TEST(ModeReportData, RecordsOfASmallResult) {
  const ModeReportData d = MakeModeReportData(Values(), 2, 10, 10, TwoMm);
  ASSERT_TRUE(d.Written);
  const std::vector<std::string> expected = {
      "\"計算タイトル\",\"門型 \"\"A\"\"\",\"ファイル名，作成日付\",\"[門型.ZS12]\"",
      "\"BASE_DATA\"",
      "\"構造データファイル名\",\"門型.ZS12\",\"\",\"\"",
      "\"計算方法\",\"標準\",\"\",\"\"",
      "\"計算精度\",\"高\",\"精度係数\",8",
      "\"質量比例減衰係数\",1,\"剛性比例減衰係数\",.004",
      "\"BASE_DATA_END\"",
      "\"MASS_DATA\"",
      "\"節点No\",\"集中質量(kg)\"",
      "2,5",
      "3,5",
      "\"MASS_DATA_END\"",
      "\"RES_DATA\"",
      "\"振動モードＮｏ\",\"固有振動数(Hz)\",\"固有周期(sec)\"",
      "\"1\",\" 1.234\",\" 0.8104\"",
      "\"RES_DATA_END\"",
      "\"COM_DATA\"",
      "\"ab\"",
      "\"\"",
      "\"cd\"",
  };
  ASSERT_EQ(d.Lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(d.Lines[i], expected[i]) << "line " << i + 1;
  EXPECT_FALSE(d.MassSectionEmpty);
  EXPECT_EQ(d.CommentLines, 3);
}

TEST(ModeReportData, MassesCriticalRowAndNoStructure) {
  ModeOutputValues v = Values();
  v.Masses = {5, 5, 0, 5};
  v.CrMassText = " 20";
  v.CrMassCoef = 20;
  v.CrStiffCoef = 0.2;
  v.Comment.clear();
  const ModeReportData d = MakeModeReportData(v, 5, 10, 10, TwoMm);
  EXPECT_EQ(d.Lines[6], "\"質量比例臨界減衰係数\",20,\"剛性比例臨界減衰係数\",.2");
  EXPECT_EQ(d.Lines[9], "\"全節点集中質量(kg)\",5");
  EXPECT_EQ(d.Lines.back(), "\"COM_DATA\"");
  EXPECT_EQ(d.CommentLines, 0);
  v.Masses.clear();
  const ModeReportData none = MakeModeReportData(v, 5, 10, 10, TwoMm);
  EXPECT_TRUE(none.MassSectionEmpty);
  EXPECT_EQ(none.Lines[9], "\"MASS_DATA_END\"");
  EXPECT_FALSE(MakeModeReportData(v, 1, 10, 10, TwoMm).Written);
}

TEST(ModeReportData, CommentCutByThePrintedWidth) {
  // 277 mm of room at 2 mm a character: 138 characters a line.
  const std::string longLine(300, 'x');
  const std::vector<std::string> cut = CutCommentLines(longLine, 277, TwoMm);
  ASSERT_EQ(cut.size(), 3u);
  EXPECT_EQ(cut[0].size(), 138u);
  EXPECT_EQ(cut[2].size(), 300u - 276u);
  // No room at all: a character a line, and the cutting ends.
  EXPECT_EQ(CutCommentLines("あいう", 1, TwoMm), (std::vector<std::string>{"あ", "い", "う"}));
  // Room for everything: 1000 characters a line at most.
  const std::vector<std::string> wide = CutCommentLines(std::string(2500, 'y'), 1e9, TwoMm);
  ASSERT_EQ(wide.size(), 3u);
  EXPECT_EQ(wide[0].size(), 1000u);
  EXPECT_EQ(wide[2].size(), 500u);
}

}  // namespace
}  // namespace vibration::mode
