#pragma once
// The frame program's commands, declared once as rows of the suite's
// command type: each with its identifier, the caption of its menu entry,
// its command button, its number and name among the shortcut commands with
// its default key, the handler of the part that owns what it does, when it
// is enabled and, for an entry with a check mark, when the mark is on. The
// menus (frame/ui/bar/menu_bar) take their entries' captions from here and
// run the commands by identifier; the window binds each declared button to
// its command; the key table, the key file and the dispatch of a key are
// built from the same declarations.
//
// A command with a button and no rule of its own is enabled while its
// button is (the redraw and the commands set the buttons' states): its menu
// entry and its key then do nothing either. The menu entries show the
// rules' states when their menu opens and after each redraw.

#include "common/commands/command_registry.h"
#include "common/commands/shortcut_keys.h"

namespace frame {

class Zenk3D12;

// The shortcut commands 1..72 and the key file "Zn3D_ShortCutKey.csv" of
// the work folder.
const commands::ShortCutScheme& FrameShortCutScheme();

// The declarations bound to a window, which outlives the registry. The
// handlers and rules reach the window's parts only when they run, so the
// registry can be made before the parts. Without a window (nullptr): the
// declarations alone, whose handlers do nothing and whose rules are false.
commands::Registry FrameCommands(Zenk3D12* window);

}  // namespace frame
