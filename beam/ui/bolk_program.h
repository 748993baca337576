#pragma once
// Entry of the beam program Bolk12.

namespace beam {

// Returns the process exit code.
int RunBolkProgram(int argc, char** argv);

}  // namespace beam
