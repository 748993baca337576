// The response program's report data file and its report pages: the
// report data read back by Python's csv module section by section with
// each section's field count, the rows and number forms of the output
// tables in the report's form, the comment cut into printed lines that
// always get on, the pages holding the tables of the sections that have
// rows, in their columns.

#include "vibration/resp_files/resp_report_data_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"
#include "tests/support/tool_run.h"
#include "tests/vibration/resp_results/resp_output_values_fixture.h"
#include "vibration/drawing/vib_report_layout.h"

namespace vibration {
namespace {

TEST(RespReportData, SectionsInOrderWithTheirFieldCountsReadBackByPython) {
  ASSERT_TRUE(testsupport::Installed("python3", "python3"));
  RespOutputValues v = resptest::OutputSample();
  v.Comment = "ABC\r\nDEF";
  const RespReportData d = MakeRespReportData(v, 3, {});
  ASSERT_TRUE(d.Written);
  EXPECT_EQ(d.CommentLines, 2);
  EXPECT_EQ(d.NoData, (std::array<bool, 3>{false, false, false}));
  testsupport::TempFolder dir("resp_report_data");
  const std::string path = (dir.Path() / "ZN3DVIB2DATA.TMP").string();
  textfile::WriteLines(path, d.Lines());
  // Python reads the file as a reader reading field by field would: every
  // row of a closed section has the section's field count.
  const std::string out = testsupport::ToolOutput(
      "python3 -c \"import csv,sys\n"
      "rows=list(csv.reader(open(sys.argv[1],encoding='cp932',newline='')))\n"
      "print(rows[0][1]); tags=['BASE_DATA','MASS_DATA','MAX_DATA','RES_DATA','STRESS_DATA']; n=[4,2,3,5,5]; i=1\n"
      "for t,k in zip(tags,n):\n"
      "  assert rows[i]==[t],(i,rows[i]); i+=1; c=0\n"
      "  while rows[i]!=[t+'_END']:\n"
      "    assert len(rows[i])==k,(t,rows[i]); i+=1; c+=1\n"
      "  i+=1; print(t,c)\n"
      "print(rows[i]); print(rows[i+1:])\" '" + path + "'");
  // BASE: 10 rows with the fixed pattern; MASS: the caption and two nodes;
  // MAX: the caption and 15; RES: 2, the caption and 2 steps; STRESS: the
  // time row and 6 blocks of the caption and the one row.
  EXPECT_EQ(out, "門型, \"A\" <試験>\nBASE_DATA 10\nMASS_DATA 3\nMAX_DATA 16\nRES_DATA 5\nSTRESS_DATA 13\n"
                 "['COM_DATA']\n[['ABC'], ['DEF']]\n");
}

TEST(RespReportData, RowsAndNumberForms) {
  RespOutputValues v = resptest::OutputSample();
  v.Conditions.StaticG = {"", "0", "0", "1"};
  v.Conditions.DynamicG = {"", "-0.5", "0", "0"};
  v.Conditions.DampStiff = "0.05";
  std::vector<std::string> lines = MakeRespReportData(v, 3, {}).Lines();
  EXPECT_EQ(lines[0], "\"計算タイトル\",\"門型, \"\"A\"\" <試験>\",\"ファイル名，作成日付\",\"[見本.ZR12]-2026/12/16\"");
  EXPECT_EQ(lines[4], "\"静加速度条件\",\"GX= 0\",\"GY= 0\",\"GZ= 1\"");
  EXPECT_EQ(lines[5], "\"動加速度条件\",\"GX=-.5\",\"GY= 0\",\"GZ= 0\"");
  EXPECT_EQ(lines[7], "\"質量比例減衰係数\",.5,\"剛性比例減衰係数\",.05");
  EXPECT_EQ(lines[8], "\"解析時間(sec)\",1,\"解析ステップ数\",100");
  EXPECT_EQ(lines[10], "\"外力設定条件\",\"固定外力パターン\",\"\",\"\"");
  // The node history headed in the grid's order, its rows as they stand.
  const auto res = std::find(lines.begin(), lines.end(), "\"RES_DATA\"");
  ASSERT_NE(res, lines.end());
  EXPECT_EQ(*(res + 3), "\"時間(sec)\",\"総変位(mm)\",\"Ｘ変位(mm)\",\"Ｙ変位(mm)\",\"Ｚ変位(mm)\"");
  EXPECT_EQ(*(res + 5), "\"0.01\",\" 1.5\",\"-2\",\"0\",\"2.5\"");

  // The acceleration template: no dynamic row, the rotation angle row.
  v.Conditions.Page = ForcePage::AccelTemplate;
  v.Conditions.AccePatternName = "観測波,\"1\"";
  v.Conditions.NsAngle = "30";
  lines = MakeRespReportData(v, 3, {}).Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("動加速度条件") != std::string::npos; }), 0);
  EXPECT_EQ(lines[9], "\"外力設定条件\",\"加速度テンプレート\",\"テンプレート名\",\"観測波,\"\"1\"\"\"");
  EXPECT_EQ(lines[10], "\"ＮＳ方向回転角(ﾟ)\",30,\"\",\"\"");

  // Masses one for every node, none at all; the outputs left out.
  v.Masses = {5, 0, 5};
  RespReportOptions o;
  o.NoDispOutput = o.NoStressOutput = true;
  RespReportData d = MakeRespReportData(v, 3, o);
  lines = d.Lines();
  const auto at = [&](const char* tag) { return std::find(lines.begin(), lines.end(), std::string("\"") + tag + "\"") - lines.begin(); };
  EXPECT_EQ(lines[static_cast<std::size_t>(at("MASS_DATA") + 1)], "\"全節点集中質量(kg)\",5");
  EXPECT_EQ(at("RES_DATA_END"), at("RES_DATA") + 1);
  EXPECT_EQ(at("STRESS_DATA_END"), at("STRESS_DATA") + 1);
  EXPECT_EQ(d.NoData, (std::array<bool, 3>{false, true, true}));
  v.Masses.clear();
  d = MakeRespReportData(v, 3, o);
  EXPECT_TRUE(d.NoData[0]);
  // Fewer than two nodes: nothing to write.
  EXPECT_FALSE(MakeRespReportData(v, 1, o).Written);
}

