// The shortcut key dialog opened from the settings menu of the started
// window: the key box over the grid, OK applying at once and writing the
// key file, Cancel, export and import.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <filesystem>

#include "common/textfile/text_file.h"
#include "frame/ui/bar/menu_bar.h"
#include "common/ui/commands/shortcut_key_dialog.h"
#include "frame/ui/commands/frame_command_table.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/desktop.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

using commands::ShortCutKeySet;
using commands::ShortCutSlotByName;

// Works the shortcut dialog from its menu entry and follows a key choice to three places: the
// grid, the window's table in force and the key file. Choices stay in the dialog until OK, which
// changes the table and writes the file; Cancel drops them, while an export writes them out even
// before OK. Scripted file dialogs and message boxes supply the answers and must exist before the
// menu is triggered. Two tests put a folder where a file should go to make writing fail.
constexpr int kSave = 3, kPrint = 7;

class ShortCutKeyDialogTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
  }
  std::string KeyFile() const { return WorkDir() + "/" + FrameShortCutScheme().File().FileName; }
  void OpenFromMenu(platform::ScriptedModalDialogs::Action action) {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(std::move(action));
    window_->Menus().mnuconfig[6]->trigger();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].windowTitle, "ショートカットキーの設定");
  }
  // Clicking a command's row brings the key box up over the grid, and choosing an entry there
  // assigns the key. Visibility is asked relative to the dialog, so the check does not depend on
  // the dialog itself being on screen.
  static void ChooseKey(ShortCutKeySet& d, int command, const char* key) {
    d.GridShortCut_Click(command);
    ASSERT_TRUE(d.ComboShortCutKey->isVisibleTo(&d));
    d.ComboShortCutKey->setCurrentIndex(ShortCutSlotByName(key));
  }
  // The table runs from key to command: the key's name gives its slot, and the slot holds the
  // command number, or 0 if the key is free.
  int CommandOf(const char* key) const {
    return window_->ShortCuts.KeyCmd[static_cast<std::size_t>(ShortCutSlotByName(key))];
  }
};

TEST_F(ShortCutKeyDialogTest, OkAppliesAtOnceAndWritesTheKeyFileThatTheNextStartReads) {
  OpenFromMenu([](QDialog& dialog) {
    auto& d = static_cast<ShortCutKeySet&>(dialog);
    EXPECT_EQ(d.TxtShortCutSetName->text(), "デフォルト設定");
    // Commands count from 1 and grid rows from 0, hence the - 1. Column 1 holds the key.
    EXPECT_EQ(d.GridShortCut->item(kSave - 1, 1)->text(), "Ctrl+S");
    ChooseKey(d, kSave, "Ctrl+Shift+S");
    // Changing a key also renames the set, so that it no longer carries the name of the default
    // one.
    EXPECT_EQ(d.TxtShortCutSetName->text(), "ユーザー設定");
    d.BtnOK->click();
  });
  EXPECT_EQ(CommandOf("Ctrl+Shift+S"), kSave);
  // A command's new key replaces the old one, which is free afterwards.
  EXPECT_EQ(CommandOf("Ctrl+S"), 0);
  EXPECT_EQ(window_->ShortCuts.SetName, "ユーザー設定");
  const std::vector<std::string> lines = textfile::ReadLines(KeyFile());
  ASSERT_EQ(lines.size(), 74u);
  EXPECT_EQ(lines[1], "\"セット名称\",\"ユーザー設定\"");
  // Two heading lines come before the commands, so command 3 is found at index 2 + 3 - 1 = 4.
  EXPECT_EQ(lines[2 + kSave - 1], "\"現データを保存\",\"Ctrl+Shift+S\"");

  // Builds the table again as a start does. The key survives only if it was read back from the
  // file.
  window_->InitShortCutTable();
  EXPECT_EQ(CommandOf("Ctrl+Shift+S"), kSave);
}

TEST_F(ShortCutKeyDialogTest, DuplicateKeepsTheDialogOpenAndCancelDiscardsEverything) {
  const commands::ShortCutTable before = window_->ShortCuts;
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Ok);  // the question of "初期化"
  OpenFromMenu([](QDialog& dialog) {
    auto& d = static_cast<ShortCutKeySet&>(dialog);
    // Ctrl+S already belongs to the save command, so OK finds two commands on one key.
    ChooseKey(d, kPrint, "Ctrl+S");
    d.BtnOK->click();
    EXPECT_TRUE(d.isVisible());
    // The refused OK leaves the double key in the grid for the user to change.
    EXPECT_EQ(d.GridShortCut->item(kPrint - 1, 1)->text(), "Ctrl+S");
    d.BtnInit->click();
    // Resetting brings back the default keys, but only in the grid; the Cancel that follows
    // discards even this.
    EXPECT_EQ(d.GridShortCut->item(kPrint - 1, 1)->text(), "Ctrl+Shift+P");
    d.BtnCancel->click();
  });
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].title, "重複チェック");
  // rfind with position 0 can match only at the start, so this tests for a prefix.
  EXPECT_EQ(boxes.Shown()[0].text.rfind("[現データを保存] と [印刷設定] ", 0), 0u);
  EXPECT_EQ(boxes.Shown()[1].title, "初期化");
  EXPECT_EQ(window_->ShortCuts.KeyCmd, before.KeyCmd);
  EXPECT_FALSE(std::filesystem::exists(KeyFile()));
}

