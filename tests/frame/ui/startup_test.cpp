// Start-up and shutdown of the main window in both builds, driven headless
// as a user would: the message boxes, file dialogs and the start-up chooser
// are answered by scripts, and the test reads back what was shown.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <filesystem>
#include <fstream>
#include <memory>

#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/shell/build_constants.h"
#include "frame/shell/env_file.h"
#include "frame/ui/main_window.h"
#include "frame/ui/startup_choosers.h"
#include "frame/ui/startup_inputs.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/process_start.h"
#include "platform/qt/desktop.h"
#include "platform/qt/modal.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/support/other_window_holding.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {
namespace fs = std::filesystem;

using StartupTest = StartedWindowTest;

TEST_F(StartupTest, BothBuildsStartWithoutArgumentsAndSettingsIntoTheirChooser) {
  struct Case {
    std::string framePlane;
    std::string caption;
    std::string chooser;
  };
  for (const Case& c : {Case{"", "ゼンク12－立体", "StartUp_3D"}, Case{"2D", "ゼンク12－平面", "StartUp_2D"}}) {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(PressStart(StartChoice::New));
    ASSERT_TRUE(Start(c.framePlane)) << c.caption;
    EXPECT_TRUE(boxes.Shown().empty()) << c.caption;
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].objectName, c.chooser);
    EXPECT_EQ(dialogs.Shown()[0].windowTitle, "スタートアップ");
    EXPECT_EQ(window_->windowTitle().toStdString(), c.caption);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_FALSE(doc_->Session.DataChanged);
    EXPECT_EQ(doc_->Session.Paths.WorkDir, WorkDir());
    EXPECT_EQ(doc_->Session.Process.ProcessPrefix, doc_->Session.Build.TempPrefix + "1092");
    EXPECT_TRUE(doc_->Session.Undo.UndoSwitches[0] && doc_->Session.Undo.UndoSwitches[1]);
    // The built-in window rectangle: screen width - 100 by height - 600.
    EXPECT_NEAR(window_->OuterWidthTwips(), kScreenW - 100, 15);
    EXPECT_NEAR(window_->OuterHeightTwips(), kScreenH - 600, 15);
    EXPECT_EQ(doc_->Session.Settings.OutTemplateName, "Default." + doc_->Session.Build.OutTemplateExt);
  }
}

// While the start-up chooser waits for its answer, the window behind it
// offers what a model without results and an empty undo log offer: no
// UNDO or REDO, no result page, no output that needs results.
TEST_F(StartupTest, BehindTheChooserTheCommandsAreThoseOfAModelWithoutResults) {
  for (const char* plane : {"", "2D"}) {
    SCOPED_TRACE(plane);
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedModalDialogs dialogs;
    bool looked = false;
    dialogs.Queue([&](QDialog& chooser) {
      looked = true;
      Zenk3D12& w = *window_;
      EXPECT_TRUE(w.isVisible());
      for (QPushButton* undo : w.Bar().BtnUndoRedo) EXPECT_FALSE(undo->isEnabled()) << undo->text().toStdString();
      EXPECT_FALSE(w.TabMain->isTabEnabled(1));
      for (int i : {0, 3, 4, 5, 6, 7, 8}) EXPECT_FALSE(w.Bar().BtnOutPut[i]->isEnabled()) << i;
      EXPECT_TRUE(w.Bar().BtnOutPut[2]->isEnabled()) << "a bitmap needs no results";
      EXPECT_FALSE(w.Picture().BtnAnimation->isEnabled());
      EXPECT_FALSE(w.Menus().MnuJuusinCmd[0]->isEnabled());
      PressStart(StartChoice::New)(chooser);
    });
    ASSERT_TRUE(Start(plane));
    EXPECT_TRUE(looked);
  }
}

