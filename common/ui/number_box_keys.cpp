/*
 * An event filter for number boxes that selects the text when the focus arrives and decides which
 * keys a box receives. A key passes the whole-text clipboard keys, then the Enter move, then the
 * number check; true drops it and false leaves it to the box. The mode is shared by all boxes of
 * one object, so boxes with different modes need separate objects.
 */
#include "common/ui/number_box_keys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <string>

#include "common/format/number_format.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/key_codes.h"

namespace ui {

namespace {
// Control codes follow the alphabet: Ctrl+C is 3, Ctrl+V 22 and Ctrl+X 24.
constexpr int kBackspace = 8;
constexpr int kCtrlC = 3, kCtrlV = 22, kCtrlX = 24, kEnter = 13;
}  // namespace

NumberBoxKeys::NumberBoxKeys(std::int16_t mode, QObject* parent) : QObject(parent), mode_(mode) {}

void NumberBoxKeys::Watch(QLineEdit* box) { box->installEventFilter(this); }

void NumberBoxKeys::WatchWholeText(QLineEdit* box, bool cutLeavesZero) {
  Watch(box);
  wholeText_[box] = cutLeavesZero;
}

// Only records the target; the move works once the box is also watched.
void NumberBoxKeys::EnterMovesTo(QLineEdit* box, QWidget* next) { enterNext_[box] = next; }

bool NumberBoxKeys::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr) return false;
  // The box is the timer's context object, so the delayed call is dropped if the box is destroyed
  // first.
  if (event->type() == QEvent::FocusIn) {
    // Selected once the focus has arrived: a click that brought it would
    // place the cursor afterwards.
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const int ascii = platform::VbKeyAscii(*key);
  // Comes before the test for Ctrl below, which would hand these keys to the box's own clipboard
  // handling.
  if (const auto whole = wholeText_.find(box); whole != wholeText_.end()) {
    if (WholeTextClipboardKey(box, ascii, whole->second)) return true;
  }
  if (const auto next = enterNext_.find(box); next != enterNext_.end() && ascii == kEnter) {
    next->second->setFocus();
    return true;
  }
  if (key->modifiers().testFlag(Qt::ControlModifier)) return false;
  // Backspace is below 32 too but goes on to the number check.
  if (ascii != kBackspace && ascii < 32) return false;  // keys that type nothing
  const std::string filterText = format::KeyFilterText(box->text().toStdString(), box->selectedText().toStdString());
  const format::NumKeyCheck check = format::CheckNumKey(static_cast<std::int16_t>(ascii), mode_, filterText);
  if (check.Key != 0) return false;
  if (check.Beep) QApplication::beep();
  return true;
}

// Works on the whole text whatever is selected: cutting "12.5" puts it on the clipboard and leaves
// "0". Without cutLeavesZero, Ctrl+X is reported as not handled.
bool WholeTextClipboardKey(QLineEdit* box, int KeyAscii, bool cutLeavesZero) {
  switch (KeyAscii) {
    case kCtrlC: platform::Clipboard::SetText(box->text().toStdString()); return true;
    case kCtrlV: box->setText(QString::fromStdString(platform::Clipboard::GetText())); return true;
    case kCtrlX:
      if (!cutLeavesZero) return false;
      platform::Clipboard::SetText(box->text().toStdString());
      box->setText("0");
      return true;
    default: return false;
  }
}

}  // namespace ui
