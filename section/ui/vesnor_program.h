#pragma once
// Entry of the section program Vesnor12.

namespace section {

// Returns the process exit code.
int RunVesnorProgram(int argc, char** argv);

}  // namespace section