TEST(RespReportData, TheCommentIsCutAtThePrintedWidthAndAlwaysGetsOn) {
  RespOutputValues v = resptest::OutputSample();
  // 8-point fixed pitch: a half-width character is 1.4112 mm, 297 - 20 mm
  // hold 196 of them.
  v.Comment = std::string(200, 'a') + "\r\n" + "短い";
  RespReportData d = MakeRespReportData(v, 3, {});
  ASSERT_EQ(d.CommentLines, 3);
  const std::vector<std::string> lines = d.Lines();
  EXPECT_EQ(lines[lines.size() - 3], "\"" + std::string(196, 'a') + "\"");
  EXPECT_EQ(lines[lines.size() - 2], "\"aaaa\"");
  EXPECT_EQ(lines.back(), "\"短い\"");
  // Margins that leave no width: a character a line, and the cutting ends.
  RespReportOptions o;
  o.MarginLeftMm = o.MarginRightMm = 150;
  v.Comment = "ABC";
  EXPECT_EQ(MakeRespReportData(v, 3, o).CommentLines, 3);
  v.Comment.clear();
  EXPECT_EQ(MakeRespReportData(v, 3, o).CommentLines, 0);
}

// The first text op whose text is t: its page and place.
struct Placed {
  int Page = -1;
  double X = 0, Y = 0;
};
// With x, the first in the column at x.
Placed Find(const report::ReportPages& pages, const std::string& t, std::optional<double> x = std::nullopt) {
  for (std::size_t p = 0; p < pages.Pages.size(); ++p) {
    for (const report::PageOp& op : pages.Pages[p].Ops) {
      if (op.Kind == report::PageOpKind::Text && op.Text == t && (!x || std::abs(op.X - *x) < 1e-6)) {
        return {static_cast<int>(p), op.X, op.Y};
      }
    }
  }
  return {};
}

