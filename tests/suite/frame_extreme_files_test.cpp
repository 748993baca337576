// The frame program on data files with values at the edges of the range of
// doubles in every kind of field of its samples, through its open command
// in both builds: each file is shown or refused at the field's line, none
// ends the program, and each file shown is saved and read back. The other
// ways in are frame_extreme_starts_test.

#include <gtest/gtest.h>

#include "tests/suite/frame_extreme_fixture.h"

namespace frame {
namespace {


TEST_F(FrameExtremeFiles, EveryFieldKindOfTheSpaceSampleIsShownOrRefusedAtItsLine) {
  ASSERT_TRUE(StartWithNewModel());
  Sweep("sample.ZS12", "ZS12");
}

TEST_F(FrameExtremeFiles, EveryFieldKindOfThePlaneSampleIsShownOrRefusedAtItsLine) {
  platform::ScriptedModalDialogs dialogs;
  dialogs.Queue(PressStart(StartChoice::New));
  platform::ScriptedMessageBoxes boxes;
  ASSERT_TRUE(Start("2D"));
  Sweep("sample.ZP12", "ZP12");
}

}  // namespace
}  // namespace frame
