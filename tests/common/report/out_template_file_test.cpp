// The output template files of any program on a format of its own (the
// tests take one with its own extension, tags and lengths): the cells read
// and written back, the refusals with the file and line, the first line,
// the list of the program's templates, and the chooser of saved templates.

#include "common/report/out_template_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/report/out_template_chooser.h"
#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace report {
namespace {
namespace fs = std::filesystem;

std::string TemplateBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A program whose templates have 41 lines of eight cells, read into cells
// of 120 lines and ten fields.
constexpr int kBeamLines = 41, kBeamFields = 8, kBeamLastLine = 120, kBeamLastField = 10;
TemplateCells BeamCells() { return TemplateCells(kBeamLastLine, kBeamLastField); }

// A template of the program: its first line with title and tag, then lines
// whose cells name their place ("L5F3"), seven commas a line.
std::vector<std::string> Template(const std::string& title, const std::string& tag, int lines = kBeamLines) {
  std::vector<std::string> out{"タイトル," + title + ",バージョン," + tag + ",コメント１,コメント２,,"};
  for (int k = 2; k <= lines; ++k) {
    std::string line = "L" + std::to_string(k) + "F1";
    for (int f = 2; f <= kBeamFields; ++f) line += ",L" + std::to_string(k) + "F" + std::to_string(f);
    out.push_back(line);
  }
  return out;
}

class OutTemplateFileTest : public ::testing::Test {
 protected:
  void SetUp() override { WriteLines("Default.ZSB", Template("標準", "BOLK12")); }
  void WriteLines(const std::string& name, const std::vector<std::string>& lines) {
    textfile::WriteLines((dir_ / name).string(), lines);
  }

  testsupport::TempFolder tmp_{"zenk_otfile"};
  fs::path dir_ = tmp_.Path();
  OutTemplateFolder folder_{dir_.string(), "ZSB", {"BOLK12", "BOLK11", "BOLK10"}, "ゼンク12－はり", 1, kBeamLines, kBeamFields};
};

TEST_F(OutTemplateFileTest, ReadAndWrittenBackTheFileIsTheSameByteForByte) {
  const std::string original = TemplateBytes(dir_ / "Default.ZSB");
  ASSERT_EQ(original.substr(0, 2), "\x83\x5E") << "the file is code page 932 (タ)";
  TemplateCells cells = BeamCells();
  ASSERT_EQ(LoadOutTemplateFile(folder_, "Default.ZSB", cells), std::nullopt);
  EXPECT_EQ(cells.Cell(1, kTemplateTitleField), "標準");
  EXPECT_EQ(cells.Cell(1, kTemplateTagField), "BOLK12");
  EXPECT_EQ(cells.Cell(31, 7), "L31F7");
  ASSERT_EQ(SaveOutTemplateFile(folder_, "Copy.ZSB", cells), std::nullopt);
  EXPECT_EQ(TemplateBytes(dir_ / "Copy.ZSB"), original);

  // Cells holding bytes that are no code page 932 character (a stray
  // byte, a pair that names nothing) are written back as they were read.
  std::string odd = original;
  const std::size_t at = odd.find("L5F3");
  ASSERT_NE(at, std::string::npos);
  odd.replace(at, 4, "L5\xFF\x85\x40");
  std::ofstream(dir_ / "Odd.ZSB", std::ios::binary) << odd;
  ASSERT_EQ(LoadOutTemplateFile(folder_, "Odd.ZSB", cells), std::nullopt);
  ASSERT_EQ(SaveOutTemplateFile(folder_, "OddCopy.ZSB", cells), std::nullopt);
  EXPECT_EQ(TemplateBytes(dir_ / "OddCopy.ZSB"), odd);
}

TEST_F(OutTemplateFileTest, AFileThatCannotBeUsedChangesNothingAndSaysWhy) {
  WriteLines("Frame.ZSB", Template("立体", "ZENK3D12"));
  WriteLines("Old.ZSB", Template("旧版", "BOLK09"));
  WriteLines("Long.ZSB", Template("長い", "BOLK12", 121));
  WriteLines("Empty.ZSB", {});
  struct Case {
    const char* name;
    const char* why;
  };
  const Case cases[] = {
      {"Missing.ZSB", "ファイル"},
      {"Frame.ZSB", "ゼンク12－はりの出力テンプレートファイルではありません．"},
      {"Old.ZSB", "ゼンク12－はりの出力テンプレートファイルではありません．"},
      {"Empty.ZSB", "ゼンク12－はりの出力テンプレートファイルではありません．"},
      {"Long.ZSB", "行が多すぎます（121行，120行まで）．"},
      {"../Default.ZSB", "ファイル名が正しくありません．"},
      {"", "ファイル名が正しくありません．"},
  };
  TemplateCells cells = BeamCells();
  cells.Cell(3, 3) = "kept";
  for (const Case& c : cases) {
    const std::optional<std::string> failure = LoadOutTemplateFile(folder_, c.name, cells);
    ASSERT_TRUE(failure.has_value()) << c.name;
    EXPECT_EQ(failure->rfind(std::string("出力テンプレートファイル（") + c.name + "）を読み込めません．\n", 0), 0u)
        << *failure;
    EXPECT_NE(failure->find(c.why), std::string::npos) << *failure;
    EXPECT_EQ(cells.Cell(3, 3), "kept") << c.name;
    EXPECT_EQ(cells.Cell(1, 2), "") << c.name;
  }
}

// The reader through the line source names the line at fault.
TEST_F(OutTemplateFileTest, RefusalsNameTheirLine) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    int minLines;
    int line;
  };
  const Case cases[] = {
      {"an empty file", {}, 1, 0},
      {"another program's tag", Template("立体", "ZENK3D12"), 1, 1},
      {"fewer lines than the settings need", Template("短い", "BOLK12", 29), 30, 0},
      {"more lines than the cells hold", Template("長い", "BOLK12", 125), 1, 121},
  };
  for (const Case& c : cases) {
    OutTemplateFolder folder = folder_;
    folder.MinLines = c.minLines;
    textfile::LineSource in("x.ZSB", c.lines);
    TemplateCells cells = BeamCells();
    try {
      ReadOwnTemplate(folder, in, cells);
      ADD_FAILURE() << c.what << " was read";
    } catch (const textfile::FileError& e) {
      EXPECT_EQ(e.File(), "x.ZSB") << c.what;
      EXPECT_EQ(e.Line(), c.line) << c.what;
    }
    EXPECT_EQ(cells.Cell(1, 2), "") << c.what;
  }
  OutTemplateFolder thirty = folder_;
  thirty.MinLines = 30;
  textfile::LineSource in("x.ZSB", Template("丁度", "BOLK10", 30));
  TemplateCells cells = BeamCells();
  ReadOwnTemplate(thirty, in, cells);
  EXPECT_EQ(cells.Cell(1, 2), "丁度");
}

