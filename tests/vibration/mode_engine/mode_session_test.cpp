// The mode window's result rules without the window: a condition change
// drops the results, a stopped run keeps the previous ones, a run without
// modes drops them, the critical damping leaves them; the engine's mode
// count; the message instead of an ending program without a structure.

#include <gtest/gtest.h>

#include "vibration/mode_engine/mode_session.h"

namespace vibration::mode {
namespace {

TEST(ModeSession, ResultsGoWithTheirConditions) {
  ModeResultFlags f;
  EngineRun solved;
  OnCalculated(f, false, solved, 3);
  EXPECT_TRUE(f.Present);
  EXPECT_TRUE(f.Unsaved);
  OnSaved(f);
  EXPECT_FALSE(f.Unsaved);
  OnCriticalDamping(f, true);
  EXPECT_TRUE(f.Present) << "the critical run has tables of its own";
  EXPECT_TRUE(f.Unsaved);
  OnSaved(f);
  OnCalculated(f, true, solved, 0);
  EXPECT_TRUE(f.Present) << "a stopped run keeps the previous results";
  EXPECT_FALSE(f.Unsaved);
  EngineRun failed;
  failed.Status = EngineStatus::MassNotPositive;
  OnCalculated(f, false, failed, 0);
  EXPECT_FALSE(f.Present);
  OnResultOpened(f);
  EXPECT_TRUE(f.Present);
  EXPECT_FALSE(f.Held);
  OnConditionChanged(f);
  EXPECT_FALSE(f.Present);
  EXPECT_TRUE(f.Unsaved);
}

TEST(ModeSession, ModeCountAndNoStructure) {
  EXPECT_EQ(EngineModeCount(5, true, 100), 10);
  EXPECT_EQ(EngineModeCount(5, false, 100), 5);
  EXPECT_EQ(EngineModeCount(10, true, 7), 7);
  EXPECT_FALSE(NoStructureMessage(true));
  ASSERT_TRUE(NoStructureMessage(false));
  EXPECT_EQ(*NoStructureMessage(false), kNoStructureMessage);
}

}  // namespace
}  // namespace vibration::mode
