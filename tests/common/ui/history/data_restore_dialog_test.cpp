/*
 * Drives the history dialog against a temporary folder of empty-looking copies and checks what it
 * lists, deletes, returns and stores. Each test puts files in the folder, sets the options, and
 * hands a script to Run, which opens the dialog modally and gives back its Choice. The options are
 * shared between test and dialog: a confirmed dialog writes its settings into them, so a later Run
 * in the same test starts from what the earlier one stored. Files that a Run deletes stay gone for
 * the next one as well.
 */
#include "common/ui/history/data_restore_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/support/temp_folder.h"

namespace history {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// Passed to the dialog as today's date, so the age of a copy does not depend on the day the tests
// run.
const sys_days kToday = sys_days(2025y / 2 / 10);
// The name carries prefix, time and data name: 250210090000 is listed as 25年02月10日 09時00分00秒,
// followed by frame1.
constexpr const char* kAt9 = "ZENK3D12_250210090000_frame1.ct$";
constexpr const char* kAt10 = "ZENK3D12_250210100000_frame1.ct$";
constexpr const char* kAt11 = "ZENK3D12_250210110000_frame1.ct$";

class DataRestoreTest : public ::testing::Test {
 protected:
  DataRestoreTest() : work_("data_restore") {
    options_.AutoSave = 1;
    options_.AutoDelete = 1;
    // An index into the day list, not a number of days: index 2 is the entry " 3日".
    options_.KeepDays = 2;  // 3 days
    options_.DateStyle = 0;
  }

  // The content does not matter, and the file's own time is the moment of the test; the dates the
  // dialog shows can only come from the name.
  void Touch(const std::string& name) { std::ofstream(work_.Path() / name) << "x"; }
  bool Exists(const std::string& name) const { return fs::exists(work_.Path() / name); }

  // Shows the dialog and lets action work it; lastRestored is the copy the
  // window preselects.
  std::optional<HistoryChoice> Run(const std::function<void(HistoryRestoreDialog&)>& action,
                                   const std::string& lastRestored = "") {
    HistoryRestoreDialog dialog(options_, work_.Path().string(), "ZENK3D12_", lastRestored, kToday);
    platform::ScriptedModalDialogs script;
    // Queued before ExecModal, which runs the action while the dialog is open. The action works on
    // the dialog captured by reference, which outlives the call.
    script.Queue([&](QDialog&) { action(dialog); });
    platform::ExecModal(dialog);
    return dialog.Choice;
  }

  std::vector<std::string> Entries(const HistoryRestoreDialog& d) const {
    std::vector<std::string> items;
    for (int i = 0; i < d.ComboRestore->count(); ++i) items.push_back(d.ComboRestore->itemText(i).toStdString());
    return items;
  }

