#pragma once
// The beam program's commands, declared once as rows of the suite's command
// type: the shortcut commands first (identifier, caption of the menu entry,
// command button, number, name and default key in the key table, handler),
// then the commands of the menus and buttons alone. The menus
// (beam/ui/bar/menu_bar) take their entries' captions from here and run the
// commands by identifier; the window binds each declared button to its
// command; the key table, the key file "Bolk_ShortCutKey.csv" of the work
// folder and the dispatch of a key come from the same declarations.
//
// A command with a button is enabled while its button is; a command
// without one is always enabled. The view menu's marks follow the image
// settings.

#include "common/commands/command_registry.h"
#include "common/commands/shortcut_keys.h"

namespace beam {

class Bolk;

// The shortcut commands 1..44 and the key file: line 1 "ゼンク構造解析12
// ショートカットキー設定" and "BOLK12"; files of the versions 10 and 11 are
// read too.
const commands::ShortCutScheme& BeamShortCutScheme();

// The declarations bound to a window, which outlives the registry. The
// handlers and rules reach the window's parts only when they run, so the
// registry can be made before the parts. Without a window (nullptr): the
// declarations alone, whose handlers do nothing and whose rules are false.
commands::Registry BeamCommands(Bolk* window);

}  // namespace beam
