// The result table's column widths and their four templates: the file as
// the beam program writes it, the reset, the save command's refusals, and
// what a template file gives back.

#include "beam/results/result_columns.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace beam {
namespace {

// Takes column templates through real files: a test writes one in its own temporary folder,
// through SaveResultColumnTemplate or line by line, and compares the lines on disk or what
// ReadResultColumnTemplate gives back. A save returns a message on failure and nothing on success,
// so EXPECT_FALSE around it means that it worked; an empty read means that no template was taken.
// PlanResultColumnSave gets no folder, so its refusals and its question are checked without any
// file.
TEST(ResultColumns, ResetThenSaveWritesTheDefaults) {
  testsupport::TempFolder dir("beamcols");
  const std::string folder = dir.Path().string();
  EXPECT_EQ(std::filesystem::path(ResultColumnTemplatePath(folder, 1)).filename(), "TplBolkResColSet01.csv");
  const ResultColumnLayout reset;
  EXPECT_EQ(reset.FontSize, 0);
  EXPECT_FALSE(SaveResultColumnTemplate(folder, 1, "標準", reset));
  // The order counts too: marker line, title, twelve widths from left to right, font size last.
  EXPECT_EQ(textfile::ReadLines(ResultColumnTemplatePath(folder, 1)),
            (std::vector<std::string>{"ゼンク構造解析１２カラム幅テンプレート,BOLK12", "タイトル,標準", "節点,495",
                                      "条件,555", "Ｘ座標,975", "たわみ,975", "たわみ角,1250", "支持点反力,1450",
                                      "曲げモーメント,1550", "曲げ応力,1500", "曲げ応力安全率,1180", "せん断力,1600",
                                      "せん断応力,1700", "せん断応力安全率,1350", "計算結果フォントサイズ,0"}));
}

TEST(ResultColumns, SavedTemplateReadsBackAndTitlesShowAtStartUp) {
  testsupport::TempFolder dir("beamcols_read");
  const std::string folder = dir.Path().string();
  ResultColumnLayout layout;
  // Widths 10, 110, 210 and so on differ from column to column, so a swapped or shifted column
  // fails the comparison below.
  for (std::size_t c = 0; c < layout.Widths.size(); ++c) layout.Widths[c] = 100 * static_cast<int>(c) + 10;
  layout.FontSize = 2;
  ASSERT_FALSE(SaveResultColumnTemplate(folder, 3, "印刷用", layout));
  const auto read = ReadResultColumnTemplate(folder, 3);
  // ASSERT ends the test here if nothing was read, since the lines below dereference the result.
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Title, "印刷用");
  EXPECT_EQ(read->Layout, layout);
  EXPECT_FALSE(ReadResultColumnTemplate(folder, 2)) << "no file";
  // Another program's template: not applied, no title.
  textfile::WriteLines(ResultColumnTemplatePath(folder, 4), {"ゼンク構造解析１２カラム幅テンプレート,ZENK3D12",
                                                             "タイトル,立体", "節点,1"});
  EXPECT_FALSE(ReadResultColumnTemplate(folder, 4));
  // The titles are indexed by template number, and a missing or foreign file leaves its entry
  // empty.
  const auto titles = ResultColumnTemplateTitles(folder);
  EXPECT_EQ(titles[1], "");
  EXPECT_EQ(titles[3], "印刷用");
  EXPECT_EQ(titles[4], "");
}

TEST(ResultColumns, ShortFilesAndFontSizesOutsideTheList) {
  testsupport::TempFolder dir("beamcols_short");
  const std::string folder = dir.Path().string();
  // The heading "x" is accepted because BOLK12 after the comma marks the file. The half in 700.5
  // is not rounded up.
  textfile::WriteLines(ResultColumnTemplatePath(folder, 2),
                       {"x,BOLK12", "タイトル,短い", "節点,600", "条件,700.5"});
  auto read = ReadResultColumnTemplate(folder, 2);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Layout.Widths[0], 600);
  EXPECT_EQ(read->Layout.Widths[1], 700);
  EXPECT_EQ(read->Layout.Widths[2], 0) << "a missing line hides its column";
  EXPECT_EQ(read->Layout.FontSize, 0);
  std::vector<std::string> lines{"x,BOLK12", "タイトル,大"};
  // Twelve width lines put the font line where a saved file has it, so the 7 is really read.
  for (int c = 0; c < 12; ++c) lines.push_back("c,500");
  lines.push_back("計算結果フォントサイズ,7");
  textfile::WriteLines(ResultColumnTemplatePath(folder, 2), lines);
  read = ReadResultColumnTemplate(folder, 2);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Layout.FontSize, 0) << "an index outside 0..2 is the small size";
  EXPECT_EQ(ResultFontPoints(0), 9);
  EXPECT_EQ(ResultFontPoints(1), 10);
  EXPECT_EQ(ResultFontPoints(2), 11);
}

TEST(ResultColumns, SaveRefusalsAndFailure) {
  EXPECT_EQ(PlanResultColumnSave(1, "").Refusal->text, "保存するテンプレートのタイトルが未入力です．");
  EXPECT_EQ(PlanResultColumnSave(1, "A,B").Refusal->text, "タイトルに「,」「，」・改行・タブは使えません．");
  const ResultColumnSave ok = PlanResultColumnSave(2, "画面");
  EXPECT_FALSE(ok.Refusal);
  EXPECT_EQ(ok.Question.text, "現カラム幅をNo2(タイトル：画面）に保存します。よろしいですか？");
  testsupport::TempFolder dir("beamcols_fail");
  // Saving must not create the absent parent folders, or this call would succeed.
  const auto failed = SaveResultColumnTemplate((dir.Path() / "missing" / "folder").string(), 1, "画面", {});
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->text, "テンプレートの保存に失敗しました．");
}

}  // namespace
}  // namespace beam
