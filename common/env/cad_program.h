#pragma once
// The CAD program that a program's CAD drawing command starts: the choice
// of it from the CAD program list (at start-up and in the layer settings,
// which write the choice back into the list), its path, and its start on
// the drawing file the program has written into the work folder.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/env/cad_list.h"
#include "common/env/program_paths.h"
#include "platform/core/message_box.h"
#include "platform/core/process_start.h"

namespace env {

// The drawing file in the work folder that the CAD program reads.
inline constexpr const char* kCadDrawingFile = "PLOTWAY.DAT";

// Entry index of the list (from 1) becomes the chosen program: its name and
// executable; 0 and an index outside the list choose none (index 0). The
// list keeps its index as it is.
void ChooseCadProgram(ProgramPaths& paths, std::int16_t index, const std::vector<CadProgram>& programs);

// The layer settings' choice of entry index: the list written back at
// listPath with only its choice changed, then the program chosen. Nothing
// changes when the list holds a text it cannot write or cannot be written;
// the message then says why (title: the layer settings' dialog).
std::optional<platform::MsgShown> SaveCadChoice(ProgramPaths& paths, const std::string& listPath,
                                                const std::vector<CadProgram>& programs, std::int16_t index);

// The chosen program's path in the work folder; empty when none is chosen
// ("使用しない").
std::string CadProgramPath(const ProgramPaths& paths);
// The drawing file's path in the work folder.
std::string CadDrawingPath(const ProgramPaths& paths);

// A program file that resolves into the work folder: a name without a full
// path (it is looked for there) or a path inside it. WORKPATH.DAT may make
// the work folder one that others can write, so such a program is started
// only once the user has seen where it lies. An empty name is none.
bool CadProgramInWorkFolder(const std::string& workDir, const std::string& exe);

// The chosen program lies in a work folder that is not the user's own
// folder (see ProgramPaths::UserDir).
bool CadProgramInSharedFolder(const ProgramPaths& paths);

// Starts the chosen program without arguments and without waiting for it.
platform::ProcessStartResult StartCadProgram(const ProgramPaths& paths);

}  // namespace env
