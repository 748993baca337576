// The section program's last-run settings file through its start-up:
// every line holding each text no field holds, and the file cut after each
// line.

#include <gtest/gtest.h>

#include "platform/core/message_box.h"
#include "section/files/section_mnu_file.h"
#include "tests/section/ui/vesnor_window_fixture.h"
#include "tests/suite/settings_sweep.h"

namespace section {
namespace {

class SectionSettingsSweep : public VesnorWindowTest {
 protected:
  settingsweep::Program Program() {
    Start();  // the first start makes the work folder
    settingsweep::Program p;
    p.Name = "Vesnor12";
    p.File = SectionMnuFilePath(D().Session.Paths.WorkDir);
    p.Start = [this] {
      Start();
      return !::testing::Test::HasFatalFailure() && W().isVisible();
    };
    p.Window = [this]() -> const QWidget& { return W(); };
    p.Save = [this] {
      platform::ScriptedMessageBoxes boxes;
      W().MnuEnd_Click();
    };
    return p;
  }
};

TEST_F(SectionSettingsSweep, EveryLineWithAnyTextAndEveryCutStartsTheProgramWithItsWindowOnTheScreen) {
  settingsweep::Sweep(Program());
}

TEST_F(SectionSettingsSweep, EveryNumberAtItsRangesEdgesStartsTheProgramAndIsHeldToItsRange) {
  const settingsweep::Program p = Program();
  SectionDoc& d = D();
  settingsweep::SweepRanges(p, SectionMnuFields(d.Session, d.Model.FileSettings, d.Model.CalcSettings, d.View.ViewState));
}

}  // namespace
}  // namespace section
