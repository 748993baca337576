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

TEST(RespSettingsSweep, EveryLineWithAnyTextAndEveryCutStartsTheProgramWithItsWindowOnTheScreen) {
  testsupport::TempFolder dir("resp_settings_sweep");
  std::unique_ptr<QxResp12> window;
  settingsweep::Program p;
  p.Name = "QxResp12";
  p.File = dir.Path() / kRespSettingsFileName;
  p.Start = [&] {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedFileDialogs dialogs;
    platform::ScriptedModalDialogs modals;
    RespStartupInputs in = resptest::SampleInputs(dir);
    in.ScreenWidthTwips = 28800;
    in.ScreenHeightTwips = 16200;
    window.reset();
    window = std::make_unique<QxResp12>();
    return window->Form_Load(in);
  };
  p.Window = [&]() -> const QWidget& { return *window; };
  p.Save = [&] {
    platform::ScriptedMessageBoxes boxes;
    window->MnuEnd_Click();
  };
  settingsweep::Sweep(p);
}

class ModeSettingsSweep : public modetest::ModeWindowBase {};

TEST_F(ModeSettingsSweep, EveryLineWithAnyTextAndEveryCutStartsTheProgramWithItsWindowOnTheScreen) {
  StageExchange();
  settingsweep::Program p;
  p.Name = "QxMode12";
  p.File = Work() / mode::kModeSettingsFileName;
  p.Start = [&] {
    platform::ScriptedMessageBoxes boxes;
    platform::ScriptedFileDialogs dialogs;
    platform::ScriptedModalDialogs modals;
    return StartWith("");
  };
  p.Window = [&]() -> const QWidget& { return *window_; };
  p.Save = [&] {
    platform::ScriptedMessageBoxes boxes;
    window_->SaveSettings();
  };
  settingsweep::Sweep(p);
}

}  // namespace
}  // namespace vibration
