#pragma once
// The user's choice of an entry in a list's drop-down, as a test makes it:
// the drop-down opens, the entry becomes its current one and Enter
// confirms it.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

namespace testsupport {

inline void ChooseInDropDown(QComboBox* combo, int row) {
  combo->showPopup();
  combo->view()->setCurrentIndex(combo->model()->index(row, 0));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(combo->view(), &enter);
}

}  // namespace testsupport
