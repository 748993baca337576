#pragma once
// The constants that differ between the space-frame build and the
// plane-frame build. Both builds come from one source; the build string
// `FramePlane` set first at start-up selects them.

#include <string>

#include "frame/document/program_setup.h"

namespace frame {

// framePlane: "" for the space build, "2D" for the plane build.
BuildConstants MakeBuildConstants(const std::string& framePlane);

}  // namespace frame
