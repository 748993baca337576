// The frame's declared commands reach one handler whichever way they are
// given: the key of the command (through the window's key handling and the
// declarations), its button and its menu entry each call the command's
// handler once, and the declarations cover the key file's commands.

#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/commands/shortcut_keys.h"
#include "frame/document/frame_doc.h"
#include "frame/ui/commands/frame_command_table.h"
#include "frame/ui/main_window.h"

namespace frame {
namespace {

// The window with the command bar's handlers replaced by recorders.
class CommandRecordingWindow : public Zenk3D12 {
 public:
  using Zenk3D12::Zenk3D12;

  std::vector<std::string> calls;

  void BtnNew_Click() override { calls.push_back("BtnNew"); }
  void BtnRead_Click() override { calls.push_back("BtnRead"); }
  void BtnSave_Click() override { calls.push_back("BtnSave"); }
  void BtnDXFIN_Click() override { calls.push_back("BtnDXFIN"); }
  void BtnUndoRedo_Click(int index) override { calls.push_back("BtnUndoRedo " + std::to_string(index)); }
  void BtnClc_Click() override { calls.push_back("BtnClc"); }
  void BtnPrintConfig_Click() override { calls.push_back("BtnPrintConfig"); }
  void BtnPreView_Click() override { calls.push_back("BtnPreView"); }
  void BtnOutPut_Click(int index) override { calls.push_back("BtnOutPut " + std::to_string(index)); }
};

class FrameCommandTableTest : public ::testing::Test {
 protected:
  FrameCommandTableTest() : window_(std::make_unique<CommandRecordingWindow>(doc_)) {}

  // The command's default key pressed as the window receives keys.
  void PressKeyOf(int command) {
    const int slot = commands::ShortCutSlotByName(FrameShortCutScheme().Command(command).DefaultKey);
    ASSERT_GT(slot, 0);
    const commands::ShortCutKeySlot& key = commands::ShortCutKeySlots()[static_cast<std::size_t>(slot)];
    int keyCode = key.Key;
    window_->Form_KeyDown(keyCode, key.Shift);
    EXPECT_EQ(keyCode, 0) << "the key is taken";
  }

  FrameDoc doc_;
  std::unique_ptr<CommandRecordingWindow> window_;
};

TEST_F(FrameCommandTableTest, KeyButtonAndMenuEntryCallTheSameHandlerOnce) {
  CommandBar& bar = window_->Bar();
  MenuBar& menus = window_->Menus();
  const struct {
    int command;
    QPushButton* button;
    QAction* menu;  // nullptr: no menu entry
    const char* handler;
  } cases[] = {
      {1, bar.BtnNew, menus.MnuFileCmd[0], "BtnNew"},
      {2, bar.BtnRead, menus.MnuFileCmd[1], "BtnRead"},
      {3, bar.BtnSave, menus.MnuFileCmd[2], "BtnSave"},
      {4, bar.BtnDXFIN, menus.MnuFileCmd[4], "BtnDXFIN"},
      {5, bar.BtnUndoRedo[0], nullptr, "BtnUndoRedo 0"},
      {6, bar.BtnUndoRedo[1], nullptr, "BtnUndoRedo 1"},
      {7, bar.BtnPrintConfig, nullptr, "BtnPrintConfig"},
      {8, bar.BtnPreView, nullptr, "BtnPreView"},
      {9, bar.BtnClc, nullptr, "BtnClc"},
      {12, bar.BtnOutPut[0], menus.MnuPrintOut, "BtnOutPut 0"},
      {13, bar.BtnOutPut[1], menus.MnuOutPut[1], "BtnOutPut 1"},
      {14, bar.BtnOutPut[2], menus.MnuOutPut[2], "BtnOutPut 2"},
      {15, bar.BtnOutPut[3], menus.MnuOutPut[3], "BtnOutPut 3"},
      {16, bar.BtnOutPut[4], menus.MnuOutPut[4], "BtnOutPut 4"},
      {17, bar.BtnOutPut[5], menus.MnuOutPut[5], "BtnOutPut 5"},
      {18, bar.BtnOutPut[6], menus.MnuCadOut, "BtnOutPut 6"},
      // The key named for the spreadsheet paste presses the spreadsheet
      // button, the one named for the clip copy the copy button.
      {19, bar.BtnOutPut[8], menus.MnuExcelOut, "BtnOutPut 8"},
      {20, bar.BtnOutPut[7], nullptr, "BtnOutPut 7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.handler);
    // Every way is open: the states a redraw decides are not under test.
    c.button->setEnabled(true);
    if (c.menu != nullptr) c.menu->setEnabled(true);
    const std::vector<std::string> once{c.handler};
    window_->calls.clear();
    PressKeyOf(c.command);
    EXPECT_EQ(window_->calls, once) << "key";
    window_->calls.clear();
    c.button->click();
    EXPECT_EQ(window_->calls, once) << "button";
    if (c.menu == nullptr) continue;
    window_->calls.clear();
    c.menu->trigger();
    EXPECT_EQ(window_->calls, once) << "menu";
  }
  // A disabled button's command does nothing by its key either.
  bar.BtnSave->setEnabled(false);
  window_->calls.clear();
  PressKeyOf(3);
  EXPECT_TRUE(window_->calls.empty());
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

}  // namespace
}  // namespace frame
