/*
 * Drives the buckling check window through scripted modal runs and compares the three rows of load
 * and range mark with known figures. The fixture keeps the input values between runs, so a second
 * run opens with what the first one handed back. Keys are sent as events to the length box, so its
 * filter and the recalculation both take part.
 */
#include "common/ui/sections/buckling_check_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "common/engineering/column_buckling.h"
#include "platform/qt/modal.h"

namespace sections {
namespace {

class CrushTest : public ::testing::Test {
 protected:
  // The result replaces values_, which is how a later Run in the same test sees the length typed
  // in an earlier one.
  void Run(const std::function<void(BucklingCheckDialog&)>& action) {
    platform::ScriptedModalDialogs script;
    script.Queue([&](QDialog& d) { action(static_cast<BucklingCheckDialog&>(d)); });
    values_ = ShowCrush(values_, nullptr);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0].windowTitle, "座屈チェック");
  }

  // One key press for each character, carrying the character as text and no key code. sendEvent
  // delivers at once, so the box is up to date on return.
  static void Type(QLineEdit* box, const QString& keys) {
    for (QChar ch : keys) {
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(box, &press);
    }
  }
  static void Backspace(QLineEdit* box) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
    QApplication::sendEvent(box, &press);
  }

  // Row by row, the load and then its mark, which makes six texts.
  static std::vector<std::string> Shown(const BucklingCheckDialog& d) {
    std::vector<std::string> texts;
    for (int r = 0; r < 3; ++r) {
      texts.push_back(d.lblFcr[r]->text().toStdString());
      texts.push_back(d.LblTekiyo[r]->text().toStdString());
    }
    return texts;
  }

  BucklingInputs values_{1000, 10, 0};  // A mm^2, i mm, L mm
};

const std::vector<std::string> kEmpty(6);

TEST_F(CrushTest, RecalculatesOnEveryChangeAndKeepsTheLength) {
  Run([&](BucklingCheckDialog& d) {
    EXPECT_EQ(d.txtlen->text(), "0");
    EXPECT_TRUE(d.OptTanmatu[0]->isChecked());
    EXPECT_TRUE(d.OptZai[0]->isChecked());
    EXPECT_EQ(Shown(d), kEmpty);
    EXPECT_FALSE(d.Picture1->pixmap().isNull());

    d.OptTanmatu[1]->click();
    // Selected first, so that the typing replaces the 0.
    d.txtlen->selectAll();
    Type(d.txtlen, "1000");
    EXPECT_EQ(Shown(d), (std::vector<std::string>{"20726.2", "外", "14571.4", "外", "19592.0", "内"}));
    // The slenderness halves from 100 to 50, so the first row's load grows fourfold, from 20726.2
    // to 82904.7.
    d.OptTanmatu[3]->click();  // n = 4: slenderness 50
    EXPECT_EQ(Shown(d), (std::vector<std::string>{"82904.7", "外", "25500.0", "内", "25296.0", "内"}));
    d.OptZai[2]->click();  // hard steel
    EXPECT_EQ(d.lblFcr[0]->text(), "86852.5");
    EXPECT_EQ(d.lblFcr[1]->text(), "32666.7");
    EXPECT_EQ(d.lblFcr[0]->alignment() & Qt::AlignRight, Qt::AlignRight);

    d.txtlen->clear();
    EXPECT_EQ(Shown(d), kEmpty);
    Type(d.txtlen, "1000");
    d.btnCancel->click();
  });
  // The length comes back although the window was left by its cancel button.
  EXPECT_EQ(values_.bucklingLength, 1000);
  EXPECT_EQ(values_.bucklingArea, 1000);  // the section's values stay as given
  EXPECT_EQ(values_.bucklingRadius, 10);

  // Next opening: the length comes back, the first end condition and class.
  Run([&](BucklingCheckDialog& d) {
    EXPECT_EQ(d.txtlen->text(), "1000");
    EXPECT_EQ(d.endCoef, 0.25);
    // With the coefficient 0.25 the first load is a quarter of 20726.2.
    EXPECT_EQ(Shown(d), (std::vector<std::string>{"5181.5", "内", "5368.4", "外", "8184.0", "外"}));
  });
}

TEST_F(CrushTest, LengthBoxTakesDigitsAndOnePoint) {
  Run([&](BucklingCheckDialog& d) {
    d.txtlen->clear();
    // The letters, the minus sign and the second point are dropped, which leaves 1, 2, the point
    // and 5.
    Type(d.txtlen, "1a2-.5.x");
    EXPECT_EQ(d.txtlen->text(), "12.5");
    Backspace(d.txtlen);
    EXPECT_EQ(d.txtlen->text(), "12.");
    // A pasted negative length shows nothing rather than wrong range marks.
    d.txtlen->setText("-1000");
    // setText sends no key press, so the key filter cannot stop the minus sign and the
    // recalculation has to.
    EXPECT_EQ(Shown(d), kEmpty);
  });
}

}  // namespace
}  // namespace sections
