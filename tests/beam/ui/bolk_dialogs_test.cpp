// The beam program's small dialogs: the calculation settings and units,
// the options, the work-assist settings and the condition letters.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "beam/ui/dialogs/clc_set_dialog.h"
#include "common/ui/calc_settings_dialog.h"
#include "beam/ui/dialogs/option_set_dialog.h"
#include "beam/ui/dialogs/small_windows.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"

namespace beam {
namespace {

// Each test plays the user through a lambda queued in ScriptedModalDialogs, which gets the open
// dialog, checks what it shows, changes fields and clicks a button. The action has to be queued
// before the Show function is called, because that call returns only after the dialog has closed.
// The settings go in as a plain struct and come back as an optional, which is empty after Cancel
// or the close box. The checks after the call therefore cover how the dialog's fields were turned
// back into values.
ClcSetValues StartValues() {
  ClcSetValues v;
  // The third code is the load unit and the fifth the Pascal box. The first test changes just
  // these two and gets {1, 1, 0, 2, 0} back.
  v.Units = {1, 1, 3, 2, 1};
  v.ClcSet.AccuracyLevel = 3;
  v.ClcSet.AccuracyName = "任意";
  // Level 3 is the free level, so its 6 divisions show in an enabled box; the fixed level 2
  // replaces them with 8.
  v.ClcSet.PrecisionFactor = 6;
  v.ClcSet.SigDigits = 5;
  return v;
}

TEST(BolkClcSetDialogTest, ShowsTheValuesAndOkHandsBackTheChoices) {
  platform::ScriptedModalDialogs script;
  script.Queue([](QDialog& d) {
    auto& dialog = static_cast<ui::CalcSettingsDialog&>(d);
    EXPECT_EQ(d.windowTitle(), "計算条件・単位設定");
    EXPECT_EQ(dialog.List("ComboTanY")->currentText(), "cm");
    EXPECT_EQ(dialog.List("ComboTanYa")->currentText(), "rad");
    EXPECT_EQ(dialog.List("ComboTanLoad")->currentText(), "kN");
    EXPECT_EQ(dialog.List("ComboTanLen")->currentText(), "m");
    EXPECT_TRUE(dialog.ChkPascal->isChecked());
    EXPECT_EQ(dialog.ComboSeido->currentText(), "任意");
    EXPECT_EQ(dialog.TxtBunkatu->text(), "6");
    EXPECT_TRUE(dialog.TxtBunkatu->isEnabled());
    EXPECT_EQ(dialog.TxtFnYuko->text(), "5");
    // A fixed level writes its divisions and locks the box.
    dialog.ComboSeido->setCurrentIndex(2);
    EXPECT_EQ(dialog.TxtBunkatu->text(), "8");
    EXPECT_FALSE(dialog.TxtBunkatu->isEnabled());
    dialog.List("ComboTanLoad")->setCurrentIndex(0);
    dialog.ChkPascal->setChecked(false);
    // A digit count below the least is not refused at OK; 2 comes back as 3.
    dialog.TxtFnYuko->setText("2");
    dialog.BtnOK->click();
  });
  const std::optional<ClcSetValues> chosen = ShowClcSet(StartValues());
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->Units, (BeamUnitCodes{1, 1, 0, 2, 0}));
  EXPECT_EQ(chosen->ClcSet.AccuracyLevel, 2);
  EXPECT_EQ(chosen->ClcSet.AccuracyName, "高");
  EXPECT_EQ(chosen->ClcSet.PrecisionFactor, 8);
  EXPECT_EQ(chosen->ClcSet.SigDigits, 3) << "raised to 3";
}

TEST(BolkClcSetDialogTest, CancelAndTheCloseBoxGiveNothing) {
  for (const bool closeBox : {false, true}) {
    platform::ScriptedModalDialogs script;
    script.Queue([closeBox](QDialog& d) {
      if (closeBox) {
        d.close();
      } else {
        static_cast<ui::CalcSettingsDialog&>(d).BtnCancel->click();
      }
    });
    EXPECT_FALSE(ShowClcSet(StartValues()));
  }
}

TEST(BolkOptionSetDialogTest, ARowOfZeroIsRefusedAndTheDialogStaysOpen) {
  BeamOptions current;
  // The dialog splits the cell into a column entry and a row, "C15" into " C" and "15", and joins
  // them again at OK. The list entries carry a leading blank that must not reach the result.
  current.ResCell = "C15";
  // The field works both ways: it picks the tab shown first and takes the tab current at OK, here
  // 1 going in and 0 coming out.
  current.SSTab1 = 1;
  platform::ScriptedMessageBoxes boxes;
  platform::ScriptedModalDialogs script;
  script.Queue([&](QDialog& d) {
    auto& dialog = static_cast<OptionSet&>(d);
    EXPECT_EQ(d.windowTitle(), "オプション設定");
    EXPECT_EQ(dialog.SSTab1->currentIndex(), 1);
    EXPECT_EQ(dialog.SSTab1->tabText(2), "計算結果エクセル出力設定");
    EXPECT_EQ(dialog.ComboResCol->currentText(), " C");
    EXPECT_EQ(dialog.TxtResRow->text(), "15");
    EXPECT_EQ(dialog.TxtTuyosa[1]->text(), "0.78");
    dialog.TxtResRow->setText("0");
    dialog.BtnOK->click();
    EXPECT_TRUE(d.isVisible()) << "still open";
    // A failed ASSERT returns from this lambda only, so the steps below it would be skipped while
    // the test itself went on.
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "計算結果開始位置の行が０になっています．");
    EXPECT_EQ(boxes.Shown()[0].title, "計算結果エクセル出力設定チェック");
    dialog.TxtResRow->setText("7");
    // The column list counts from A at 0, so index 7 with row 7 gives "H7".
    dialog.ComboResCol->setCurrentIndex(7);
    dialog.ChkExcelNotDsp->setChecked(true);
    dialog.TxtTuyosa[0]->setText("1.2");
    dialog.SSTab1->setCurrentIndex(0);
    dialog.BtnOK->click();
  });
  const std::optional<BeamOptions> chosen = ShowOptionSet(current);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->ResCell, "H7");
  EXPECT_EQ(chosen->ChkExcelNotDsp, 1);
  EXPECT_DOUBLE_EQ(chosen->BendingFactor, 1.2);
  EXPECT_DOUBLE_EQ(chosen->ShearFactor, 0.78);
  EXPECT_EQ(chosen->SSTab1, 0);
}

