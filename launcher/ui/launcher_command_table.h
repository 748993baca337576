#pragma once
// The launcher's commands, declared once as rows of the suite's command
// type: each program button starts its program, the version and tutorial
// buttons open their pages, and the CAD program's browse and the web
// information buttons. The window binds each declared button to its
// command; every handler runs inside the registry's one catch.

#include "common/commands/command_registry.h"

namespace launcher {

class ZenkMenu;

// The declarations bound to a window, which outlives the registry. Without
// a window (nullptr): the declarations alone, whose handlers do nothing.
commands::Registry LauncherCommands(ZenkMenu* window);

}  // namespace launcher
