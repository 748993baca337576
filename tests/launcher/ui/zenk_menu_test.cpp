// The launcher's window driven as a user drives it, headless: start-up in
// a work folder of the test's own, the program buttons, the CAD choice, the
// version and update dialogs.

#include "launcher/ui/zenk_menu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QAbstractButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "launcher/ui/launcher_dialogs.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/process_start.h"
#include "platform/qt/desktop.h"
#include "platform/qt/modal.h"
#include "tests/support/bounded_box_sweep.h"
#include "tests/support/command_effects.h"
#include "tests/support/temp_folder.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;
using std::chrono::day;
using std::chrono::month;
using std::chrono::year;

const Date kMenuToday{year{2024}, month{11}, day{20}};

// Closes the update dialog with its button.
platform::ScriptedModalDialogs::Action PressUpdateButton(const char* name) {
  return [name](QDialog& d) { d.findChild<QPushButton*>(name)->click(); };
}

class ZenkMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(app_ / "Sample");
    fs::create_directories(home_);
    textfile::WriteTextFile((app_ / "infoindex.html").string(), "<html><body><p>お知らせの本文</p></body></html>");
    textfile::WriteTextFile((app_ / "ZNT_MAT12.CSV").string(), "grades\r\n");
    textfile::WriteTextFile((app_ / "Sample" / "sample.ZS12").string(), "sample\r\n");
    inputs_.Env.AppDir = app_.string();
    inputs_.Env.ProcessId = 4242;
    inputs_.Env.FallbackBase = home_.string() + "/";
    inputs_.ScreenWidthTwips = 15360;
    inputs_.ScreenHeightTwips = 11520;
    inputs_.Today = kMenuToday;
    inputs_.ShowSplash = false;
    inputs_.PauseMs = 0;
  }

  std::string Work(const std::string& name = "") const {
    const fs::path work = home_ / "VORMIND_Series" / "Zenk12";
    return name.empty() ? work.string() : (work / name).string();
  }
  // A work folder with an update reminder that is not due, so that
  // start-up shows no dialog.
  void QuietStart() {
    fs::create_directories(Work());
    textfile::WriteTextFile(Work("UPDATE.INI"), " 0\r\n 0\r\n2024/11/01\r\n");
  }
  bool Load() {
    window_ = std::make_unique<ZenkMenu>();
    return window_->Form_Load(inputs_);
  }
  void Settle() {
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }
  void FakeProgram(const std::string& name) {
    const fs::path program = app_ / name;
    std::ofstream(program) << "#!/bin/sh\nexit 0\n";
    fs::permissions(program, fs::perms::owner_all);
  }

  testsupport::TempFolder tmp_{"zenk_launcher_menu"};
  const fs::path app_ = tmp_.Path() / "app";
  const fs::path home_ = tmp_.Path() / "home";
  ZenkMenuInputs inputs_;
  std::unique_ptr<ZenkMenu> window_;
};

TEST_F(ZenkMenuTest, FirstStartSettlesSeedsAndOffersTheUpdateDialog) {
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(PressUpdateButton("BtnCancel"));
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedProcessStart processes;
  ASSERT_TRUE(Load());
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(window_->Paths().WorkDir, Work());
  EXPECT_EQ(window_->windowTitle().toStdString(), "VORMINDゼンク12／３Ｄ動解析");
  // The update dialog comes up at the first start; it starts nothing.
  ASSERT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_EQ(dialogs.Shown()[0].objectName, "update");
  EXPECT_TRUE(processes.Requests().empty());
  EXPECT_EQ(textfile::ReadTextFile(Work("UPDATE.INI")), " 0\r\n 0\r\n2024/11/20\r\n");
  // The CAD list is the one entry "使用しない", written back as index 0.
  EXPECT_EQ(window_->ComboCAD->count(), 1);
  EXPECT_EQ(window_->ComboCAD->currentText().toStdString(), "使用しない");
  EXPECT_EQ(textfile::ReadTextFile(Work("PLOTWAY.INI")), "0\r\n");
  // Seeded, and the write test left nothing.
  EXPECT_EQ(textfile::ReadTextFile(Work("ZNT_MAT12.CSV")), "grades\r\n");
  EXPECT_TRUE(fs::exists(Work("Sample/sample.ZS12")));
  EXPECT_FALSE(fs::exists(Work("TEMP.DAT")));
  // The local page is in the pane, which is shown by default.
  EXPECT_NE(window_->WebBrowser1->toPlainText().toStdString().find("お知らせの本文"), std::string::npos);
  EXPECT_TRUE(window_->ChkInfo->isChecked());
  EXPECT_FALSE(window_->ChkEnd->isChecked());
  // No web page is offered without an HTTPS address of the installation.
  EXPECT_TRUE(window_->BtnWebInfo->isHidden());
}

