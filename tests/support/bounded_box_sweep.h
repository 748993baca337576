#pragma once
// Every box of a dialog that carries bounds (ui::BoundsOf), found on the
// dialog itself, given what a user can paste: a number beyond the doubles
// on either side, one too small for a double, and a text that is no
// number; each pasted with Ctrl+V over the box's whole text and the box
// left by a real Tab key. What the box then holds: the bound on that side,
// 0 (or the low bound where 0 is below it), the text it had before.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QFocusEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <map>
#include <string>

#include "common/ui/number_boxes.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/modal.h"

namespace testsupport {

// A bound's text as a box shows it: a whole number or one of few decimals
// (every bound a box carries is one), written without exponent.
inline QString BoundText(double bound) { return QString::number(bound, 'g', 15); }

// Sweeps every bounded box of the window; returns how many there were.
inline int SweepBoundedBoxes(QWidget* window) {
  // A window the test never shows never becomes active, so the focus events
  // Tab makes Qt send to the box it leaves are sent here as Qt sends them.
  const auto focus = [](QLineEdit* box, QEvent::Type type) {
    QFocusEvent event(type, Qt::TabFocusReason);
    QApplication::sendEvent(box, &event);
  };
  struct Given {
    const char* text;
    int side;  // -1 the low bound, 1 the high one, 0 zero held to the bounds, 2 the text before
  };
  static constexpr Given kGiven[] = {{"-1E+400", -1}, {"1E+400", 1}, {"1E-400", 0}, {"NaN", 2}};
  int bounded = 0;
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
    const auto bounds = ui::BoundsOf(box);
    if (!bounds) continue;
    ++bounded;
    for (const Given& g : kGiven) {
      focus(box, QEvent::FocusIn);
      const QString before = box->text();
      platform::Clipboard::SetText(g.text);
      box->selectAll();
      QTest::sendKeyEvent(QTest::Click, box, Qt::Key_V, QString(QChar(22)), Qt::ControlModifier);
      if (box->text() != g.text) box->setText(g.text);  // a box whose own keys refuse the paste
      QTest::keyClick(box, Qt::Key_Tab);
      focus(box, QEvent::FocusOut);
      const QString expected = g.side == -1  ? BoundText(bounds->first)
                               : g.side == 1 ? BoundText(bounds->second)
                               : g.side == 0 ? BoundText(std::min(std::max(bounds->first, 0.0), bounds->second))
                                             : before;
      EXPECT_EQ(box->text().toStdString(), expected.toStdString())
          << window->objectName().toStdString() << "." << box->objectName().toStdString() << " given " << g.text;
    }
  }
  return bounded;
}

// Every enabled command of a menu (and of its submenus) chosen in turn, and
// every bounded box of the dialog it opens swept (SweepBoundedBoxes), the
// dialog then closed: the count of bounded boxes of each dialog, by the
// dialog's name.
inline std::map<std::string, int> SweepMenuDialogs(QMenu* menu) {
  std::map<std::string, int> bounded;
  for (QAction* action : menu->actions()) {
    if (action->isSeparator() || !action->isEnabled()) continue;
    if (action->menu() != nullptr) {
      for (const auto& [name, count] : SweepMenuDialogs(action->menu())) bounded[name] += count;
      continue;
    }
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue([&](QDialog& d) { bounded[d.objectName().toStdString()] += SweepBoundedBoxes(&d); });
    action->trigger();
  }
  return bounded;
}

// The menu a command of the window's menu bar stands in.
inline QMenu* MenuOf(QAction* action) {
  for (QObject* o : action->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(o)) return menu;
  }
  return nullptr;
}

}  // namespace testsupport