TEST_F(OutTemplateFileTest, LinesAndCellsOfTheFileAndTheTableBounds) {
  // A shorter file keeps the lines of the file read before after its end.
  std::vector<std::string> shorter = Template("短い", "BOLK11", 30);
  shorter[1] = "a,b,c,d,e,f,g,h,i,j,k,l";  // twelve cells: the eleventh and on are not kept
  WriteLines("Short.ZSB", shorter);
  TemplateCells cells = BeamCells();
  ASSERT_EQ(LoadOutTemplateFile(folder_, "Default.ZSB", cells), std::nullopt);
  ASSERT_EQ(LoadOutTemplateFile(folder_, "Short.ZSB", cells), std::nullopt);
  EXPECT_EQ(cells.Cell(2, 10), "j");
  EXPECT_EQ(cells.Cell(31, 1), "L31F1");
  EXPECT_EQ(cells.Cell(1, 2), "短い");
  // A save writes the program's 41 lines of eight cells, whatever was read.
  ASSERT_EQ(SaveOutTemplateFile(folder_, "Saved.ZSB", cells), std::nullopt);
  const std::vector<std::string> saved = textfile::ReadLines((dir_ / "Saved.ZSB").string());
  ASSERT_EQ(saved.size(), 41u);
  for (const std::string& line : saved) EXPECT_EQ(std::count(line.begin(), line.end(), ','), 7) << line;
  EXPECT_EQ(saved[1], "a,b,c,d,e,f,g,h");
  EXPECT_EQ(OutTemplateLines(folder_, cells), saved);

  // The cells read lines as the start-up reads them: up to the last line
  // of the cells, with no test of the tag.
  TemplateCells start = BeamCells();
  textfile::LineSource in("x", Template("立体", "ZENK3D12", 125));
  ReadTemplateCells(in, start);
  EXPECT_EQ(start.Cell(1, 2), "立体");
  EXPECT_EQ(start.Cell(120, 1), "L120F1");
  EXPECT_EQ(in.LineNo(), 120);
  EXPECT_THROW(start.Cell(121, 1), std::out_of_range);
  EXPECT_THROW(start.Cell(1, 11), std::out_of_range);
  EXPECT_NO_THROW(start.Cell(0, 0));
}

