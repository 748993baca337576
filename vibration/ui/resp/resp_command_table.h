#pragma once
// The response window's commands, declared once as rows of the suite's
// command type: identifier, the caption of the menu entry, the button that
// runs it, the handler of the part that owns what it does, when it is
// enabled and whether it needs a valid result. The menus' entries and the
// buttons run them by identifier through the suite's command actions and
// take their states from the rules; every handler runs inside the
// registry's one catch, so that no failure ends the program.

#include "common/commands/command_registry.h"
#include "common/ui/commands/menu_layout.h"

namespace vibration {

class QxResp12;

// The declarations bound to a window, which outlives the registry. Without
// a window (nullptr): the declarations alone, whose handlers do nothing and
// whose rules are false.
commands::Registry RespCommands(QxResp12* window);

// The window's menus, entries by the identifiers of the commands they run.
commands::MenuLayout RespMenuLayout();

}  // namespace vibration
