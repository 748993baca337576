// Digits typed into the form kit's lists of numbered entries: each number
// picks its own entry in the closed list, in the open list (then Enter)
// and in a list box, whatever blanks line the entries up; lists of other
// entries keep their own key search.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QListWidget>
#include <QString>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/qt/form_kit.h"
#include "platform/qt/number_list_keys.h"

namespace {

// The material list's entries: the number right-aligned in three places,
// a blank, the name (none for most).
QStringList MaterialEntries(int count) {
  QStringList entries;
  for (int m = 1; m <= count; ++m) {
    QString number = QString::number(m);
    entries << number.rightJustified(3, u' ') + " " + (m % 3 == 0 ? QString("mat%1").arg(m) : QString());
  }
  return entries;
}

void BeginANumber(QWidget& list) {
  QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
  QApplication::sendEvent(&list, &out);
}

class NumberListKeys : public ::testing::Test {
 protected:
  QWidget form_;
  platform::FormKit kit_{&form_};
};

TEST_F(NumberListKeys, EachNumberTypedPicksItsEntryInTheClosedAndTheOpenList) {
  auto* list = kit_.Make<QComboBox>(&form_, "ComboZaiScroll", {0, 0, 1440, 330});
  list->addItems(MaterialEntries(200));
  form_.show();
  for (const int wanted : {1, 2, 9, 10, 19, 20, 99, 100, 101, 123, 199, 200}) {
    const QString number = QString::number(wanted);
    list->setCurrentIndex(wanted == 1 ? 1 : 0);
    BeginANumber(*list);
    QTest::keyClicks(list, number);
    EXPECT_EQ(list->currentIndex(), wanted - 1) << "closed, typed " << wanted;

    list->setCurrentIndex(wanted == 1 ? 1 : 0);
    list->showPopup();
    QTest::keyClicks(list->view(), number);
    QTest::keyClick(list->view(), Qt::Key_Return);
    list->hidePopup();
    EXPECT_EQ(list->currentIndex(), wanted - 1) << "open, typed " << wanted;
  }
}

TEST_F(NumberListKeys, ANumberTheListLacksPutsItBackAndTypingAfterAnotherEntryBeginsANewNumber) {
  auto* list = kit_.Make<QComboBox>(&form_, "ComboStNo", {0, 0, 900, 300});
  list->addItems({"1", "2", "3", "10", "12"});
  form_.show();
  list->setCurrentIndex(2);
  BeginANumber(*list);
  QTest::keyClicks(list, "7");
  EXPECT_EQ(list->currentIndex(), 2) << "no entry 7: the entry shown before";
  BeginANumber(*list);
  QTest::keyClicks(list, "1");
  EXPECT_EQ(list->currentIndex(), 0);
  // The list shows another entry by other means: the next digit is a number
  // of its own, not the "12" it would have made.
  list->setCurrentIndex(4);
  QTest::keyClicks(list, "2");
  EXPECT_EQ(list->currentIndex(), 1);
}

TEST_F(NumberListKeys, AListBoxOfNumberedEntriesPicksTheNumberTyped) {
  auto* box = kit_.Make<QListWidget>(&form_, "File1", {0, 0, 3000, 2000});
  box->addItems(MaterialEntries(120));
  form_.show();
  for (const int wanted : {1, 10, 12, 100, 120}) {
    box->setCurrentRow(wanted == 1 ? 1 : 0);
    BeginANumber(*box);
    QTest::keyClicks(box, QString::number(wanted));
    EXPECT_EQ(box->currentRow(), wanted - 1) << "typed " << wanted;
  }
}

TEST_F(NumberListKeys, ListsOfOtherEntriesKeepTheirOwnKeySearch) {
  auto* units = kit_.Make<QComboBox>(&form_, "ComboUnit", {0, 0, 900, 300});
  units->addItems({"0.4", "1.5", "10.5"});
  form_.show();
  EXPECT_FALSE(platform::OffersWholeNumbers(*units));
  units->setCurrentIndex(2);
  BeginANumber(*units);
  QTest::keyClicks(units, "1");
  EXPECT_EQ(units->currentIndex(), 1) << "Qt's own search: the next entry beginning with 1";
}

TEST(NumberOfEntry, TheNumberAnEntryBeginsWith) {
  const struct {
    const char* Entry;
    const char* Number;
  } cases[] = {{"  7", "7"},  {" 12 H-300x150", "12"}, {"200 ", "200"}, {"007 a", "7"}, {"0", "0"},
               {" 3日", "3"}, {"100%", "100"},          {"0.4", ""},     {"1,000", ""},  {"mat", ""},
               {"", ""},      {"1a", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(platform::NumberOfEntry(QString::fromUtf8(c.Entry)).toStdString(), c.Number) << c.Entry;
  }
}

}  // namespace