TEST_F(ZenkMenuTest, UnreadableStateAndListsStillStart) {
  QuietStart();
  std::ofstream(Work("ZENK.MNU"), std::ios::binary) << "\xff\xfe garbage\r\n3\r\n3\r\n";
  textfile::WriteTextFile(Work("PLOTWAY.INI"), "not an index\r\n\"half");
  platform::ScriptedModalDialogs dialogs;
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(Load());
  EXPECT_TRUE(dialogs.Shown().empty());
  // The damaged list is named, kept byte for byte and not offered for change.
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "CAD通信設定");
  EXPECT_EQ(textfile::ReadTextFile(Work("PLOTWAY.INI")), "not an index\r\n\"half");
  EXPECT_FALSE(window_->ComboCAD->isEnabled());
  EXPECT_EQ(window_->x(), 0);
  EXPECT_EQ(window_->y(), 0);
  EXPECT_TRUE(window_->ChkInfo->isChecked());
  EXPECT_FALSE(window_->ChkEnd->isChecked());

  // A command saves the state but leaves the damaged list alone.
  platform::ScriptedProcessStart processes;
  FakeProgram("Zenk3D12");
  window_->PicCmd[2]->click();
  EXPECT_EQ(textfile::ReadTextFile(Work("PLOTWAY.INI")), "not an index\r\n\"half");
  EXPECT_TRUE(fs::exists(Work("ZENK.MNU")));
}

TEST_F(ZenkMenuTest, AProgramButtonSavesTheStateStartsTheProgramAndCloses) {
  QuietStart();
  textfile::WriteTextFile(Work("PLOTWAY.INI"), "0\r\n\"sekkeizu\",\"/usr/bin/sekkeizu\"\r\n");
  textfile::WriteTextFile(Work("ZENK.MNU"), " 1500\r\n 900\r\n 1\r\n 0\r\n 0\r\n");
  FakeProgram("Zenk3D12");
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedProcessStart processes;
  ASSERT_TRUE(Load());
  EXPECT_EQ(window_->x(), 100);
  EXPECT_EQ(window_->y(), 60);
  EXPECT_TRUE(window_->ChkEnd->isChecked());
  EXPECT_FALSE(window_->ChkInfo->isChecked());
  EXPECT_TRUE(window_->WebBrowser1->isHidden());
  window_->ComboCAD->setCurrentIndex(1);

  window_->PicCmd[2]->click();
  ASSERT_EQ(processes.Requests().size(), 1u);
  EXPECT_EQ(processes.Requests()[0].program, (app_ / "Zenk3D12").string());
  EXPECT_TRUE(processes.Requests()[0].args.empty());
  EXPECT_EQ(textfile::ReadTextFile(Work("PLOTWAY.INI")), "1\r\n\"sekkeizu\",\"/usr/bin/sekkeizu\"\r\n");
  EXPECT_EQ(textfile::ReadLines(Work("ZENK.MNU")).at(2), " 1");
  EXPECT_FALSE(window_->PicCmd[2]->isEnabled()) << "disabled while its command runs";
  Settle();
  EXPECT_TRUE(window_->PicCmd[2]->isEnabled());
  EXPECT_TRUE(window_->Ended()) << "close after start";
  EXPECT_TRUE(boxes.Shown().empty());
}

