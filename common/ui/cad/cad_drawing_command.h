#pragma once
// A program's CAD drawing command ("ＣＡＤ作図"): the chosen CAD program
// named in a question, the program's drawing written into the drawing file
// of the work folder while the cursor shows the wait, then the CAD program
// started on it. Without a chosen program nothing is written.

#include <functional>
#include <string>

#include "common/env/program_paths.h"

namespace cad {

// write: writes the program's drawing as the file at the path given and
// throws std::exception when it cannot. Every failure after the question
// is told in one message that names the CAD program.
void RunCadDrawing(const env::ProgramPaths& paths, const std::function<void(const std::string& drawingFile)>& write);

}  // namespace cad
