#include "frame/ui/operator_box_keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <string>

#include "frame/ui/number_box_keys.h"
#include "platform/qt/key_codes.h"

namespace frame {

namespace {
constexpr int kEsc = 27;
}  // namespace

OperatorBoxKeys::OperatorBoxKeys(QObject* parent) : QObject(parent) {}

void OperatorBoxKeys::Watch(QLineEdit* box, OperatorBox variant) {
  boxes_[box] = variant;
  box->installEventFilter(this);
}

bool OperatorBoxKeys::KeyPress(QLineEdit* box, OperatorBox variant, int keyAscii) {
  return WholeTextClipboardKey(box, keyAscii, true) || OperatorBoxKeyPress(box, keyAscii, variant);
}

bool OperatorBoxKeys::eventFilter(QObject* watched, QEvent* event) {
  const auto found = boxes_.find(qobject_cast<QLineEdit*>(watched));
  if (found == boxes_.end()) return false;
  QLineEdit* box = found->first;
  if (event->type() == QEvent::FocusIn) {
    // Selected once the focus has arrived: a click that brought it would
    // place the cursor afterwards.
    QTimer::singleShot(0, box, &QLineEdit::selectAll);
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const int typed = platform::VbKeyAscii(*static_cast<QKeyEvent*>(event));
  return typed != 0 && typed != kEsc && KeyPress(box, found->second, typed);
}

}  // namespace frame
