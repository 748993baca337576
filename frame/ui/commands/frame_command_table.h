#pragma once
// The frame program's commands, declared once: each with its identifier,
// its number and name among the shortcut commands, its default key and what
// it does on the window. The key table, the key file and the dispatch of a
// key are built from these declarations.

#include "common/commands/command_registry.h"
#include "common/commands/shortcut_keys.h"

namespace frame {

class Zenk3D12;

// The shortcut commands 1..72 and the key file "Zn3D_ShortCutKey.csv" of
// the work folder.
const commands::ShortCutScheme& FrameShortCutScheme();

// The declarations bound to a window, which outlives the registry.
commands::Registry FrameCommands(Zenk3D12& window);

}  // namespace frame
