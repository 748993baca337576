#pragma once
// Entry of the launcher ZenkMenu12.

namespace launcher {

// Returns the process exit code.
int RunZenkMenuProgram(int argc, char** argv);

}  // namespace launcher
