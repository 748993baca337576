/*
 * Packs a build's start, window and save as callbacks into one settingsweep::Program, which the
 * shared sweeps take. The callbacks work on the fixture's own window_, so a Program must not
 * outlive its test.
 */
#pragma once
// The frame window's start-up and its settings file's writer, for the
// settings sweeps (tests/suite/settings_sweep.h).

#include <gtest/gtest.h>

#include <string>

#include "frame/shell/env_file.h"
#include "tests/frame/ui/started_window_fixture.h"
#include "tests/suite/settings_sweep.h"

namespace frame {

class FrameSettingsSweepBase : public StartedWindowTest {
 protected:
  // The file comes from framePlane alone and name only fills Name, so callers must pass a matching
  // pair, such as "2D" with "Zenk2D12".
  settingsweep::Program ProgramOf(const std::string& framePlane, const std::string& name) {
    settingsweep::Program p;
    p.Name = name;
    p.File = fs::path(WorkDir()) / MakeBuildConstants(framePlane).EnvFileName;
    // framePlane is captured by copy because the callback outlives this call's reference
    // parameter.
    p.Start = [this, framePlane] {
      platform::ScriptedModalDialogs dialogs;
      dialogs.Queue(PressStart(StartChoice::New));
      platform::ScriptedMessageBoxes boxes;
      return Start(framePlane);
    };
    p.Window = [this]() -> const QWidget& { return *window_; };
    p.Save = [this] {
      platform::ScriptedMessageBoxes boxes;
      window_->Startup().SaveLastRunSettings();
    };
    p.EndsWithComment = true;
    return p;
  }

  void SweepBuild(const std::string& framePlane, const std::string& name, bool texts, bool cuts) {
    settingsweep::Program p = ProgramOf(framePlane, name);
    p.Texts = texts;
    p.Cuts = cuts;
    settingsweep::Sweep(p);
  }

  // Every number of the build's file at its range's edges.
  void SweepRangesOf(const std::string& framePlane, const std::string& name) {
    // The field list comes from a fresh document, not from doc_.
    const FrameDoc fields;
    settingsweep::SweepRanges(ProgramOf(framePlane, name), EnvFileFields(fields.Model, fields.Session));
  }
};

}  // namespace frame