// A program that is not installed is named, its button comes back at once
// and the launcher stays, close-after-start or not.
TEST_F(ZenkMenuTest, AProgramThatCannotStartIsNamedAndItsButtonRestored) {
  QuietStart();
  textfile::WriteTextFile(Work("ZENK.MNU"), " 0\r\n 0\r\n 1\r\n 0\r\n 1\r\n");
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedProcessStart processes;
  ASSERT_TRUE(Load());
  for (int pic : {3, 4, 5}) {
    boxes.Clear();
    window_->PicCmd[pic]->click();
    ASSERT_EQ(boxes.Shown().size(), 1u) << pic;
    EXPECT_EQ(boxes.Shown()[0].title, "プログラム起動");
    const std::string program = (app_ / (pic == 3 ? "Vesnor12" : pic == 4 ? "QxMode12" : "QxResp12")).string();
    EXPECT_EQ(boxes.Shown()[0].text.rfind(program + "が見つからないため", 0), 0u) << boxes.Shown()[0].text;
    EXPECT_TRUE(window_->PicCmd[pic]->isEnabled()) << pic;
    Settle();
    EXPECT_FALSE(window_->Ended()) << pic;
  }
  EXPECT_TRUE(processes.Requests().empty());
  // The state was saved before the start failed.
  EXPECT_TRUE(fs::exists(Work("ZENK.MNU")));
}

// A work folder the launcher cannot write: the command says which files
// of which folder it could not save and starts nothing (a program started
// now would not find the CAD choice, and would only say that the launcher
// is to be started first); the button comes back and the launcher stays.
TEST_F(ZenkMenuTest, ACommandWhoseSaveFailsStartsNothing) {
  QuietStart();
  textfile::WriteTextFile(Work("PLOTWAY.INI"), "0\r\n\"sekkeizu\",\"/usr/bin/sekkeizu\"\r\n");
  textfile::WriteTextFile(Work("ZENK.MNU"), " 0\r\n 0\r\n 1\r\n 0\r\n 1\r\n");
  FakeProgram("Zenk3D12");
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedProcessStart processes;
  ASSERT_TRUE(Load());
  ASSERT_TRUE(boxes.Shown().empty());
  // Read-only files in a read-only folder (the files' own mark holds even
  // for a user whom the folder's would not stop).
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  fs::permissions(Work("ZENK.MNU"), readOnly);
  fs::permissions(Work("PLOTWAY.INI"), readOnly);
  fs::permissions(Work(), readOnly | fs::perms::owner_exec);
  window_->PicCmd[2]->click();
  fs::permissions(Work(), fs::perms::owner_all);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  const std::string& text = boxes.Shown()[0].text;
  EXPECT_NE(text.find(Work("ZENK.MNU")), std::string::npos) << text;
  EXPECT_NE(text.find(Work("PLOTWAY.INI")), std::string::npos) << text;
  EXPECT_TRUE(processes.Requests().empty()) << "no program started after the failed save";
  EXPECT_TRUE(window_->PicCmd[2]->isEnabled());
  EXPECT_FALSE(window_->Highlighted(2));
  Settle();
  EXPECT_FALSE(window_->Ended()) << "close-after-start only after a start";
}

