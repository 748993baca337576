#pragma once
// Every command of the mode window, declared once as rows of the suite's
// command type: the menus' entries and the command buttons of every part
// run them by identifier. A menu entry that runs a button's command does
// exactly what a click on the button does. The commands that need a result
// are enabled, with their buttons and entries, only while one is present;
// the view menu's marks follow what the picture shows. No exception of a
// command leaves it: it is told as the message of the command's failure.

#include "common/commands/command_registry.h"
#include "common/ui/commands/menu_layout.h"

namespace vibration::mode {

class QxMode12;

// The declarations bound to a window, which outlives the registry. Without
// a window (nullptr): the declarations alone, whose handlers do nothing and
// whose rules are false.
commands::Registry ModeCommandTable(QxMode12* window);

// The window's menus, entries by the identifiers of the commands they run.
commands::MenuLayout ModeMenuLayout();

}  // namespace vibration::mode