TEST(BolkSizeSetDialogTest, OkHandsBackTheGridAndTheSnapCancelNothing) {
  BeamSizeSettings current;
  current.OptGrid = 2;
  current.GridPitch = 250;
  current.OptSnap = 0;
  current.SnapPitch = 25;
  platform::ScriptedModalDialogs script;
  script.Queue([](QDialog& d) {
    auto& dialog = static_cast<WorkAssistDialog&>(d);
    EXPECT_EQ(d.windowTitle(), "作業補助設定");
    EXPECT_TRUE(dialog.OptGrid[2]->isChecked());
    EXPECT_TRUE(dialog.OptSnap[0]->isChecked());
    EXPECT_EQ(dialog.TxtGridPitch->text(), "250");
    dialog.OptGrid[0]->setChecked(true);
    dialog.OptSnap[1]->setChecked(true);
    dialog.TxtSnapPitch->setText("12.5");
    dialog.BtnOK->click();
  });
  // Actions are used up in the order queued: the first ShowSizeSet call gets the OK script, the
  // second this Cancel.
  script.Queue([](QDialog& d) { static_cast<WorkAssistDialog&>(d).BtnCancel->click(); });
  const std::optional<BeamSizeSettings> chosen = ShowSizeSet(current);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->OptGrid, 0);
  EXPECT_EQ(chosen->OptSnap, 1);
  // The pitch comes back as 250 although another grid choice was made; changing the choice does
  // not reset it.
  EXPECT_DOUBLE_EQ(chosen->GridPitch, 250);
  EXPECT_DOUBLE_EQ(chosen->SnapPitch, 12.5);
  EXPECT_FALSE(ShowSizeSet(current));
}

TEST(BolkHelpNodeConfigTest, ExplainsTheFourConditionLetters) {
  platform::ScriptedModalDialogs script;
  std::vector<std::string> lines;
  script.Queue([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "節点条件記号解説");
    for (int i = 0; i < 4; ++i) {
      // The labels are found by object name, "Label1(0)" to "Label1(3)", so renaming them breaks
      // this lookup. Their texts are copied out here because the comparison runs after the dialog
      // has closed.
      lines.push_back(d.findChild<QLabel*>(QString("Label1(%1)").arg(i))->text().toStdString());
    }
    d.close();
  });
  ShowHelpNodeConfig();
  EXPECT_EQ(lines, (std::vector<std::string>{" Ｍ ： モーメント荷重が設定されている場合", " Ｄ ： 分布荷重が設定されている場合",
                                             " Ｌ ： 集中荷重が設定されている場合",
                                             " Ｓ ： 支持の種類が“自由”以外の場合"}));
}

}  // namespace
}  // namespace beam