// A program path of the list that is no code page 932 text (a name from
// another system) is written back byte for byte, with the installation's
// entry added and when a command saves the choice.
TEST_F(ZenkMenuTest, AListEntryThatIsNoCodePage932TextIsKeptByteForByte) {
  QuietStart();
  const std::string entry = "\"\x83\x4C\x83\x83\x83\x68\",\"/opt/\x85\x40\xFD/cad\xE9\"\r\n";
  std::ofstream(Work("PLOTWAY.INI"), std::ios::binary) << "0\r\n" << entry;
  textfile::WriteTextFile((app_ / "PLOTWAY.INI").string(), "0\r\n\"標準CAD連携\",\"cadbridge\"\r\n");
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(Load());
  EXPECT_TRUE(boxes.Shown().empty());
  const std::string installed = textfile::ToCp932("\"標準CAD連携\",\"cadbridge\"\r\n");
  EXPECT_EQ(textfile::ReadFileBytes(Work("PLOTWAY.INI")), "0\r\n" + entry + installed);
  EXPECT_EQ(window_->ComboCAD->itemText(1).toStdString(), "キャド");
  platform::ScriptedProcessStart processes;
  platform::ScriptedDesktop desktop;
  fs::create_directories(app_ / "tut_html");
  textfile::WriteTextFile((app_ / "tut_html" / "tut_top.htm").string(), "<html></html>");
  window_->ComboCAD->setCurrentIndex(1);
  window_->PicCmd[9]->click();
  EXPECT_TRUE(boxes.Shown().empty());
  EXPECT_EQ(textfile::ReadFileBytes(Work("PLOTWAY.INI")), "1\r\n" + entry + installed);
}

// A program folder without the tutorial page: the button says so and
// names the page it looked for, and asks the desktop nothing.
TEST_F(ZenkMenuTest, TheTutorialButtonNamesAPageThatIsNotThere) {
  QuietStart();
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(Load());
  boxes.Clear();
  platform::ScriptedDesktop desktop;
  window_->PicCmd[9]->click();
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "操作説明");
  EXPECT_NE(boxes.Shown()[0].text.find("操作説明のページがありません"), std::string::npos) << boxes.Shown()[0].text;
  EXPECT_NE(boxes.Shown()[0].text.find((app_ / "tut_html" / "tut_top.htm").string()), std::string::npos)
      << boxes.Shown()[0].text;
  EXPECT_TRUE(desktop.Opened().empty());
}

// The user's list survives start-up with the installation's entry added;
// a bare program name (looked for in the work folder) is only chosen once
// the user confirmed it, a program file chosen with its full path is added.
TEST_F(ZenkMenuTest, TheCadListIsKeptMergedAndChosenWithCare) {
  QuietStart();
  textfile::WriteTextFile((app_ / "PLOTWAY.INI").string(), "1\r\n\"標準CAD連携\",\"cadbridge\"\r\n");
  textfile::WriteTextFile(Work("PLOTWAY.INI"), "0\r\n\"建築CAD\",\"/opt/kenchiku/bin/kcad\"\r\n");
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs files;
  ASSERT_TRUE(Load());
  EXPECT_EQ(textfile::ReadTextFile(Work("PLOTWAY.INI")),
            "0\r\n\"建築CAD\",\"/opt/kenchiku/bin/kcad\"\r\n\"標準CAD連携\",\"cadbridge\"\r\n");
  ASSERT_EQ(window_->ComboCAD->count(), 3);
  EXPECT_EQ(window_->ComboCAD->currentIndex(), 0);

  boxes.QueueAnswer(platform::MsgAnswer::No);
  window_->ComboCAD->setCurrentIndex(2);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].buttons, platform::MsgButtons::YesNo);
  EXPECT_NE(boxes.Shown()[0].text.find(Work("cadbridge")), std::string::npos);
  EXPECT_EQ(window_->ComboCAD->currentIndex(), 0) << "refused: the choice before";
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  window_->ComboCAD->setCurrentIndex(2);
  EXPECT_EQ(window_->ComboCAD->currentIndex(), 2);
  window_->ComboCAD->setCurrentIndex(1);
  EXPECT_EQ(boxes.Shown().size(), 2u) << "a full path outside the work folder asks nothing";

  files.QueuePath("/opt/zumenkobo/bin/zumenkobo");
  window_->BtnCadBrowse->click();
  ASSERT_EQ(window_->ComboCAD->count(), 4);
  EXPECT_EQ(window_->ComboCAD->currentIndex(), 3);
  EXPECT_EQ(window_->ComboCAD->currentText().toStdString(), "zumenkobo");
  platform::ScriptedProcessStart processes;
  window_->PicCmd[9]->click();  // any command saves the choice
  EXPECT_EQ(textfile::ReadTextFile(Work("PLOTWAY.INI")),
            "3\r\n\"建築CAD\",\"/opt/kenchiku/bin/kcad\"\r\n\"標準CAD連携\",\"cadbridge\"\r\n"
            "\"zumenkobo\",\"/opt/zumenkobo/bin/zumenkobo\"\r\n");
}

