/*
 * Runs the serial copy dialog under a modal script and checks its opening state, its refusals, the
 * factor box and the answer it returns. Each test hands RunDialog an action that works the
 * controls and ends by closing the dialog; the result is a SerialCopy after an accepted OK and
 * empty after Cancel or the close box. The lists depend on one another: the second counts from the
 * chosen first pattern and the third from the pattern after the last, so the tests choose in that
 * order.
 */
#include "frame/ui/serial_copy_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/message_box.h"
#include "platform/qt/modal.h"

namespace frame {
namespace {

std::vector<std::string> Entries() {
  std::vector<std::string> e;
  for (int p = 1; p <= 50; ++p) {
    std::string n = std::to_string(p);
    // Pads the number to three characters, giving "  1 固定" for the first entry and " 50" for the
    // last.
    e.push_back(std::string(3 - n.size(), ' ') + n + (p == 1 ? " 固定" : ""));
  }
  return e;
}

std::optional<SerialCopy> RunDialog(const std::function<void(SerialCopyDialog&)>& action) {
  platform::ScriptedModalDialogs script;
  // Queued before the dialog opens, because ShowSerialCopyDialog returns only once the dialog is
  // done. The action captured by reference is still alive then.
  script.Queue([&](QDialog& d) { action(static_cast<SerialCopyDialog&>(d)); });
  const std::optional<SerialCopy> copy = ShowSerialCopyDialog(Entries(), nullptr);
  EXPECT_EQ(script.Shown().size(), 1u);
  return copy;
}

// Sends key presses straight to the box, so it needs no focus. A newline becomes the Return key;
// other characters travel only in the event's text, with key code 0.
void Type(QLineEdit* box, const QString& keys) {
  for (QChar ch : keys) {
    const bool enter = ch == '\n';
    QKeyEvent press(QEvent::KeyPress, enter ? Qt::Key_Return : 0, Qt::NoModifier, enter ? QString("\r") : QString(ch));
    QApplication::sendEvent(box, &press);
  }
}

void Choose(QComboBox* combo, int index) {
  combo->setCurrentIndex(index);
}

TEST(SerialCopyDialogTest, OpensWithItsTextsAndTheFirstRange) {
  RunDialog([](SerialCopyDialog& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "荷重パターンの連続コピー・貼り付け");
    EXPECT_EQ(d.ComboPLoadCopy[0]->currentText().toStdString(), "  1 固定");
    EXPECT_EQ(d.ComboPLoadCopy[1]->count(), 50);
    EXPECT_EQ(d.ComboPLoadCopy[1]->currentIndex(), 0);
    // With pattern 1 alone as the source, the destinations are 2 to 50, hence 49 entries and none
    // chosen yet.
    EXPECT_EQ(d.ComboPLoadCopy[2]->count(), 49);
    EXPECT_EQ(d.ComboPLoadCopy[2]->currentIndex(), -1);
    EXPECT_EQ(d.TxtLoadKeisuu->text().toStdString(), "1");
    EXPECT_FALSE(d.ChkAccType->isEnabled());
    EXPECT_FALSE(d.ChkAccType->isChecked());
    EXPECT_EQ(d.ChkAccType->text().toStdString(), "加速度条件も増減させる");
    EXPECT_EQ(d.TxtAddMoji->text().toStdString(), "");
    EXPECT_EQ(d.BtnOK->text().toStdString(), "貼り付け実行");
    EXPECT_EQ(d.BtnCancel->text().toStdString(), "ｷｬﾝｾﾙ");
    d.BtnCancel->click();
  });
}

TEST(SerialCopyDialogTest, CancelAndTheCloseBoxAnswerNothing) {
  EXPECT_FALSE(RunDialog([](SerialCopyDialog& d) { d.BtnCancel->click(); }));
  EXPECT_FALSE(RunDialog([](SerialCopyDialog& d) {
    // A destination is chosen first, to show that closing discards even a filled-in dialog.
    Choose(d.ComboPLoadCopy[2], 3);
    d.close();
  }));
}

TEST(SerialCopyDialogTest, RefusalsKeepTheDialogOpen) {
  platform::ScriptedMessageBoxes boxes;
  const std::optional<SerialCopy> copy = RunDialog([&](SerialCopyDialog& d) {
    Choose(d.ComboPLoadCopy[0], 44);  // 45
    Choose(d.ComboPLoadCopy[1], 3);   // 48
    Choose(d.ComboPLoadCopy[2], 0);   // 49
    // Four patterns, 45 to 48, pasted from 49 end at 49 + 4 - 1 = 52, past the limit of 50.
    EXPECT_EQ(d.PloadEndNo->text().toStdString(), "52");
    d.BtnOK->click();
    d.TxtLoadKeisuu->setText("0");
    // The range is made to fit again, so the second OK can be refused only for the zero factor.
    Choose(d.ComboPLoadCopy[1], 0);  // 45 alone
    Choose(d.ComboPLoadCopy[2], 0);  // onto 46
    d.BtnOK->click();
    EXPECT_FALSE(d.Copy);
    d.BtnCancel->click();
  });
  EXPECT_FALSE(copy);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].text, "貼り付け終了荷重パターン番号が５０を越えています．");
  EXPECT_EQ(boxes.Shown()[0].title, "貼り付け条件チェック");
  EXPECT_EQ(boxes.Shown()[1].text, "荷重増加係数は０を越える値で設定してください．");
}

