// The beam window's declared commands reach one handler whichever way they
// are given: its key (through the window's key handling), its button and
// its menu entry each run the command once; every menu entry and command
// button of the window runs a declared command, an entry with the
// command's caption; the shortcut commands are the 44 of the key table.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "beam/document/beam_doc.h"
#include "beam/ui/commands/beam_command_table.h"
#include "beam/ui/main_window.h"
#include "common/commands/shortcut_keys.h"
#include "tests/support/command_ways.h"

namespace beam {
namespace {

class BolkCommandTableTest : public ::testing::Test {
 protected:
  BolkCommandTableTest() : window_(std::make_unique<Bolk>(doc_)) {
    testsupport::RecordCommandCalls(window_->Commands(), calls_);
  }

  // The command's default key pressed as the window receives keys; false
  // when the key is not taken.
  bool PressKeyOf(int command) { return testsupport::PressDefaultKey(*window_, BeamShortCutScheme(), command); }

  // The result page's buttons are available with the page.
  void EnableDeclaredButtons() {
    window_->TabMain->setTabEnabled(Bolk::kResultTab, true);
    for (const commands::Command& c : window_->Commands().All()) {
      if (!c.Button.empty()) window_->Control(c.Button)->setEnabled(true);
    }
  }

  std::vector<QAction*> MenuEntries() {
    return testsupport::MenuEntries(window_->menuBar(), {window_->Menus().mnupopup, window_->Menus().mnupopup2});
  }

  BeamDoc doc_;
  std::unique_ptr<Bolk> window_;
  std::vector<std::string> calls_;
};

TEST_F(BolkCommandTableTest, KeyButtonAndMenuEntryRunTheSameCommandOnce) {
  CommandBar& bar = window_->Bar();
  MenuBar& menus = window_->Menus();
  ResultPage& results = window_->Results();
  const testsupport::CommandWays cases[] = {
      {1, bar.BtnNew, menus.MnuNew, "file.new"},
      {2, bar.BtnRead, menus.MnuRead, "file.open"},
      {3, bar.BtnSave, menus.MnuSave, "file.save"},
      {4, bar.BtnUndoRedo[0], nullptr, "edit.undo"},
      {5, bar.BtnUndoRedo[1], nullptr, "edit.redo"},
      {8, bar.BtnClc, nullptr, "calc.run"},
      {10, nullptr, menus.MnuDataRestore, "calc.history"},
      {32, nullptr, menus.MnuClcConfig, "settings.calculation"},
      {34, nullptr, nullptr, "animation.next_kind"},
      {38, results.BtnStepClc[1], nullptr, "step.forward"},
      {39, results.BtnStepClc[0], nullptr, "step.back"},
  };
  EnableDeclaredButtons();
  for (const auto& c : cases) {
    testsupport::ExpectEachWayRunsOnce(c, calls_, [this](int command) { EXPECT_TRUE(PressKeyOf(command)); });
  }
  // A disabled button's command does nothing by its key or menu entry.
  bar.BtnSave->setEnabled(false);
  calls_.clear();
  EXPECT_TRUE(PressKeyOf(3));
  menus.MnuSave->trigger();
  EXPECT_TRUE(calls_.empty());
}

// Every shortcut command has its work, the continuous calculation and the
// outputs included; a slot without a command takes its key and runs
// nothing, a key without a slot is left to the focused control.
TEST_F(BolkCommandTableTest, EveryShortcutRunsItsCommandAndOtherKeysRunNothing) {
  EnableDeclaredButtons();
  for (const auto& [command, id] : std::vector<std::pair<int, std::string>>{
           {9, "calc.batch"}, {11, "output.print"}, {13, "output.bmp"}, {15, "output.html"},
           {16, "output.dxf"}, {19, "output.clip_copy"}}) {
    SCOPED_TRACE(command);
    calls_.clear();
    EXPECT_TRUE(PressKeyOf(command));
    EXPECT_EQ(calls_, std::vector<std::string>{id});
  }
  calls_.clear();
  // Ctrl+F9 has a slot but no command; Ctrl+Shift+F1 has no slot and is
  // left to the control.
  int ctrlF9 = platform::vk::F1 + 8;
  window_->Form_KeyDown(ctrlF9, platform::kCtrlBit);
  EXPECT_EQ(ctrlF9, 0);
  int ctrlShiftF1 = platform::vk::F1;
  window_->Form_KeyDown(ctrlShiftF1, platform::kCtrlBit | platform::kShiftBit);
  EXPECT_EQ(ctrlShiftF1, platform::vk::F1);
  EXPECT_TRUE(calls_.empty());
}

TEST_F(BolkCommandTableTest, EveryMenuEntryAndCommandButtonRunsADeclaredCommand) {
  const commands::Registry& registry = window_->Commands();
  EnableDeclaredButtons();
  std::map<std::string, int> entriesOf;
  for (QAction* entry : MenuEntries()) {
    const std::string name = entry->objectName().toStdString();
    SCOPED_TRACE(name);
    EXPECT_FALSE(name.empty());
    calls_.clear();
    entry->trigger();
    ASSERT_EQ(calls_.size(), 1u);
    const commands::Command* c = registry.Find(calls_[0]);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(entry->text().toStdString(), c->Caption);
    ++entriesOf[c->Id];
  }
  for (const commands::Command& c : registry.All()) {
    EXPECT_EQ(entriesOf[c.Id], c.Caption.empty() ? 0 : 1) << c.Id;
  }
  // Every command button of the window is declared and runs its own
  // command, once, while the command can run; a command whose work the
  // program does not have yet runs nothing.
  int buttons = 0;
  int running = 0;
  for (QPushButton* b : window_->findChildren<QPushButton*>()) {
    const std::string name = b->objectName().toStdString();
    if (name.empty() || name.rfind("qt_", 0) == 0) continue;
    SCOPED_TRACE(name);
    const commands::Command* declared = nullptr;
    for (const commands::Command& c : registry.All()) {
      if (c.Button == name) declared = &c;
    }
    ASSERT_NE(declared, nullptr) << "a button without a command";
    b->setEnabled(true);
    calls_.clear();
    b->click();
    if (registry.IsEnabled(declared->Id)) {
      EXPECT_EQ(calls_, std::vector<std::string>{declared->Id});
      ++running;
    } else {
      EXPECT_TRUE(calls_.empty());
    }
    ++buttons;
  }
  EXPECT_GT(buttons, 40);
  EXPECT_GT(running, 12);
  EXPECT_EQ(registry.ShortCutCommands().size(), 44u);
}

}  // namespace
}  // namespace beam