// The rows of a section in the data file: its lines between the tag and the
// end tag.
double RowsOf(const std::vector<std::string>& lines, const std::string& tag) {
  const auto at = [&](const std::string& t) { return std::find(lines.begin(), lines.end(), "\"" + t + "\"") - lines.begin(); };
  return static_cast<double>(at(tag + "_END") - at(tag) - 1);
}

report::ReportPages LaidOut(const RespReportData& d, const RespSettings& s, const report::PageSettings& page) {
  const picture::VibReportKind kind = RespReportKind(s, d);
  return picture::LayoutVibReport(picture::ReadVibReportData(d.Lines(), kind), kind, page, std::nullopt);
}

// A4 without a printer, margins of 10 mm: the table rows start under the
// 283 twips header line, one row (8 + 0.4 points) 168.031584 twips high,
// each section's band at least 283 or 284 twips, the columns of the
// 210 mm line scaled to the 10770 twips printable width.
constexpr double kTop = 567 + 283, kRow = 8.4 * 0.3528 * 56.7, kRatio = (11904 - 2 * 567) / 11904.0;

TEST(RespReportLayout, TheSectionsStandInOrderInTheirBandsAndColumns) {
  RespOutputValues v = resptest::OutputSample();
  RespSettings s;
  s.BaseWidths = {50, 40, 40, 40};
  const RespReportData d = MakeRespReportData(v, 3, {});
  const std::vector<std::string> lines = d.Lines();
  const report::ReportPages pages = LaidOut(d, s, {});
  ASSERT_EQ(pages.Pages.size(), 1u);
  EXPECT_DOUBLE_EQ(pages.Pages[0].WidthTwips, 11904);
  EXPECT_DOUBLE_EQ(pages.Pages[0].HeightTwips, 16833.6);
  // The heading: the program's label, the title beside it at 1843 twips.
  EXPECT_NEAR(Find(pages, "立体振動応答解析").X, 567, 1e-9);
  EXPECT_NEAR(Find(pages, "門型, \"A\" <試験>").X, 567 + 1843, 1e-9);
  // Each section's first cell, one band under the other.
  const double base = RowsOf(lines, "BASE_DATA"), mass = RowsOf(lines, "MASS_DATA"), max = RowsOf(lines, "MAX_DATA"),
               res = RowsOf(lines, "RES_DATA"), stress = RowsOf(lines, "STRESS_DATA");
  ASSERT_EQ(base, 10);
  ASSERT_EQ(mass, 3);
  double y = kTop;
  struct Block {
    const char* First;
    double Rows;
  };
  for (const Block& b : {Block{"構造データファイル名", base}, Block{"節点No", mass}, Block{"発生事象", max},
                         Block{"応答表示節点番号", res}, Block{"応力データ", stress}}) {
    const Placed at = Find(pages, b.First);
    EXPECT_EQ(at.Page, 0) << b.First;
    EXPECT_NEAR(at.Y, y, 1e-6) << b.First;
    EXPECT_NEAR(at.X, 567, 1e-9) << b.First;
    y += std::max(b.Rows * kRow, 283.0);
  }
  // The comment 160 twips into its band.
  EXPECT_NEAR(Find(pages, "一行目").Y, y + 160, 1e-6);
  EXPECT_NEAR(Find(pages, "\"二\"行目").Y, y + 160 + kRow, 1e-6);
  // Columns: the second starts where the first's 50 mm end.
  EXPECT_NEAR(Find(pages, "見本,1.ZS12").X, 567 + 50 * 56.7 * kRatio, 1e-6);
  EXPECT_NEAR(Find(pages, "集中質量(kg)").X, 567 + 60 * 56.7 * kRatio, 1e-6);
  // The node history's columns take the widths of the preview's boxes
  // "時間", "総変位", "Ｘ変位", "Ｙ変位", "Ｚ変位" in that order.
  double x = 567;
  const char* history[] = {"時間(sec)", "総変位(mm)", "Ｘ変位(mm)", "Ｙ変位(mm)", "Ｚ変位(mm)"};
  for (std::size_t c = 0; c < 5; ++c) {
    EXPECT_NEAR(Find(pages, history[c]).X, x, 1e-6) << history[c];
    x += s.ResWidths[c] * 56.7 * kRatio;
  }
  // No heading of the report's own beyond what the data file holds.
  for (const char* text : {"解析条件", "集中質量", "最大値発生タイミングデータ", "コメント", "QxResp12"}) {
    EXPECT_EQ(Find(pages, text).Page, -1) << text;
  }
}

