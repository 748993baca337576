#pragma once
// The section program's commands, declared once as rows of the suite's
// command type: identifier, the caption of the menu entry, the button that
// runs it, the handler of the part that owns what it does and, for the view
// menu's switches, the check box whose state is their mark. The menus take
// their entries from here and run the commands by identifier; the window
// binds each declared button to its command.

#include "common/commands/command_registry.h"
#include "common/ui/commands/menu_layout.h"

namespace section {

class Vesnor12;

// The declarations bound to a window, which outlives the registry; the
// handlers and rules reach the window's parts only when they run. Without a
// window (nullptr): the declarations alone, whose handlers do nothing and
// whose rules are false.
commands::Registry SectionCommands(Vesnor12* window);

// The menus of the window, entries by the identifiers of the commands they
// run (each entry named by its identifier).
commands::MenuLayout SectionMenuLayout();

// The View menu's entries of the display switches carry their boxes' state
// as their check mark whenever a box changes, by the user, the menu or the
// program (the start-up's settings among them). Once the menus are built.
void FollowDisplaySwitches(Vesnor12& window);

}  // namespace section
