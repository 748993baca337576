#pragma once
// The working state of the response window: the folders and the per-process
// work files, the settings of the last run (QxResp12.MNU), the two result
// flags, the names the file dialogs share and the one the caption and the
// outputs' header line carry, and the section library the outlines come
// from. Everything the window keeps that is neither its model nor its view.

#include <string>
#include <vector>

#include "common/sections/section_library.h"
#include "vibration/resp_files/resp_settings_file.h"
#include "vibration/startup/vib_startup.h"

namespace vibration {

struct RespSession {
  VibEnvironment Env;
  VibWorkFiles WorkFiles;
  RespSettings Settings;
  // The result shown belongs to the conditions shown (a change of one makes
  // it stale), and is not kept in a result file yet.
  bool ResultValid = false;
  bool ResultUnsaved = false;
  // The name every file dialog of the window proposes and takes back.
  std::string ResultFileName;
  // The result file saved or opened last: the caption names it, and the
  // outputs' header line names it in place of the frame's data file.
  std::string CaptionFileName;
  // The section library the outlines are found in, read at the first
  // drawing of outlines.
  sections::SectionLibrary SectionLibrary;
  std::vector<std::string> SectionFolders;
  bool SectionLibraryRead = false;
};

}  // namespace vibration
