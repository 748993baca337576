// The frame program's last-run settings file, of both builds, through its
// start-up: every line holding each text no field holds (this entry), and
// the file cut after each line (frame_settings_cuts_test).

#include <gtest/gtest.h>

#include "tests/suite/frame_settings_sweep.h"

namespace frame {
namespace {

class FrameSettingsSweep : public FrameSettingsSweepBase {};

TEST_F(FrameSettingsSweep, EveryLineWithAnyTextStartsTheSpaceBuildWithItsWindowOnTheScreen) {
  SweepBuild("", "Zenk3D12", true, false);
}

TEST_F(FrameSettingsSweep, EveryLineWithAnyTextStartsThePlaneBuildWithItsWindowOnTheScreen) {
  SweepBuild("2D", "Zenk2D12", true, false);
}

TEST_F(FrameSettingsSweep, EveryNumberAtItsRangesEdgesStartsTheSpaceBuildAndIsHeldToItsRange) {
  SweepRangesOf("", "Zenk3D12");
}

TEST_F(FrameSettingsSweep, EveryNumberAtItsRangesEdgesStartsThePlaneBuildAndIsHeldToItsRange) {
  SweepRangesOf("2D", "Zenk2D12");
}

}  // namespace
}  // namespace frame
