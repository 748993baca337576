// The frame's declared commands reach one handler whichever way they are
// given: the key of the command (through the window's key handling and the
// declarations), its button and its menu entry each run the command once;
// every menu entry and command button of the window runs a declared
// command, an entry with the command's caption; the declarations cover the
// key file's commands, and the key file they make is the built-in one byte
// for byte.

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
#include "tests/support/command_ways.h"
#include "tests/support/test_paths.h"

namespace frame {
namespace {

class FrameCommandTableTest : public ::testing::Test {
 protected:
  FrameCommandTableTest() : window_(std::make_unique<Zenk3D12>(doc_)) {
    testsupport::RecordCommandCalls(window_->Commands(), calls_);
  }

  // The command's default key pressed as the window receives keys.
  void PressKeyOf(int command) {
    EXPECT_TRUE(testsupport::PressDefaultKey(*window_, FrameShortCutScheme(), command)) << "the key is taken";
  }

  // Every command button the declarations name, enabled, so that only the
  // binding is under test.
  void EnableDeclaredButtons() {
    for (const commands::Command& c : window_->Commands().All()) {
      if (!c.Button.empty()) window_->Control(c.Button)->setEnabled(true);
    }
  }

  // The entries of the window's menus and popups that run something: no
  // separators, no submenus.
  std::vector<QAction*> MenuEntries() {
    return testsupport::MenuEntries(window_->menuBar(), {window_->Menus().mnuPopup, window_->Menus().mnuPopup3});
  }

