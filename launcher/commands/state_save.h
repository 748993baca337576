#pragma once
// What every command of the launcher saves first, so that the program it
// starts finds the current CAD choice: the launcher state ZENK.MNU of the
// work folder, then the user's CAD program list with the chosen entry. A
// list the launcher could not read is not written.

#include <optional>
#include <string>

#include "common/env/program_paths.h"
#include "launcher/startup/launcher_cad_list.h"
#include "launcher/state/launcher_state.h"
#include "platform/core/message_box.h"

namespace launcher {

// choice: the chosen entry, 0 for none ("使用しない") and for no choice.
// The message says which file could not be written; the other is written
// all the same.
std::optional<platform::MsgShown> SaveStateAndCadChoice(const env::ProgramPaths& paths, const LauncherState& state,
                                                        const LauncherCadList& cad, int choice);

}  // namespace launcher
