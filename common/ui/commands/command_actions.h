#pragma once
// Menu entries and buttons that run a program's declared commands.

#include <string>

#include "common/commands/command_registry.h"

class QAction;

namespace commands {

// The action's trigger runs the declared command `id` (while it is enabled);
// the registry outlives the action. A check mark changes only when the
// command sets it: the toggle that Qt makes on a click is taken back before
// the command runs.
void RunOnTrigger(QAction* action, const Registry& registry, std::string id);

}  // namespace commands