TEST_F(ShortCutKeyDialogTest, ExportedFileImportsBackAndForeignFilesAreRefused) {
  const std::string exported = WorkDir() + "/keys.csv";
  const std::string foreign = WorkDir() + "/other.csv";
  // Built like a key file, but the first line carries another identifier, and that is enough for
  // it to be refused.
  textfile::WriteLines(foreign, {"\"ゼンク構造解析11 ショートカットキー設定\",\"ZENK3D12\"", "\"セット名称\",\"x\""});
  platform::ScriptedFileDialogs files;
  // The paths are used in the order of the button clicks: export, first import, second import.
  files.QueuePath(exported);
  files.QueuePath(foreign);
  files.QueuePath(exported);
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::No);  // do not open the export
  boxes.QueueAnswer(platform::MsgAnswer::Ok);  // import the foreign file
  boxes.QueueAnswer(platform::MsgAnswer::Ok);  // its refusal
  boxes.QueueAnswer(platform::MsgAnswer::Ok);  // import the export
  OpenFromMenu([](QDialog& dialog) {
    auto& d = static_cast<ShortCutKeySet&>(dialog);
    ChooseKey(d, kSave, "Ctrl+Alt+S");
    d.TxtShortCutSetName->setText("持出し");
    d.BtnExport->click();
    // Key and name are changed after the export, so that a successful import can be told from one
    // that did nothing.
    ChooseKey(d, kSave, "F12");
    d.TxtShortCutSetName->setText("別");
    d.BtnInPort->click();
    // The refused file must leave both the name and the keys as they were.
    EXPECT_EQ(d.TxtShortCutSetName->text(), "別");
    EXPECT_EQ(d.GridShortCut->item(kSave - 1, 1)->text(), "F12");
    d.BtnInPort->click();
    EXPECT_EQ(d.TxtShortCutSetName->text(), "持出し");
    EXPECT_EQ(d.GridShortCut->item(kSave - 1, 1)->text(), "Ctrl+Alt+S");
    d.BtnCancel->click();
  });
  EXPECT_EQ(files.Requests().at(0).title, "CSV形式で保存");
  EXPECT_EQ(files.Requests().at(0).initialDir, WorkDir());
  ASSERT_GE(boxes.Shown().size(), 3u);
  EXPECT_EQ(boxes.Shown()[0].text, exported + " に出力が完了しました．ファイルを開きますか？");
  // Box 0 is the question after the export, box 1 confirms the import, and box 2 is the refusal.
  EXPECT_EQ(boxes.Shown()[2].text, "選択したファイルはショートカットキーの設定データではありません．");
  // The export wrote the unconfirmed keys; the table in force is unchanged.
  EXPECT_EQ(textfile::ReadLines(exported)[2 + kSave - 1], "\"現データを保存\",\"Ctrl+Alt+S\"");
  EXPECT_EQ(CommandOf("Ctrl+S"), kSave);
}

// The export's failure has its own title, unlike its completion question.
TEST_F(ShortCutKeyDialogTest, AnExportThatCannotBeWrittenIsReportedUnderItsTitle) {
  const std::string blocked = WorkDir() + "/keys.csv";
  // A file cannot be opened for writing where a folder has the same name, so the export is sure to
  // fail.
  std::filesystem::create_directories(blocked);  // a folder in the file's place
  platform::ScriptedFileDialogs files;
  files.QueuePath(blocked);
  platform::ScriptedMessageBoxes boxes;
  OpenFromMenu([](QDialog& dialog) {
    auto& d = static_cast<ShortCutKeySet&>(dialog);
    d.BtnExport->click();
    d.BtnCancel->click();
  });
  // The error is the only box; the question whether to open the file does not follow.
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "ショートカットキー・エクスポート");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Error);
  EXPECT_EQ(boxes.Shown()[0].text,
            "ショートカットキーのエクスポートに失敗しました．他のソフトでファイルが開かれていないか確認して下さい。");
}

TEST_F(ShortCutKeyDialogTest, AKeyFileThatCannotBeWrittenIsReportedAndTheKeysStayApplied) {
  std::filesystem::create_directories(KeyFile());  // a folder in the file's place
  platform::ScriptedMessageBoxes boxes;
  OpenFromMenu([](QDialog& dialog) {
    auto& d = static_cast<ShortCutKeySet&>(dialog);
    ChooseKey(d, kSave, "Ctrl+Shift+S");
    d.BtnOK->click();
  });
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Error);
  // The new key works in the running window even though it could not be stored.
  EXPECT_EQ(CommandOf("Ctrl+Shift+S"), kSave);
}

}  // namespace
}  // namespace frame
