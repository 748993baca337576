#pragma once
// The response window's commands, declared once as rows of the suite's
// command type: identifier, the caption of the menu entry, the button that
// runs it, the handler of the part that owns what it does, when it is
// enabled and whether it needs a valid result. The menus' entries and the
// buttons run them by identifier through the suite's command actions and
// take their states from the rules; every handler runs inside the
// registry's one catch, so that no failure ends the program.

#include "common/commands/command_registry.h"

namespace vibration {

class QxResp12;

// The declarations bound to a window, which outlives the registry. Without
// a window (nullptr): the declarations alone, whose handlers do nothing and
// whose rules are false.
commands::Registry RespCommands(QxResp12* window);

// An entry of a menu: its object name and the command it runs; an entry
// without a command is a separator, one with a submenu title the submenu
// (the entries below it up to the submenu's end, named by that entry).
struct RespMenuEntry {
  const char* Name;
  const char* Id;              // empty: a separator or a submenu
  const char* Submenu = "";    // the submenu's title
  int SubmenuEntries = 0;      // how many entries follow in it
};

// A menu of the bar: its title, its object name and its entries.
struct RespMenu {
  const char* Title;
  const char* Name;
  const RespMenuEntry* Entries;
  int Count;
};
extern const RespMenu kRespMenus[];
extern const int kRespMenuCount;

}  // namespace vibration
