// The options dialog opened from the settings menu of the started window.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "frame/ui/bar/menu_bar.h"
#include "frame/ui/settings/option_set_dialog.h"
#include "platform/core/message_box.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

// Runs the options dialog from its menu entry and checks when its values reach the session: not
// while it is open, not after a refused OK followed by the close box, and all together on an
// accepted OK. OpenFromMenu queues the callback that works the widgets and returns once the dialog
// has ended. The last test follows one option further, to the visibility of a menu entry in the
// window.
class OptionSetDialogTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
  }
  void OpenFromMenu(platform::ScriptedModalDialogs::Action action) {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(std::move(action));
    window_->Menus().mnuconfig[5]->trigger();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].windowTitle, "オプション設定");
  }
};

TEST_F(OptionSetDialogTest, RowZeroKeepsTheDialogOpenAndAppliesNothingUntilOk) {
  // A reference to the live settings, not a copy, so the callback can see whether the open dialog
  // has already changed them.
  OptionSetSettings& options = doc_->Session.Settings.OptionSet;
  options.ChkEnterMode = 0;
  options.ResCell = "A1";
  platform::ScriptedMessageBoxes boxes;
  OpenFromMenu([&](QDialog& dialog) {
    auto& d = static_cast<OptionSet&>(dialog);
    EXPECT_EQ(d.SSTab1->currentIndex(), options.SSTab1);
    // The stored cell "A1" is split into a column list and a row box; the column entries carry a
    // leading space.
    EXPECT_EQ(d.ComboResCol->currentText().toStdString(), " A");
    d.ChkEnterMode->setChecked(true);
    d.TxtResRow->setText("0");
    d.BtnOK->click();
    EXPECT_TRUE(d.isVisible() || d.result() != QDialog::Accepted) << "the dialog stays open";
    // Nothing is taken over while the dialog is open.
    EXPECT_EQ(options.ChkEnterMode, 0);
    // Column entries count from 0, so index 3 is D, and with row 7 the cell is stored as "D7".
    d.ComboResCol->setCurrentIndex(3);
    d.TxtResRow->setText("7");
    d.SSTab1->setCurrentIndex(5);
    d.BtnOK->click();
  });
  // Only row 0 raised a message; the second OK passed without one.
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].title, "計算結果エクセル出力設定チェック");
  EXPECT_EQ(options.ChkEnterMode, 1);
  EXPECT_EQ(options.ResCell, "D7");
  EXPECT_EQ(options.SSTab1, 5);
}

TEST_F(OptionSetDialogTest, CloseBoxAfterARefusedOkAppliesNothing) {
  const OptionSetSettings before = doc_->Session.Settings.OptionSet;
  platform::ScriptedMessageBoxes boxes;
  OpenFromMenu([](QDialog& dialog) {
    auto& d = static_cast<OptionSet&>(dialog);
    // Both boxes are flipped from whatever they hold, so applying them by mistake would make the
    // final comparison fail.
    d.ChkEnterMode->setChecked(!d.ChkEnterMode->isChecked());
    d.ChkExcelNotDsp->setChecked(!d.ChkExcelNotDsp->isChecked());
    // An empty row is refused as well, which keeps the dialog open for the close box.
    d.TxtResRow->setText("");
    d.BtnOK->click();
    d.close();
  });
  EXPECT_EQ(doc_->Session.Settings.OptionSet, before);
}

TEST_F(OptionSetDialogTest, HidingTheSpreadsheetButtonsTakesEffectOnOk) {
  ASSERT_EQ(doc_->Session.Settings.OptionSet.ChkExcelNotDsp, 0);
  EXPECT_TRUE(window_->Menus().MnuExcelOut->isVisible());
  OpenFromMenu([](QDialog& dialog) {
    auto& d = static_cast<OptionSet&>(dialog);
    d.ChkExcelNotDsp->setChecked(true);
    d.BtnOK->click();
  });
  EXPECT_EQ(doc_->Session.Settings.OptionSet.ChkExcelNotDsp, 1);
  // The entry disappears as soon as the dialog has closed, without a restart.
  EXPECT_FALSE(window_->Menus().MnuExcelOut->isVisible());
}

}  // namespace
}  // namespace frame
