// The beam program's last-run settings file through its start-up: every
// line holding each text no field holds, and the file cut after each line.

#include <gtest/gtest.h>

#include "beam/shell/beam_program.h"
#include "beam/shell/mnu_file.h"
#include "tests/beam/ui/bolk_window_fixture.h"
#include "tests/suite/settings_sweep.h"

namespace beam {
namespace {

class BeamSettingsSweep : public BolkWindowTest {
 protected:
  settingsweep::Program Program() {
    // A first start makes the work folder.
    {
      platform::ScriptedModalDialogs dialogs;
      dialogs.Queue(PressStartButton(0));
      platform::ScriptedMessageBoxes boxes;
      EXPECT_TRUE(Start());
    }
    settingsweep::Program p;
    p.Name = "Bolk12";
    p.File = fs::path(doc_->Session.Paths.WorkDir) / kMnuFileName;
    p.Start = [this] {
      platform::ScriptedModalDialogs dialogs;
      dialogs.Queue(PressStartButton(0));
      platform::ScriptedMessageBoxes boxes;
      return Start();
    };
    p.Window = [this]() -> const QWidget& { return *window_; };
    p.Save = [this] { window_->SaveMnuFile(); };
    p.EndsWithComment = true;
    return p;
  }
};

TEST_F(BeamSettingsSweep, EveryLineWithAnyTextAndEveryCutStartsTheProgramWithItsWindowOnTheScreen) {
  settingsweep::Sweep(Program());
}

TEST_F(BeamSettingsSweep, EveryNumberAtItsRangesEdgesStartsTheProgramAndIsHeldToItsRange) {
  const settingsweep::Program p = Program();
  settingsweep::SweepRanges(p, MnuFileFields(doc_->Model, doc_->Session));
}

}  // namespace
}  // namespace beam