TEST_F(OutTemplateFileTest, ASaveThatCannotBeWrittenLeavesTheOldFile) {
  TemplateCells cells = BeamCells();
  ASSERT_EQ(LoadOutTemplateFile(folder_, "Default.ZSB", cells), std::nullopt);
  ASSERT_EQ(SaveOutTemplateFile(folder_, "Mine.ZSB", cells), std::nullopt);
  const std::string before = TemplateBytes(dir_ / "Mine.ZSB");

  for (const char* cell : {"基本,データ", "改\r行", "改\n行"}) {
    TemplateCells broken = cells;
    broken.Cell(2, 6) = cell;
    const std::optional<std::string> failure = SaveOutTemplateFile(folder_, "Mine.ZSB", broken);
    ASSERT_TRUE(failure.has_value()) << cell;
    EXPECT_EQ(*failure, "出力テンプレートファイル（Mine.ZSB）を保存できません．\n2行目の6番目の値に「,」か改行があります．");
    EXPECT_EQ(TemplateBytes(dir_ / "Mine.ZSB"), before);
  }
  // A cell the file does not write may hold anything.
  TemplateCells beyond = cells;
  beyond.Cell(2, 9) = "a,b";
  beyond.Cell(42, 1) = "a,b";
  EXPECT_EQ(SaveOutTemplateFile(folder_, "Mine.ZSB", beyond), std::nullopt);

  OutTemplateFolder gone = folder_;
  gone.Dir = (dir_ / "no such folder").string();
  const std::optional<std::string> failure = SaveOutTemplateFile(gone, "Mine.ZSB", cells);
  ASSERT_TRUE(failure.has_value());
  EXPECT_EQ(failure->rfind("出力テンプレートファイル（Mine.ZSB）を保存できません．\n", 0), 0u);

  EXPECT_TRUE(SaveOutTemplateFile(folder_, "sub/Mine.ZSB", cells).has_value());
  EXPECT_FALSE(fs::exists(dir_ / "sub"));
}

TEST_F(OutTemplateFileTest, TheListHoldsThisProgramsTemplatesByName) {
  WriteLines("Frame.ZSB", Template("立体", "ZENK3D11"));
  WriteLines("Old.ZSB", Template("旧版", "BOLK09"));
  WriteLines("lower.zsb", Template("小文字", "BOLK11"));
  WriteLines("Ten.ZSB", Template("十", "BOLK10"));
  WriteLines("Reversed.ZSB", Template("逆順", "12BOLK"));
  WriteLines("Empty.ZSB", {});
  WriteLines("Other.ZSS", Template("他", "BOLK12"));
  fs::create_directory(dir_ / "Folder.ZSB");
  const std::vector<OutTemplateEntry> expected{{"Default.ZSB", "標準"}, {"Ten.ZSB", "十"}, {"lower.zsb", "小文字"}};
  EXPECT_EQ(ListOutTemplates(folder_), expected);
  EXPECT_EQ(OutTemplateFileNames(folder_),
            (std::vector<std::string>{"Default.ZSB", "Empty.ZSB", "Frame.ZSB", "Old.ZSB", "Reversed.ZSB", "Ten.ZSB",
                                      "lower.zsb"}));
  const std::optional<OutTemplateHeader> header = ReadOwnOutTemplateHeader(folder_, (dir_ / "lower.zsb").string());
  ASSERT_TRUE(header.has_value());
  EXPECT_EQ(header->Title, "小文字");
  EXPECT_EQ(header->Tag, "BOLK11");
  EXPECT_FALSE(ReadOwnOutTemplateHeader(folder_, (dir_ / "Frame.ZSB").string()).has_value());
  EXPECT_EQ(DefaultOutTemplateName("ZSB"), "Default.ZSB");

  for (int k = 0; k < 105; ++k) WriteLines("T" + std::to_string(100 + k) + ".ZSB", Template("t", "BOLK12"));
  EXPECT_EQ(static_cast<int>(ListOutTemplates(folder_).size()), kMaxListedTemplates);
}

