// The HTML page of the results from layout files: markers expanded, texts
// escaped, the picture named from the page's real extension, the tables
// from the six fragments, and the refusals of missing or wrong layouts.

#include <gtest/gtest.h>

#include <algorithm>

#include "common/textfile/text_file.h"
#include "section/outputs/result_html.h"
#include "tests/support/temp_folder.h"

namespace section {
namespace {

ResultPanel HtmlPanel() {
  ResultPanel p;
  p.headings = DefaultResultHeadings();
  for (int i = 0; i < kPanelRows; ++i) p.values[static_cast<std::size_t>(i)] = " " + std::to_string(i);
  p.visible.fill(true);
  p.unitL = "(mm)";
  p.material = "A<B>&\"C\"";
  return p;
}

TEST(SectionResultHtml, PageFromTheLayoutFiles) {
  testsupport::TempFolder dir("section_result_html");
  const std::string work = dir.Path().string();
  textfile::WriteLines(work + "/" + kHtmlTableFile, {"// the fragments", "<TABLE>", "<TR>", "<TD>", "</TD>", "</TR>", "</TABLE>"});
  textfile::WriteLines(work + "/" + kHtmlLayoutFile,
                       {"<HTML><BODY>", "", "// dropped", "計算タイトル", "ファイル名＋日付", "画像ファイル名",
                        "TABLE_断面性能データ", "TABLE_ねじり関係データ", "TABLE_コメント", "</BODY></HTML>"});
  OutputHeader h;
  h.title = "T&1";
  h.comment = "ab\r\n<cd>";
  const ResultHtml page = MakeResultHtml(work, work + "/abc.html", HtmlPanel(), h, "");
  ASSERT_TRUE(page.error.empty()) << page.error;
  EXPECT_EQ(page.imageName, "abc.bmp");
  const std::vector<std::string>& l = page.lines;
  ASSERT_GE(l.size(), 4u);
  EXPECT_EQ(l[0], "<HTML><BODY>");
  EXPECT_EQ(l[1], "T&amp;1");
  EXPECT_EQ(l[2], "<IMG SRC=\"abc.bmp\">");  // an empty header line writes nothing
  EXPECT_EQ(l[3], "<TABLE>");
  EXPECT_EQ(l.back(), "</BODY></HTML>");
  auto count = [&l](const std::string& s) { return std::count(l.begin(), l.end(), s); };
  EXPECT_EQ(count("<TABLE>"), 3);
  // 13 panel rows, 2 shear areas, the origin; 7 torsion rows; one comment row.
  EXPECT_EQ(count("<TR>"), 16 + 7 + 1);
  EXPECT_EQ(count("<TD>図心座標基準</TD>"), 1);
  EXPECT_EQ(count("<TD>A&lt;B&gt;&amp;&quot;C&quot;</TD>"), 1);
  EXPECT_EQ(count("<TD>ab<BR>&lt;cd&gt;</TD>"), 1);
  // The origin row ends the first table.
  const auto origin = std::find(l.begin(), l.end(), "<TD>図心座標基準</TD>");
  EXPECT_EQ(*(origin + 3), "</TABLE>");

  // No comment: no comment table.
  h.comment.clear();
  const std::vector<std::string> noComment = MakeResultHtml(work, work + "/x.htm", HtmlPanel(), h, "[x]").lines;
  EXPECT_EQ(std::count(noComment.begin(), noComment.end(), "<TABLE>"), 2);
  EXPECT_EQ(noComment[2], "[x]");
}

TEST(SectionResultHtml, LayoutFilesMissingOrWrong) {
  testsupport::TempFolder dir("section_result_html_bad");
  const std::string work = dir.Path().string();
  const ResultPanel p = HtmlPanel();
  EXPECT_EQ(MakeResultHtml(work, "a.htm", p, {}, "").error, "HTML設定ファイルが見つかりません．");
  textfile::WriteLines(work + "/" + kHtmlLayoutFile, {"TABLE_コメント"});
  EXPECT_EQ(MakeResultHtml(work, "a.htm", p, {}, "").error, "HTML表設定ファイルが見つかりません．");
  for (const std::vector<std::string>& fragments :
       {std::vector<std::string>{"1", "2", "3", "4", "5"}, std::vector<std::string>{"1", "2", "", "4", "5", "6", "7"}}) {
    textfile::WriteLines(work + "/" + kHtmlTableFile, fragments);
    EXPECT_EQ(MakeResultHtml(work, "a.htm", p, {}, "").error, "HTML表設定ファイルに異常（行数が６行以外）があります。");
  }
}

}  // namespace
}  // namespace section
