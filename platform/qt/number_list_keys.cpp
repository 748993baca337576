#include "platform/qt/number_list_keys.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QString>

namespace platform {
namespace {

// The number a text stands for, without its blanks and leading zeros;
// empty when it is not a whole number.
QString WholeNumberOf(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) return {};
  for (const QChar c : trimmed) {
    if (c < u'0' || c > u'9') return {};
  }
  qsizetype first = 0;
  while (first + 1 < trimmed.size() && trimmed[first] == u'0') ++first;
  return trimmed.mid(first);
}

int ItemOfNumber(const QComboBox& list, const QString& typed) {
  const QString number = WholeNumberOf(typed);
  for (int i = 0; i < list.count(); ++i) {
    if (WholeNumberOf(list.itemText(i)) == number) return i;
  }
  return -1;
}

// The digit a key types, or a null character.
QChar TypedDigit(const QKeyEvent& key) {
  if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return {};
  const QString text = key.text();
  if (text.size() != 1 || text[0] < u'0' || text[0] > u'9') return {};
  return text[0];
}

class TypedNumberPick : public QObject {
 public:
  explicit TypedNumberPick(QComboBox* list) : QObject(list), list_(list) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != list_ || event->type() != QEvent::KeyPress) return false;
    if (list_->isEditable() || !OffersWholeNumbers(*list_)) return false;
    const QChar digit = TypedDigit(*static_cast<QKeyEvent*>(event));
    if (digit.isNull()) return false;
    Pick(digit);
    return true;
  }

 private:
  void Pick(QChar digit) {
    const bool goesOn = since_.isValid() && since_.elapsed() < QApplication::keyboardInputInterval();
    since_.start();
    if (!goesOn) {
      typed_.clear();
      before_ = list_->currentIndex();
    }
    typed_ += digit;
    const int item = ItemOfNumber(*list_, typed_);
    if (item < 0) QApplication::beep();
    list_->setCurrentIndex(item < 0 ? before_ : item);
  }

  QComboBox* list_;
  QString typed_;      // the digits of the number being typed
  int before_ = -1;    // the item shown before its first digit
  QElapsedTimer since_;
};

}  // namespace

bool OffersWholeNumbers(const QComboBox& list) {
  if (list.count() == 0) return false;
  for (int i = 0; i < list.count(); ++i) {
    if (WholeNumberOf(list.itemText(i)).isEmpty()) return false;
  }
  return true;
}

void PickTypedNumbers(QComboBox* list) { list->installEventFilter(new TypedNumberPick(list)); }

}  // namespace platform
