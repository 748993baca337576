#include "frame/ui/number_box_keys.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <string>

#include "common/format/number_format.h"
#include "frame/input/row_editor.h"
#include "platform/qt/key_codes.h"

namespace frame {

namespace {
constexpr int kBackspace = 8;
}  // namespace

NumberBoxKeys::NumberBoxKeys(std::int16_t mode, QObject* parent) : QObject(parent), mode_(mode) {}

void NumberBoxKeys::Watch(QLineEdit* box) { box->installEventFilter(this); }

bool NumberBoxKeys::eventFilter(QObject* watched, QEvent* event) {
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (box == nullptr) return false;
  if (event->type() == QEvent::FocusIn) {
    // Selected once the focus has arrived: a click that brought it would
    // place the cursor afterwards.
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->modifiers().testFlag(Qt::ControlModifier)) return false;
  const int ascii = platform::VbKeyAscii(*key);
  if (ascii != kBackspace && ascii < 32) return false;  // keys that type nothing
  const std::string filterText = KeyFilterText(box->text().toStdString(), box->selectedText().toStdString());
  const format::NumKeyCheck check = format::CheckNumKey(static_cast<std::int16_t>(ascii), mode_, filterText);
  if (check.Key != 0) return false;
  if (check.Beep) QApplication::beep();
  return true;
}

bool OperatorBoxKeyPress(QLineEdit* box, int KeyAscii, OperatorBox kind) {
  const OperatorKeyOutcome out = OperatorEntryKey(static_cast<std::int16_t>(KeyAscii), box->text().toStdString(), kind);
  if (out.Beep) QApplication::beep();
  if (out.Settled) {
    box->setText(QString::fromStdString(out.Text));
    box->end(false);
  }
  return out.Key == 0;
}

}  // namespace frame
