/*
 * Moves values between controls and plain data: a checked state as 1 or 0, a group's selected
 * index, a combo box's items. SelectOption and SetComboItems block the control's signals while
 * they change it; SetOptionValue does not, so its listeners hear the change.
 */
#include "platform/qt/form_values.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace platform {

std::int16_t BoxValue(const QAbstractButton* box) { return box->isChecked() ? 1 : 0; }

void SetOptionValue(QRadioButton* option, bool on) {
  if (on) {
    option->setChecked(true);
    return;
  }
  // An exclusive option cannot be switched off by itself.
  const bool exclusive = option->autoExclusive();
  option->setAutoExclusive(false);
  option->setChecked(false);
  option->setAutoExclusive(exclusive);
}

void SelectOption(std::span<QRadioButton* const> options, int index) {
  for (std::size_t i = 0; i < options.size(); ++i) {
    QRadioButton* option = options[i];
    const QSignalBlocker quiet(option);
    const bool exclusive = option->autoExclusive();
    // With exclusivity on, Qt would keep the checked button on, and checking another would change
    // a sibling whose signals are not blocked. Index 1 of three ends as off, on, off; index -1
    // leaves all off.
    option->setAutoExclusive(false);
    option->setChecked(static_cast<int>(i) == index);
    option->setAutoExclusive(exclusive);
  }
}

int SelectedOption(std::span<QRadioButton* const> options) {
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (options[i]->isChecked()) return static_cast<int>(i);
  }
  return -1;
}

void SetComboItems(QComboBox* combo, const std::vector<std::string>& items) {
  const QSignalBlocker block(combo);
  combo->clear();
  for (const std::string& item : items) combo->addItem(QString::fromStdString(item));
}

void SetComboItems(QComboBox* combo, std::span<const std::string_view> items) {
  const QSignalBlocker block(combo);
  combo->clear();
  for (std::string_view item : items) combo->addItem(QString::fromUtf8(item.data(), static_cast<qsizetype>(item.size())));
}

std::vector<std::string> NumberItems(int count) {
  std::vector<std::string> items;
  // A count of zero or less gives an empty list.
  for (int i = 1; i <= count; ++i) items.push_back(std::to_string(i));
  return items;
}

}  // namespace platform
