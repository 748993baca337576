#pragma once
// Menu entries and buttons that run a program's declared commands.

#include <QString>
#include <functional>
#include <string>
#include <string_view>

#include "common/commands/command_registry.h"

class QAbstractButton;
class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QWidget;

namespace commands {

// The action's trigger runs the declared command `id` (while it is enabled);
// the registry outlives the action. A check mark changes only as the
// command's rule says: the toggle that Qt makes on a click is taken back
// before the command runs, and the rule's mark is shown after it.
void RunOnTrigger(QAction* action, const Registry& registry, std::string id);

// A menu entry at the end of menu, named `name`, that shows the declared
// command's caption, carries a check mark where the command declares one
// and runs the command. Each time the menu opens, the entry is enabled and
// marked as the command's rules say. Refuses (std::invalid_argument) a
// command that is not declared or has no caption: the menu would show what
// no declaration says.
QAction* AddCommandEntry(QMenu* menu, const QString& name, const Registry& registry, std::string_view id);
// The same on the menu bar itself, for a command the bar runs without a
// menu: no menu opens before it, so its state is shown by ShowCommandStates.
QAction* AddCommandEntry(QMenuBar* bar, const QString& name, const Registry& registry, std::string_view id);

// The command that an entry made by RunOnTrigger or AddCommandEntry runs;
// empty for any other action.
std::string CommandOfEntry(const QAction* action);

// Every command entry below `root` (a window, its menu bar or a menu)
// enabled and marked as its command's rules say now: a window whose state
// changed shows it at once, without waiting for a menu to open. A
// checkable entry of a command without a check-mark rule keeps its mark.
void ShowCommandStates(const QObject& root, const Registry& registry);

// The declared command buttons run their commands when clicked: `button`
// finds a command's button by its name. Refuses (std::invalid_argument) a
// declared button that the form does not have.
void RunButtonsOnClick(QObject* context, const Registry& registry,
                       const std::function<QAbstractButton*(const std::string& name)>& button);

// Whether the command of a button may run: while the button is enabled. A
// button the form does not have runs nothing, and its command neither.
bool ButtonLetsRun(const QWidget* button);

// A command that a button runs and that has no rule of its own is enabled
// while its button is, by every way in (its menu entry, its key, a run by
// identifier), so that a greyed button's command runs nothing. Window
// finds its controls by name (FindControl).
template <class Window>
void EnableWithItsButton(Command& command, Window* window) {
  if (command.Button.empty() || command.Enabled) return;
  command.Enabled =
      RuleOnWindow(window, [name = command.Button](Window& w) { return ButtonLetsRun(w.FindControl(name)); });
}

// Every declared command's handler runs inside the registry's one catch:
// an exception the handler lets out is shown under `title` with the error
// icon (platform::MessageText: the programs' own texts and the system's
// reasons as they stand, the internal-error text for anything else) and the
// program goes on. A handler replaced later runs inside it as well.
void CatchCommandFailures(Registry& registry, const std::string& title);

// The Calculate button of a command bar: "計算実行(&G)" while no run goes,
// "計算中！" and disabled while one does.
inline constexpr const char* kCalcButtonCaption = "計算実行(&G)";
void ShowCalcRunning(QPushButton* button, bool running);

}  // namespace commands
