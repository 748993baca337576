#pragma once
// What a test does as the user would: a click of the left button at a
// point of a widget, the choice of an entry in a list's drop-down (the
// drop-down opens, the entry becomes its current one and Enter confirms it),
// and keys pressed on a widget.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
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

// A key pressed on a widget, with the text it types.
inline void PressKey(QWidget* receiver, int key, const QString& text = {},
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(receiver, &event);
}

// The characters of a text typed one by one.
inline void TypeKeys(QWidget* receiver, const QString& text) {
  for (const QChar c : text) PressKey(receiver, c.unicode(), QString(c));
}

// A box's whole text typed over.
inline void TypeOver(QLineEdit* box, const QString& text) {
  box->selectAll();
  TypeKeys(box, text);
}

}  // namespace testsupport
