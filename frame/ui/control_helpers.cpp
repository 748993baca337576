/*
 * Stateless helpers between Qt controls and the BASIC-style number rules: box text is converted to
 * std::string and judged by the basic and format functions.
 */
#include "frame/ui/control_helpers.h"

#include <QApplication>
#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"

namespace frame {

std::string IndexedName(std::string_view name, int index) {
  return std::string(name) + "(" + std::to_string(index) + ")";
}

void SetComboItems(QComboBox* combo, const std::vector<std::string>& items) {
  // Qt makes the first item added to an empty list current; with signals blocked no handler hears
  // of it, so a caller that depends on the selection must see to it itself.
  const QSignalBlocker block(combo);
  combo->clear();
  for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
}

std::vector<std::string> NumberItems(int count) {
  std::vector<std::string> items;
  for (int i = 1; i <= count; ++i) items.push_back(std::to_string(i));
  return items;
}

std::int16_t BoxValue(const QAbstractButton* box) { return box->isChecked() ? 1 : 0; }

double NumberInBox(const QLineEdit* box) { return basic::Val(box->text().toStdString()); }

bool RefuseNumericKey(const QLineEdit* box, int keyAscii, int mode) {
  const format::NumKeyCheck check =
      format::CheckNumKey(static_cast<std::int16_t>(keyAscii), mode, box->text().toStdString());
  // A Key of 0 means the filter swallowed the key.
  if (check.Key != 0) return false;
  if (check.Beep) QApplication::beep();
  return true;
}

}  // namespace frame
