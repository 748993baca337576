#pragma once
// Establishes the work folder, the program folder, the process prefix and the
// chosen CAD program once at start-up. When no usable work folder can be set
// up the program has to tell the user and end; the caller shows the messages
// this returns, in order, and ends when the result says so.

#include <cstdint>
#include <string>
#include <vector>

#include "common/env/cad_list.h"
#include "common/env/program_paths.h"
#include "platform/core/message_box.h"

namespace env {

// What the set-up asks of the machine, gathered in one place so that tests
// can give their own folders.
struct EnvInputs {
  std::string AppDir;        // folder of the executable
  std::uint32_t ProcessId = 0;
  int OsMajorVersion = 10;
  // The per-user folder below which the fallback work folder is made, with a
  // trailing separator; empty when the machine has none.
  std::string FallbackBase;
};

// The machine's own inputs: the program folder, the process id and the
// user's data folder (created when it is missing, as the desktop convention
// asks of programs that use it).
EnvInputs CurrentEnvInputs();

struct EnvSetupResult {
  bool Ok = false;  // false: show the messages, then end the program
  std::vector<platform::MsgShown> Messages;
  std::vector<CadProgram> CadPrograms;  // the list read from PLOTWAY.INI
};

// The work folder as every program of the suite settles it, the launcher
// included: line 2 of WORKPATH.DAT in the program folder when that folder
// exists and passes the write test, else the per-user folder below the
// fallback base, created level by level. Sets AppDir, WorkDir, LineBuf and
// the operating-system flag; reads no other file.
struct WorkFolderOutcome {
  enum class Status {
    Ok,
    NoFallbackBase,  // the machine has no per-user folder: end the program
    Failed,          // WORKPATH.DAT unreadable or a folder not made: end it
  };
  Status State = Status::Ok;
  // Shown in order whatever the status: the configured folder that failed
  // the write test, the missing per-user folder.
  std::vector<platform::MsgShown> Messages;
  // The work folder as far as it was settled when it failed.
  std::string FailedFolder;
};
WorkFolderOutcome SettleWorkFolder(const EnvInputs& inputs, ProgramPaths& paths, ProcessIdentity& identity);

EnvSetupResult InitAppEnv(const std::string& tempPrefix, const EnvInputs& inputs,
                          ProgramPaths& paths, ProcessIdentity& identity);

// The folders that make up the fallback work folder below base, in the order
// they are created, each as its whole path; the last one is the work folder.
// Rules of the suite: a final TEMP or TMP component of base is dropped, the
// older OS generation adds "Application Data", then come "VORMIND_Series"
// and "Zenk12". Only builds the texts.
std::vector<std::string> FallbackWorkDirLevels(const std::string& base, std::int16_t osVersionFlag);

// Upper-case hexadecimal without leading zeros (1234 gives "4D2").
std::string HexProcessId(std::uint32_t pid);

}  // namespace env

namespace env {

// The long form of an existing path; empty when it cannot be resolved.
std::string GetLongPath(const std::string& path);

}  // namespace env