TEST_F(ZenkMenuTest, TheInformationPaneFollowsItsCheckBox) {
  QuietStart();
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(Load());
  const int withPane = window_->height();
  window_->ChkInfo->setChecked(false);
  EXPECT_EQ(window_->height(), withPane - 1920 / 15);
  EXPECT_TRUE(window_->WebBrowser1->isHidden());
  window_->ChkInfo->setChecked(true);
  EXPECT_EQ(window_->height(), withPane);
  EXPECT_FALSE(window_->WebBrowser1->isHidden());
  // The pane's bottom edge stays inside the window.
  EXPECT_LE(window_->WebBrowser1->geometry().bottom(), window_->height());
}

TEST_F(ZenkMenuTest, VersionDialogKeepsTheLastCheckAndTheUpdateDialogStartsNothing) {
  QuietStart();
  textfile::WriteTextFile(Work("UPDATE.INI"), " 1\r\n 3\r\n2024/11/15\r\n");
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedProcessStart processes;
  platform::ScriptedDesktop desktop;
  ASSERT_TRUE(Load());
  platform::ScriptedModalDialogs dialogs;
  std::string shownInterval;
  dialogs.Queue([&](QDialog& d) {
    auto& v = dynamic_cast<VersionDialog&>(d);
    shownInterval = v.ComboDate->currentText().toStdString();
    v.ComboDate->setCurrentIndex(5);
    v.BtnOK->click();
  });
  window_->PicCmd[8]->click();
  EXPECT_EQ(shownInterval, " 15");
  EXPECT_EQ(textfile::ReadTextFile(Work("UPDATE.INI")), " 1\r\n 5\r\n2024/11/15\r\n");
  Settle();  // the button comes back after its pause

  // The way to update, then OK: the date of this check is kept, nothing
  // is started and the launcher stays.
  dialogs.Queue([](QDialog& d) {
    d.findChild<QPushButton*>("BtnUpDate")->click();
    d.findChild<QPushButton*>("BtnOK")->click();
  });
  // The installation is built from its sources: it is updated from them,
  // not by the system's packages.
  std::string said;
  dialogs.Queue([&said](QDialog& d) {
    for (const QLabel* label : d.findChildren<QLabel*>()) said += label->text().toStdString() + "\n";
    d.findChild<QPushButton*>("BtnUpDate")->click();
  });
  window_->PicCmd[8]->click();
  EXPECT_NE(said.find("git pull"), std::string::npos) << said;
  EXPECT_NE(said.find("scripts/run"), std::string::npos) << said;
  EXPECT_EQ(said.find("apt"), std::string::npos) << said;
  ASSERT_EQ(dialogs.Shown().size(), 3u);
  EXPECT_EQ(dialogs.Shown()[2].objectName, "update");
  EXPECT_EQ(textfile::ReadTextFile(Work("UPDATE.INI")), " 1\r\n 5\r\n2024/11/20\r\n");
  EXPECT_TRUE(processes.Requests().empty());
  EXPECT_TRUE(desktop.Opened().empty());
  Settle();
  EXPECT_FALSE(window_->Ended());
}