TEST_F(StartupTest, PlaneChooserWithoutAPlaneChoiceLocksTheXZPlane) {
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(PressStart(StartChoice::New));
  ASSERT_TRUE(Start("2D"));
  EXPECT_EQ(doc_->Model.FramePlane, "XZ");
  EXPECT_FALSE(window_->Input().Node().OptSagyoPlane[0]->isEnabled());
  EXPECT_TRUE(window_->Input().Node().OptSagyoPlane[1]->isEnabled());
  EXPECT_TRUE(window_->Input().Node().OptSagyoPlane[1]->isChecked());
  EXPECT_FALSE(window_->Input().Node().OptSagyoPlane[2]->isEnabled());
  EXPECT_EQ(doc_->Model.ClcSet.TotalReactionZ, 1);
  // The plane build offers no vibration programs and no centre of gravity.
  EXPECT_TRUE(window_->Bar().BtnDynaMain->isHidden());
}

// A CAD program list that cannot be written back as it was read (a double
// quote inside a name) is reported as damaged; the program starts without a
// CAD program and the list keeps every byte.
TEST_F(StartupTest, AQuoteInTheCadProgramListIsReportedAndTheListKept) {
  fs::create_directories(WorkDir());
  const std::string list = "1\r\nCAD \"X\",/opt/x\r\n";
  textfile::WriteTextFile(WorkDir() + "/PLOTWAY.INI", list);
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(PressStart(StartChoice::New));
  ASSERT_TRUE(Start(""));
  EXPECT_EQ(Titles(boxes), std::vector<std::string>{"作業フォルダ設定"});
  EXPECT_EQ(doc_->Session.Paths.CadIndex, 0);
  EXPECT_TRUE(doc_->Session.CadPrograms.empty());
  EXPECT_EQ(textfile::ReadTextFile(WorkDir() + "/PLOTWAY.INI"), list);
}

TEST_F(StartupTest, ClosingTheChooserEndsTheProgram) {
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;  // no action: the chooser is closed
  EXPECT_FALSE(Start(""));
  EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(StartupTest, OpeningFromTheChooserAsksAgainWhenTheDialogIsCancelled) {
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedFileDialogs files;
  files.QueueCancel();
  dialogs.Queue(PressStart(StartChoice::Open));
  dialogs.Queue(PressStart(StartChoice::New));
  ASSERT_TRUE(Start(""));
  EXPECT_EQ(dialogs.Shown().size(), 2u);
  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_EQ(files.Requests()[0].title, "既存データを開く");
  EXPECT_EQ(files.Requests()[0].initialDir, WorkDir() + "/Sample");
}

// The data-file reader is not part of this program yet: a file named on the
// command line is locked, read, and the failed read is reported instead of
// the completion message; nothing of the file stays attached to the model.
TEST_F(StartupTest, CommandLineFileWhoseReadFailsIsReportedAndForgotten) {
  const fs::path file = root_ / "data" / "frame with space.ZS12";
  std::ofstream(file) << "not a model\r\n";
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(PressStart(StartChoice::New));
  ASSERT_TRUE(Start("", "\"" + file.string() + "\""));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "既存データ読込");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Error);
  EXPECT_NE(boxes.Shown()[0].text.find("frame with space.ZS12"), std::string::npos);
  EXPECT_EQ(dialogs.Shown().size(), 1u) << "the chooser follows the failed read";
  EXPECT_EQ(doc_->Session.Paths.DataFileName, "");
  EXPECT_EQ(doc_->Session.OpenFilePath, "");
  EXPECT_FALSE(fs::exists(lock::DataFileLock::LockFilePath(file.string())));
  EXPECT_EQ(doc_->Session.Paths.DataDir, (root_ / "data").string());
  // The user's file keeps its permissions and its content.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::owner_write, fs::perms::owner_write);
}

