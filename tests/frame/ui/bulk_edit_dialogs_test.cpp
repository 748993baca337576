// The number boxes of the bulk-edit dialogs typed into as a user types:
// each takes one operator and settles it on Enter by its variant, and the
// clipboard keys work on the whole text.

#include "frame/ui/bulk_edit_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/qt/clipboard.h"

namespace frame {
namespace {

// Types keys into box; '\n' is Enter, '^' + a letter the Ctrl key.
void Type(QLineEdit* box, const std::string& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i) {
    QString text(QChar(keys[i]));
    int key = 0;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
    if (keys[i] == '\n') {
      key = Qt::Key_Return;
      text = "\r";
    } else if (keys[i] == '^') {
      const char letter = keys[++i];
      key = Qt::Key_A + (letter - 'A');
      mods = Qt::ControlModifier;
      text = QString(QChar(letter - 'A' + 1));
    }
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(box, &press);
  }
}

TEST(BulkEditDialogBoxesTest, KeySequencesByVariant) {
  struct Case {
    const char* name;
    bool massBox;  // the non-negative variant; else a load box
    std::string start, keys, text;
  } cases[] = {
      {"a product settles on Enter", false, "", "12*3\n", " 36"},
      {"a leading minus is a sign", false, "", "-5-3\n", "-8"},
      {"a second operator is dropped", false, "5*3", "+", "5*3"},
      {"a load box takes a negative result", false, "", "5-8\n", "-3"},
      {"the mass box keeps the left operand", true, "", "5-8\n", "5-"},
      {"a division by zero keeps the text", true, "", "8/0\n", "8/0"},
      {"letters are refused", true, "", "2a", "2"},
      {"Ctrl+X leaves 0", false, "45", "^X", "0"},
  };
  for (const Case& c : cases) {
    SelectMassFlagMod mass("(kg)", c.start);
    SelectLoadMod load(BulkLoad::Point, {c.start, "", ""}, "(kN)");
    QLineEdit* box = c.massBox ? mass.TxtMass : load.TxtLoad[0];
    box->setText(QString::fromStdString(c.start));
    box->end(false);
    Type(box, c.keys);
    EXPECT_EQ(box->text().toStdString(), c.text) << c.name;
  }
}

TEST(BulkEditDialogBoxesTest, ClipboardKeysWorkOnTheWholeText) {
  SelectLoadMod load(BulkLoad::Distributed, {"12", "", ""}, "(kN/m)");
  QLineEdit* box = load.TxtLoad[0];
  Type(box, "^C");
  EXPECT_EQ(platform::Clipboard::GetText(), "12");
  platform::Clipboard::SetText("abc");
  Type(box, "^V");
  EXPECT_EQ(box->text().toStdString(), "abc");  // a pasted text is taken unchecked
}

}  // namespace
}  // namespace frame
