#pragma once
// Every box of a dialog that carries bounds (ui::BoundsOf), found on the
// dialog itself, given what a user can paste: a number beyond the doubles
// on either side, one too small for a double, and a text that is no
// number; each pasted with Ctrl+V over the box's whole text and the box
// left by a real Tab key. What the box then holds: the bound on that side,
// 0 (or the low bound where 0 is below it), the text it had before.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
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
#include <set>
#include <string>
#include <vector>

#include "common/commands/command_ids.h"
#include "common/commands/command_registry.h"
#include "common/ui/commands/command_actions.h"
#include "common/ui/number_boxes.h"
#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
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

// The boxes of a window that take numbers only, found by what they do: an
// enabled box that refuses a letter typed into it (its own keys filter
// it), and the spin boxes; those of them that carry no bounds, by
// "window.box". Each box keeps its text.
inline std::set<std::string> UnboundedNumberBoxes(QWidget* window) {
  std::set<std::string> found;
  const std::string prefix = window->objectName().toStdString() + ".";
  for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
    if (ui::BoundsOf(box) || !box->isEnabled() || box->isReadOnly()) continue;
    if (qobject_cast<QAbstractSpinBox*>(box->parent()) != nullptr) continue;  // a spin box's own line
    const QString before = box->text();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_A);
    if (box->text() != "a") found.insert(prefix + box->objectName().toStdString());
    box->setText(before);
  }
  for (QAbstractSpinBox* spin : window->findChildren<QAbstractSpinBox*>()) {
    found.insert(prefix + spin->objectName().toStdString());
  }
  return found;
}

// The declared commands the window's menus run (every entry below the
// window, its menu bar's and its context menus', that runs one), in the
// menus' order.
inline std::vector<std::string> MenuCommands(const QWidget* window) {
  std::vector<std::string> ids;
  for (const QAction* action : window->findChildren<QAction*>()) {
    const std::string id = commands::CommandOfEntry(action);
    if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  return ids;
}

// What a walk over a program's commands found: the bounded boxes of each
// dialog, by the dialog's name; the number boxes that carry no bounds
// (UnboundedNumberBoxes); the commands run, and those left out by their kind.
struct CommandSweep {
  std::map<std::string, int> Bounded;
  std::set<std::string> Unbounded;
  std::vector<std::string> Run, LeftOut;
};

// Each of the commands `ids` that its table says stays in the window
// (commands::CommandKind::InWindow) run in turn while it is enabled, every
// dialog it opens (and every dialog opened from that one) swept
// (SweepBoundedBoxes) and then closed.
inline CommandSweep SweepCommandDialogs(const commands::Registry& registry, const std::vector<std::string>& ids) {
  CommandSweep sweep;
  platform::ScriptedModalDialogs dialogs;
  const auto sweepDialog = [&sweep](QDialog& d) {
    sweep.Bounded[d.objectName().toStdString()] += SweepBoundedBoxes(&d);
    sweep.Unbounded.merge(UnboundedNumberBoxes(&d));
  };
  for (const std::string& id : ids) {
    const commands::Command* command = registry.Find(id);
    if (command == nullptr || command->Kind != commands::CommandKind::InWindow) {
      sweep.LeftOut.push_back(id);
      continue;
    }
    if (!registry.IsEnabled(id)) continue;
    while (dialogs.PendingActions() < 4) dialogs.Queue(sweepDialog);
    sweep.Run.push_back(id);
    registry.Execute(id);
  }
  return sweep;
}

// SweepCommandDialogs over the commands of the window's menus
// (MenuCommands), its messages and file dialogs answered quietly and
// nothing opened on the desktop; with calculateFirst the window's
// calculation (commands::id::CalcRun) runs first, so that the commands
// that need a result find one.
template <class Window>
CommandSweep SweepWindowMenus(Window& window, bool calculateFirst) {
  platform::ScriptedMessageBoxes messages;
  platform::ScriptedFileDialogs files;
  platform::ScriptedDesktop desktop;
  if (calculateFirst) window.Commands().Execute(commands::id::CalcRun);
  return SweepCommandDialogs(window.Commands(), MenuCommands(&window));
}

// The menu a command of the window's menu bar stands in.
inline QMenu* MenuOf(QAction* action) {
  for (QObject* o : action->associatedObjects()) {
    if (auto* menu = qobject_cast<QMenu*>(o)) return menu;
  }
  return nullptr;
}

}  // namespace testsupport
