#pragma once
// The CAD program list as the launcher keeps it. The user's list in the work
// folder is the list: it is never replaced at start, only the entries of the
// installation's list (PLOTWAY.INI of the program folder) that it lacks are
// added at its end. A user's list that cannot be read is left as it is and
// not written while the launcher runs. The program file of an entry is best
// a full path the user chose; one that resolves into the work folder (which
// WORKPATH.DAT may make a folder others can write) is started only after the
// user confirmed it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/env/cad_list.h"
#include "common/textfile/file_error.h"
#include "platform/core/message_box.h"

namespace launcher {

struct LauncherCadList {
  std::int16_t Index = 0;                // the choice as stored, 0 for none
  std::vector<env::CadProgram> Programs;  // entries 1..count
  // The work folder's list could not be read: it is kept untouched, and
  // the launcher shows the installation's entries without writing them.
  bool Writable = true;
  std::optional<platform::MsgShown> Message;  // why the list was not taken
  // What start-up must write back: the user's list lacked entries or the
  // work folder had none. False when the file already says it all.
  bool NeedsWrite = false;
};

// The user's entries in their order, then each entry of builtIn whose
// program file (letters in either case) none of them has, up to the
// list's bound.
std::vector<env::CadProgram> MergeCadPrograms(std::vector<env::CadProgram> user,
                                              const std::vector<env::CadProgram>& builtIn);

// The list of the work folder (workList), else the installation's
// (appList), merged with the installation's entries.
LauncherCadList PrepareCadList(const std::string& workList, const std::string& appList);

// The question before an entry whose program file lies in the work folder
// (env::CadProgramInWorkFolder) becomes the CAD program every program
// starts.
platform::MsgShown CadProgramConfirmation(const std::string& workDir, const env::CadProgram& program);

// The entry for a program file the user chose: its file name as the name,
// its full path as the program file.
env::CadProgram CadProgramFromFile(const std::string& path);

}  // namespace launcher
