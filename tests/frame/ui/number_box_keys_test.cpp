// The key filter of the number boxes that stand on their own, typed into
// key by key.

#include "frame/ui/number_box_keys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace frame {
namespace {

TEST(NumberBoxKeys, TypedKeysPassTheFilterOfTheBoxesMode) {
  struct Case {
    std::int16_t mode;
    const char* before;
    const char* typed;
    const char* after;
  };
  const Case cases[] = {
      {2, "", "12.5", "12.5"},  {2, "", "a1b", "1"},  // letters are dropped
      {2, "", "-3", "3"},                             // unsigned
      {2, "1.2", ".5", "1.25"},                       // one decimal point
      {0, "", "1.5", "15"},                           // digits only
      {0, "4", "x", "4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " + " + c.typed);
    QWidget form;
    auto* box = new QLineEdit(&form);
    NumberBoxKeys keys(c.mode, &form);
    keys.Watch(box);
    box->setText(c.before);
    box->end(false);
    for (const QChar ch : QString(c.typed)) {
      QKeyEvent key(QEvent::KeyPress, ch.unicode(), Qt::NoModifier, QString(ch));
      QApplication::sendEvent(box, &key);
    }
    EXPECT_EQ(box->text().toStdString(), c.after);
  }
}

TEST(NumberBoxKeys, BackspaceAndPasteAreTheBoxsOwn) {
  QWidget form;
  auto* box = new QLineEdit(&form);
  NumberBoxKeys keys(2, &form);
  keys.Watch(box);
  box->setText("12");
  box->end(false);
  QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, QString(QChar(8)));
  QApplication::sendEvent(box, &backspace);
  EXPECT_EQ(box->text(), "1");
  // A text set as a paste sets it is not filtered.
  box->setText("12kN");
  EXPECT_EQ(box->text(), "12kN");
}

// Boxes whose clipboard keys take the whole text, and Enter that moves on
// to the next box.
TEST(NumberBoxKeys, WholeTextClipboardKeysAndEnterToTheNextBox) {
  QWidget form;
  auto* pitch = new QLineEdit(&form);
  auto* count = new QLineEdit(&form);
  auto* coordinate = new QLineEdit(&form);
  NumberBoxKeys keys(2, &form);
  keys.WatchWholeText(pitch, false);
  keys.WatchWholeText(coordinate, true);
  keys.EnterMovesTo(pitch, count);
  form.show();
  QApplication::setActiveWindow(&form);
  auto ctrl = [](QLineEdit* box, Qt::Key k, int code) {
    QKeyEvent key(QEvent::KeyPress, k, Qt::ControlModifier, QString(QChar(code)));
    QApplication::sendEvent(box, &key);
  };
  pitch->setText("4000");
  pitch->setSelection(0, 1);  // only a part selected: the whole text is copied
  ctrl(pitch, Qt::Key_C, 3);
  EXPECT_EQ(QApplication::clipboard()->text(), "4000");
  QApplication::clipboard()->setText("2500");
  pitch->setText("12");
  pitch->end(false);
  ctrl(pitch, Qt::Key_V, 22);
  EXPECT_EQ(pitch->text(), "2500") << "the paste replaces the whole text";
  coordinate->setText("-350");
  ctrl(coordinate, Qt::Key_X, 24);
  EXPECT_EQ(coordinate->text(), "0");
  EXPECT_EQ(QApplication::clipboard()->text(), "-350");

  pitch->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(QChar(13)));
  QApplication::sendEvent(pitch, &enter);
  EXPECT_EQ(QApplication::focusWidget(), count);
  EXPECT_EQ(pitch->text(), "2500");
}

}  // namespace
}  // namespace frame
