// The beam's HTML page: the shipped templates expanded for the calculated
// sample and read by Python's parser and html5lib's strict parser, every
// text of the model escaped, markers only on whole lines, the tables in the
// template's layouts, and the refusals of templates that cannot be used.

#include "beam/document/beam_doc.h"
#include "beam/export/html_export.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "common/html/html_files.h"
#include "common/textfile/text_file.h"
#include "tests/beam/export/beam_export_fixture.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace beam {
namespace {

class BeamHtmlTest : public ::testing::Test {
 protected:
  BeamHtmlTemplates Shipped() {
    std::variant<BeamHtmlTemplates, BeamHtmlRefusal> t = ReadBeamHtmlTemplates({tmp_.Path().string(), testsupport::ProgramDir()});
    EXPECT_TRUE(std::holds_alternative<BeamHtmlTemplates>(t));
    return std::get<BeamHtmlTemplates>(t);
  }
  // Python's parser and html5lib over the page written; their output.
  std::string Checked(const std::vector<std::string>& lines) {
    const std::string path = (tmp_.Path() / "page.htm").string();
    html::SaveHtmlPage(path, lines);
    QProcess checker;
    checker.start("/usr/bin/python3", {QString::fromStdString(testsupport::SourceDir() + "/tests/support/html_check.py"),
                                       QString::fromStdString(path)});
    EXPECT_TRUE(checker.waitForFinished(60000));
    EXPECT_EQ(checker.exitCode(), 0) << checker.readAllStandardError().toStdString();
    return checker.readAllStandardOutput().toStdString();
  }
  // The cells of the row that begins with cell `first` ("<TD>" lines up to "</TR>").
  static std::vector<std::string> RowStartingWith(const std::vector<std::string>& lines, const std::string& first) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] != "<TD>" + first + "</TD>") continue;
      std::vector<std::string> cells;
      for (std::size_t k = i; k < lines.size() && lines[k] != "</TR>"; ++k) cells.push_back(lines[k]);
      return cells;
    }
    return {};
  }

  test::CalculatedSample s_ = test::CalculateSample();
  BeamDoc& doc_ = *s_.Doc;
  testsupport::TempFolder tmp_{"beam_html"};
};

TEST_F(BeamHtmlTest, ShippedPageParsesStrictlyWithEveryTextEscaped) {
  BeamOutputView v = OutputViewOf(doc_.Model, doc_.Session, s_.Table, "[sample(長期)]-2026/7/5");
  v.Title = "<script>alert(\"x\")</script> & co";
  v.Comment = "一行目 <b>\r\n二行目";
  doc_.Model.Materials.Rec[1].Name = "H形鋼 <材料> & \"1\"";
  const std::vector<std::string> page = BeamHtmlPage(doc_.Model, v, s_.Template, Shipped(), "sample(長期).bmp");
  const std::string out = Checked(page);
  // General, nodes, materials, the pattern's three, the moving conditions
  // when there are any, maxima, results, remarks and the comment.
  const int tables = 10 + (doc_.Model.MoveNodes.Count > 0 ? 1 : 0);
  EXPECT_NE(out.find("tables " + std::to_string(tables) + "\n"), std::string::npos) << out;
  EXPECT_NE(out.find("h1 <script>alert(\"x\")</script> & co"), std::string::npos) << out;
  const auto has = [&](const std::string& line) { return std::find(page.begin(), page.end(), line) != page.end(); };
  EXPECT_TRUE(has("&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; co"));
  EXPECT_TRUE(has("<TD>一行目 &lt;b&gt;<BR>二行目</TD>"));
  EXPECT_TRUE(has("<IMG SRC=\"sample(長期).bmp\">"));
  EXPECT_TRUE(has("[sample(長期)]-2026/7/5"));
  for (const std::string& line : page) EXPECT_EQ(line.find("<材料>"), std::string::npos) << line;
  // Every result row: the twelve columns of the grid.
  ASSERT_FALSE(RowStartingWith(page, "節点No").empty());
  std::size_t resultCaption = 0;
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i] == "<TD>節点条件</TD>") resultCaption = i;
  }
  ASSERT_GT(resultCaption, 0u);
  std::size_t cells = 0;
  for (std::size_t k = resultCaption - 1; page[k] != "</TR>"; ++k) ++cells;
  EXPECT_EQ(cells, 12u);
}

