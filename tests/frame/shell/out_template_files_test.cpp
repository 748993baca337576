// The frame's output template files on the suite's template file: the
// installed default read and written back byte for byte, through the
// record and the editor's values too; the frame's bounds of 125 to 150
// lines, 128 lines of ten cells written; the tags of its builds.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/report/out_template_file.h"
#include "common/textfile/text_file.h"
#include "frame/document/out_template.h"
#include "frame/shell/out_template_check.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {
namespace fs = std::filesystem;

std::string FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class OutTemplateFilesTest : public ::testing::Test {
 protected:
  // The installed default template as the program finds it: code page 932
  // with CR LF.
  void SetUp() override {
    fs::copy_file(testsupport::ProgramDir() + "/Template/Default.ZSS", dir_ / "Default.ZSS");
  }
  std::vector<std::string> DefaultLines() const { return textfile::ReadLines((dir_ / "Default.ZSS").string()); }
  void WriteLines(const std::string& name, const std::vector<std::string>& lines) {
    textfile::WriteLines((dir_ / name).string(), lines);
  }
  // The default template with its first `count` lines, or with lines added.
  std::vector<std::string> Lines(int count) const {
    std::vector<std::string> lines = DefaultLines();
    lines.resize(static_cast<std::size_t>(count), ",,,,,,,,,");
    return lines;
  }

  testsupport::TempFolder tmp_{"zenk_otfiles"};
  fs::path dir_ = tmp_.Path();
  report::OutTemplateFolder folder_ = FrameOutTemplateFolder(dir_.string(), "ZSS", "ZENK3D", "ゼンク12－立体");
};

TEST_F(OutTemplateFilesTest, ReadAndWrittenBackTheFileIsTheSameByteForByte) {
  const std::string original = FileBytes(dir_ / "Default.ZSS");
  ASSERT_EQ(original.substr(0, 2), "\x83\x5E") << "the fixture is code page 932 (タ)";
  OutTemplateTable table;
  ASSERT_EQ(report::LoadOutTemplateFile(folder_, "Default.ZSS", table), std::nullopt);
  ASSERT_EQ(report::SaveOutTemplateFile(folder_, "Copy.ZSS", table), std::nullopt);
  EXPECT_EQ(FileBytes(dir_ / "Copy.ZSS"), original);

  // Through the record and the editor's values: only the tag's version moves.
  OutTemplate record;
  ApplyOutTemplate(table, record);
  StoreEditorValues(EditorValuesFromTable(table), "ZENK3D", table);
  ASSERT_EQ(report::SaveOutTemplateFile(folder_, "Edited.ZSS", table), std::nullopt);
  std::string expected = original;
  const std::size_t tag = expected.find("ZENK3D12");
  ASSERT_NE(tag, std::string::npos);
  expected.replace(tag, 8, "ZENK3D11");
  EXPECT_EQ(FileBytes(dir_ / "Edited.ZSS"), expected);
  OutTemplateTable again;
  ASSERT_EQ(report::LoadOutTemplateFile(folder_, "Edited.ZSS", again), std::nullopt);
  OutTemplate reread;
  ApplyOutTemplate(again, reread);
  EXPECT_EQ(reread, record);
}

TEST_F(OutTemplateFilesTest, AFileThatCannotBeUsedChangesNothingAndSaysWhy) {
  std::vector<std::string> plane = DefaultLines();
  plane[0] = "タイトル,平面,バージョン,ZENK2D11,,,,,,";
  WriteLines("Plane.ZSS", plane);
  WriteLines("Short.ZSS", Lines(124));
  WriteLines("Long.ZSS", Lines(151));
  WriteLines("Empty.ZSS", {});
  struct Case {
    const char* name;
    const char* why;
  };
  const Case cases[] = {
      {"Missing.ZSS", "ファイル"},
      {"Plane.ZSS", "ゼンク12－立体の出力テンプレートファイルではありません．"},
      {"Empty.ZSS", "ゼンク12－立体の出力テンプレートファイルではありません．"},
      {"Short.ZSS", "ファイルが途中までしかありません（124行）．"},
      {"Long.ZSS", "行が多すぎます（151行，150行まで）．"},
      {"../Default.ZSS", "ファイル名が正しくありません．"},
  };
  OutTemplateTable table;
  table.Cell(3, 3) = "kept";
  for (const Case& c : cases) {
    const std::optional<std::string> failure = report::LoadOutTemplateFile(folder_, c.name, table);
    ASSERT_TRUE(failure.has_value()) << c.name;
    EXPECT_EQ(failure->rfind(std::string("出力テンプレートファイル（") + c.name + "）を読み込めません．\n", 0), 0u)
        << *failure;
    EXPECT_NE(failure->find(c.why), std::string::npos) << *failure;
    EXPECT_EQ(table.Cell(3, 3), "kept") << c.name;
    EXPECT_EQ(table.Cell(1, 2), "") << c.name;
  }
}

