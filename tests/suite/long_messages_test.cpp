// The programs' messages that quote what a file holds, with that text
// 50 000 characters long or of many lines, shown as the programs show them
// on the least screen (1280 x 720, with a window manager's frame round the
// box): the box stands whole on the screen, its text cut where it is cut
// with "…", and what names the file still shows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/env/cad_list.h"
#include "common/program_files/path_files.h"
#include "common/report/out_template_file.h"
#include "common/textfile/text_file.h"
#include "launcher/startup/launcher_cad_list.h"
#include "launcher/startup/launcher_work_folder.h"
#include "platform/core/message_box.h"
#include "platform/qt/qt_backends.h"
#include "platform/qt/screen.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// 50 000 characters, kana and letters, without a blank to break at.
std::string LongText(const std::string& ending) {
  std::string text;
  for (int i = 0; i < 25000; ++i) text += i % 2 == 0 ? "あ" : "b";
  return text + ending;
}

struct Shown {
  bool Seen = false;
  QRect Outer;
  QRect Area;
  std::string Text;
};

// Shows the message through the programs' own message boxes; what stood
// on the screen, read once the box shows, before it is closed.
Shown ShowOnTheScreen(const platform::MsgShown& message) {
  Shown shown;
  QTimer::singleShot(50, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    QApplication::processEvents();
    shown.Seen = true;
    shown.Outer = box->geometry().marginsAdded(platform::FrameMarginsOf(*box));
    shown.Area = box->screen()->availableGeometry();
    shown.Text = box->text().toStdString();
    box->done(QMessageBox::Cancel);
  });
  platform::QtMessageBoxBackend().Show(message);
  return shown;
}

class LongMessages : public ::testing::Test {
 protected:
  void SetUp() override { platform::KeepWindowsWholeOnScreen(); }
  void TearDown() override { platform::KeepWindowsWholeOnScreen(false); }

  // The box whole on the screen, cut visibly, with each of names shown.
  void Expect(const platform::MsgShown& message, const std::vector<std::string>& names) {
    SCOPED_TRACE(message.title);
    const Shown shown = ShowOnTheScreen(message);
    ASSERT_TRUE(shown.Seen) << "no box shown";
    EXPECT_TRUE(shown.Area.contains(shown.Outer))
        << "box (" << shown.Outer.x() << ", " << shown.Outer.y() << ") " << shown.Outer.width() << " x "
        << shown.Outer.height() << " beyond the screen's " << shown.Area.width() << " x " << shown.Area.height();
    EXPECT_NE(shown.Text.find("…"), std::string::npos) << "the long text is not cut visibly";
    for (const std::string& name : names) EXPECT_NE(shown.Text.find(name), std::string::npos) << name;
  }

  // The window manager's title bar and borders round every window.
  platform::ScriptedWindowFrame frame_{QMargins(4, 30, 4, 4)};
  testsupport::TempFolder tmp_{"long_messages"};
};

TEST_F(LongMessages, TheOutputTemplateCheckQuotingALongNameStandsWholeOnTheLeastScreen) {
  report::OutTemplateFolder folder;
  folder.Dir = (tmp_.Path() / "Template").string();
  folder.Ext = "BTP";
  folder.ProgramLabel = "ゼンク梁";
  const report::StartupOutTemplate check = report::CheckStartupOutTemplate(folder, LongText(".BTP"));
  ASSERT_FALSE(check.Messages.empty());
  Expect(check.Messages.front(), {"出力テンプレートファイル（", ".BTP）に不正があります"});
}

TEST_F(LongMessages, TheLaunchersWorkFolderAndCadMessagesQuotingLongPathsStandWholeOnTheLeastScreen) {
  Expect(launcher::WorkFolderFailedMessage("/home/" + LongText("/Zenk12")),
         {"作業フォルダ(", "/Zenk12)の作成に失敗しました", "手動で作業フォルダを作成してみてください。"});
  env::CadProgram cad;
  cad.Name = LongText("CAD");
  cad.Exe = "/opt/" + LongText("/cad.exe");
  Expect(launcher::CadProgramConfirmation((tmp_.Path() / "work").string(), cad),
         {"/cad.exe)は作業フォルダにあります。", "このプログラムを起動するCADプログラムにしますか？"});
}

// A path file whose entries name folders that are not there: the question
// of each quotes its 50 000-character path, and a text of many lines keeps
// its first and last ones.
TEST_F(LongMessages, ThePathFilesQuestionsQuotingLongPathsStandWholeOnTheLeastScreen) {
  const fs::path app = tmp_.Path() / "app";
  fs::create_directories(app);
  const std::string missing = "/nowhere/" + LongText("/grade.csv");
  textfile::WriteTextFile((app / "ZaisituPath.dat").string(),
                          "材質パス\r\n\r\n\r\n\r\n長い名称\r\n" + missing + "\r\n");
  int asked = 0;
  program_files::ReadZaisituPath(app.string(), (tmp_.Path() / "work").string(), "",
                                 [&](const platform::MsgShown& m) {
                                   ++asked;
                                   Expect(m, {"名称:長い名称", "/grade.csvが見つかりません．続けますか？"});
                                   return true;
                                 });
  EXPECT_GE(asked, 1) << "no question asked";

  std::string lines = "ファイル（/data/many.lines）の内容:";
  for (int i = 1; i <= 400; ++i) lines += "\r\n" + std::to_string(i) + "行目";
  lines += "\r\nこのまま続けますか？";
  Expect(platform::MakeMsg(platform::MsgIcon::Question, platform::MsgButtons::YesNo, "長い内容", lines),
         {"/data/many.lines", "このまま続けますか？"});
}

}  // namespace