TEST_F(ZenkMenuTest, TheReminderComesWhenItsIntervalHasPassed) {
  QuietStart();
  platform::ScriptedMessageBoxes boxes;
  struct Case {
    const char* file;
    bool shown;
  };
  const Case cases[] = {
      {" 1\r\n 2\r\n2024/11/11(月)\r\n", false},
      {" 1\r\n 2\r\n2024/11/10(日)\r\n", true},
      {" 0\r\n 0\r\n2020/01/01\r\n", false},
  };
  for (const Case& c : cases) {
    textfile::WriteTextFile(Work("UPDATE.INI"), c.file);
    platform::ScriptedModalDialogs dialogs;
    ASSERT_TRUE(Load()) << c.file;
    EXPECT_EQ(dialogs.Shown().size(), c.shown ? 1u : 0u) << c.file;
  }
}

// Closing the window keeps its place and check boxes for the next start;
// the CAD list is not written at close.
TEST_F(ZenkMenuTest, ClosingTheWindowSavesItsState) {
  QuietStart();
  textfile::WriteTextFile(Work("PLOTWAY.INI"), "0\r\n\"sekkeizu\",\"/usr/bin/sekkeizu\"\r\n");
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(Load());
  window_->move(40, 30);
  window_->ChkEnd->setChecked(true);
  window_->ChkInfo->setChecked(false);
  window_->ComboCAD->setCurrentIndex(1);
  window_->close();
  EXPECT_EQ(ReadLauncherState(Work("ZENK.MNU"), 15360, 11520), (LauncherState{600, 450, 1, 0, 0}));
  EXPECT_EQ(textfile::ReadTextFile(Work("PLOTWAY.INI")), "0\r\n\"sekkeizu\",\"/usr/bin/sekkeizu\"\r\n");
  ASSERT_TRUE(Load());
  EXPECT_EQ(window_->x(), 40);
  EXPECT_EQ(window_->y(), 30);
  EXPECT_TRUE(window_->ChkEnd->isChecked());
  EXPECT_FALSE(window_->ChkInfo->isChecked());
}

// Moving the mouse slowly over a button highlights it at the fifth move,
// not the first; the window's background takes the highlight away.
TEST_F(ZenkMenuTest, PictureButtonsHighlightOnEveryFifthMove) {
  QuietStart();
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(Load());
  const auto moveOver = [](QWidget* w) {
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), QPointF(10, 10), w->mapToGlobal(QPointF(10, 10)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  };
  for (int i = 0; i < 4; ++i) moveOver(window_->PicCmd[0]);
  EXPECT_FALSE(window_->Highlighted(0));
  moveOver(window_->PicCmd[0]);
  EXPECT_TRUE(window_->Highlighted(0));
  for (int i = 0; i < 5; ++i) moveOver(window_->PicCmd[3]);
  EXPECT_TRUE(window_->Highlighted(3));
  EXPECT_FALSE(window_->Highlighted(0)) << "one highlight at a time";
  moveOver(window_.get());
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(window_->Highlighted(i)) << i;
  // A command keeps its button highlighted until the button comes back.
  window_->PicCmd[9]->click();
  EXPECT_TRUE(window_->Highlighted(9));
  Settle();
  EXPECT_FALSE(window_->Highlighted(9));
}

