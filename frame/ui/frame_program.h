#pragma once
// Entry of the frame program in either build.

#include <string>

namespace frame {

// framePlane: "" for the space build, "2D" for the plane build. Returns the
// process exit code.
int RunFrameProgram(const std::string& framePlane, int argc, char** argv);

}  // namespace frame
