// The calculation conditions dialog opened from the settings menu of the
// started window.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "frame/ui/bar/menu_bar.h"
#include "common/ui/calc_settings_dialog.h"
#include "frame/ui/settings/clc_set_dialog.h"
#include "tests/frame/ui/started_window_fixture.h"

namespace frame {
namespace {

// Opens the calculation conditions through the menu action, works the controls in a queued action
// and then compares the model, the session digits and the undo position. OpenFromMenu returns
// after the dialog has closed, so the checks behind it see the final state. The tests cover
// confirming, the two ways of leaving without applying, and a unit change that rewrites model
// values.
class ClcSetDialogTest : public StartedWindowTest {
 protected:
  void SetUp() override {
    StartedWindowTest::SetUp();
    ASSERT_TRUE(StartWithNewModel());
  }
  void OpenFromMenu(platform::ScriptedModalDialogs::Action action) {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(std::move(action));
    window_->Menus().mnuconfig[0]->trigger();
    ASSERT_EQ(dialogs.Shown().size(), 1u);
    EXPECT_EQ(dialogs.Shown()[0].windowTitle, "計算条件・単位設定");
  }
};

TEST_F(ClcSetDialogTest, OkAppliesTheConditionsTogether) {
  // A non-zero position serves as a marker: had OK dropped the undo steps, the last check would
  // not find 2.
  doc_->Session.Undo.UndoPos = 2;
  OpenFromMenu([](QDialog& dialog) {
    auto& d = static_cast<ui::CalcSettingsDialog&>(dialog);
    EXPECT_EQ(d.ComboSeido->currentText().toStdString(), "標準");
    EXPECT_FALSE(d.TxtBunkatu->isEnabled());
    // Entry 4 is the free choice 任意, the one that enables the division box; under 標準 the box is
    // disabled.
    d.ComboSeido->setCurrentIndex(4);
    EXPECT_TRUE(d.TxtBunkatu->isEnabled());
    EXPECT_EQ(d.TxtBunkatu->text().toStdString(), "4");
    d.TxtBunkatu->setText("12");
    d.TxtFnYuko->setText("2");
    d.Switch("ChkCompStress")->setChecked(true);
    d.BtnOK->click();
  });
  EXPECT_EQ(doc_->Model.ClcSet.SeidoName, "任意");
  EXPECT_EQ(doc_->Model.ClcSet.TxtBunkatu, 12);
  EXPECT_EQ(doc_->Model.ClcSet.ChkCompStress, 1);
  // The typed 2 is not what is kept: the session holds 3 digits after OK.
  EXPECT_EQ(doc_->Session.Paths.SigDigits, 3);
  // No unit changed: the undo steps stay.
  EXPECT_EQ(doc_->Session.Undo.UndoPos, 2);
}

TEST_F(ClcSetDialogTest, CloseBoxAndCancelApplyNothing) {
  const ClcSettings before = doc_->Model.ClcSet;
  const std::int16_t digits = doc_->Session.Paths.SigDigits;
  const UnitCodes units = doc_->Model.Model.Units;
  for (const bool closeBox : {true, false}) {
    OpenFromMenu([closeBox](QDialog& dialog) {
      auto& d = static_cast<ui::CalcSettingsDialog&>(dialog);
      d.List("ComboTanLoad")->setCurrentIndex(0);
      d.ComboSeido->setCurrentIndex(0);
      d.TxtFnYuko->setText("9");
      // Inverting the current state makes this a real change whatever the setting was at the
      // start.
      d.Switch("ChkCompStress")->setChecked(!d.Switch("ChkCompStress")->isChecked());
      if (closeBox) {
        d.close();
      } else {
        d.BtnCancel->click();
      }
    });
    // Checked after each way of leaving, so the second round also starts from unchanged settings.
    EXPECT_EQ(doc_->Model.ClcSet, before);
    EXPECT_EQ(doc_->Session.Paths.SigDigits, digits);
    EXPECT_EQ(doc_->Model.Model.Units, units);
  }
}

TEST_F(ClcSetDialogTest, UnitChangeConvertsTheModel) {
  ModelTables& m = doc_->Model.Model;
  m.Nodes.Count = 1;
  // Node records count from 1, so Rec[1] is the single node.
  m.Nodes.Rec[1].X = 1500;
  // The expected figure holds only when starting from length code 0.
  ASSERT_EQ(m.Units.Length, 0);
  OpenFromMenu([](QDialog& dialog) {
    auto& d = static_cast<ui::CalcSettingsDialog&>(dialog);
    d.List("ComboTanLen")->setCurrentIndex(2);
    d.BtnOK->click();
  });
  EXPECT_EQ(m.Units.Length, 2);
  // Going from length code 0 to 2 divides by 1000: 1500 becomes 1.5. The coordinate keeps its real
  // length while its number changes.
  EXPECT_DOUBLE_EQ(m.Nodes.Rec[1].X, 1.5);
}

}  // namespace
}  // namespace frame
