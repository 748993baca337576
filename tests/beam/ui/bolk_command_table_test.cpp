// The beam window's menus and buttons are its declared commands: every menu
// entry runs a declared command and shows its caption, every command button
// is declared; the shortcut commands are the 44 of the key table, and a key
// without a command runs nothing.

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
#include "common/ui/commands/command_actions.h"
#include "platform/core/virtual_keys.h"
#include "tests/support/menu_entries.h"

namespace beam {
namespace {

class BolkCommandTableTest : public ::testing::Test {
 protected:
  BolkCommandTableTest() : window_(std::make_unique<Bolk>(doc_)) {}

  std::vector<QAction*> MenuEntries() {
    return testsupport::MenuEntries(window_->menuBar(), {window_->Menus().mnupopup, window_->Menus().mnupopup2});
  }

  BeamDoc doc_;
  std::unique_ptr<Bolk> window_;
};

// A slot without a command takes its key and runs nothing, a key without a
// slot is left to the focused control. What each key runs, by its real
// handler, is the effects test's (bolk_command_effects_test).
TEST_F(BolkCommandTableTest, AKeyWithoutACommandRunsNothing) {
  // Ctrl+F9 has a slot but no command; Ctrl+Shift+F1 has no slot and is
  // left to the control.
  int ctrlF9 = platform::vk::F1 + 8;
  window_->Form_KeyDown(ctrlF9, platform::kCtrlBit);
  EXPECT_EQ(ctrlF9, 0);
  int ctrlShiftF1 = platform::vk::F1;
  window_->Form_KeyDown(ctrlShiftF1, platform::kCtrlBit | platform::kShiftBit);
  EXPECT_EQ(ctrlShiftF1, platform::vk::F1);
  const int slot = commands::ShortCutSlotByName("Ctrl+F9");
  ASSERT_GT(slot, 0);
  EXPECT_EQ(window_->ShortCuts.KeyCmd[static_cast<std::size_t>(slot)], 0) << "the slot carries no command";
}

TEST_F(BolkCommandTableTest, EveryMenuEntryAndCommandButtonIsADeclaredCommand) {
  const commands::Registry& registry = window_->Commands();
  std::map<std::string, int> entriesOf;
  for (QAction* entry : MenuEntries()) {
    const std::string name = entry->objectName().toStdString();
    SCOPED_TRACE(name);
    EXPECT_FALSE(name.empty());
    const commands::Command* c = registry.Find(commands::CommandOfEntry(entry));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(entry->text().toStdString(), c->Caption);
    ++entriesOf[c->Id];
  }
  for (const commands::Command& c : registry.All()) {
    EXPECT_EQ(entriesOf[c.Id], c.Caption.empty() ? 0 : 1) << c.Id;
  }
  // Every command button of the window is declared, once.
  std::map<std::string, int> declared;
  for (const commands::Command& c : registry.All()) {
    if (!c.Button.empty()) ++declared[c.Button];
  }
  int buttons = 0;
  for (QPushButton* b : window_->findChildren<QPushButton*>()) {
    const std::string name = b->objectName().toStdString();
    if (name.empty() || name.rfind("qt_", 0) == 0) continue;
    EXPECT_EQ(declared[name], 1) << name << ": a button without its command";
    ++buttons;
  }
  EXPECT_GT(buttons, 40);
  EXPECT_EQ(registry.ShortCutCommands().size(), 44u);
}

}  // namespace
}  // namespace beam
