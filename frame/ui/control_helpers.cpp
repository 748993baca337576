#include "frame/ui/control_helpers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "common/basic/number_text.h"

namespace frame {

std::string IndexedName(std::string_view name, int index) {
  return std::string(name) + "(" + std::to_string(index) + ")";
}

void SetComboItems(QComboBox* combo, const std::vector<std::string>& items) {
  const QSignalBlocker block(combo);
  combo->clear();
  for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
}

double NumberInBox(const QLineEdit* box) { return basic::Val(box->text().toStdString()); }

}  // namespace frame
