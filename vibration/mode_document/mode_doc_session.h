#pragma once
// The mode program's working state: everything it keeps while it runs
// that is neither the model nor what follows the window: the folders and
// the process's work files, the settings of the settings file, the result
// flags, the result file last saved or opened and the section library that
// start-up found.

#include <string>
#include <vector>

#include "common/sections/section_library_lists.h"
#include "vibration/mode_engine/mode_session.h"
#include "vibration/mode_files/mode_settings_file.h"
#include "vibration/startup/vib_startup.h"

namespace vibration::mode {

struct ModeDocSession {
  std::string ProgramFolder, WorkFolder;
  VibWorkFiles WorkFiles;
  ModeSettings Settings;
  ModeResultFlags Flags;
  std::string ResultPath;  // the result file last saved or opened
  // The name of the file last chosen in a dialog of the window (a result,
  // CSV, HTML or bitmap file): every dialog offers it again without its
  // extension.
  std::string DialogFileName;
  // The section library the outlines are found in, and its folders.
  sections::SectionLibrary SectionLibrary;
  std::vector<std::string> SectionFolders;
};

}  // namespace vibration::mode
