// The mode program on the least screen its windows are laid out for
// (1280 x 720, a window manager's frame round every window): the main
// window at its least size with a result shown, every page of it, and
// every dialog it opens, each whole with its frame and every control whole
// inside what holds it.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QPushButton>

#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/support/whole_on_least_screen.h"
#include "tests/vibration/ui/mode/mode_window_fixture.h"
#include "vibration/ui/mode/condition_page.h"
#include "vibration/ui/mode/mode_window.h"

namespace vibration::mode {
namespace {

class ModeLeastScreen : public modetest::ModeWindowBase {};

TEST_F(ModeLeastScreen, TheWindowAtItsLeastSizeAndEveryDialogStandWhole) {
  testsupport::Watch watch;
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  StageExchange();
  QxMode12& w = Start();
  // The node masses' dialog comes before the calculation; the calculation
  // runs in its window.
  qobject_cast<QCheckBox*>(w.Control("ChkMassSet"))->setChecked(true);
  dialogs.Queue(watch.Answer([](QDialog& d) { d.findChild<QPushButton*>("BtnOK")->click(); }));
  w.RunCommand("calc.run");
  ASSERT_TRUE(w.Doc().Session.Flags.Present);
  EXPECT_TRUE(testsupport::WholeAtLeastSize(w));
  // The image settings, the preview in each of its modes (the full
  // preview of each, the printer's dialog of the print settings), the
  // film's settings.
  for (const char* command : {"settings.image", "output.preview", "output.print_settings", "output.pdf",
                              "animation.avi_file"}) {
    dialogs.Queue(watch.Answer(watch.PreviewTour(dialogs)));
    w.RunCommand(command);
    EXPECT_EQ(dialogs.PendingActions(), 0u) << command;
  }
  for (const char* title : {"集中質量の設定", "イメージ表示条件設定", "プレビュー", "印刷設定", "Print", "ＰＤＦ出力設定",
                            "ＡＶＩファイル作成条件設定"}) {
    EXPECT_TRUE(watch.SawTitle(title)) << title;
  }
}

}  // namespace
}  // namespace vibration::mode