TEST(RespReportLayout, SectionsWrittenEmptyTakeNoRoomAndLongOnesBreakBetweenRows) {
  RespOutputValues v = resptest::OutputSample();
  RespReportOptions o;
  o.NoDispOutput = o.NoStressOutput = true;
  v.Masses.clear();
  RespReportData d = MakeRespReportData(v, 3, o);
  report::ReportPages pages = LaidOut(d, {}, {});
  // The maxima right under the conditions, the comment right under them.
  const double base = RowsOf(d.Lines(), "BASE_DATA"), max = RowsOf(d.Lines(), "MAX_DATA");
  EXPECT_NEAR(Find(pages, "発生事象").Y, kTop + base * kRow, 1e-6);
  EXPECT_NEAR(Find(pages, "一行目").Y, kTop + (base + max) * kRow + 160, 1e-6);
  EXPECT_EQ(Find(pages, "応答表示節点番号").Page, -1);
  EXPECT_EQ(Find(pages, "応力データ").Page, -1);

  // 100 rows of the node's history: the first page holds rows up to the
  // footer at 16833.6 - 567 - 283 twips, the next page goes on at the top
  // margin.
  v = resptest::OutputSample();
  v.NodeRows.clear();
  for (int k = 0; k < 100; ++k) v.NodeRows.push_back({"t" + std::to_string(k), "1", "2", "3", "4"});
  d = MakeRespReportData(v, 3, {});
  pages = LaidOut(d, {}, {});
  const std::vector<std::string> lines = d.Lines();
  const double before = RowsOf(lines, "BASE_DATA") + RowsOf(lines, "MASS_DATA") + RowsOf(lines, "MAX_DATA") + 3;
  const double footer = 16833.6 - 567 - 283;
  const int onFirst = static_cast<int>(std::floor((footer - kTop) / kRow)) - static_cast<int>(before);
  ASSERT_GT(onFirst, 0);
  const Placed last = Find(pages, "t" + std::to_string(onFirst - 1)), next = Find(pages, "t" + std::to_string(onFirst));
  EXPECT_EQ(last.Page, 0);
  EXPECT_NEAR(last.Y, kTop + (before + onFirst - 1) * kRow, 1e-6);
  EXPECT_EQ(next.Page, 1);
  EXPECT_NEAR(next.Y, 567, 1e-6);
  EXPECT_EQ(pages.Pages.size(), 2u);
  // The page numbers "1" and the total at the right of each footer.
  for (const report::ReportPage& p : pages.Pages) {
    const bool total = std::any_of(p.Ops.begin(), p.Ops.end(), [&](const report::PageOp& op) {
      return op.Kind == report::PageOpKind::Text && op.Text == "2" && std::abs(op.Y - footer) < 1e-6;
    });
    EXPECT_TRUE(total);
  }
}

TEST(RespReportLayout, RowShadingStartsAtTheFirstRowOfANumber) {
  RespOutputValues v = resptest::OutputSample();
  report::PageSettings page;
  page.GyoCol = 1;
  const RespReportData d = MakeRespReportData(v, 3, {});
  const report::ReportPages pages = LaidOut(d, {}, page);
  const auto shaded = [&](const std::string& first) {
    const Placed at = Find(pages, first, 567);
    return std::any_of(pages.Pages[0].Ops.begin(), pages.Pages[0].Ops.end(), [&](const report::PageOp& op) {
      return op.Kind == report::PageOpKind::FilledRect && std::abs(op.Y - at.Y) < 1e-6 && std::abs(op.X - at.X) < 1e-6 &&
             op.Fill == platform::RGB(240, 240, 240);
    });
  };
  // The mass table: its caption row white, node 1 shaded, node 3 white.
  EXPECT_FALSE(shaded("節点No"));
  EXPECT_TRUE(shaded("1"));
  EXPECT_FALSE(shaded("3"));
  EXPECT_FALSE(shaded("構造データファイル名"));
}

}  // namespace
}  // namespace vibration