  testsupport::TempFolder work_;
  HistoryOptions options_;
};

TEST_F(DataRestoreTest, NoCopiesOnlyTheOptionsCanBeStored) {
  // This file has the extension of a copy but not the prefix, so it is not counted and the list
  // stays empty.
  Touch("TmpResult.ct$");
  const std::optional<HistoryChoice> choice = Run([&](HistoryRestoreDialog& d) {
    EXPECT_EQ(d.windowTitle(), "計算履歴と復元");
    EXPECT_EQ(d.ComboRestore->count(), 0);
    EXPECT_FALSE(d.BtnOK[0]->isEnabled());
    EXPECT_FALSE(d.BtnOK[1]->isEnabled());
    EXPECT_FALSE(d.BtnDel->isEnabled());
    EXPECT_TRUE(d.BtnOK[2]->isEnabled());
    EXPECT_EQ(d.BtnOK[2]->text(), "設定のみ更新");
    d.ChkAutoSave[0]->click();
    // Stored as the index, so KeepDays becomes 7 below.
    d.ComboDay->setCurrentIndex(7);
    d.BtnOK[2]->click();
  });
  EXPECT_EQ(choice, (HistoryChoice{HistoryAction::OptionsOnly, "", ""}));
  EXPECT_EQ(options_.AutoSave, 0);
  EXPECT_EQ(options_.AutoDelete, 1);
  EXPECT_EQ(options_.KeepDays, 7);
}

TEST_F(DataRestoreTest, ListsNewestFirstAndReturnsTheChosenCopy) {
  for (const char* name : {kAt9, kAt10, kAt11}) Touch(name);
  const std::optional<HistoryChoice> chosen = Run(
      [&](HistoryRestoreDialog& d) {
    // Numbers count from the oldest copy while the list runs from the newest: with three copies,
    // position 0 is No3 and position 2 is No1.
    EXPECT_EQ(Entries(d), (std::vector<std::string>{"No3   25年02月10日 11時00分00秒  frame1",
                                                    "No2   25年02月10日 10時00分00秒  frame1",
                                                    "No1   25年02月10日 09時00分00秒  frame1"}));
    EXPECT_EQ(d.ComboRestore->currentIndex(), 1);
    EXPECT_TRUE(d.OptTimeDsp[0]->isChecked());
    // The other date style keeps the selected copy.
    d.OptTimeDsp[1]->click();
    EXPECT_EQ(d.ComboRestore->currentIndex(), 1);
    EXPECT_EQ(d.ComboRestore->currentText(), "No2   25/02/10  10:00:00  frame1");
    EXPECT_EQ(d.HistTexts[1], "25/02/10  10:00:00");
    d.ComboRestore->setCurrentIndex(2);
    d.BtnOK[1]->click();
      },
      kAt10);  // restored last time
  // The label comes back in the date style chosen last, along with the file name of position 2,
  // the oldest copy.
  EXPECT_EQ(chosen, (HistoryChoice{HistoryAction::RestoreAndCalculate, kAt9, "No1   25/02/10  09:00:00  frame1"}));
  EXPECT_EQ(options_.DateStyle, 1);

  // The copy restored last has gone: the newest is preselected.
  const std::optional<HistoryChoice> newest = Run(
      [&](HistoryRestoreDialog& d) {
        EXPECT_TRUE(d.OptTimeDsp[1]->isChecked());
        EXPECT_EQ(d.ComboRestore->currentIndex(), 0);
        d.BtnOK[0]->click();
      },
      "ZENK3D12_250101000000_gone.ct$");
  ASSERT_TRUE(newest);
  EXPECT_EQ(newest->Action, HistoryAction::Restore);
  EXPECT_EQ(newest->File, kAt11);
}

TEST_F(DataRestoreTest, OpeningDeletesCopiesPastTheChosenAge) {
  // Against 10 February, the copy of the 7th is 3 days old and the one of the 8th is 2. With a
  // limit of 3 days the first goes and the second stays, so a copy is deleted once its age reaches
  // the limit.
  const char* threeDays = "ZENK3D12_250207120000_frame1.ct$";
  const char* twoDays = "ZENK3D12_250208120000_frame1.ct$";
  for (const char* name : {threeDays, twoDays, kAt9}) Touch(name);

  options_.AutoDelete = 0;
  const std::optional<HistoryChoice> cancelled = Run([&](HistoryRestoreDialog& d) {
    EXPECT_EQ(d.HistCount(), 3);
    EXPECT_FALSE(d.ComboDay->isEnabled());
    // The second check box is automatic deletion; the day list is enabled only while it is ticked.
    // Ticking it deletes nothing by itself, as the old copy still exists after Cancel.
    d.ChkAutoSave[1]->click();
    EXPECT_TRUE(d.ComboDay->isEnabled());
    d.BtnCancel->click();
  });
  EXPECT_TRUE(Exists(threeDays));
  // Cancel stores nothing.
  EXPECT_EQ(options_.AutoDelete, 0);
  EXPECT_FALSE(cancelled);

  options_.AutoDelete = 1;
  const std::optional<HistoryChoice> closed = Run([&](HistoryRestoreDialog& d) {
    // Old copies are removed before the script sees the dialog, so the list already lacks the
    // deleted one.
    EXPECT_EQ(d.HistFiles, (std::vector<std::string>{kAt9, twoDays}));
    EXPECT_EQ(d.ComboDay->currentText(), " 3日");
    EXPECT_TRUE(d.ComboDay->isEnabled());
  });
  EXPECT_FALSE(Exists(threeDays));
  EXPECT_TRUE(Exists(twoDays));
  EXPECT_FALSE(closed);  // the close box

  // An age setting outside the list falls back to 3 days, never to 0.
  options_.KeepDays = 40;
  // Both remaining copies are younger than 3 days. A fallback to 0 would have removed them, even
  // the one made today.
  Run([&](HistoryRestoreDialog& d) { EXPECT_EQ(d.HistCount(), 2); });
  EXPECT_TRUE(Exists(kAt9));
}

TEST_F(DataRestoreTest, DeletingAllCopiesAsksFirstAndLeavesNoAnswer) {
  // Two copies with the dialog's prefix and two files that deletion must spare: one without a
  // prefix, one with another program's.
  for (const char* name : {kAt9, kAt10, "TmpResult.ct$", "ZENK2D12_250210090000_a.ct$"}) Touch(name);
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Cancel);
  const std::optional<HistoryChoice> kept = Run([&](HistoryRestoreDialog& d) {
    d.BtnDel->click();
    // Still works after the refused deletion and restores the newest copy, which is preselected
    // because no last restored copy was given.
    d.BtnOK[0]->click();  // the dialog goes on as before
  });
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->Action, HistoryAction::Restore);
  EXPECT_EQ(kept->File, kAt10);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "自動保存ファイルを全て削除してもよろしいですか？");
  EXPECT_EQ(boxes.Shown()[0].title, "自動保存ファイル全削除");
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
  EXPECT_EQ(boxes.Shown()[0].buttons, platform::MsgButtons::OkCancel);
  EXPECT_TRUE(Exists(kAt9));

  boxes.Clear();
  boxes.QueueAnswer(platform::MsgAnswer::Ok);
  options_.AutoSave = 1;
  const std::optional<HistoryChoice> deleted = Run([&](HistoryRestoreDialog& d) {
    // Unticks automatic saving first, so the value 1 checked at the end shows that deleting all
    // copies discards changed settings.
    d.ChkAutoSave[0]->click();
    d.BtnDel->click();
  });
  // The question and then the notice of completion; Clear has dropped the question of the first
  // run.
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].text, "自動保存ファイルを全て削除しました．");
  EXPECT_EQ(boxes.Shown()[1].icon, platform::MsgIcon::Information);
  EXPECT_FALSE(Exists(kAt9));
  EXPECT_FALSE(Exists(kAt10));
  EXPECT_TRUE(Exists("TmpResult.ct$"));
  EXPECT_TRUE(Exists("ZENK2D12_250210090000_a.ct$"));
  EXPECT_FALSE(deleted);
  EXPECT_EQ(options_.AutoSave, 1);  // the options are not stored
}

}  // namespace
}  // namespace history
