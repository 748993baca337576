#include "common/ui/number_boxes.h"

#include <QApplication>
#include <QLineEdit>
#include <cstdint>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"

namespace ui {

double NumberInBox(const QLineEdit* box) { return basic::ValOrZero(box->text().toStdString()); }

bool RefuseNumericKey(const QLineEdit* box, int keyAscii, int mode) {
  const format::NumKeyCheck check =
      format::CheckNumKey(static_cast<std::int16_t>(keyAscii), mode, box->text().toStdString());
  if (check.Key != 0) return false;
  if (check.Beep) QApplication::beep();
  return true;
}

}  // namespace ui
