#pragma once
// The beam program's commands, declared once: the shortcut commands as
// beam/shell declares them (identifier, number, name and default key in
// the key table, command button), with the caption of their menu entry and
// the handler of the part that owns what they do; then the commands of the
// menus and buttons alone. The menus (beam/ui/bar/menu_bar) take their entries' captions
// from here and run the commands by identifier; the window binds each
// declared button to its command; the key table and the dispatch of a key
// come from the same declarations.
//
// A command with a button is enabled while its button is; a command
// without one is always enabled, except the shortcut commands whose work
// (the picture's view commands, the animation, the image settings, the
// continuous calculation) this program does not have yet: they are
// declared, so that the key file keeps its positions, and never run.

#include "common/commands/command_registry.h"

namespace beam {

class Bolk;

// The declarations bound to a window, which outlives the registry. The
// handlers reach the window's parts only when they run, so the registry can
// be made before the parts.
commands::Registry BeamCommands(Bolk& window);

}  // namespace beam
