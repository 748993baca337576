#pragma once
// The frame window's start-up and its settings file's writer, for the
// settings sweeps (tests/suite/settings_sweep.h).

#include <gtest/gtest.h>

#include <string>

#include "tests/frame/ui/started_window_fixture.h"
#include "tests/suite/settings_sweep.h"

namespace frame {

class FrameSettingsSweepBase : public StartedWindowTest {
 protected:
  void SweepBuild(const std::string& framePlane, const std::string& name, bool texts, bool cuts) {
    settingsweep::Program p;
    p.Name = name;
    p.File = fs::path(WorkDir()) / MakeBuildConstants(framePlane).EnvFileName;
    p.Start = [&, framePlane] {
      platform::ScriptedModalDialogs dialogs;
      dialogs.Queue(PressStart(StartChoice::New));
      platform::ScriptedMessageBoxes boxes;
      return Start(framePlane);
    };
    p.Window = [&]() -> const QWidget& { return *window_; };
    p.Save = [&] {
      platform::ScriptedMessageBoxes boxes;
      window_->Startup().SaveLastRunSettings();
    };
    p.EndsWithComment = true;
    p.Texts = texts;
    p.Cuts = cuts;
    settingsweep::Sweep(p);
  }
};

}  // namespace frame
