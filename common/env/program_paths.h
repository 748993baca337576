#pragma once
// The program environment that every program of the suite establishes at
// start-up: its folders, its process identity and the chosen CAD program.

#include <cstdint>
#include <string>

namespace env {

struct ProgramPaths {
  std::string WorkDir;        // work folder, never with a trailing separator
  std::string AppDir;         // program folder, never with a trailing separator
  // The user's own folder (the per-user work folder below the user's data
  // folder), where the choices that are the user's alone are kept, the
  // CAD program list first: WORKPATH.DAT may make the work folder one that
  // others can write. Empty when the machine has none; the work folder
  // then serves.
  std::string UserDir;
  std::string DataDir;        // folder of the model data files
  std::string DataFileName;   // file name of the current data file
  std::string LineBuf;        // line buffer shared by the line-oriented readers
  std::int16_t CadIndex = 0;  // chosen entry of PLOTWAY.INI; 0 for none
  std::string CadName;
  std::string CadExe;
  std::int16_t SigDigits = 4;
};

struct ProcessIdentity {
  std::uint32_t ProcessId = 0;
  std::string TempPrefix;     // per build, e.g. "ZENK3DTMP_"
  std::string ProcessPrefix;  // TempPrefix and the process id in upper-case hexadecimal
  std::int16_t OsVersionFlag = -1;  // -1 for a current operating-system generation
};

}  // namespace env
