// The menu bars of the two vibration windows as the user finds them
// (captions, order, separators, object names, enabled, visible and checked
// states, shortcuts shown), on the frame's sample handed over, before and
// after a calculation, compared with the dumps kept in tests/data/menus.
// Set ZENK_WRITE_MENU_TREE=1 to write the dumps anew.

#include <gtest/gtest.h>

#include <QMenuBar>
#include <string>

#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/support/menu_dump.h"
#include "tests/support/temp_folder.h"
#include "tests/vibration/ui/mode/mode_window_fixture.h"
#include "tests/vibration/ui/resp/resp_window_fixture.h"

namespace {

std::string VibrationMenuDump(QMenuBar& bar, const std::string& state) {
  std::string dump = "=== " + state + "\n--- menus\n" + testsupport::MenuTreeOf(bar);
  testsupport::OpenEveryMenu(bar);
  return dump + "--- menus opened\n" + testsupport::MenuTreeOf(bar);
}

class ModeMenuTreeTest : public modetest::ModeWindowBase {};

TEST_F(ModeMenuTreeTest, MenusAreThoseOfTheDesign) {
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs dialogs;
  StageExchange();
  ASSERT_TRUE(StartWith(""));
  std::string dump = VibrationMenuDump(*window_->menuBar(), "sample handed over");
  window_->Cmds().RunInline = true;
  ASSERT_TRUE(window_->RunCommand("calc.run"));
  dump += VibrationMenuDump(*window_->menuBar(), "sample calculated");
  EXPECT_EQ(dump, testsupport::KeptMenuTree("mode_menu_tree.txt", dump));
}

TEST(RespMenuTree, MenusAreThoseOfTheDesign) {
  testsupport::TempFolder dir("resp_menu_tree");
  platform::ScriptedMessageBoxes boxes;
  vibration::QxResp12 w;
  ASSERT_TRUE(w.Form_Load(resptest::SampleInputs(dir)));
  std::string dump = VibrationMenuDump(*w.menuBar(), "sample handed over");
  resptest::ShortRun(w);
  ASSERT_TRUE(w.BtnClc_Click());
  dump += VibrationMenuDump(*w.menuBar(), "sample calculated");
  EXPECT_EQ(dump, testsupport::KeptMenuTree("resp_menu_tree.txt", dump));
}

}  // namespace