  FrameDoc doc_;
  std::unique_ptr<Zenk3D12> window_;
  std::vector<std::string> calls_;
};

TEST_F(FrameCommandTableTest, KeyButtonAndMenuEntryRunTheSameCommandOnce) {
  CommandBar& bar = window_->Bar();
  PicturePane& picture = window_->Picture();
  MenuBar& menus = window_->Menus();
  const testsupport::CommandWays cases[] = {
      {1, bar.BtnNew, menus.MnuFileCmd[0], "file.new"},
      {2, bar.BtnRead, menus.MnuFileCmd[1], "file.open"},
      {3, bar.BtnSave, menus.MnuFileCmd[2], "file.save"},
      {4, bar.BtnDXFIN, menus.MnuFileCmd[4], "file.dxf_import"},
      {5, bar.BtnUndoRedo[0], nullptr, "edit.undo"},
      {6, bar.BtnUndoRedo[1], nullptr, "edit.redo"},
      {7, bar.BtnPrintConfig, menus.mnuconfig[2], "output.print_settings"},
      {8, bar.BtnPreView, nullptr, "output.preview"},
      {9, bar.BtnClc, nullptr, "calc.run"},
      {10, nullptr, menus.MnuBatchClc, "calc.batch"},
      {11, nullptr, menus.MnuDataRestore, "calc.history"},
      {12, bar.BtnOutPut[0], menus.MnuPrintOut, "output.print"},
      {13, bar.BtnOutPut[1], menus.MnuOutPut[1], "output.pdf"},
      {14, bar.BtnOutPut[2], menus.MnuOutPut[2], "output.bmp"},
      {15, bar.BtnOutPut[3], menus.MnuOutPut[3], "output.csv"},
      {16, bar.BtnOutPut[4], menus.MnuOutPut[4], "output.html"},
      {17, bar.BtnOutPut[5], menus.MnuOutPut[5], "output.dxf"},
      {18, bar.BtnOutPut[6], menus.MnuCadOut, "output.cad"},
      // The key named for the spreadsheet paste runs the spreadsheet
      // button's command, the one named for the clip copy the copy button's.
      {19, bar.BtnOutPut[8], menus.MnuExcelOut, "output.excel"},
      {20, bar.BtnOutPut[7], nullptr, "output.clip_copy"},
      {21, picture.BtnView[0], nullptr, "view_switch.node_numbers"},
      {40, picture.BtnView[19], nullptr, "view_switch.clear_results"},
      {41, picture.BtnClcSet, nullptr, "picture.calculation_settings"},
      {42, picture.BtnDspSet, nullptr, "picture.image_settings"},
      {44, picture.BtnAnimation, nullptr, "animation.run_stop"},
      {45, picture.BtnScrollPLoad[7], nullptr, "batch_result.next"},
      {46, picture.BtnScrollPLoad[6], nullptr, "batch_result.previous"},
      {47, picture.BtnView[30], nullptr, "view_preset.next"},
      {60, picture.BtnView[31], nullptr, "view_preset.previous"},
      {61, picture.BtnZMCmd[1], nullptr, "view.zoom_mode"},
      {65, picture.BtnZMCmd[0], nullptr, "view.back"},
      {66, picture.BtnZMCmd[2], nullptr, "view.fit"},
      {67, nullptr, menus.MnuDim[0], "dimension.length"},
      {72, nullptr, menus.MnuDim[6], "dimension.redo"},
  };
  EnableDeclaredButtons();
  // The dimension redo has its own rule: there is a step to redo.
  doc_.Model.Model.DimLines.RedoReady = true;
  for (const auto& c : cases) {
    if (c.menu != nullptr) c.menu->setEnabled(true);
    testsupport::ExpectEachWayRunsOnce(c, calls_, [this](int command) { PressKeyOf(command); });
  }
  // A disabled button's command does nothing by its key or its menu entry
  // either; a command without a button is held back by its own rule only,
  // not by an entry's state set from outside.
  bar.BtnSave->setEnabled(false);
  calls_.clear();
  PressKeyOf(3);
  menus.MnuFileCmd[2]->trigger();
  EXPECT_TRUE(calls_.empty());
  EXPECT_FALSE(window_->Commands().Execute("file.save"));
  menus.MnuDim[0]->setEnabled(false);
  PressKeyOf(67);
  EXPECT_EQ(calls_, std::vector<std::string>{"dimension.length"});
}

TEST_F(FrameCommandTableTest, EveryMenuEntryAndCommandButtonRunsADeclaredCommand) {
  const commands::Registry& registry = window_->Commands();
  EnableDeclaredButtons();

  // Each entry runs one command, whose caption it shows; each command with
  // a caption has one entry, a command without one none.
  std::map<std::string, int> entriesOf;
  for (QAction* entry : MenuEntries()) {
    const std::string name = entry->objectName().toStdString();
    SCOPED_TRACE(name);
    EXPECT_FALSE(name.empty());
    const commands::Command* c = registry.Find(commands::CommandOfEntry(entry));
    ASSERT_NE(c, nullptr);
    entry->setEnabled(true);
    calls_.clear();
    entry->trigger();
    // A command its own rule holds back (nothing to redo, no results, not
    // the page that edits what it selects) runs nothing.
    EXPECT_EQ(calls_, registry.IsEnabled(c->Id) ? std::vector<std::string>{c->Id} : std::vector<std::string>{});
    EXPECT_EQ(entry->text().toStdString(), c->Caption);
    EXPECT_EQ(entry->isCheckable(), c->Checkable) << "declared check mark";
    ++entriesOf[c->Id];
  }
  for (const commands::Command& c : registry.All()) {
    EXPECT_EQ(entriesOf[c.Id], c.Caption.empty() ? 0 : 1) << c.Id;
  }

  // Every command button above the tabs and beside the picture, the copy
  // buttons of the pages and the element check run their own command: the
  // one that declares the button.
  std::set<std::string> bound;
  for (QPushButton* b : window_->findChildren<QPushButton*>()) {
    const std::string name = b->objectName().toStdString();
    const bool pageCommand = name.rfind("BtnCopyExcel(", 0) == 0 || name.rfind("BtnClipCopy(", 0) == 0 ||
                             name == "BtnElemChk";
    if (name.empty() || (window_->TabMain->isAncestorOf(b) && !pageCommand)) continue;
    SCOPED_TRACE(name);
    calls_.clear();
    b->click();
    ASSERT_EQ(calls_.size(), 1u);
    const commands::Command* c = registry.Find(calls_[0]);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Button, name);
    bound.insert(name);
  }
  for (const commands::Command& c : registry.All()) {
    if (c.Button.empty()) continue;
    EXPECT_EQ(bound.count(c.Button), 1u) << c.Id << " " << c.Button;
  }
  EXPECT_EQ(bound.count("BtnCopyExcel(18)"), 1u);
  EXPECT_EQ(bound.count("BtnClipCopy(0)"), 1u);
  EXPECT_EQ(bound.count("BtnClipCopy(9)"), 0u) << "the array has no element 9";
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