TEST_F(BeamHtmlTest, MarkersAreWholeLinesAndSectionsFollowTheTemplate) {
  BeamHtmlTemplates t = Shipped();
  t.Page = {"// a comment", "", "TABLE_基本データ", "TABLE_基本データ ", "TABLE_基本データ", "TABLE_たわみ・モーメント・応力値データ",
            "TABLE_可動節点データ", "計算タイトル"};
  BeamOutputView v = OutputViewOf(doc_.Model, doc_.Session, s_.Table, "");
  v.Title = "";
  BeamOutTemplate tpl = s_.Template;
  tpl.NotOutKomoku[1] = 1;  // no heading for the general data
  tpl.NotOutPut[8] = 1;     // no safety factors
  tpl.NotOutPut2[3] = 1;    // the maxima marked
  tpl.MaxMark[2] = "最大";
  const std::vector<std::string> page = BeamHtmlPage(doc_.Model, v, tpl, t, "p.bmp");
  EXPECT_EQ(std::count(page.begin(), page.end(), "<TD>総節点数</TD>"), 2);
  EXPECT_EQ(std::count(page.begin(), page.end(), "TABLE_基本データ "), 1);  // not a marker
  EXPECT_EQ(std::count(page.begin(), page.end(), tpl.Komoku[1]), 0);
  EXPECT_EQ(std::count(page.begin(), page.end(), tpl.Komoku[5]), 1);  // the heading of no moving conditions
  EXPECT_EQ(std::count(page.begin(), page.end(), "// a comment"), 0);
  EXPECT_EQ(std::count(page.begin(), page.end(), "<TD>σ安全率</TD>"), 0);
  std::size_t at = 0;
  for (std::size_t i = 0; i < page.size(); ++i) {
    if (page[i] == "<TD>節点条件</TD>") at = i;
  }
  ASSERT_GT(at, 0u);
  std::size_t cells = 0;
  for (std::size_t k = at - 1; page[k] != "</TR>"; ++k) ++cells;
  EXPECT_EQ(cells, 10u);
  // The largest reaction carries the mark directly behind its text.
  bool marked = false;
  for (const std::string& line : page) marked = marked || (line.size() > 15 && line.find("最大</TD>") != std::string::npos);
  EXPECT_TRUE(marked);
  EXPECT_NE(page.back(), "計算タイトル");  // an empty title writes no line
}

TEST_F(BeamHtmlTest, TemplatesThatCannotBeUsedAreRefusedWithTheirMessage) {
  const std::string dir = tmp_.Path().string();
  const auto refusal = [&] {
    std::variant<BeamHtmlTemplates, BeamHtmlRefusal> t = ReadBeamHtmlTemplates({dir});
    return std::holds_alternative<BeamHtmlRefusal>(t) ? std::get<BeamHtmlRefusal>(t).Text : std::string();
  };
  EXPECT_EQ(refusal(), "HTML設定ファイルが見つかりません．");
  textfile::WriteLines(dir + "/Bolk_HTML_SET.TXT", {"TABLE_基本データ"});
  EXPECT_EQ(refusal(), "HTML表設定ファイルが見つかりません．");
  textfile::WriteLines(dir + "/Bolk_HTML_TABLE.TXT", {"// c", "<TABLE>", "<TR>", "<TD>", "</TD>", "</TR>"});
  EXPECT_EQ(refusal(), "HTML表設定ファイルに異常（行数が６行以外）があります。");
  textfile::WriteLines(dir + "/Bolk_HTML_TABLE.TXT", {"<TABLE>", "<TR>", "<TD>", "</TD>", "</TR>", "</TABLE>", "x"});
  EXPECT_EQ(refusal(), "HTML表設定ファイルに異常（行数が６行以外）があります。");
  textfile::WriteLines(dir + "/Bolk_HTML_TABLE.TXT", {"<TABLE>", "", "<TD>", "</TD>", "", "</TABLE>"});
  EXPECT_EQ(refusal(), "");
}

TEST(BeamHtmlImageName, ThePicturesNameReplacesTheExtension) {
  EXPECT_EQ(html::HtmlImageName("/d/x.html"), "x.bmp");
  EXPECT_EQ(html::HtmlImageName("/d/beam(P1).htm"), "beam(P1).bmp");
}

}  // namespace
}  // namespace beam
