// The pieces of every HTML page: the table file, the escaping of texts, the
// expansion of a template through the page's markers, and the files: the
// template taken from the first folder that holds it, the picture's name.

#include "common/html/html_page.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "common/html/html_files.h"
#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace html {
namespace {

using Lines = std::vector<std::string>;

// The fragments stand in the order in which a table is written: open table, row and cell, then
// close cell, row and table. Once the comment line is skipped they have the indexes 0 to 5, so the
// closing cell is Lines[3].
const Lines kTableFile{"// parts", "<T>", "<R>", "<C>", "</C>", "</R>", "</T>"};

// The dereference relies on kTableFile holding exactly six fragments; with any other count there
// is no value to read.
HtmlTableParts Parts() { return *ReadHtmlTableParts(kTableFile); }

// Only comment lines are left out of the count. The second case has seven lines but five fragments
// and is refused, while empty lines count because a page may want no text at that place.
TEST(HtmlTableFile, ExactlySixFragmentLinesCommentsAside) {
  struct Case {
    Lines file;
    bool accepted;
  } cases[] = {
      {kTableFile, true},
      {{"// a", "1", "2", "3", "4", "5", "// b"}, false},         // five fragments
      {{"<T>", "", "", "</C>", "", "</T>"}, true},               // empty fragments count
      {{"<T>", "<R>", "<C>", "</C>", "</R>", "</T>", "x"}, false},  // seven
      {Lines(101, "x"), false},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadHtmlTableParts(c.file).has_value(), c.accepted) << c.file.size();
  const HtmlTableParts p = *ReadHtmlTableParts({"<T>", "", "", "</C>", "", "</T>"});
  EXPECT_EQ(p.Lines[3], "</C>");
  EXPECT_EQ(p.Lines[1], "");
}

// Ampersands that come from escaping a bracket must not be escaped again. In comment text the line
// breaks must likewise become tags without their own brackets being escaped.
TEST(HtmlText, EscapesMarkupAndKeepsCommentLineBreaks) {
  EXPECT_EQ(HtmlEscape("<script>a&b\"c\"</script>"), "&lt;script&gt;a&amp;b&quot;c&quot;&lt;/script&gt;");
  EXPECT_EQ(HtmlEscape("柱 H-200"), "柱 H-200");
  // A carriage return followed by a line feed makes one break, not two, and a break at the very
  // end is kept. Either character alone also counts as a break.
  EXPECT_EQ(HtmlCommentText("a<b\r\nc&d\r\n"), "a&lt;b<BR>c&amp;d<BR>");
  EXPECT_EQ(HtmlCommentText("one\ntwo\rthree"), "one<BR>two<BR>three");
  const std::string longText(5000, 'x');
  EXPECT_EQ(HtmlCommentText(longText), longText);
}

// A marker is recognised only when it is the whole line: the two variants with a space before or
// after it are copied as text, like the unknown TABLE_C. Empty lines and comment lines of the
// template do not reach the page.
TEST(HtmlExpansion, MarkersWriteTheirSectionsOtherLinesAreCopied) {
  int calls = 0;
  const std::vector<HtmlMarker> markers{
      {"TABLE_A", [&](HtmlPage& page) {
         ++calls;
         page.OpenTable();
         // Row escapes the texts itself, so callers pass them plain. The empty text still produces
         // a cell, which keeps the columns aligned.
         page.Row({"x<y", ""});
         page.CloseTable();
       }},
      {"TABLE_B", nullptr},  // taken without output
  };
  HtmlPage page(Parts());
  ExpandHtmlTemplate({"<HTML>", "", "// a comment", "TABLE_A", " TABLE_A", "TABLE_A ", "TABLE_B", "TABLE_C", "TABLE_A",
                      "</HTML>"},
                     markers, page);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(page.Lines(), (Lines{"<HTML>", "<T>", "<R>", "<C>x&lt;y</C>", "<C></C>", "</R>", "</T>", " TABLE_A",
                                 "TABLE_A ", "TABLE_C", "<T>", "<R>", "<C>x&lt;y</C>", "<C></C>", "</R>", "</T>",
                                 "</HTML>"}));
}

// The folder is dropped and only the last extension is replaced, so a.b.htm keeps its inner dot
// and becomes a.b.bmp.
TEST(HtmlImage, TheBitmapTakesThePagesNameWithItsOwnExtension) {
  EXPECT_EQ(HtmlImageName("/out/result.html"), "result.bmp");
  EXPECT_EQ(HtmlImageName("/out/plan.htm"), "plan.bmp");
  EXPECT_EQ(HtmlImageName("/out/a.b.htm"), "a.b.bmp");
}

TEST(HtmlTemplates, TheFirstFolderThatHoldsTheFileWins) {
  testsupport::TempFolder own("html_own"), shipped("html_shipped");
  textfile::WriteLines((shipped.Path() / "page.tpl").string(), {"shipped"});
  // The empty folder name is passed over and the search goes on; alone it finds nothing.
  const std::vector<std::string> folders{"", own.Path().string(), shipped.Path().string()};
  EXPECT_EQ(ReadFirstTemplate(folders, "page.tpl"), Lines{"shipped"});
  textfile::WriteLines((own.Path() / "page.tpl").string(), {"own"});
  // The folders are searched afresh at each call, so a file added to an earlier folder takes over
  // at once.
  EXPECT_EQ(ReadFirstTemplate(folders, "page.tpl"), Lines{"own"});
  EXPECT_FALSE(ReadFirstTemplate(folders, "other.tpl").has_value());
  EXPECT_FALSE(ReadFirstTemplate({""}, "page.tpl").has_value());
}

// Each step repairs one fault so that the next one shows: first no page template, then no table
// file, then a table file with two lines. With both files missing, the page template is the one
// reported.
TEST(HtmlTemplates, TheLayoutIsRefusedForEachFileMissingOrFaulty) {
  testsupport::TempFolder dir("html_layout");
  const std::vector<std::string> folders{dir.Path().string()};
  // Gives the refusal text, or an empty string when a layout was read; an unexpected success thus
  // fails the comparison with the message.
  const auto refusal = [&folders] {
    const std::variant<HtmlLayout, std::string> r = ReadHtmlLayout(folders, "page.tpl", "table.txt");
    return std::holds_alternative<std::string>(r) ? std::get<std::string>(r) : std::string();
  };
  EXPECT_EQ(refusal(), "HTML設定ファイルが見つかりません．");
  textfile::WriteLines((dir.Path() / "page.tpl").string(), {"<P>"});
  EXPECT_EQ(refusal(), "HTML表設定ファイルが見つかりません．");
  textfile::WriteLines((dir.Path() / "table.txt").string(), {"<T>", "<R>"});
  EXPECT_EQ(refusal(), "HTML表設定ファイルに異常（行数が６行以外）があります。");
  textfile::WriteLines((dir.Path() / "table.txt").string(), kTableFile);
  const std::variant<HtmlLayout, std::string> r = ReadHtmlLayout(folders, "page.tpl", "table.txt");
  ASSERT_TRUE(std::holds_alternative<HtmlLayout>(r));
  EXPECT_EQ(std::get<HtmlLayout>(r).Page, Lines{"<P>"});
  EXPECT_EQ(std::get<HtmlLayout>(r).Parts.Lines[5], "</T>");
}

}  // namespace
}  // namespace html