// Started on a file another window holds: the question names the window
// as its lock does; on a file that cannot be written, the read-only one.
TEST_F(StartupTest, FileHeldByAnotherInstanceAsksR1AndCancelLeadsToTheChooser) {
  const fs::path file = root_ / "data" / "frame.ZS12";
  std::ofstream(file) << "model\r\n";
  const testsupport::OtherWindowHolding other(file.string());
  ASSERT_TRUE(other.Holds());
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(PressStart(StartChoice::New));
  ASSERT_TRUE(Start("", file.string()));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "既存データを開く");
  EXPECT_EQ(boxes.Shown()[0].text, (root_ / "data").string() + "/frame.ZS12" + "は他のウィンドウ（" + other.Named() +
                                       "）で開かれています。上書きは出来ませんが読み込んでもよろしいですか？");
  EXPECT_EQ(boxes.Shown()[0].buttons, platform::MsgButtons::OkCancel);
  EXPECT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_TRUE(fs::exists(lock::DataFileLock::LockFilePath(file.string()))) << "the other instance keeps its lock";
}

TEST_F(StartupTest, ReadOnlyFileAsksR1AsReadOnly) {
  const fs::path file = root_ / "data" / "frame.ZS12";
  std::ofstream(file) << "model\r\n";
  fs::permissions(file, fs::perms(0444));
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(PressStart(StartChoice::New));
  ASSERT_TRUE(Start("", file.string()));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "既存データを開く:属性チェック");
  EXPECT_EQ(boxes.Shown()[0].text, (root_ / "data").string() + "/frame.ZS12" +
                                       "は読み取り専用属性になっています。上書きは出来ませんが読み込んでもよろしいですか？");
}

TEST_F(StartupTest, UnacceptedOrMissingCommandLineFilesAreIgnored) {
  std::ofstream(root_ / "data" / "notes.txt") << "text";
  for (const std::string& line : {(root_ / "data" / "notes.txt").string(), (root_ / "data" / "gone.ZS12").string()}) {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(PressStart(StartChoice::New));
    ASSERT_TRUE(Start("", line));
    EXPECT_TRUE(boxes.Shown().empty()) << line;
    EXPECT_EQ(dialogs.Shown().size(), 1u) << line;
  }
}

TEST_F(StartupTest, CloneFileWhoseReadFailsIsKept) {
  const fs::path clone = root_ / "data" / "frame(ｸﾛｰﾝ1).ct$";
  std::ofstream(clone) << "clone\r\n";
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(PressStart(StartChoice::New));
  ASSERT_TRUE(Start("2D", clone.string()));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "クローン起動");
  EXPECT_TRUE(fs::exists(clone));
  EXPECT_EQ(doc_->Session.Paths.DataFileName, "");
}

// A clone's window stands 100 twips right of and below where the settings
// place the window (a window of 1200 x 800 pixels, so that the screen
// holds it there), on the screen: a place a little above the screen's top
// is restored at the top.
TEST_F(StartupTest, ACloneOpensBesideTheRestoredWindowWithItsTitleBarOnTheScreen) {
  struct Case {
    float left, top;
    int frameX, frameY;  // pixels
  };
  for (const Case& c : {Case{0, 0, 7, 7}, Case{3000, 1500, 207, 107}, Case{300, -450, 27, 7}}) {
    SCOPED_TRACE(std::to_string(c.left) + " " + std::to_string(c.top));
    {
      platform::ScriptedMessageBoxes boxes;
      platform::ScriptedModalDialogs dialogs;
      dialogs.Queue(PressStart(StartChoice::New));
      ASSERT_TRUE(Start(""));
      doc_->Session.Settings.MainWindow.Left = c.left;
      doc_->Session.Settings.MainWindow.Top = c.top;
      doc_->Session.Settings.MainWindow.Width = 18000;
      doc_->Session.Settings.MainWindow.Height = 12000;
      ASSERT_TRUE(SaveEnvFile(doc_->Model, doc_->Session).Ok);
    }
    const fs::path clone = root_ / "data" / "frame(ｸﾛｰﾝ1).ct$";
    StageProgramFile("Sample/sample.ZS12", clone);
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(Start("", clone.string()));
    ASSERT_EQ(doc_->Session.Paths.DataFileName, "frame(ｸﾛｰﾝ1).ZS12");
    QApplication::processEvents();
    EXPECT_EQ(window_->frameGeometry().topLeft(), QPoint(c.frameX, c.frameY));
    EXPECT_GE(window_->frameGeometry().top(), window_->screen()->availableGeometry().top());
  }
}