TEST_F(OutTemplateFilesTest, LinesAndCellsOfTheFileAndTheTableBounds) {
  // 125 lines: the transfer-force lines of the file read before stay.
  std::vector<std::string> old = Lines(125);
  old[1] = "基本データ,1,項目名,0,項目名=,基本,a,b,c,d,e,f";  // twelve cells: eleven and on dropped
  WriteLines("Old.ZSS", old);
  WriteLines("Longer.ZSS", Lines(150));
  OutTemplateTable table;
  ASSERT_EQ(report::LoadOutTemplateFile(folder_, "Default.ZSS", table), std::nullopt);
  table.Cell(128, 2) = "99";
  ASSERT_EQ(report::LoadOutTemplateFile(folder_, "Old.ZSS", table), std::nullopt);
  EXPECT_EQ(table.Cell(2, 10), "d");
  EXPECT_EQ(table.Cell(128, 2), "99");
  EXPECT_EQ(table.Cell(126, 6), "伝達力データ");
  ASSERT_EQ(report::LoadOutTemplateFile(folder_, "Longer.ZSS", table), std::nullopt);
  EXPECT_EQ(table.Cell(150, 1), "");
  // A save writes 128 lines of ten cells, whatever the file read held.
  ASSERT_EQ(report::SaveOutTemplateFile(folder_, "Saved.ZSS", table), std::nullopt);
  const std::vector<std::string> saved = textfile::ReadLines((dir_ / "Saved.ZSS").string());
  ASSERT_EQ(saved.size(), 128u);
  for (const std::string& line : saved) EXPECT_EQ(std::count(line.begin(), line.end(), ','), 9) << line;
}

TEST_F(OutTemplateFilesTest, ASaveThatCannotBeWrittenLeavesTheOldFile) {
  OutTemplateTable table;
  ASSERT_EQ(report::LoadOutTemplateFile(folder_, "Default.ZSS", table), std::nullopt);
  ASSERT_EQ(report::SaveOutTemplateFile(folder_, "Mine.ZSS", table), std::nullopt);
  const std::string before = FileBytes(dir_ / "Mine.ZSS");

  OutTemplateTable comma = table;
  comma.Cell(2, 6) = "基本,データ";
  std::optional<std::string> failure = report::SaveOutTemplateFile(folder_, "Mine.ZSS", comma);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(*failure, "出力テンプレートファイル（Mine.ZSS）を保存できません．\n2行目の6番目の値に「,」か改行があります．");
  EXPECT_EQ(FileBytes(dir_ / "Mine.ZSS"), before);

  report::OutTemplateFolder gone = folder_;
  gone.Dir = (dir_ / "no such folder").string();
  failure = report::SaveOutTemplateFile(gone, "Mine.ZSS", table);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->rfind("出力テンプレートファイル（Mine.ZSS）を保存できません．\n", 0), 0u);

  EXPECT_TRUE(report::SaveOutTemplateFile(folder_, "sub/Mine.ZSS", table).has_value());
  EXPECT_FALSE(fs::exists(dir_ / "sub"));
}

TEST_F(OutTemplateFilesTest, TheListHoldsThisProgramsTemplatesByName) {
  std::vector<std::string> lines = DefaultLines();
  lines[0] = "タイトル,平面,バージョン,ZENK2D11,,,,,,";
  WriteLines("Plane.ZSS", lines);
  lines[0] = "タイトル,旧版,バージョン,ZENK3D09,,,,,,";
  WriteLines("Old.ZSS", lines);
  lines[0] = "タイトル,小文字,バージョン,ZENK3D11,,,,,,";
  WriteLines("lower.zss", lines);
  lines[0] = "タイトル,逆順,バージョン,10ZENK3D,,,,,,";
  WriteLines("Reversed.ZSS", lines);
  WriteLines("Empty.ZSS", {});
  WriteLines("Other.ZSP", DefaultLines());
  fs::create_directory(dir_ / "Folder.ZSS");
  const std::vector<report::OutTemplateEntry> expected{
      {"Default.ZSS", "標準"}, {"Reversed.ZSS", "逆順"}, {"lower.zss", "小文字"}};
  EXPECT_EQ(report::ListOutTemplates(folder_), expected);

  for (int k = 0; k < 105; ++k) WriteLines("T" + std::to_string(100 + k) + ".ZSS", DefaultLines());
  EXPECT_EQ(static_cast<int>(report::ListOutTemplates(folder_).size()), report::kMaxListedTemplates);
}

}  // namespace
}  // namespace frame
