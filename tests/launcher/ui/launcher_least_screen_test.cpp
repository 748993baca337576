// The launcher on the least screen the suite's windows are laid out for
// (1280 x 720, a window manager's frame round every window): its window,
// the splash, the update dialog of a first start, the version dialog and
// the way to update it opens, each whole with its frame and every control
// whole inside what holds it.

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <filesystem>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "launcher/ui/zenk_menu.h"
#include "platform/qt/desktop.h"
#include "platform/core/message_box.h"
#include "platform/core/process_start.h"
#include "platform/qt/modal.h"
#include "tests/support/temp_folder.h"
#include "tests/support/whole_on_least_screen.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

TEST(LauncherLeastScreen, TheWindowAndEveryDialogStandWhole) {
  testsupport::TempFolder tmp("launcher_least_screen");
  const fs::path app = tmp.Path() / "app", home = tmp.Path() / "home";
  fs::create_directories(app / "Sample");
  fs::create_directories(home);
  textfile::WriteTextFile((app / "infoindex.html").string(), "<html><body><p>お知らせ</p></body></html>");
  textfile::WriteTextFile((app / "ZNT_MAT12.CSV").string(), "grades\r\n");
  ZenkMenuInputs in;
  in.Env.AppDir = app.string();
  in.Env.ProcessId = 4242;
  in.Env.FallbackBase = home.string() + "/";
  in.ScreenWidthTwips = 19200;
  in.ScreenHeightTwips = 10800;
  in.Today = Today();
  in.ShowSplash = true;
  in.PauseMs = 0;
  testsupport::Watch watch;
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedProcessStart processes;
  platform::ScriptedDesktop desktop;
  platform::ScriptedModalDialogs dialogs;
  // The splash (a window without a title), then the update dialog of a
  // first start.
  dialogs.Queue(watch.Answer());
  dialogs.Queue(watch.Answer());
  ZenkMenu menu;
  ASSERT_TRUE(menu.Form_Load(in));
  EXPECT_EQ(dialogs.Shown().size(), 2u);
  EXPECT_TRUE(testsupport::WholeAtLeastSize(menu));
  // The version dialog and the way to update that its button opens.
  dialogs.Queue(watch.Answer([&](QDialog& d) { d.findChild<QPushButton*>("BtnUpDate")->click(); }));
  dialogs.Queue(watch.Answer());
  menu.PicCmd[8]->click();
  EXPECT_EQ(dialogs.PendingActions(), 0u);
  EXPECT_EQ(watch.Seen(), (std::vector<std::string>{"", "ソフトウェアの更新", "ﾊﾞｰｼﾞｮﾝ情報／ｱｯﾌﾟﾃﾞｰﾄ設定", "ソフトウェアの更新"}));
}

}  // namespace
}  // namespace launcher
