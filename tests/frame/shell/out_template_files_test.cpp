#include "frame/shell/out_template_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "frame/shell/out_template_chooser.h"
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
  OutTemplateFolder folder_{dir_.string(), "ZSS", "ZENK3D", "ゼンク12－立体"};
};

TEST_F(OutTemplateFilesTest, ReadAndWrittenBackTheFileIsTheSameByteForByte) {
  const std::string original = FileBytes(dir_ / "Default.ZSS");
  ASSERT_EQ(original.substr(0, 2), "\x83\x5E") << "the fixture is code page 932 (タ)";
  OutTemplateTable table;
  ASSERT_EQ(LoadOutTemplateFile(folder_, "Default.ZSS", table), std::nullopt);
  ASSERT_EQ(SaveOutTemplateFile(folder_, "Copy.ZSS", table), std::nullopt);
  EXPECT_EQ(FileBytes(dir_ / "Copy.ZSS"), original);

  // Through the record and the editor's values: only the tag's version moves.
  OutTemplate record;
  ApplyOutTemplate(table, record);
  StoreEditorValues(EditorValuesFromTable(table), "ZENK3D", table);
  ASSERT_EQ(SaveOutTemplateFile(folder_, "Edited.ZSS", table), std::nullopt);
  std::string expected = original;
  const std::size_t tag = expected.find("ZENK3D12");
  ASSERT_NE(tag, std::string::npos);
  expected.replace(tag, 8, "ZENK3D11");
  EXPECT_EQ(FileBytes(dir_ / "Edited.ZSS"), expected);
  OutTemplateTable again;
  ASSERT_EQ(LoadOutTemplateFile(folder_, "Edited.ZSS", again), std::nullopt);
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
    const std::optional<std::string> failure = LoadOutTemplateFile(folder_, c.name, table);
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
  ASSERT_EQ(LoadOutTemplateFile(folder_, "Default.ZSS", table), std::nullopt);
  table.Cell(128, 2) = "99";
  ASSERT_EQ(LoadOutTemplateFile(folder_, "Old.ZSS", table), std::nullopt);
  EXPECT_EQ(table.Cell(2, 10), "d");
  EXPECT_EQ(table.Cell(128, 2), "99");
  EXPECT_EQ(table.Cell(126, 6), "伝達力データ");
  ASSERT_EQ(LoadOutTemplateFile(folder_, "Longer.ZSS", table), std::nullopt);
  EXPECT_EQ(table.Cell(150, 1), "");
  // A save writes 128 lines of ten cells, whatever the file read held.
  ASSERT_EQ(SaveOutTemplateFile(folder_, "Saved.ZSS", table), std::nullopt);
  const std::vector<std::string> saved = textfile::ReadLines((dir_ / "Saved.ZSS").string());
  ASSERT_EQ(saved.size(), 128u);
  for (const std::string& line : saved) EXPECT_EQ(std::count(line.begin(), line.end(), ','), 9) << line;
}

TEST_F(OutTemplateFilesTest, ASaveThatCannotBeWrittenLeavesTheOldFile) {
  OutTemplateTable table;
  ASSERT_EQ(LoadOutTemplateFile(folder_, "Default.ZSS", table), std::nullopt);
  ASSERT_EQ(SaveOutTemplateFile(folder_, "Mine.ZSS", table), std::nullopt);
  const std::string before = FileBytes(dir_ / "Mine.ZSS");

  OutTemplateTable comma = table;
  comma.Cell(2, 6) = "基本,データ";
  std::optional<std::string> failure = SaveOutTemplateFile(folder_, "Mine.ZSS", comma);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(*failure, "出力テンプレートファイル（Mine.ZSS）を保存できません．\n2行目の6番目の値に「,」か改行があります．");
  EXPECT_EQ(FileBytes(dir_ / "Mine.ZSS"), before);

  OutTemplateFolder gone = folder_;
  gone.Dir = (dir_ / "no such folder").string();
  failure = SaveOutTemplateFile(gone, "Mine.ZSS", table);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->rfind("出力テンプレートファイル（Mine.ZSS）を保存できません．\n", 0), 0u);

  EXPECT_TRUE(SaveOutTemplateFile(folder_, "sub/Mine.ZSS", table).has_value());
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
  const std::vector<OutTemplateEntry> expected{
      {"Default.ZSS", "標準"}, {"Reversed.ZSS", "逆順"}, {"lower.zss", "小文字"}};
  EXPECT_EQ(ListOutTemplates(folder_), expected);

  for (int k = 0; k < 105; ++k) WriteLines("T" + std::to_string(100 + k) + ".ZSS", DefaultLines());
  EXPECT_EQ(static_cast<int>(ListOutTemplates(folder_).size()), kMaxListedTemplates);
}

