/*
 * Checks the three readers of the path files, which tell the program where its material files,
 * section folders and template folder lie. Each reader looks for its file in the program folder,
 * checks the places named there, and reports a missing one through a callback that answers whether
 * to go on. The two list readers end their lists with a standard entry in the work folder, while
 * the template reader returns one folder and falls back to the standard one. An answer of No comes
 * back as EndProgram, which the caller has to look at.
 */
#include "common/program_files/path_files.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace program_files {
namespace {
namespace fs = std::filesystem;

// Answers the questions from a queue (Yes when it is empty) and keeps what
// was shown.
struct ScriptedAsk {
  std::deque<bool> answers;
  std::vector<platform::MsgShown> shown;
  // The returned callback keeps a pointer to this object, so the object must outlive it. Each call
  // uses up one queued answer, while shown keeps growing until a test clears it.
  PathFileAsk Callback() {
    return [this](const platform::MsgShown& box) {
      shown.push_back(box);
      if (answers.empty()) return true;
      const bool a = answers.front();
      answers.pop_front();
      return a;
    };
  }
};

// Three folders keep the roles apart: app holds the path files, work is the base of the standard
// entries, and data holds the places that full paths point to. A result from the wrong base folder
// therefore shows up as a different path.
class PathFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "app");
    fs::create_directories(root_ / "work");
    fs::create_directories(root_ / "data");
    app_ = (root_ / "app").string();
    work_ = (root_ / "work").string();
  }
  // Only builds the path. Tests use it directly when they need a place that does not exist;
  // DataFile and DataFolder create what they name.
  std::string Data(const std::string& name) const { return (root_ / "data" / name).string(); }
  // A file that exists, under the data folder.
  std::string DataFile(const std::string& name) const {
    textfile::WriteTextFile(Data(name), "x\r\n");
    return Data(name);
  }
  std::string DataFolder(const std::string& name) const {
    fs::create_directories(Data(name));
    return Data(name);
  }
  void WritePathFile(const std::string& name, const std::vector<std::string>& lines) const {
    textfile::WriteLines(app_ + "/" + name, lines);
  }
  // The material and section readers skip four lines before the first name and path pair, whatever
  // those lines say.
  static std::vector<std::string> Header() { return {"h1", "h2", "h3", "h4"}; }

  testsupport::TempFolder tmp_{"zenk_pathfiles"};
  // Initialised from tmp_, so it must stay declared after it.
  fs::path root_ = tmp_.Path();
  std::string app_;
  std::string work_;
  ScriptedAsk ask_;
};

// The work folder is empty here, yet no box is shown: the standard entries are listed without
// asking about them. With a single entry there is nothing to choose, so the combo box is disabled.
TEST_F(PathFilesTest, WithoutPathFilesOnlyTheStandardEntriesAndNoMessage) {
  const ZaisituPathList zaisitu = ReadZaisituPath(app_, work_, "", ask_.Callback());
  EXPECT_EQ(zaisitu.ZaisituNames, std::vector<std::string>{"標準(ローカルマシン)"});
  EXPECT_EQ(zaisitu.ZaisituFiles, std::vector<std::string>{work_ + "/ZNT_MAT12.CSV"});
  EXPECT_EQ(zaisitu.SelectedIndex, 0);
  EXPECT_FALSE(zaisitu.ComboEnabled);
  EXPECT_FALSE(zaisitu.EndProgram);

  const ZairyoPathList zairyo = ReadZairyoPath(app_, work_, ask_.Callback());
  EXPECT_EQ(zairyo.ZairyoDirs, std::vector<std::string>{work_ + "/Zairyo12"});
  EXPECT_EQ(zairyo.ZairyoCount, 1);

  const TemplateFolder folder = ReadTemplatePath(app_, work_, ask_.Callback());
  EXPECT_EQ(folder.TemplateDir, work_ + "/Template");
  EXPECT_EQ(folder.TemplateDirName, "標準(ローカルマシン)");
  EXPECT_EQ(folder.TplReadOnly, 0);
  EXPECT_TRUE(ask_.shown.empty());
}