TEST_F(StartupTest, MissingDefaultTemplateEndsWithoutShowingTheWindow) {
  fs::remove(root_ / "Template" / "Default.ZSS");
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  EXPECT_FALSE(Start(""));
  EXPECT_FALSE(window_->isVisible());
  EXPECT_TRUE(dialogs.Shown().empty());
  ASSERT_FALSE(boxes.Shown().empty());
  EXPECT_EQ(boxes.Shown().back().title, "出力テンプレートファイルチェック");
  EXPECT_EQ(boxes.Shown().back().text, "出力テンプレートファイルが見つかりませんので起動を中止します．");
}

TEST_F(StartupTest, TemplateOfTheOtherBuildIsReplacedByTheDefault) {
  // The plane build's template is not a template of the space build.
  {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(PressStart(StartChoice::New));
    ASSERT_TRUE(Start(""));
    doc_->Session.Settings.OutTemplateName = "Default.ZSP";
    ASSERT_TRUE(SaveEnvFile(doc_->Model, doc_->Session).Ok);
  }
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(PressStart(StartChoice::New));
  ASSERT_TRUE(Start(""));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text,
            "出力テンプレートファイル（Default.ZSP）に不正がありますのでデフォルトのテンプレートファイルを使用します．");
  EXPECT_EQ(doc_->Session.Settings.OutTemplateName, "Default.ZSS");
}

TEST_F(StartupTest, SettingsWrittenOnEndAreReadBackAtTheNextStart) {
  FrameSettings written;
  ClcSettings writtenClc;
  RyoikiRecord writtenRyoiki;
  {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(PressStart(StartChoice::New));
    ASSERT_TRUE(Start(""));
    FrameSettings& s = doc_->Session.Settings;
    s.OptionSet.ChkExcelNotDsp = 1;
    doc_->Model.Ryoiki.Len = {2000, 3000.5, 4000};
    doc_->Model.Ryoiki.RegionPlane = "YZ";
    s.ImgSet.TxtLoadMax = "7";
    doc_->Model.ClcSet.SeidoName = "高, 精度";
    doc_->Model.Model.Comment = "一行目\r\n二行目, カンマ\r\n三行目";
    window_->ResizeToOuter(20000, 13000);
    window_->Startup().MnuEnd_Click();
    EXPECT_TRUE(boxes.Shown().empty());
    written = doc_->Session.Settings;
    writtenClc = doc_->Model.ClcSet;
    writtenRyoiki = doc_->Model.Ryoiki;
  }
  ASSERT_TRUE(fs::exists(WorkDir() + "/ZENK3D12.MNU"));
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(PressStart(StartChoice::New));
  ASSERT_TRUE(Start(""));
  EXPECT_TRUE(boxes.Shown().empty());
  FrameSettings read = doc_->Session.Settings;
  // The view copies the angles into the image settings at start-up, and the
  // drawing region takes the numbers of its boxes back; both agree here.
  EXPECT_TRUE(read == written);
  EXPECT_EQ(doc_->Model.ClcSet, writtenClc);
  EXPECT_EQ(doc_->Model.Ryoiki, writtenRyoiki);
  EXPECT_EQ(doc_->Model.Model.Comment, "一行目\r\n二行目, カンマ\r\n三行目");
  EXPECT_TRUE(window_->Control("BtnCopyExcel(0)")->isHidden());
  EXPECT_TRUE(window_->Bar().BtnOutPut[8]->isHidden());
  EXPECT_EQ(window_->Input().Node().TxtRyoikiLen[1]->text().toStdString(), "3000.5");
  EXPECT_TRUE(window_->Input().Node().OptSagyoPlane[2]->isChecked());
  EXPECT_NEAR(window_->OuterWidthTwips(), 20000, 15);
  EXPECT_NEAR(window_->OuterHeightTwips(), 13000, 15);
  // The plane build keeps its own file and does not read this one.
  platform::ScriptedModalDialogs planeDialogs;
  planeDialogs.Queue(PressStart(StartChoice::New));
  ASSERT_TRUE(Start("2D"));
  EXPECT_EQ(doc_->Session.Settings.OptionSet.ChkExcelNotDsp, 0);
}

