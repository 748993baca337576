// The mode program's start: a saved result named on the command line is
// opened, any other file named there is passed over; the structure the
// frame program left in the work folder is read; its request to open a
// saved result shows the open dialog at once, and a cancel ends the
// program without a question.

#include <gtest/gtest.h>

#include <QPoint>
#include <QSize>
#include <QTabWidget>
#include <array>
#include <filesystem>

#include "common/textfile/text_file.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "vibration/mode_files/mode_settings_file.h"
#include "tests/vibration/ui/mode/mode_window_fixture.h"
#include "tests/vibration/ui/vib_binary_file.h"

namespace vibration::mode {
namespace {

namespace fs = std::filesystem;

class ModeStartupTest : public modetest::ModeWindowBase {
 protected:
  // A result of the frame's sample saved at path by a window of its own.
  void SaveSampleResult(const std::string& path) {
    QxMode12& w = StartCalculated();
    ASSERT_TRUE(doc_->Session.Flags.Present);
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(w.Cmds().SaveResultFile(path));
  }
};

TEST_F(ModeStartupTest, TheOpenRequestShowsTheOpenDialogAndItsCancelEndsTheProgram) {
  // What the frame program's command for an existing result writes, and an
  // exchange file without a line.
  for (const std::vector<std::string>& request : {std::vector<std::string>{"VORMIND_VIBDATA_READ"}, std::vector<std::string>{}}) {
    textfile::WriteLines((Work() / "ZENK3DVIB.TMP").string(), request);
    platform::ScriptedFileDialogs files;
    files.QueueCancel();
    platform::ScriptedMessageBoxes boxes;
    EXPECT_FALSE(StartWith("")) << "the program ends";
    ASSERT_EQ(files.Requests().size(), 1u) << request.size();
    EXPECT_EQ(files.Requests()[0].title, "既存計算結果を開く");
    EXPECT_EQ(files.Requests()[0].kind, platform::FileDialogKind::Open);
    EXPECT_TRUE(boxes.Shown().empty()) << "no question on the way out";
    EXPECT_FALSE(doc_->Model.HasStructure);
  }
}

TEST_F(ModeStartupTest, TheOpenRequestOpensTheResultChosen) {
  const std::string saved = Data("sample.ZM12").string();
  SaveSampleResult(saved);
  const std::vector<double> freq = doc_->Model.Modes.Freq;
  textfile::WriteLines((Work() / "ZENK3DVIB.TMP").string(), {"VORMIND_VIBDATA_READ"});
  platform::ScriptedFileDialogs files;
  files.QueuePath(saved);
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(StartWith(""));
  ASSERT_EQ(files.Requests().size(), 1u);
  ASSERT_TRUE(doc_->Session.Flags.Present);
  EXPECT_EQ(doc_->Model.Modes.Freq, freq);
  EXPECT_FALSE(doc_->Session.Flags.Unsaved);
  EXPECT_EQ(window_->TabMain->currentIndex(), 1);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, saved + "の読込が完了しました．");
}

TEST_F(ModeStartupTest, TheWindowsPlaceComesFromTheSettingsAndGoesBack) {
  // Lines 1 to 4 of the settings file, in twips: the window's frame at
  // (100, 60) pixels.
  const std::string file = (Work() / kModeSettingsFileName).string();
  ModeSettings s = DefaultModeSettings(Work().string(), 28800, 16200);
  s.Window = {1500, 900, 18000, 13500};
  ASSERT_TRUE(SaveModeSettings(file, s).Ok);
  StageExchange();
  QxMode12& w = Start();
  EXPECT_EQ(w.pos(), QPoint(100, 60));
  EXPECT_EQ(w.size(), QSize(1200, 900));
  w.move(300, 120);
  w.SaveSettings();
  ModeSettings back = DefaultModeSettings(Work().string(), 28800, 16200);
  ASSERT_TRUE(ReadModeSettings(file, back));
  EXPECT_EQ(back.Window, (std::array<float, 4>{4500, 1800, 18000, 13500}));
}

TEST_F(ModeStartupTest, OnlyASavedResultOnTheCommandLineIsRead) {
  const std::string saved = Data("with blanks 1.zm12").string();
  SaveSampleResult(saved);
  const std::string elsewhere = Data("ZENK3DVIB_elsewhere.TMP").string();
  WriteSampleExchange(elsewhere);
  struct Case {
    const char* Name;
    std::string CommandLine;
    bool WorkExchange;  // the frame's sample in the work folder
    bool Structure, Result;
  };
  const Case cases[] = {
      {"an exchange file elsewhere", elsewhere, false, false, false},
      {"an exchange file elsewhere, the work folder's read", elsewhere, true, true, false},
      {"a result in quotes, in any letter case", "\"" + saved + "\"", false, true, true},
      {"a result that does not exist", Data("missing.ZM12").string(), true, true, false},
  };
  for (const Case& c : cases) {
    fs::remove(Work() / "ZENK3DVIB.TMP");
    if (c.WorkExchange) StageExchange();
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(StartWith(c.CommandLine)) << c.Name;
    EXPECT_EQ(doc_->Model.HasStructure, c.Structure) << c.Name;
    EXPECT_EQ(doc_->Session.Flags.Present, c.Result) << c.Name;
    EXPECT_EQ(doc_->Session.ResultPath.empty(), !c.Result) << c.Name;
    EXPECT_TRUE(Get<QWidget>("BtnClc")->isEnabled()) << c.Name;
  }
}

// A picture in place of a saved result or of the exchange file, by each way
// the program reads one, is refused naming the file and the line in words.
TEST_F(ModeStartupTest, AFileOfAnotherKindIsRefusedInWords) {
  const fs::path picture = Data("picture.ZM12");
  vibtest::WriteBinaryFile(picture);
  {
    SCOPED_TRACE("on the command line");
    fs::remove(Work() / "ZENK3DVIB.TMP");
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(StartWith(picture.string()));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].title, "既存計算結果の読込");
    vibtest::ExpectRefusedInWords(boxes.Shown()[0].text, picture);
    EXPECT_FALSE(doc_->Session.Flags.Present);
  }
  {
    SCOPED_TRACE("through the open dialog");
    StageExchange();
    QxMode12& w = Start();
    platform::ScriptedFileDialogs files;
    files.QueuePath(picture.string());
    platform::ScriptedMessageBoxes boxes;
    w.RunCommand("file.open");
    ASSERT_EQ(boxes.Shown().size(), 1u);
    vibtest::ExpectRefusedInWords(boxes.Shown()[0].text, picture);
    EXPECT_TRUE(doc_->Model.HasStructure) << "the structure shown stays";
  }
  {
    SCOPED_TRACE("as the exchange file");
    const fs::path exchange = Work() / "ZENK3DVIB.TMP";
    vibtest::WriteBinaryFile(exchange);
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(StartWith(""));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    vibtest::ExpectRefusedInWords(boxes.Shown()[0].text, exchange);
    EXPECT_FALSE(doc_->Model.HasStructure);
  }
}

}  // namespace
}  // namespace vibration::mode
