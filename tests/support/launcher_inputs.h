// The launcher's start-up inputs of a test that starts it as a user would,
// on a full-HD screen, without the splash picture and the pauses after a
// button's command.
#pragma once

#include "common/env/app_env.h"
#include "launcher/ui/zenk_menu.h"

namespace testsupport {

inline launcher::ZenkMenuInputs QuickLauncherInputs(const env::EnvInputs& environment) {
  launcher::ZenkMenuInputs in;
  in.Env = environment;
  in.ScreenWidthTwips = 28800;
  in.ScreenHeightTwips = 16200;
  in.Today = launcher::Today();
  in.ShowSplash = false;
  in.PauseMs = 0;
  return in;
}

}  // namespace testsupport
