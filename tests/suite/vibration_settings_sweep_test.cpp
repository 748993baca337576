// The two vibration programs' last-run settings files through their
// start-ups: every line holding each text no field holds, and each file cut
// after each line.

#include <gtest/gtest.h>

#include <memory>

#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "tests/suite/settings_sweep.h"
#include "tests/vibration/ui/mode/mode_window_fixture.h"
#include "tests/vibration/ui/resp/resp_window_fixture.h"
#include "vibration/mode_files/mode_settings_file.h"
#include "vibration/resp_files/resp_settings_file.h"

namespace vibration {
namespace {

// The response program started on its sample structure, as the sweeps
// start it.
settingsweep::Program RespProgram(const testsupport::TempFolder& dir, std::unique_ptr<QxResp12>& window) {
  settingsweep::Program p;
  p.Name = "QxResp12";
  p.File = dir.Path() / kRespSettingsFileName;
  // The lambdas hold dir and window by reference, so both must outlive the returned Program. The
  // scripted dialogs live only for one start and are gone when it returns.
  p.Start = [&dir, &window] {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedFileDialogs dialogs;
    platform::ScriptedModalDialogs modals;
    RespStartupInputs in = resptest::SampleInputs(dir);
    // Twips are 1440 to the inch, so at 96 dpi 15 make a pixel: 28800 by 16200 is a 1920 by 1080
    // screen.
    in.ScreenWidthTwips = 28800;
    in.ScreenHeightTwips = 16200;
    // Destroys the window of the start before first; the assignment alone would build the new one
    // while the old still lived.
    window.reset();
    window = std::make_unique<QxResp12>();
    return window->Form_Load(in);
  };
  // Valid only after Start has run, as window is null until then. The written return type keeps
  // this a reference; a deduced one would ask for a copy, which QWidget forbids.
  p.Window = [&window]() -> const QWidget& { return *window; };
  p.Save = [&window] {
    // The boxes made in Start no longer exist here, so saving needs its own.
    platform::ScriptedMessageBoxes boxes;
    window->MnuEnd_Click();
  };
  return p;
}

TEST(RespSettingsSweep, EveryLineWithAnyTextAndEveryCutStartsTheProgramWithItsWindowOnTheScreen) {
  testsupport::TempFolder dir("resp_settings_sweep");
  // Declared after dir, so the window is destroyed while its folder still stands.
  std::unique_ptr<QxResp12> window;
  settingsweep::Sweep(RespProgram(dir, window));
}

TEST(RespSettingsSweep, EveryNumberAtItsRangesEdgesStartsTheProgramAndIsHeldToItsRange) {
  testsupport::TempFolder dir("resp_settings_ranges");
  std::unique_ptr<QxResp12> window;
  settingsweep::SweepRanges(RespProgram(dir, window), RespSettingsFields(RespSettings{}));
}

class ModeSettingsSweep : public modetest::ModeWindowBase {
 protected:
  settingsweep::Program Program() {
    // Runs once as the Program is built, not again at each Start.
    StageExchange();
    settingsweep::Program p;
    p.Name = "QxMode12";
    p.File = Work() / mode::kModeSettingsFileName;
    p.Start = [this] {
      platform::ScriptedMessageBoxes boxes;
      platform::ScriptedFileDialogs dialogs;
      platform::ScriptedModalDialogs modals;
      return StartWith("");
    };
    p.Window = [this]() -> const QWidget& { return *window_; };
    p.Save = [this] {
      platform::ScriptedMessageBoxes boxes;
      window_->SaveSettings();
    };
    return p;
  }
};

TEST_F(ModeSettingsSweep, EveryLineWithAnyTextAndEveryCutStartsTheProgramWithItsWindowOnTheScreen) {
  settingsweep::Sweep(Program());
}

TEST_F(ModeSettingsSweep, EveryNumberAtItsRangesEdgesStartsTheProgramAndIsHeldToItsRange) {
  settingsweep::SweepRanges(Program(), mode::ModeSettingsFields(mode::ModeSettings{}));
}

}  // namespace
}  // namespace vibration
