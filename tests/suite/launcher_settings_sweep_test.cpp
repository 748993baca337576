// The launcher's state file through its start-up: every line holding each
// text no field holds, and the file cut after each line.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "launcher/state/launcher_state.h"
#include "launcher/ui/zenk_menu.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/suite/settings_sweep.h"
#include "tests/support/temp_folder.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

TEST(LauncherSettingsSweep, EveryLineWithAnyTextAndEveryCutStartsTheLauncherWithItsWindowOnTheScreen) {
  testsupport::TempFolder tmp("launcher_settings_sweep");
  fs::create_directories(tmp.Path() / "app");
  fs::create_directories(tmp.Path() / "home");
  ZenkMenuInputs inputs;
  inputs.Env.AppDir = (tmp.Path() / "app").string();
  inputs.Env.ProcessId = 4242;
  inputs.Env.FallbackBase = (tmp.Path() / "home").string() + "/";
  inputs.ScreenWidthTwips = 28800;
  inputs.ScreenHeightTwips = 16200;
  inputs.Today = Date{std::chrono::year{2024}, std::chrono::month{11}, std::chrono::day{20}};
  inputs.ShowSplash = false;
  inputs.PauseMs = 0;
  std::unique_ptr<ZenkMenu> window;
  settingsweep::Program p;
  p.Name = "ZenkMenu12";
  p.File = tmp.Path() / "home" / "VORMIND_Series" / "Zenk12" / kStateFile;
  p.Start = [&] {
    window.reset();
    window = std::make_unique<ZenkMenu>();
    platform::ScriptedModalDialogs dialogs;
    platform::ScriptedMessageBoxes boxes;
    if (!window->Form_Load(inputs)) return false;
    window->show();  // as the program's main shows it
    return true;
  };
  p.Window = [&]() -> const QWidget& { return *window; };
  p.Save = [&] {
    platform::ScriptedMessageBoxes boxes;
    window->close();  // its end writes the state
  };
  settingsweep::Sweep(p);
}

}  // namespace
}  // namespace launcher
