#pragma once
// The launcher's start-up in the work folder: where it is installed, the
// work folder settled by the suite's one rule (so that every program finds
// what the launcher leaves there), the launcher's own message when a folder
// cannot be made, and whether the information page may be fetched from the
// web.

#include <optional>
#include <string>
#include <vector>

#include "common/env/app_env.h"
#include "common/env/program_paths.h"
#include "platform/core/message_box.h"

namespace launcher {

// The installation check: a launcher installed in the root folder of the
// file system is refused (it would seed the root into the work folder).
std::optional<platform::MsgShown> InstallFolderRefusal(const std::string& appDir);

// The message of a work folder that cannot be made or filled; the launcher
// ends after it.
platform::MsgShown WorkFolderFailedMessage(const std::string& folder);

struct LauncherWorkFolder {
  bool Ok = false;  // false: show the messages, then end the launcher
  std::vector<platform::MsgShown> Messages;
};

// Settles paths.AppDir and paths.WorkDir (and the identity's operating
// system flag) as every program does, and clears away what killed saves of
// earlier runs left in the work folder.
LauncherWorkFolder SetUpLauncherWorkFolder(const env::EnvInputs& inputs, env::ProgramPaths& paths,
                                           env::ProcessIdentity& identity);

// The web page switch of NotNetInfo.dat in the program folder: the number
// on the last of its first two lines. A file that says not 0, or that
// cannot be read, keeps the launcher off the network; without the file the
// web page may be offered.
bool WebPageSuppressed(const std::string& appDir);

}  // namespace launcher
