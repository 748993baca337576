#pragma once
// What a test does as the user would: a click of the left button at a
// point of a widget, and the choice of an entry in a list's drop-down (the
// drop-down opens, the entry becomes its current one and Enter confirms it).

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace testsupport {

inline void LeftClickAt(QWidget* widget, QPointF at) {
  QMouseEvent press(QEvent::MouseButtonPress, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, widget->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QApplication::sendEvent(widget, &release);
}

inline void ChooseInDropDown(QComboBox* combo, int row) {
  combo->showPopup();
  combo->view()->setCurrentIndex(combo->model()->index(row, 0));
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(combo->view(), &enter);
}

}  // namespace testsupport
