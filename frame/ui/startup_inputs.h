#pragma once
// What start-up takes from the machine: the command line, the environment
// of the work-folder set-up and the screen size. The program gathers them
// from the machine; tests give their own.

#include <string>

#include "common/env/app_env.h"

namespace frame {

struct StartupInputs {
  std::string CommandLine;  // the data file named on the command line, or empty
  env::EnvInputs Env;
  double ScreenWidthTwips = 0;
  double ScreenHeightTwips = 0;
};

}  // namespace frame
