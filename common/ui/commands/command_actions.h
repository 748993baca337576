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
class QPushButton;

namespace commands {

// The action's trigger runs the declared command `id` (while it is enabled);
// the registry outlives the action. A check mark changes only when the
// command sets it: the toggle that Qt makes on a click is taken back before
// the command runs.
void RunOnTrigger(QAction* action, const Registry& registry, std::string id);

// A menu entry at the end of menu, named `name`, that shows the declared
// command's caption, carries a check mark where the command declares one
// and runs the command. Refuses (std::invalid_argument) a command that is
// not declared or has no caption: the menu would show what no declaration
// says.
QAction* AddCommandEntry(QMenu* menu, const QString& name, const Registry& registry, std::string_view id);

// The declared command buttons run their commands when clicked: `button`
// finds a command's button by its name. Refuses (std::invalid_argument) a
// declared button that the form does not have.
void RunButtonsOnClick(QObject* context, const Registry& registry,
                       const std::function<QAbstractButton*(const std::string& name)>& button);

// Every declared command's handler runs inside one catch: an exception the
// handler lets out is shown under `title` with the error icon
// (platform::MessageText: the programs' own texts and the system's reasons
// as they stand, the internal-error text for anything else) and the
// program goes on. Called once, after the declarations are complete.
void CatchCommandFailures(Registry& registry, const std::string& title);

// The Calculate button of a command bar: "計算実行(&G)" while no run goes,
// "計算中！" and disabled while one does.
inline constexpr const char* kCalcButtonCaption = "計算実行(&G)";
void ShowCalcRunning(QPushButton* button, bool running);

}  // namespace commands
