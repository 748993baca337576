#pragma once
// The frame program's commands, declared once: each with its identifier,
// the caption of its menu entry, its command button, its number and name
// among the shortcut commands with its default key, whether its menu entry
// carries a check mark, and the handler of the part that owns what it does.
// The menus (frame/ui/bar/menu_bar) take their entries' captions from here
// and run the commands by identifier; the window binds each declared button
// to its command; the key table, the key file and the dispatch of a key are
// built from the same declarations.
//
// A command with a button is enabled while its button is (the redraw and
// the commands set the buttons' states): its menu entry and its key then do
// nothing either. A command without a button is always enabled; its menu
// entry's own state, which the redraw sets, keeps a user from choosing it.

#include "common/commands/command_registry.h"
#include "common/commands/shortcut_keys.h"

namespace frame {

class Zenk3D12;

// The shortcut commands 1..72 and the key file "Zn3D_ShortCutKey.csv" of
// the work folder.
const commands::ShortCutScheme& FrameShortCutScheme();

// The declarations bound to a window, which outlives the registry. The
// handlers reach the window's parts only when they run, so the registry can
// be made before the parts.
commands::Registry FrameCommands(Zenk3D12& window);

}  // namespace frame
