// The frame program's last-run settings file cut after each line, through
// its start-up: the lines kept are read, the rest keep their defaults. The
// plane build's file has the space build's layout.

#include <gtest/gtest.h>

#include "tests/suite/frame_settings_sweep.h"

namespace frame {
namespace {

class FrameSettingsCuts : public FrameSettingsSweepBase {};

TEST_F(FrameSettingsCuts, EveryCutStartsTheProgramWithItsWindowOnTheScreenAndTheDefaultsOfTheLinesLost) {
  SweepBuild("", "Zenk3D12", false, true);
}

}  // namespace
}  // namespace frame
