// The response program on the least screen its windows are laid out for
// (1280 x 720, a window manager's frame round every window): the main
// window at its least size with a result shown, every page of it, and
// every dialog it opens, each whole with its frame and every control whole
// inside what holds it.

#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>

#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/support/temp_folder.h"
#include "tests/support/whole_on_least_screen.h"
#include "tests/vibration/ui/resp/resp_window_fixture.h"
#include "vibration/ui/resp/resp_main_window.h"
#include "vibration/ui/resp/resp_pages.h"

namespace vibration {
namespace {

TEST(RespLeastScreen, TheWindowAtItsLeastSizeAndEveryDialogStandWhole) {
  testsupport::TempFolder dir("resp_least_screen");
  platform::ScriptedMessageBoxes boxes;
  testsupport::Watch watch;
  QxResp12 w;
  ASSERT_TRUE(w.Form_Load(resptest::SampleInputs(dir)));
  resptest::ShortRun(w);
  // The node masses' dialog comes before the calculation.
  w.Conditions().ChkMassSet->setChecked(true);
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(watch.Answer([](QDialog& d) { d.findChild<QPushButton*>("BtnOK")->click(); }));
  ASSERT_TRUE(w.BtnClc_Click());
  ASSERT_TRUE(w.ResultValid());
  EXPECT_TRUE(testsupport::WholeAtLeastSize(w));
  // The image settings, the preview in each of its modes (the full
  // preview of each, the printer's dialog of the print settings), the
  // film's settings.
  for (const char* command : {"settings.image", "output.preview", "output.print_settings", "output.pdf"}) {
    dialogs.Queue(watch.Answer(watch.PreviewTour(dialogs)));
    w.RunCommand(command);
  }
  dialogs.Queue(watch.Answer());
  w.Results().BtnGenAVI->click();
  EXPECT_EQ(dialogs.PendingActions(), 0u);
  for (const char* title : {"集中質量の設定", "イメージ表示条件設定", "プレビュー", "印刷設定", "Print", "ＰＤＦ出力設定",
                            "ＡＶＩファイル作成条件設定"}) {
    EXPECT_TRUE(watch.SawTitle(title)) << title;
  }
}

}  // namespace
}  // namespace vibration
