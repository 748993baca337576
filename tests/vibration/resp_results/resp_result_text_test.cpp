// The response program's tab-separated result text and its HTML page: the
// result text's cells and number forms, and the page escaped and checked
// by a strict HTML parser.

#include "vibration/resp_results/resp_result_text.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/html/html_files.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"
#include "tests/support/tool_run.h"
#include "tests/vibration/resp_results/resp_output_values_fixture.h"

namespace vibration {
namespace {

// Splits the text at each CR LF and leaves the pair out of the rows. An empty text gives no rows;
// a last row without CR LF is reported as a failure and is missing from the result, and a lone LF
// stays inside its row.
std::vector<std::string> TabRows(const std::string& text) {
  std::vector<std::string> rows;
  std::size_t start = 0;
  // Stepping by 2 passes both CR and LF, so start ends at text.size() only if the text ends in CR
  // LF: for "a\r\nb\r\n" it goes 0, 3, 6.
  for (std::size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2) {
    rows.push_back(text.substr(start, at - start));
  }
  EXPECT_EQ(start, text.size()) << "every row ends with CR LF";
  return rows;
}

TEST(RespResultText, RowsOfCellsWithTheirNumberForms) {
  RespOutputValues v = resptest::OutputSample();
  // With both data blocks off, the row count depends only on the fixed blocks and the comment.
  v.WithDisp = v.WithStress = false;
  // Element 0 is a filler: elements 1 to 3 come out as GX, GY and GZ.
  v.Conditions.StaticG = {"", "0", "0", "1"};
  v.Conditions.Divisions = "10";
  // The line break in the comment makes a second row, which carries no label.
  v.Comment = "一行目\r\n二行目";
  std::vector<std::string> rows = TabRows(RespResultText(v));
  // 9 condition rows, 3 mass rows, 17 maxima rows, the comment's 2.
  ASSERT_EQ(rows.size(), 31u);
  EXPECT_EQ(rows[0], "計算タイトル\t門型, \"A\" <試験>\tファイル名，作成日付\t[見本.ZR12]-2026/12/16");
  EXPECT_EQ(rows[3], "静加速度条件\tGX= 0\tGY= 0\tGZ= 1");
  EXPECT_EQ(rows[5], "計算精度\t標準\t精度係数\t10");
  EXPECT_EQ(rows[7], "解析時間(sec)\t 1\t解析ステップ数\t 100\t解析ステップ時間(sec)\t .01");
  // The conditions fill rows 0 to 8, so the masses start at 9, the maxima at 9 + 3 = 12 and the
  // comment at 12 + 17 = 29.
  EXPECT_EQ(rows[9], "節点No\t集中質量(kg)");
  EXPECT_EQ(rows[10], " 1\t 5");
  EXPECT_EQ(rows[12], "最大値発生タイミングデータ");
  EXPECT_EQ(rows[14], "変位\t0.5\t.25");
  EXPECT_EQ(rows[29], "コメント\t一行目");
  EXPECT_EQ(rows[30], "二行目");

  v.WithDisp = v.WithStress = true;
  v.Conditions.Page = ForcePage::AccelTemplate;
  v.Conditions.AccePatternName = "観測波";
  v.Conditions.NsAngle = "-15";
  rows = TabRows(RespResultText(v));
  // rfind from position 0 matches only at the start of a row, so this counts rows by their first
  // cell.
  EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const std::string& r) { return r.rfind("動加速度条件", 0) == 0; }), 0);
  EXPECT_EQ(rows[7], "外力設定条件\t加速度テンプレート\tテンプレート名\t観測波");
  EXPECT_EQ(rows[8], "ＮＳ方向回転角(ﾟ)\t-15");
  // Gives the row's index, or rows.size() when no row equals the text; the whole row must match.
  const auto find = [&](const std::string& r) { return std::find(rows.begin(), rows.end(), r) - rows.begin(); };
  const auto disp = find("変位応答データ");
  ASSERT_LT(static_cast<std::size_t>(disp), rows.size());
  EXPECT_EQ(rows[static_cast<std::size_t>(disp + 1)], "応答表示節点番号\t3");
  EXPECT_EQ(rows[static_cast<std::size_t>(disp + 3)], "時間(sec)\t総変位(mm)\tＸ変位(mm)\tＹ変位(mm)\tＺ変位(mm)")
      << "the grid's caption row";
  const auto stress = find("応力データ");
  EXPECT_EQ(rows[static_cast<std::size_t>(stress + 1)], "時間(sec)\t 0.25");
  // 14 tabs separate 15 cells.
  EXPECT_EQ(std::count(rows[static_cast<std::size_t>(stress + 3)].begin(), rows[static_cast<std::size_t>(stress + 3)].end(), '\t'), 14);
}

// The tags carry no attributes inside the table, so the tests can expect plain lines such as
// <TD>text</TD>.
html::HtmlTableParts Parts() {
  return *html::ReadHtmlTableParts({"// 表の部品", "<TABLE BORDER=1>", "<TR>", "<TD>", "</TD>", "</TR>", "</TABLE>"});
}