// The web page is only offered for an HTTPS address of the installation,
// opened in the user's own browser, and never when NotNetInfo.dat switches
// it off; the local page's links leave the launcher only for HTTPS pages.
TEST_F(ZenkMenuTest, TheWebPageOnlyOverHttpsInTheUsersBrowser) {
  QuietStart();
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedDesktop desktop;
  struct Case {
    const char* address;
    const char* notNetInfo;  // nullptr: no file
    bool offered;
  };
  const Case cases[] = {
      {"https://example.com/zenk/news", nullptr, true},
      {"https://example.com/zenk/news", "0\r\n", true},
      {"https://example.com/zenk/news", "1\r\n", false},
      {"http://example.com/zenk/news", nullptr, false},
      {"", nullptr, false},
  };
  for (const Case& c : cases) {
    fs::remove(app_ / "NotNetInfo.dat");
    if (c.notNetInfo != nullptr) textfile::WriteTextFile((app_ / "NotNetInfo.dat").string(), c.notNetInfo);
    inputs_.Links.InfoPage = c.address;
    ASSERT_TRUE(Load());
    EXPECT_EQ(!window_->BtnWebInfo->isHidden(), c.offered) << c.address << " " << (c.notNetInfo ? c.notNetInfo : "-");
    window_->BtnWebInfo_Click();
  }
  EXPECT_EQ(desktop.Opened(), (std::vector<std::string>{"https://example.com/zenk/news", "https://example.com/zenk/news"}));
  // With the pane hidden the offer goes with it.
  inputs_.Links.InfoPage = "https://example.com/zenk/news";
  fs::remove(app_ / "NotNetInfo.dat");
  ASSERT_TRUE(Load());
  window_->ChkInfo->setChecked(false);
  EXPECT_TRUE(window_->BtnWebInfo->isHidden());

  for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "http://example.com/", "infoindex.css"}) {
    window_->WebBrowser1_LinkClick(link);
  }
  window_->WebBrowser1_LinkClick("https://example.com/zenk/support");
  EXPECT_EQ(desktop.Opened().back(), "https://example.com/zenk/support");
  EXPECT_EQ(desktop.Opened().size(), 3u);
}

// The support links open in the user's browser and mail program; an
// address the installation does not give is shown as not set and opens
// nothing.
// Every command of the launcher given by its button, clicked with the mouse,
// runs its real handler, seen by an effect only that command has: the
// program it starts, the dialog or page it opens, the file dialog. A
// button greyed while its command runs takes no click. What the effects of
// a command are is the test support's (tests/support/command_effects.h).
TEST_F(ZenkMenuTest, EveryButtonRunsTheRealHandlerOfItsOwnCommand) {
  QuietStart();
  for (const char* program : {"Zenk3D12", "Zenk2D12", "Bolk12", "Vesnor12", "QxMode12", "QxResp12"}) FakeProgram(program);
  fs::create_directories(app_ / "tut_html");
  textfile::WriteTextFile((app_ / "tut_html" / "tut_top.htm").string(), "<html></html>");
  // The launcher stays after a start, so that every button is tried on it;
  // the information pane is shown with its page's button.
  textfile::WriteTextFile(Work("ZENK.MNU"), " 1500\r\n 900\r\n 0\r\n 1\r\n 0\r\n");
  inputs_.Links.InfoPage = "https://example.invalid/info";
  {
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(Load());
  }
  window_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
  window_->ChkInfo->setChecked(true);
  using LauncherCase = testsupport::CommandCase<ZenkMenu>;
  const std::vector<LauncherCase> cases = {
      {"program.bolk12", {"start " + (app_ / "Bolk12").string() + "$"}},
      {"program.zenk2d12", {"start " + (app_ / "Zenk2D12").string() + "$"}},
      {"program.zenk3d12", {"start " + (app_ / "Zenk3D12").string() + "$"}},
      {"program.vesnor12", {"start " + (app_ / "Vesnor12").string() + "$"}},
      {"program.qxmode12", {"start " + (app_ / "QxMode12").string() + "$"}},
      {"program.qxresp12", {"start " + (app_ / "QxResp12").string() + "$"}},
      {"help.version", {"dialog Version"}},
      {"help.tutorial", {"open " + (app_ / "tut_html" / "tut_top.htm").string()}},
      {"cad.browse", {"file open CADプログラムの選択"}},
      {"help.web_info", {"open https://"}},
  };
  const auto waysOf = [this](const commands::Command& c) {
    auto* button = window_->findChild<QAbstractButton*>(QString::fromStdString(c.Button));
    return std::vector<testsupport::CommandWay>{
        {"button " + c.Button, [button] { testsupport::ClickButton(*button); }, [button] { return !button->isHidden(); }}};
  };
  const auto effects = [this](const std::function<void()>& give) {
    testsupport::CommandEffects watch(*window_);
    watch.Begin();
    give();
    // A program button comes back once its start is done.
    Settle();
    return watch.End();
  };
  const testsupport::CommandCheck<ZenkMenu> check{*window_, window_->Commands(), cases, {}, waysOf, [] {}, effects};
  EXPECT_TRUE(testsupport::ExpectEveryCommandsOwnEffects(check).empty()) << "a button the window hides";
  // A button greyed, as while its command runs, takes no click.
  QWidget* greyed = nullptr;
  EXPECT_GT(testsupport::ExpectGreyedCommandsRunNothing(
                check,
                [&](const commands::Command& c) -> std::function<void()> {
                  return [&, name = c.Button] {
                    if (greyed != nullptr) greyed->setEnabled(true);
                    greyed = window_->findChild<QAbstractButton*>(QString::fromStdString(name));
                    greyed->setEnabled(false);
                  };
                }),
            0);
}