// ---- The chooser -------------------------------------------------------

class OutTemplateChooserTest : public OutTemplateFileTest {
 protected:
  void SetUp() override {
    OutTemplateFileTest::SetUp();
    WriteLines("Mine.ZSB", Template("私の", "BOLK11"));
    WriteLines("Plane.ZSB", Template("平面", "ZENK3D11"));
    WriteLines("Notes.ZSB", {"memo"});
  }
  OutTemplateChooser Open(const std::string& preselect = "Mine.ZSB") {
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
  EXPECT_EQ(c.Files(), (std::vector<std::string>{"Default.ZSB", "Mine.ZSB", "Notes.ZSB", "Plane.ZSB"}));
  EXPECT_EQ(c.Selected(), 1);
  EXPECT_EQ(c.FileText(), "Mine.ZSB");
  EXPECT_EQ(c.TitleText(), "私の");
  const OutTemplateChooser::OkResult r = c.Ok();
  ASSERT_EQ(r.Outcome, Step::Done);
  EXPECT_EQ(r.Chosen, (ChosenOutTemplate{"Mine.ZSB", "私の"}));
}

TEST_F(OutTemplateChooserTest, OpenModeRefusesWhatIsNotATemplateOfThisProgram) {
  struct Case {
    const char* preselect;
    int click;  // list entry clicked, -1 none
    const char* message;
  };
  const Case cases[] = {
      {"", -1, "ファイル名がありません．"},
      {"mine.zsb", -1, "ファイル名がありません．"},  // the preselection is exact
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
  WriteLines("Mine.ZSB", {"changed,x,,ZENK3D11"});
  EXPECT_EQ(chooser.Ok().Message.text, "選択したファイルはゼンク12－はりの出力テンプレートファイルではありません．");
  // One that has gone is handed back without the test.
  fs::remove(dir_ / "Mine.ZSB");
  EXPECT_EQ(chooser.Ok().Chosen.File, "Mine.ZSB");
}

TEST_F(OutTemplateChooserTest, SaveModeCompletesTheExtensionAndKeepsTheDefault) {
  struct Case {
    const char* typed;
    Step outcome;
    const char* result;  // the name handed back, or the message
  };
  const Case cases[] = {
      {"New", Step::Done, "New.ZSB"},
      {"New.zsb", Step::Done, "New.zsb"},
      {"New.txt", Step::Done, "New.txt.ZSB"},
      {"Default.ZSB", Step::Refused, "このファイル名には上書き保存はできできません．"},
      {"DEFAULT.zsb", Step::Refused, "このファイル名には上書き保存はできできません．"},
      {"default", Step::Refused, "このファイル名には上書き保存はできできません．"},
      {"Mine", Step::AskReplace, "同名のファイルがあります．上書きしてもよろしいですか？"},
      {"Mine.ZSB", Step::AskReplace, "同名のファイルがあります．上書きしてもよろしいですか？"},
      {"Notes", Step::Refused, "選択したファイルはゼンク12－はりの出力テンプレートファイルではありません．"},
      {"Plane", Step::Refused, "選択したファイルはゼンク12－はりの出力テンプレートファイルではありません．"},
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
  EXPECT_EQ(r.Chosen, (ChosenOutTemplate{"Mine.ZSB", "現在の"}));
  EXPECT_EQ(r.Message.buttons, platform::MsgButtons::Ok);
  EXPECT_EQ(chooser.Ok().Message.buttons, platform::MsgButtons::OkCancel);
}

TEST_F(OutTemplateChooserTest, SaveModeTitlesFollowTheNamedTemplate) {
  OutTemplateChooser c = Save("Default.ZSB");
  EXPECT_EQ(c.Caption(), "テンプレートを保存する");
  EXPECT_EQ(c.OkCaption(), "保存(&S)");
  EXPECT_TRUE(c.BoxesEnabled());
  EXPECT_EQ(c.TitleText(), "標準") << "the preselected template's title replaces the proposal";
  EXPECT_EQ(Save().TitleText(), "現在の");
  c.SetFileText("Mine.ZSB");
  EXPECT_EQ(c.TitleText(), "私の");
  c.SetFileText("Brand new");
  EXPECT_EQ(c.TitleText(), "私の") << "a name without a file leaves the title";
  EXPECT_EQ(c.FileText(), "Brand new");
  c.SetFileText("Plane.ZSB");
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
}  // namespace report