TEST(SerialCopyDialogTest, FactorBoxComputesAndWritesTheSuffix) {
  const std::optional<SerialCopy> copy = RunDialog([](SerialCopyDialog& d) {
    Choose(d.ComboPLoadCopy[1], 2);  // 1..3
    Choose(d.ComboPLoadCopy[2], 1);  // onto 5
    EXPECT_EQ(d.PloadEndNo->text().toStdString(), "7");
    // Typed keys are added to the text already there, so the opening "1" has to go first.
    d.TxtLoadKeisuu->clear();
    Type(d.TxtLoadKeisuu, "2*1.5\n");
    // Return replaces the expression with its value, written with a leading space that the suffix
    // carries over.
    EXPECT_EQ(d.TxtLoadKeisuu->text().toStdString(), " 3");
    EXPECT_EQ(d.TxtAddMoji->text().toStdString(), "(Lk= 3)");
    EXPECT_TRUE(d.ChkAccType->isEnabled());
    d.ChkAccType->click();
    EXPECT_EQ(d.TxtAddMoji->text().toStdString(), "(Lka= 3)");
    // Refused name characters are dropped.
    Type(d.TxtAddMoji, "a,*b");
    EXPECT_EQ(d.TxtAddMoji->text().toStdString(), "(Lka= 3)ab");
    d.BtnOK->click();
  });
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->First, 1);
  EXPECT_EQ(copy->Last, 3);
  EXPECT_EQ(copy->Destination, 5);
  EXPECT_EQ(copy->Factor, 3);
  EXPECT_TRUE(copy->ScaleAccelerations);
  EXPECT_EQ(copy->Suffix, "(Lka= 3)ab");
}

TEST(SerialCopyDialogTest, OkSettlesAPendingExpression) {
  struct Case {
    const char* typed;
    double factor;
  };
  // No Return is typed, so OK itself must evaluate the text. "2*1.5" gives 3, while "5-8" is
  // expected to give 5 and not the difference.
  for (const Case c : {Case{"2*1.5", 3}, Case{"5-8", 5}}) {
    const std::optional<SerialCopy> copy = RunDialog([&](SerialCopyDialog& d) {
      Choose(d.ComboPLoadCopy[2], 0);
      d.TxtLoadKeisuu->clear();
      Type(d.TxtLoadKeisuu, c.typed);
      d.BtnOK->click();
    });
    ASSERT_TRUE(copy) << c.typed;
    EXPECT_EQ(copy->Factor, c.factor) << c.typed;
  }
}

}  // namespace
}  // namespace frame
