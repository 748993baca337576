#pragma once
// The start-up environment both vibration programs share: the program and
// work folders and the CAD program list, by the suite's work-folder rule,
// and the names of the files a calculation works with. The work files carry
// the process's own prefix, so that two windows of a program running at
// once never write each other's solver input or report.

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
// program shows its messages and ends.
env::EnvSetupResult InitVibEnv(VibProgram program, const env::EnvInputs& inputs, VibEnvironment& environment);

// The files of one calculation in the work folder, per process.
struct VibWorkFiles {
  std::string ExchangeFile;  // ZENK3DVIB.TMP, written by the frame program (shared by design)
  std::string SolverInput;   // the solver input file
  std::string MatrixEcho;    // the echo of the matrices' largest terms
  std::string Report;        // the result report
};

VibWorkFiles WorkFilesOf(const VibEnvironment& environment);

// A file name without its extension of four or three letters (model.ZR12 ->
// model, a.csv -> a); other names stay as they are.
std::string CutFileExt(const std::string& name);

}  // namespace vibration
