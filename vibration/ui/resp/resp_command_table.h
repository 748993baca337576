#pragma once
// The response window's commands, declared once: identifier, the caption
// of the menu entry, the button that runs it, and the handler of the part
// that owns what it does. The menus run the commands by identifier and the
// window binds each declared button to its command.

#include "common/commands/command_registry.h"

namespace vibration {

class QxResp12;

// The declarations bound to a window, which outlives the registry.
commands::Registry RespCommands(QxResp12& window);

// The menus: a title and the identifiers of its entries, in order; "-" is
// a separator and ">title" the submenu declared under that title (whose
// own title begins with ">", so that it is no menu of the bar).
struct RespMenu {
  const char* Title;
  const char* const* Ids;
  int Count;
};
extern const RespMenu kRespMenus[];
extern const int kRespMenuCount;

}  // namespace vibration
