// The column-width template files of the member-force grid: written and
// read back, the reading rules of hand-edited files, and the titles the
// unquoted file could not give back.

#include "frame/shell/column_width_templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {

TEST(ColumnWidthTemplates, FileNamesCarryTwoDigits) {
  EXPECT_EQ(ColumnTemplatePath("/t", 3), "/t/Tpl3dResColSet03.csv");
  EXPECT_EQ(ColumnTemplatePath("/t", 10), "/t/Tpl3dResColSet10.csv");
}

TEST(ColumnWidthTemplates, WrittenWidthsReadBack) {
  testsupport::TempFolder dir("colwidth");
  const std::string path = ColumnTemplatePath(dir.Path().string(), 3);
  TemplateColumnWidths widths{};
  // Column c gets 450 + 10 * c, a different width for each, so a line written or read one place
  // off shows. The last one, c = 38, is 830 and stands on lines[40], after the two head lines.
  for (int c = 0; c < kColumnTemplateColumns; ++c) widths[static_cast<std::size_t>(c)] = 450 + 10 * c;
  WriteColumnTemplate(path, "A4縦", widths);
  const std::vector<std::string> lines = textfile::ReadLines(path);
  ASSERT_EQ(lines.size(), 41u);
  EXPECT_EQ(lines[0], "ゼンク構造解析１２カラム幅テンプレート,ZENK3D12");
  EXPECT_EQ(lines[1], "タイトル,A4縦");
  EXPECT_EQ(lines[2], "要素番号,450");
  EXPECT_EQ(lines[40], "τC安全率,830");
  const ColumnTemplateRead read = ReadColumnTemplate(path);
  ASSERT_TRUE(read.Template);
  EXPECT_EQ(read.Template->Title, "A4縦");
  EXPECT_EQ(read.Template->Widths, widths);
}

TEST(ColumnWidthTemplates, HandEditedFilesReadByTheRules) {
  testsupport::TempFolder dir("colwidth_read");
  const std::string path = (dir.Path() / "t.csv").string();
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    bool tagged;
    int width0;
    int width1;
  };
  // The widths show the rounding and the limits: 1260.5 goes to 1260 and 1261.5 to 1262, -5 to 0
  // and 99999999 to 32767. Columns the file has no line for read 0, and so does text without a
  // number in front.
  const std::vector<Case> cases{
      {"halves go to the even whole number", {"x,ZENK3D12", "タイトル,T", "a,1260.5", "b,1261.5"}, true, 1260, 1262},
      {"only the two first lines: every width 0", {"x,ZENK3D12", "タイトル,T"}, true, 0, 0},
      {"leading blanks, trailing text", {"x,ZENK3D12", "タイトル,T", "a,  720abc", "b,x"}, true, 720, 0},
      {"a negative width reads 0, a huge one the largest", {"x,ZENK3D12", "タイトル,T", "a,-5", "b,99999999"}, true, 0, 32767},
      {"another program's file", {"x,ZENK2D12", "タイトル,T", "a,100"}, false, 0, 0},
  };
  for (const Case& c : cases) {
    textfile::WriteLines(path, c.lines);
    const ColumnTemplateRead read = ReadColumnTemplate(path);
    // Read only says that the file could be read; Template is filled when the first line also
    // carries this program's tag. The ZENK2D12 case has the first without the second.
    EXPECT_TRUE(read.Read) << c.what;
    ASSERT_EQ(read.Template.has_value(), c.tagged) << c.what;
    if (read.Template) {
      EXPECT_EQ(read.Template->Widths[0], c.width0) << c.what;
      EXPECT_EQ(read.Template->Widths[1], c.width1) << c.what;
    }
  }
  EXPECT_FALSE(ReadColumnTemplate((dir.Path() / "none.csv").string()).Read);
}

// A width beyond the range of a number is a huge one all the same (the
// read was refused with the runtime's English overflow text before).
TEST(ColumnWidthTemplates, WidthsBeyondTheRangeOfANumberAreHuge) {
  testsupport::TempFolder dir("colwidth_huge");
  const std::string path = (dir.Path() / "t.csv").string();
  // 1e999 is beyond a double, yet it must end at the same limit as 99999999, and its negative at 0
  // as -5 does. The blank before -1e999 is skipped.
  textfile::WriteLines(path, {"x,ZENK3D12", "タイトル,T", "a,1e999", "b, -1e999"});
  const ColumnTemplateRead read = ReadColumnTemplate(path);
  ASSERT_TRUE(read.Template);
  EXPECT_EQ(read.Template->Widths[0], 32767);
  EXPECT_EQ(read.Template->Widths[1], 0);
}

// The title goes unquoted behind a comma on the second line, so a comma or a line break in it
// would change how the file splits. The full-width comma and the tab are refused as well, while a
// title of blanks only is allowed.
TEST(ColumnWidthTemplates, TitlesTheFileCannotKeepAreRefused) {
  for (const char* good : {"A4縦", "   ", "画面用 (広い)"}) EXPECT_TRUE(ColumnTemplateTitleFits(good)) << good;
  for (const char* bad : {"A4,縦", "A4，縦", "二\n行", "タ\tブ"}) EXPECT_FALSE(ColumnTemplateTitleFits(bad)) << bad;
}

}  // namespace
}  // namespace frame
