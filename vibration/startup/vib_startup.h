#pragma once
// The start-up environment both vibration programs share: the program and
// work folders and the CAD program list, by the suite's work-folder rule,
// and the names of the files a calculation works with. The work files carry
// the process's own prefix, so that two windows of a program running at
// once never write each other's solver input or report; a program removes
// its own when it ends, and each start removes those that processes which
// no longer run left behind. The workbooks a process pasted its result
// text into for the desktop to open are listed in a work file of its own,
// each with its size and time of writing, and go at the next start, after
// the process (and the desktop's look at them) has ended, when they are
// as the program wrote them: a workbook the user saved in its spreadsheet
// is the user's and stays. The program's end leaves them and their list.

#include <cstdint>
#include <optional>
#include <string>

#include "common/env/app_env.h"
#include "common/env/program_paths.h"

namespace vibration {

enum class VibProgram { Response, Mode };

// The prefix of the program's temporary files before the process id.
const char* VibTempPrefix(VibProgram program);

struct VibEnvironment {
  env::ProgramPaths Paths;
  env::ProcessIdentity Process;
};

// Sets the folders and the process identity; when the result is not Ok the
// program shows its messages and ends. A start that has its work folder
// removes the work files of the program's processes that no longer run.
env::EnvSetupResult InitVibEnv(VibProgram program, const env::EnvInputs& inputs, VibEnvironment& environment);

// The files of one calculation in the work folder, per process, and whose
// they are.
struct VibWorkFiles {
  std::string WorkFolder;
  std::string TempPrefix;     // the program's
  std::uint32_t ProcessId = 0;
  std::string ExchangeFile;   // ZENK3DVIB.TMP, written by the frame program (shared by design)
  std::string SolverInput;    // the solver input file
  std::string MatrixEcho;     // the echo of the matrices' largest terms
  std::string Report;         // the result report
  std::string ReportData;     // the report's data file
  std::string ReportPicture;  // the report's picture file
  std::string SheetCopies;    // the list of the workbooks pasted into for the desktop
};

// The mode program's files are SolverRV1.dat, SolverRV1V.dat, SolverRV1V.rep,
// ZN3DVIB1DATA.TMP and ZN3DVIB1IMG.TMP, the response program's the same with
// 2, each after the process's prefix.
VibWorkFiles WorkFilesOf(VibProgram program, const VibEnvironment& environment);

// The process id in the name of a work file of the program: the program's
// temporary prefix, the id in upper-case hexadecimal (1 to 8 digits) and
// the rest of the name, which begins with a letter beyond F ("SolverRV1.dat"),
// so that the id is the whole run of digits. Nothing for any other name.
std::optional<std::uint32_t> WorkFileProcess(const std::string& fileName, const std::string& tempPrefix);

// Removes the work files (regular files, never a folder) of the program's
// processes that no longer run, and the workbooks their lists name that
// nobody changed since; this process's own stay.
void RemoveEndedProcessesWorkFiles(const VibWorkFiles& files);
// Removes this process's work files as the program ends, but for the list
// of the workbooks the desktop may still show.
void RemoveOwnWorkFiles(const VibWorkFiles& files);
// Adds a workbook this process wrote into the work folder to its list, as
// it is now (its size and time of writing). Throws textfile::FileError
// when the list cannot be written.
void KeepSheetCopy(const VibWorkFiles& files, const std::string& workbookPath);

// The program's saved result type: "ZR12" for the response program, "ZM12"
// for the mode program.
const char* VibResultType(VibProgram program);

// The file named on a vibration program's command line. The programs are
// started without one by the frame program (the structure is handed over
// in the work folder); a user may name a saved result of the program.
struct VibCommandLine {
  std::string Folder;       // the folder of an existing file, without a trailing separator
  std::string FileName;     // its name
  bool SavedResult = false; // the name ends in the program's result type (any letter case)
};

// One leading and one trailing double quote removed, the long form of the
// path taken (nothing when the path does not exist) and split at its last
// separator. Any other file than a saved result of the program is no file
// of its own: the caller passes it over and reads the work folder's
// exchange file.
VibCommandLine ReadVibCommandLine(VibProgram program, const std::string& commandLine);

// A file name without its extension of four or three letters (model.ZR12 ->
// model, a.csv -> a); other names stay as they are.
std::string CutFileExt(const std::string& name);

}  // namespace vibration
