// The CSV output button of the started window, driven headless with
// scripted dialogs over real files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <functional>

#include "common/textfile/text_file.h"
#include "common/ui/written_file_open.h"
#include "frame/ui/commands/calc_command.h"
#include "frame/ui/commands/output_commands.h"
#include "frame/ui/main_window.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/desktop.h"
#include "tests/frame/ui/page_choice.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

constexpr int kCsv = 3;

class CsvExportCommand : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithSample("sample.ZS12"));
    // The name of the current load pattern ends up in the proposed file name, here "sample(LC1)",
    // so it is fixed before any export.
    doc_->Model.Model.Patterns.Rec[doc_->Model.Model.Patterns.Current].Name = "LC1";
  }
  // This only builds the path and creates no folder; a test that expects a successful write makes
  // "out" itself.
  std::string Data(const std::string& name) const { return (root_ / "data" / name).string(); }
};

TEST_F(CsvExportCommand, WritesThePageShownAndOffersToOpenIt) {
  std::filesystem::create_directories(root_ / "data" / "out");
  const std::string path = Data("out/frame(LC1).csv");
  // The scripted dialogs, boxes and desktop must exist before the click, because the whole export,
  // questions included, has run when the click returns.
  platform::ScriptedFileDialogs files;
  files.QueuePath(path);
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  platform::ScriptedDesktop desktop;
  window_->Outputs().BtnOutPut_Click(kCsv);

  EXPECT_EQ(files.Requests().at(0).title, "CSV形式で保存");
  EXPECT_EQ(files.Requests().at(0).fileName, "sample(LC1)");
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "CSV出力");
  EXPECT_EQ(boxes.Shown()[0].text, path + " に出力が完了しました．ファイルを開きますか？");
  EXPECT_EQ(desktop.Opened(), std::vector<std::string>{path});
  // The folder is the directory part of the chosen path; the next export
  // proposes the base name.
  EXPECT_EQ(doc_->Session.Settings.Folders.CsvDir, (root_ / "data" / "out").string());
  // From "frame(LC1).csv" both the extension and the pattern suffix are dropped, leaving "frame".
  EXPECT_EQ(window_->Outputs().OutputName(), "frame");
  std::ifstream in(path, std::ios::binary);
  // Braces are needed here: with parentheses this line would declare a function instead of a
  // string.
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The file is in code page 932, so it is decoded before it is compared with the literals below.
  const std::string text = textfile::FromCp932(bytes);
  // A search backwards from position 0 can match only at the start, so a result of 0 means the
  // text begins with this title.
  EXPECT_EQ(text.rfind("\"計算タイトル\",", 0), 0u) << text.substr(0, 200);
  EXPECT_NE(text.find("\"節点No\",\"X座標"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
}

TEST_F(CsvExportCommand, AFailedWriteSaysSoAndLeavesNoFile) {
  // The "missing" folder is never created, so the file cannot be opened for writing.
  const std::string path = Data("missing/frame.csv");
  platform::ScriptedFileDialogs files;
  files.QueuePath(path);
  platform::ScriptedMessageBoxes boxes;
  window_->Outputs().BtnOutPut_Click(kCsv);
  // Exactly one box means the error is not followed by the question about opening the file.
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Error);
  EXPECT_EQ(boxes.Shown()[0].text, "CSV出力に失敗しました．他のソフトでファイルが開かれていないか確認して下さい。");
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(CsvExportCommand, CancelledDialogWritesNothingAndSaysNothing) {
  platform::ScriptedFileDialogs files;  // nothing queued: cancelled
  platform::ScriptedMessageBoxes boxes;
  window_->Outputs().BtnOutPut_Click(kCsv);
  EXPECT_TRUE(boxes.Shown().empty());
  // The one request shows that the dialog was reached, so the silence comes from the cancel and
  // not from a click that did nothing.
  EXPECT_EQ(files.Requests().size(), 1u);
}

// On the calculated sample each result page and the quantity page write
// their own records after the header record, in both variants.
class CsvExportOfPages : public CsvExportCommand {
 protected:
  // The sample must be loaded before it can be calculated. The local boxes take the messages of
  // the run and are gone before a test sets up its own.
  void SetUp() override {
    CsvExportCommand::SetUp();
    platform::ScriptedMessageBoxes boxes;
    window_->Calc().BtnClc_Click();
    ASSERT_EQ(window_->Calc().RunState.runState, RunStateCode::Success);
  }
};

TEST_F(CsvExportOfPages, EachPageWritesItsOwnRecords) {
  struct PageCase {
    const char* name;
    int main, post, shosai;
    std::function<void(Zenk3D12&)> choose;  // what the user picks on the page
    const char* record;                     // the start of a record only this page writes
  };
  const PageCase cases[] = {
      {"member detail", 1, 2, 0, test::ChooseFirstMember, "\"表示要素番号\",\"1\",\"始点節点No\""},
      {"frame plane", 1, 2, 1, test::ChooseFirstReferenceNode, "\"基準節点番号=1\",\"\",\"通り面="},
      {"per material", 1, 3, 0, [](Zenk3D12&) {}, "\"表示材料No\",\"1\",\"材質グループ\""},
      {"quantities", 2, 0, 0, [](Zenk3D12&) {}, "\"材料番号\",\"材料名称\""},
  };
  std::filesystem::create_directories(root_ / "data" / "out");
  // The four pages are exported once per variant, eight exports in all.
  for (const bool complete : {false, true}) {
    doc_->Session.Settings.OptionSet.ChkNotRefTmp = complete ? 1 : 0;
    for (const PageCase& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (complete ? ", complete" : ", with the template"));
      // The page is shown first, since the choice that follows is made on it.
      test::ShowPage(*window_, c.main, c.post, c.shosai);
      c.choose(*window_);
      // Both variants use the same path, so the second pass also has to replace the file of the
      // first.
      const std::string path = Data(std::string("out/") + c.name + ".csv");
      // Fresh recorders for each export keep the count of shown boxes at one.
      platform::ScriptedFileDialogs files;
      files.QueuePath(path);
      platform::ScriptedMessageBoxes boxes;
      boxes.QueueAnswer(platform::MsgAnswer::No);
      window_->Outputs().BtnOutPut_Click(kCsv);
      ASSERT_EQ(boxes.Shown().size(), 1u);
      EXPECT_EQ(boxes.Shown()[0].title, "CSV出力");
      std::ifstream in(path, std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      const std::string text = textfile::FromCp932(bytes);
      EXPECT_EQ(text.rfind("\"計算タイトル\",", 0), 0u) << text.substr(0, 200);
      // The last field of the first line tells the variant: ",1" when ChkNotRefTmp is 1, ",0"
      // otherwise.
      EXPECT_TRUE(text.substr(0, text.find("\r\n")).ends_with(complete ? ",1" : ",0"));
      // The line break in front ties the match to the start of a record, so the same words inside
      // a line do not count.
      EXPECT_NE(text.find("\r\n" + std::string(c.record)), std::string::npos) << text.substr(0, 400);
      // No section of the whole model before the page.
      EXPECT_EQ(text.find("\"節点No\",\"X座標"), std::string::npos);
      EXPECT_TRUE(text.ends_with("\r\n"));
    }
  }
}

// Yes where the desktop does not open the file: the user is told so, with
// the file's path, over the window.
TEST_F(CsvExportCommand, AFileTheDesktopDoesNotOpenIsToldWithItsPath) {
  std::filesystem::create_directories(root_ / "data" / "out");
  const std::string path = Data("out/frame(LC1).csv");
  platform::ScriptedFileDialogs files;
  files.QueuePath(path);
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  platform::ScriptedDesktop desktop;
  // The desktop now reports failure, yet it still notes the path it was asked to open.
  desktop.SetResult(false);
  window_->Outputs().BtnOutPut_Click(kCsv);
  EXPECT_EQ(desktop.Opened(), std::vector<std::string>{path});
  // The first box is the question answered with Yes, the second the warning. The assertion also
  // guards the index 1 used below.
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].title, "CSV出力");
  EXPECT_EQ(boxes.Shown()[1].icon, platform::MsgIcon::Warning);
  // The expected text comes from a shared function, so this comparison alone would pass even if
  // that text lost the path; the next check looks for the path itself.
  EXPECT_EQ(boxes.Shown()[1].text, ui::WrittenFileNotOpenedText(path));
  EXPECT_NE(boxes.Shown()[1].text.find(path), std::string::npos);
}

}  // namespace
}  // namespace frame