// ---- The chooser -------------------------------------------------------

class OutTemplateChooserTest : public OutTemplateFilesTest {
 protected:
  void SetUp() override {
    OutTemplateFilesTest::SetUp();
    std::vector<std::string> lines = DefaultLines();
    lines[0] = "タイトル,私の,バージョン,ZENK3D11,,,,,,";
    WriteLines("Mine.ZSS", lines);
    lines[0] = "タイトル,平面,バージョン,ZENK2D11,,,,,,";
    WriteLines("Plane.ZSS", lines);
    WriteLines("Notes.ZSS", {"memo"});
  }
  OutTemplateChooser Open(const std::string& preselect = "Mine.ZSS") {
    return OutTemplateChooser(folder_, FileIoMode::Open, preselect, "");
  }
  OutTemplateChooser Save(const std::string& preselect = "") {
    return OutTemplateChooser(folder_, FileIoMode::Save, preselect, "現在の");
  }
  using Step = OutTemplateChooser::OkResult::Step;
};

TEST_F(OutTemplateChooserTest, OpenModeSelectsTheCurrentTemplateAndHandsItBack) {
  const OutTemplateChooser c = Open();
  EXPECT_EQ(c.Caption(), "テンプレートを開く");
  EXPECT_EQ(c.OkCaption(), "開く(&O)");
  EXPECT_FALSE(c.BoxesEnabled());
  EXPECT_EQ(c.Files(), (std::vector<std::string>{"Default.ZSS", "Mine.ZSS", "Notes.ZSS", "Plane.ZSS"}));
  EXPECT_EQ(c.Selected(), 1);
  EXPECT_EQ(c.FileText(), "Mine.ZSS");
  EXPECT_EQ(c.TitleText(), "私の");
  const OutTemplateChooser::OkResult r = c.Ok();
  ASSERT_EQ(r.Outcome, Step::Done);
  EXPECT_EQ(r.Chosen, (ChosenOutTemplate{"Mine.ZSS", "私の"}));
}

TEST_F(OutTemplateChooserTest, OpenModeRefusesWhatIsNotATemplateOfThisProgram) {
  struct Case {
    const char* preselect;
    int click;  // list entry clicked, -1 none
    const char* message;
  };
  const Case cases[] = {
      {"", -1, "ファイル名がありません．"},
      {"mine.zss", -1, "ファイル名がありません．"},  // the preselection is exact
      {"", 3, "ファイル名がありません．"},           // the plane build's template empties the box
      {"", 2, "ファイル名がありません．"},           // a file that is no template
  };
  for (const Case& c : cases) {
    OutTemplateChooser chooser = Open(c.preselect);
    if (c.click >= 0) chooser.SelectFile(c.click);
    EXPECT_EQ(chooser.FileText(), "");
    const OutTemplateChooser::OkResult r = chooser.Ok();
    EXPECT_EQ(r.Outcome, Step::Refused);
    EXPECT_EQ(r.Message.text, c.message);
    EXPECT_EQ(r.Message.title, "テンプレートを開く");
    EXPECT_EQ(r.Message.icon, platform::MsgIcon::Warning);
  }
  // A template that became another file between the choice and OK.
  OutTemplateChooser chooser = Open();
  WriteLines("Mine.ZSS", {"changed,x,,ZENK2D11"});
  EXPECT_EQ(chooser.Ok().Message.text, "選択したファイルはゼンク12－立体の出力テンプレートファイルではありません．");
  // One that has gone is handed back without the test.
  fs::remove(dir_ / "Mine.ZSS");
  EXPECT_EQ(chooser.Ok().Chosen.File, "Mine.ZSS");
}

