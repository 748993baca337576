// A program's column-width templates in the suite's files: its prefix and
// tag, its column lines and further numbers written and read by position,
// and the save command's messages that every program shows.

#include "common/column_widths/column_templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace column_widths {
namespace {

// In order: the file name prefix, the tag that marks the program's files, the column labels and
// the labels of the further numbers. The label counts fix how many lines of each kind are
// expected.
const TemplateFormat kTwoColumns{"TplTestSet", "TEST12", {"一", "二"}, {"文字", "色"}};

TEST(ColumnTemplates, ColumnsThenFurtherNumbersByLine) {
  testsupport::TempFolder dir("coltpl");
  const std::string path = TemplatePath(kTwoColumns, dir.Path().string(), 7);
  // The template number is padded to two digits in the file name, 7 becoming 07.
  EXPECT_EQ(std::filesystem::path(path).filename(), "TplTestSet07.csv");
  WriteTemplate(kTwoColumns, path, {"画面", {300, 450}, {2, 5}});
  // The reader relies on this order: header with the tag, title, one line per column, then the
  // further numbers.
  EXPECT_EQ(textfile::ReadLines(path), (std::vector<std::string>{"ゼンク構造解析１２カラム幅テンプレート,TEST12",
                                                                 "タイトル,画面", "一,300", "二,450", "文字,2",
                                                                 "色,5"}));
  const TemplateRead read = ReadTemplate(kTwoColumns, path);
  ASSERT_TRUE(read.Template);
  EXPECT_EQ(read.Template->Title, "画面");
  EXPECT_EQ(read.Template->Widths, (std::vector<int>{300, 450}));
  EXPECT_EQ(read.Template->Values, (std::vector<int>{2, 5}));
}

TEST(ColumnTemplates, ShortFilesAndOtherPrograms) {
  testsupport::TempFolder dir("coltpl_read");
  const std::string path = (dir.Path() / "t.csv").string();
  // Header text and labels differ from the written ones on purpose: only the tag in field 2 is
  // matched, and the numbers are found by line position.
  textfile::WriteLines(path, {"x,TEST12", "タイトル,A,B", "a,10.5", "b,11.5", "c,3"});
  TemplateRead read = ReadTemplate(kTwoColumns, path);
  ASSERT_TRUE(read.Template);
  EXPECT_EQ(read.Template->Title, "A") << "a title is field 2 only";
  // Halves go to the even neighbour: 10.5 reads as 10 and 11.5 as 12.
  EXPECT_EQ(read.Template->Widths, (std::vector<int>{10, 12}));
  EXPECT_EQ(read.Template->Values, (std::vector<int>{3, 0})) << "a missing line reads 0";
  textfile::WriteLines(path, {"x,TEST13", "タイトル,A"});
  read = ReadTemplate(kTwoColumns, path);
  // Read tells whether the file could be read at all, Template whether it belongs to this program.
  // Another program's tag gives true with no template, a missing file gives false.
  EXPECT_TRUE(read.Read);
  EXPECT_FALSE(read.Template);
  EXPECT_FALSE(ReadTemplate(kTwoColumns, (dir.Path() / "none.csv").string()).Read);
}

TEST(ColumnTemplates, SaveCommandMessages) {
  using platform::MsgButtons;
  using platform::MsgIcon;
  EXPECT_EQ(NoTitleMessage().text, "保存するテンプレートのタイトルが未入力です．");
  EXPECT_EQ(NoTitleMessage().title, "カラム幅テンプレート保存");
  EXPECT_EQ(NoTitleMessage().icon, MsgIcon::Information);
  EXPECT_EQ(TitleRefusedMessage().text, "タイトルに「,」「，」・改行・タブは使えません．");
  // The number appears unpadded here, as No3, unlike in the file name.
  const platform::MsgShown q = SaveQuestion(3, "A4縦");
  EXPECT_EQ(q.text, "現カラム幅をNo3(タイトル：A4縦）に保存します。よろしいですか？");
  EXPECT_EQ(q.buttons, MsgButtons::OkCancel);
  EXPECT_EQ(q.icon, MsgIcon::Warning);
  EXPECT_EQ(SaveFailedMessage().text, "テンプレートの保存に失敗しました．");
  // The failure message has its own title, different from that of the missing-title message.
  EXPECT_EQ(SaveFailedMessage().title, "現カラム幅テンプレート保存");
  EXPECT_EQ(SaveFailedMessage().icon, MsgIcon::Error);
}

}  // namespace
}  // namespace column_widths