// Lines are taken in pairs, and a skipped name takes its path line with it: "ignored" goes with
// the comment and the second a.csv goes with the empty name. The last name has no path line and is
// dropped without a question. Only Gone is asked about, and Yes leaves it out of the list.
TEST_F(PathFilesTest, MaterialFilesSkipCommentsEmptyPairsAndMissingFilesAnsweredYes) {
  const std::string a = DataFile("a.csv");
  const std::string b = DataFile("b.csv");
  std::vector<std::string> lines = Header();
  for (const std::string& l :
       {std::string("A"), a, std::string("//comment"), std::string("ignored"), std::string("Gone"),
        Data("gone.csv"), std::string(""), a, std::string("B"), b, std::string("Nopath")}) {
    lines.push_back(l);
  }
  WritePathFile("ZaisituPath.dat", lines);
  const ZaisituPathList list = ReadZaisituPath(app_, work_, b, ask_.Callback());
  EXPECT_EQ(list.ZaisituNames, (std::vector<std::string>{"A", "B", "標準(ローカルマシン)"}));
  EXPECT_EQ(list.ZaisituFiles, (std::vector<std::string>{a, b, work_ + "/ZNT_MAT12.CSV"}));
  // The wanted file b is found at index 1 of the finished list, counted after the skipped pairs
  // are gone.
  EXPECT_EQ(list.SelectedIndex, 1);
  EXPECT_TRUE(list.ComboEnabled);
  ASSERT_EQ(ask_.shown.size(), 1u);
  const platform::MsgShown& q = ask_.shown[0];
  EXPECT_EQ(q.title, "材質ファイルフルパス設定ファイル読込");
  EXPECT_EQ(q.text, "名称:Gone  フルパス:" + Data("gone.csv") + "が見つかりません．続けますか？");
  EXPECT_EQ(q.buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(q.icon, platform::MsgIcon::Warning);
}

// The second missing file, Gone2, proves that reading stops at the first No: going on would show a
// second box.
TEST_F(PathFilesTest, AnswerNoEndsTheProgramAtOnce) {
  const std::string a = DataFile("a.csv");
  WritePathFile("ZaisituPath.dat", {"h", "h", "h", "h", "Gone", Data("gone.csv"), "Gone2", Data("gone2.csv")});
  ask_.answers = {false};
  const ZaisituPathList list = ReadZaisituPath(app_, work_, a, ask_.Callback());
  EXPECT_TRUE(list.EndProgram);
  EXPECT_EQ(ask_.shown.size(), 1u);

  WritePathFile("ZairyoPath.dat", {"h", "h", "h", "h", "Dir", Data("nodir")});
  // The first read used up the queued answer, and an empty queue answers Yes, so No has to be
  // queued again.
  ask_.answers = {false};
  ask_.shown.clear();
  const ZairyoPathList zairyo = ReadZairyoPath(app_, work_, ask_.Callback());
  EXPECT_TRUE(zairyo.EndProgram);
  ASSERT_EQ(ask_.shown.size(), 1u);
  EXPECT_EQ(ask_.shown[0].title, "断面形状データフォルダ設定ファイル読込");
  EXPECT_EQ(ask_.shown[0].text, "名称:Dir  フォルダ:" + Data("nodir") + " が見つかりません．続けますか？");
}

// The limit leaves out the standard entry: of 120 pairs the first 100 are taken, M100 at index 99,
// and the standard one follows at index 100, which makes 101. A wanted file that is not in the
// list selects index 0.
TEST_F(PathFilesTest, AtMostOneHundredEntriesAreTakenBeforeTheStandardOne) {
  const std::string a = DataFile("a.csv");
  std::vector<std::string> lines = Header();
  for (int i = 1; i <= 120; ++i) {
    lines.push_back("M" + std::to_string(i));
    lines.push_back(a);
  }
  WritePathFile("ZaisituPath.dat", lines);
  const ZaisituPathList list = ReadZaisituPath(app_, work_, "no such", ask_.Callback());
  ASSERT_EQ(list.ZaisituNames.size(), 101u);
  EXPECT_EQ(list.ZaisituNames[99], "M100");
  EXPECT_EQ(list.ZaisituNames[100], "標準(ローカルマシン)");
  EXPECT_EQ(list.SelectedIndex, 0);
}

// The second path exists but is a file, so it is asked about like a missing folder, and the
// default Yes drops it.
TEST_F(PathFilesTest, SectionFoldersMustBeFolders) {
  const std::string dir = DataFolder("shapes");
  const std::string file = DataFile("not_a_folder");
  WritePathFile("ZairyoPath.dat", {"h", "h", "h", "h", "Shapes", dir, "File", file});
  const ZairyoPathList list = ReadZairyoPath(app_, work_, ask_.Callback());
  EXPECT_EQ(list.ZairyoNames, (std::vector<std::string>{"Shapes", "標準(ローカルマシン)"}));
  EXPECT_EQ(list.ZairyoDirs, (std::vector<std::string>{dir, work_ + "/Zairyo12"}));
  EXPECT_EQ(list.ZairyoCount, 2);
  EXPECT_EQ(ask_.shown.size(), 1u);
}

TEST_F(PathFilesTest, TemplatePathFileCases) {
  const std::string tpl = DataFolder("tpl");
  struct Case {
    std::vector<std::string> lines;
    std::string dir;
    std::string name;
    int readOnly;
    // Counts all boxes shown, so the missing folder makes 2: the question and the notice that
    // follows a Yes.
    std::size_t questions;
  };
  const std::string standard = work_ + "/Template";
  const Case cases[] = {
      {{"h", "h", "1", "h", "共有", tpl}, tpl, "共有", 1, 0},
      {{"h", "h", "0", "h", "共有", tpl, "more lines are not read"}, tpl, "共有", 0, 0},
      {{"h", "h", "1", "h", "名前", ""}, standard, "標準(ローカルマシン)", 1, 0},  // empty folder line
      {{"h", "h", "1", "h", "名前"}, standard, "標準(ローカルマシン)", 1, 0},      // no folder line
      {{"h", "h", "99999"}, standard, "標準(ローカルマシン)", 0, 0},             // no 16-bit value
      {{"h", "h", "1", "h", "消えた", Data("gone")}, standard, "標準(ローカルマシン)", 1, 2},
  };
  for (const Case& c : cases) {
    WritePathFile("TemplatePath.dat", c.lines);
    // Cleared for each case so that the count is its own; the boxes of the last case stay for the
    // checks after the loop.
    ask_.shown.clear();
    const TemplateFolder folder = ReadTemplatePath(app_, work_, ask_.Callback());
    EXPECT_EQ(folder.TemplateDir, c.dir) << c.lines.size();
    EXPECT_EQ(folder.TemplateDirName, c.name) << c.lines.size();
    EXPECT_EQ(folder.TplReadOnly, c.readOnly) << c.lines.size();
    EXPECT_FALSE(folder.EndProgram);
    EXPECT_EQ(ask_.shown.size(), c.questions) << c.lines.size();
  }
  // The last case asked, then told which folder is used.
  ASSERT_EQ(ask_.shown.size(), 2u);
  EXPECT_EQ(ask_.shown[0].title, "テンプレートフォルダパス設定ファイル読込");
  EXPECT_EQ(ask_.shown[0].text, "コメント:消えた  フォルダパス:" + Data("gone") + "が見つかりません．続けますか？");
  EXPECT_EQ(ask_.shown[0].buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(ask_.shown[1].title, "テンプレートフォルダパス設定ファイル読込");
  EXPECT_EQ(ask_.shown[1].text, "テンプレートフォルダは" + standard + "が使われます．");
  EXPECT_EQ(ask_.shown[1].buttons, platform::MsgButtons::Ok);
  EXPECT_EQ(ask_.shown[1].icon, platform::MsgIcon::Warning);

  // The path file of the last case is still in place, so the same folder is missing again. After
  // No the notice about the standard folder is not shown.
  ask_.answers = {false};
  ask_.shown.clear();
  EXPECT_TRUE(ReadTemplatePath(app_, work_, ask_.Callback()).EndProgram);
  EXPECT_EQ(ask_.shown.size(), 1u);
}

// The installation names its own entries relative to the program folder:
// they are found in the folder the program runs from, wherever it was
// copied, and listed with their full paths; a full path stays as written.
// A missing relative entry is asked about with the path that was looked for.
TEST_F(PathFilesTest, RelativeEntriesLieInTheProgramFolder) {
  fs::create_directories(root_ / "app" / "Zairyo12");
  fs::create_directories(root_ / "app" / "Template");
  // The same file name is also the standard entry's in the work folder, so only the folder tells
  // the two entries apart.
  textfile::WriteTextFile(app_ + "/ZNT_MAT12.CSV", "x\r\n");
  const std::string shared = DataFile("shared.csv");
  WritePathFile("ZaisituPath.dat", {"h", "h", "h", "h", "付属", "ZNT_MAT12.CSV", "共有", shared, "無い", "sub/none.csv"});
  WritePathFile("ZairyoPath.dat", {"h", "h", "h", "h", "付属", "Zairyo12"});
  WritePathFile("TemplatePath.dat", {"h", "h", "0", "h", "標準テンプレート", "Template"});

  // The wanted file is given with its full path and matches the relative entry at index 0, so
  // entries are completed before they are compared.
  const ZaisituPathList grades = ReadZaisituPath(app_, work_, app_ + "/ZNT_MAT12.CSV", ask_.Callback());
  EXPECT_EQ(grades.ZaisituFiles, (std::vector<std::string>{app_ + "/ZNT_MAT12.CSV", shared, work_ + "/ZNT_MAT12.CSV"}));
  EXPECT_EQ(grades.SelectedIndex, 0);
  ASSERT_EQ(ask_.shown.size(), 1u);
  EXPECT_NE(ask_.shown[0].text.find(app_ + "/sub/none.csv"), std::string::npos) << ask_.shown[0].text;
  EXPECT_EQ(ReadZairyoPath(app_, work_, ask_.Callback()).ZairyoDirs,
            (std::vector<std::string>{app_ + "/Zairyo12", work_ + "/Zairyo12"}));
  const TemplateFolder templates = ReadTemplatePath(app_, work_, ask_.Callback());
  EXPECT_EQ(templates.TemplateDir, app_ + "/Template");
  EXPECT_EQ(templates.TemplateDirName, "標準テンプレート");
  // Boxes add up over all three reads, so a count still at 1 shows that the relative section and
  // template folders were found without a question.
  EXPECT_EQ(ask_.shown.size(), 1u);
}

}  // namespace
}  // namespace program_files
