// The beam program's last-run settings file through its start-up: every
// line holding each text no field holds, and the file cut after each line.

#include <gtest/gtest.h>

#include "beam/shell/beam_program.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/suite/settings_sweep.h"

namespace beam {
namespace {

class BeamSettingsSweep : public BolkWindowTest {};

TEST_F(BeamSettingsSweep, EveryLineWithAnyTextAndEveryCutStartsTheProgramWithItsWindowOnTheScreen) {
  // A first start makes the work folder.
  {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(PressStartButton(0));
    platform::ScriptedMessageBoxes boxes;
    ASSERT_TRUE(Start());
  }
  settingsweep::Program p;
  p.Name = "Bolk12";
  p.File = fs::path(doc_->Session.Paths.WorkDir) / kMnuFileName;
  p.Start = [&] {
    platform::ScriptedModalDialogs dialogs;
    dialogs.Queue(PressStartButton(0));
    platform::ScriptedMessageBoxes boxes;
    return Start();
  };
  p.Window = [&]() -> const QWidget& { return *window_; };
  p.Save = [&] { window_->SaveMnuFile(); };
  p.EndsWithComment = true;
  settingsweep::Sweep(p);
}

}  // namespace
}  // namespace beam
