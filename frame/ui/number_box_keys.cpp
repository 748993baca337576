#include "frame/ui/number_box_keys.h"

#include <QApplication>
#include <QLineEdit>
#include <cstdint>

namespace frame {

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
