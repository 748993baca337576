// The frame's menus and buttons are its declared commands: every menu entry
// runs a declared command and shows its caption, every command button is
// declared; the declarations cover the key file's commands, and the key
// file they make is the built-in one byte for byte.

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/commands/shortcut_keys.h"
#include "common/ui/commands/command_actions.h"
#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/ui/commands/frame_command_table.h"
#include "frame/ui/main_window.h"
#include "tests/support/menu_entries.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

class FrameCommandTableTest : public ::testing::Test {
 protected:
  FrameCommandTableTest() : window_(std::make_unique<Zenk3D12>(doc_)) {}

  // The entries of the window's menus and popups that run something: no
  // separators, no submenus.
  std::vector<QAction*> MenuEntries() {
    return testsupport::MenuEntries(window_->menuBar(), {window_->Menus().mnuPopup, window_->Menus().mnuPopup3});
  }

  FrameDoc doc_;
  std::unique_ptr<Zenk3D12> window_;
};

// What each entry and button runs, by its real handler, is the effects
// test's (frame_command_effects_test); here the window's menus and buttons
// are the declarations' and nothing else.
TEST_F(FrameCommandTableTest, EveryMenuEntryAndCommandButtonIsADeclaredCommand) {
  const commands::Registry& registry = window_->Commands();

  // Each entry runs one command, whose caption it shows; each command with
  // a caption has one entry, a command without one none.
  std::map<std::string, int> entriesOf;
  for (QAction* entry : MenuEntries()) {
    const std::string name = entry->objectName().toStdString();
    SCOPED_TRACE(name);
    EXPECT_FALSE(name.empty());
    const commands::Command* c = registry.Find(commands::CommandOfEntry(entry));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(entry->text().toStdString(), c->Caption);
    EXPECT_EQ(entry->isCheckable(), c->Checkable) << "declared check mark";
    ++entriesOf[c->Id];
  }
  for (const commands::Command& c : registry.All()) {
    EXPECT_EQ(entriesOf[c.Id], c.Caption.empty() ? 0 : 1) << c.Id;
  }

  // Every command button above the tabs and beside the picture, the copy
  // buttons of the pages and the element check are declared, once.
  std::map<std::string, int> declared;
  for (const commands::Command& c : registry.All()) {
    if (!c.Button.empty()) ++declared[c.Button];
  }
  int buttons = 0;
  for (QPushButton* b : window_->findChildren<QPushButton*>()) {
    const std::string name = b->objectName().toStdString();
    const bool pageCommand = name.rfind("BtnCopyExcel(", 0) == 0 || name.rfind("BtnClipCopy(", 0) == 0 ||
                             name == "BtnElemChk";
    if (name.empty() || (window_->TabMain->isAncestorOf(b) && !pageCommand)) continue;
    EXPECT_EQ(declared[name], 1) << name;
    ++buttons;
  }
  EXPECT_GT(buttons, 80);
  EXPECT_EQ(declared.count("BtnCopyExcel(18)"), 1u);
  EXPECT_EQ(declared.count("BtnClipCopy(0)"), 1u);
  EXPECT_EQ(declared.count("BtnClipCopy(9)"), 0u) << "the array has no element 9";
}

TEST_F(FrameCommandTableTest, EveryShortCutCommandIsDeclaredOnceWithAnIdentifierOfItsOwn) {
  const commands::Registry& registry = window_->Commands();
  const commands::ShortCutScheme& scheme = FrameShortCutScheme();
  ASSERT_EQ(scheme.CommandCount(), 72);
  std::set<std::string> ids;
  for (int n = 1; n <= scheme.CommandCount(); ++n) {
    const commands::Command* c = registry.ByShortCut(n);
    ASSERT_NE(c, nullptr) << n;
    EXPECT_EQ(c->ShortCutName, scheme.Command(n).Name);
    EXPECT_EQ(c->DefaultKey, scheme.Command(n).DefaultKey);
    EXPECT_TRUE(ids.insert(c->Id).second) << c->Id;
  }
  const std::vector<commands::ShortCutCommand> listed = registry.ShortCutCommands();
  ASSERT_EQ(listed.size(), 72u);
  EXPECT_EQ(listed.front().Name, "新規（現データの削除）");
  EXPECT_EQ(listed.back().Name, "寸法線：やり直し");
}

// The key file of the default assignment, as the declarations make it, is
// the built-in file of the program byte for byte: the file names the
// commands by position, so an entry moved or renamed would give a user's
// keys to other commands.
TEST_F(FrameCommandTableTest, DefaultKeyFileIsTheBuiltInOneByteForByte) {
  const commands::ShortCutScheme& scheme = FrameShortCutScheme();
  const commands::ShortCutTable defaults = scheme.Defaults();
  std::vector<std::int16_t> keyOfCommand(static_cast<std::size_t>(scheme.CommandCount()) + 1, 0);
  for (int slot = 1; slot <= commands::kShortCutSlotCount; ++slot) {
    const int command = defaults.KeyCmd[static_cast<std::size_t>(slot)];
    if (command > 0) keyOfCommand[static_cast<std::size_t>(command)] = static_cast<std::int16_t>(slot);
  }
  const std::string made = textfile::ToCp932(textfile::JoinLines(scheme.FileLines(defaults.SetName, keyOfCommand)));
  std::ifstream in(testsupport::SourceDir() + "/tests/data/shortcuts/frame_default_keys.csv", std::ios::binary);
  ASSERT_TRUE(in.good());
  const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(made, expected);
}

}  // namespace
}  // namespace frame