TEST_F(OutTemplateChooserTest, SaveModeCompletesTheExtensionAndKeepsTheDefault) {
  struct Case {
    const char* typed;
    Step outcome;
    const char* result;  // the name handed back, or the message
  };
  const Case cases[] = {
      {"New", Step::Done, "New.ZSS"},
      {"New.zss", Step::Done, "New.zss"},
      {"New.txt", Step::Done, "New.txt.ZSS"},
      {"Default.ZSS", Step::Refused, "このファイル名には上書き保存はできできません．"},
      {"DEFAULT.zss", Step::Refused, "このファイル名には上書き保存はできできません．"},
      {"default", Step::Refused, "このファイル名には上書き保存はできできません．"},
      {"Mine", Step::AskReplace, "同名のファイルがあります．上書きしてもよろしいですか？"},
      {"Mine.ZSS", Step::AskReplace, "同名のファイルがあります．上書きしてもよろしいですか？"},
      {"Notes", Step::Refused, "選択したファイルはゼンク12－立体の出力テンプレートファイルではありません．"},
      {"Plane", Step::Refused, "選択したファイルはゼンク12－立体の出力テンプレートファイルではありません．"},
  };
  for (const Case& c : cases) {
    OutTemplateChooser chooser = Save();
    EXPECT_TRUE(chooser.SetFileText(c.typed));
    const OutTemplateChooser::OkResult r = chooser.Ok();
    EXPECT_EQ(r.Outcome, c.outcome) << c.typed;
    EXPECT_EQ(r.Outcome == Step::Done ? r.Chosen.File : r.Message.text, c.result) << c.typed;
    EXPECT_EQ(chooser.FileText(), c.typed) << "the box keeps the name as typed";
  }
  // The replace question answered OK hands the name back.
  OutTemplateChooser chooser = Save();
  chooser.SetFileText("Mine");
  const OutTemplateChooser::OkResult r = chooser.Ok(true);
  ASSERT_EQ(r.Outcome, Step::Done);
  // The typed name without its extension names no file: the title stays.
  EXPECT_EQ(r.Chosen, (ChosenOutTemplate{"Mine.ZSS", "現在の"}));
  EXPECT_EQ(r.Message.buttons, platform::MsgButtons::Ok);
  EXPECT_EQ(chooser.Ok().Message.buttons, platform::MsgButtons::OkCancel);
}

TEST_F(OutTemplateChooserTest, SaveModeTitlesFollowTheNamedTemplate) {
  OutTemplateChooser c = Save("Default.ZSS");
  EXPECT_EQ(c.Caption(), "テンプレートを保存する");
  EXPECT_EQ(c.OkCaption(), "保存(&S)");
  EXPECT_TRUE(c.BoxesEnabled());
  EXPECT_EQ(c.TitleText(), "標準") << "the preselected template's title replaces the proposal";
  EXPECT_EQ(Save().TitleText(), "現在の");
  c.SetFileText("Mine.ZSS");
  EXPECT_EQ(c.TitleText(), "私の");
  c.SetFileText("Brand new");
  EXPECT_EQ(c.TitleText(), "私の") << "a name without a file leaves the title";
  EXPECT_EQ(c.FileText(), "Brand new");
  c.SetFileText("Plane.ZSS");
  EXPECT_EQ(c.FileText(), "") << "another program's template";
  EXPECT_EQ(c.TitleText(), "私の");
  // Names that lead out of the folder are refused with a beep.
  for (const char* bad : {"../x", "a/b", "..", "a\\b"}) {
    EXPECT_FALSE(c.SetFileText(bad)) << bad;
    EXPECT_EQ(c.FileText(), "") << bad;
  }
  // A title the file cannot hold.
  c.SetFileText("New");
  c.SetTitleText("a,b");
  EXPECT_EQ(c.Ok().Message.text, "タイトルに「,」や改行は使えません．");
  c.SetTitleText("a\nb");
  EXPECT_EQ(c.Ok().Outcome, Step::Refused);
}

}  // namespace
}  // namespace frame