// Markers are recognised as whole lines. The blank before the second TABLE_コメント makes it ordinary
// text, and the // line is dropped from the page.
const std::vector<std::string> kSkeleton = {
    "<!DOCTYPE html>", "<HTML><HEAD><META CHARSET=\"Shift_JIS\"><TITLE>応答</TITLE></HEAD><BODY>", "// 見出し",
    "<P>", "ファイル名＋日付", "</P><P>", "計算タイトル", "</P>", "画像ファイル名", "TABLE_基本データ",
    "TABLE_集中質量データ", "TABLE_最大値データ", "TABLE_変位応答データ", "TABLE_応力データ", "TABLE_コメント",
    " TABLE_コメント", "", "</BODY></HTML>"};

TEST(RespHtml, MarkersExpandedTextsEscapedQuestionsAtTheirMarkers) {
  RespOutputValues v = resptest::OutputSample();
  v.Title = "<script>alert(1)</script> & \"題\"";
  std::vector<bool> asked;
  std::vector<std::string> page = RespHtmlLines(v, kSkeleton, Parts(), "結果.bmp", [&](bool disp) {
    asked.push_back(disp);
    return !disp;  // No to the history, Yes to the forces
  });
  // Each question comes once, in the order of the markers: the history (true) stands before the
  // forces (false).
  EXPECT_EQ(asked, (std::vector<bool>{true, false}));
  const auto has = [&](const std::string& line) { return std::find(page.begin(), page.end(), line) != page.end(); };
  EXPECT_TRUE(has("&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;題&quot;"));
  EXPECT_TRUE(has("<IMG SRC=\"結果.bmp\">"));
  EXPECT_TRUE(has("<TD>出力なし</TD>"));
  EXPECT_TRUE(has("<TD>トラス部材</TD>"));
  EXPECT_TRUE(has("<TD>見本,1.ZS12</TD>"));
  EXPECT_TRUE(has(" TABLE_コメント")) << "a marker after a blank is copied as it stands";
  EXPECT_FALSE(has("// 見出し"));
  // The comment's lines share one cell; the <BR> between them stays a tag while the quotes are
  // escaped.
  EXPECT_TRUE(has("<TD>一行目<BR>&quot;二&quot;行目</TD>"));
  // The fixed pattern's ratio and wave appear on row 8 and on row 9.
  EXPECT_EQ(std::count(page.begin(), page.end(), "<TD>外力作用時間割合</TD>"), 2);
  // The history, asked for, heads its columns in the grid's order.
  const std::vector<std::string> history =
      RespHtmlLines(v, {"TABLE_変位応答データ"}, Parts(), "x.bmp", [](bool) { return true; });
  const auto total = std::find(history.begin(), history.end(), "<TD>総変位(mm)</TD>");
  // The neighbours are read through this iterator next, so the test must stop here if the heading
  // is missing.
  ASSERT_NE(total, history.end());
  EXPECT_EQ(*(total - 1), "<TD>時間(sec)</TD>");
  EXPECT_EQ(*(total + 1), "<TD>Ｘ変位(mm)</TD>");
  // Without the markers nothing is asked; an empty comment says so.
  v.Comment.clear();
  // The answers of the first page are still in the list and would hide that nothing was asked this
  // time.
  asked.clear();
  page = RespHtmlLines(v, {"TABLE_コメント"}, Parts(), "x.bmp", [&](bool d) { asked.push_back(d); return true; });
  EXPECT_TRUE(asked.empty());
  // For an empty comment the word stands alone, with no table around it.
  EXPECT_EQ(page, (std::vector<std::string>{"無し"}));
}

TEST(RespHtml, AStrictParserReadsThePage) {
  ASSERT_TRUE(testsupport::PythonModuleInstalled("html5lib", "python3-html5lib"));
  RespOutputValues v = resptest::OutputSample();
  v.Title = "<b>題</b>";
  std::vector<std::string> skeleton = kSkeleton;
  // This line would reach the page as loose text. The comparison includes its leading blank, so
  // the real comment marker stays.
  skeleton.erase(std::remove(skeleton.begin(), skeleton.end(), " TABLE_コメント"), skeleton.end());
  testsupport::TempFolder dir("resp_html");
  const std::string path = (dir.Path() / "結果.htm").string();
  // Yes to both questions brings in two tables each, which the total relies on: 1 + 1 + 1 + 2 + 2
  // + 1 = 8.
  html::SaveHtmlPage(path, RespHtmlLines(v, skeleton, Parts(), html::HtmlImageName(path), [](bool) { return true; }));
  const testsupport::ToolRun run =
      testsupport::RunTool("/usr/bin/python3 '" + testsupport::SourceDir() + "/tests/support/html_check.py' '" + path + "'");
  EXPECT_EQ(run.status, 0) << run.out;
  // Conditions, masses, maxima, two of the history, two of the forces,
  // the comment.
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "tables 8");
}

}  // namespace
}  // namespace vibration