TEST_F(StartupTest, DamagedSettingsFileWarnsOnceAndStartsOnDefaults) {
  fs::create_directories(WorkDir());
  textfile::WriteLines(WorkDir() + "/ZENK3D12.MNU", {"0", "0", "15000", "9000", "x", "y"});
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(PressStart(StartChoice::New));
  ASSERT_TRUE(Start(""));
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "起動時デフォルトデータチェック");
  EXPECT_EQ(doc_->Model.Model.Units.Force, 2);
}

TEST_F(StartupTest, CloseAsksToSaveChangedDataAndKeepsTheWindowOnCancelOrFailedSave) {
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(PressStart(StartChoice::New));
  {
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(Start(""));
  }
  doc_->Session.DataChanged = true;
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  EXPECT_FALSE(window_->Form_QueryUnload());
  platform::ScriptedFileDialogs files;
  files.QueueCancel();
  boxes.QueueAnswer(platform::MsgAnswer::Yes);  // the save dialog is cancelled: nothing saved
  EXPECT_FALSE(window_->Form_QueryUnload());
  ASSERT_EQ(files.Requests().size(), 1u);
  EXPECT_EQ(files.Requests()[0].title, "現データを保存する");
  boxes.QueueAnswer(platform::MsgAnswer::No);
  EXPECT_TRUE(window_->Form_QueryUnload());
  const std::vector<std::string> expected = {"終了確認", "終了確認", "終了確認"};
  EXPECT_EQ(Titles(boxes), expected);
  EXPECT_EQ(boxes.Shown()[0].text, "現データは変更されています。\r\n変更を保存しますか？");
  EXPECT_EQ(boxes.Shown()[0].buttons, platform::MsgButtons::YesNoCancel);
  // Unchanged data closes without a question.
  doc_->Session.DataChanged = false;
  EXPECT_TRUE(window_->Form_QueryUnload());
  EXPECT_EQ(boxes.Shown().size(), 3u);
}

TEST_F(StartupTest, CloneStopsAtItsFirstFailureAndStartsNothing) {
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(PressStart(StartChoice::New));
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(Start(""));
  doc_->Session.Paths.DataDir = (root_ / "data").string();
  doc_->Session.Paths.DataFileName = "frame.ZS12";
  doc_->Session.BatchState = -1;  // the writer writes nothing while a continuous calculation runs
  platform::ScriptedProcessStart processes;
  window_->Menus().MnuFileCmd[6]->trigger();
  EXPECT_TRUE(processes.Requests().empty());
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "クローン起動");
  EXPECT_FALSE(fs::exists(root_ / "data" / "frame(ｸﾛｰﾝ1).ct$"));
}

TEST_F(StartupTest, ProductPageOpensOnlyWebAddresses) {
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(PressStart(StartChoice::New));
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(Start(""));
  platform::ScriptedDesktop desktop;
  for (const char* address : {"", "file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm"}) {
    doc_->Session.ProductWebAddress = address;
    window_->Vibration().MnuDynaWeb_Click();
  }
  EXPECT_TRUE(desktop.Opened().empty());
  doc_->Session.ProductWebAddress = "https://example.com/product";
  window_->Vibration().MnuDynaWeb_Click();
  ASSERT_EQ(desktop.Opened().size(), 1u);
  EXPECT_EQ(desktop.Opened()[0], "https://example.com/product");
}

}  // namespace
}  // namespace frame