TEST(LauncherVersionDialogTest, SupportLinks) {
  platform::ScriptedDesktop desktop;
  const auto click = [](QLabel* label) {
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(label, &release);
  };
  LauncherLinks links;
  links.ProductPage = "https://example.com/zenk/";
  links.SupportMail = "support@example.com";
  VersionDialog dialog(UpdateSettings{0, 0, kMenuToday}, "/nonexistent/UPDATE.INI", kMenuToday, links);
  EXPECT_EQ(dialog.LblVersion->text().toStdString(), VersionLine());
  click(dialog.LblURL[0]);
  click(dialog.LblURL[1]);
  click(dialog.LblMailto);
  EXPECT_EQ(desktop.Opened(), (std::vector<std::string>{"https://example.com/zenk/", SupportMailLink("support@example.com")}));
  EXPECT_EQ(dialog.LblURL[1]->text().toStdString(), "（未設定）");
  EXPECT_FALSE(dialog.LblURL[1]->isEnabled());
}

TEST(LauncherTextsTest, VersionAndMailLink) {
  EXPECT_EQ(VersionLine(), "ゼンク構造解析 ﾊﾞｰｼﾞｮﾝ " + VersionText());
  EXPECT_EQ(SupportMailLink("support@example.com"),
            "mailto:support@example.com?subject=ZENK" + VersionText() + "<件名を入れてください>");
}

// The launcher has no menus: every command of its table that stays in the
// window (by its kind: not a program's start, a page or the file dialog)
// runs, and the dialogs it opens carry no number box a user could push
// beyond a range unbounded.
TEST_F(ZenkMenuTest, EveryCommandThatStaysInTheWindowOpensDialogsWithoutUnboundedNumberBoxes) {
  QuietStart();
  ASSERT_TRUE(Load());
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedFileDialogs files;
  platform::ScriptedDesktop desktop;
  std::vector<std::string> ids;
  for (const commands::Command& c : window_->Commands().All()) ids.push_back(c.Id);
  const testsupport::CommandSweep sweep = testsupport::SweepCommandDialogs(window_->Commands(), ids);
  EXPECT_EQ(sweep.Run, std::vector<std::string>{"help.version"});
  // The version's button for the way to update opens a dialog of its own.
  EXPECT_EQ(sweep.Bounded, (std::map<std::string, int>{{"Version", 0}, {"update", 0}}));
  EXPECT_EQ(sweep.ByButton, (std::set<std::string>{"Version.BtnUpDate: update"}));
  EXPECT_TRUE(sweep.Unbounded.empty()) << *sweep.Unbounded.begin();
  EXPECT_NE(std::find(sweep.LeftOut.begin(), sweep.LeftOut.end(), "cad.browse"), sweep.LeftOut.end());
  EXPECT_TRUE(desktop.Opened().empty());
}

}  // namespace
}  // namespace launcher
