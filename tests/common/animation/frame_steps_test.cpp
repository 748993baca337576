// The frames of a result animation on the screen: the pause by the size of
// the model, the swing's order with its turning frames twice, and a growing
// diagram's pass with its refresh, its full frame and the hold after it.

#include "common/animation/frame_steps.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace animation {
namespace {

TEST(AnimationFrameSteps, ThePauseFollowsTheModelsSize) {
  const std::vector<std::pair<int, int>> cases = {{0, 20},   {1, 20},  {25, 20}, {26, 19}, {50, 10},
                                                  {99, 5},   {100, 5}, {251, 1}, {500, 1}, {501, 0}};
  for (const auto& [count, ms] : cases) EXPECT_EQ(FrameDelayMs(count), ms) << count;
}

TEST(AnimationFrameSteps, TheSwingTurnsOnEachEndFrameTwice) {
  FrameSteps swing(Motion::Swing, 7);
  std::vector<FrameStep> steps;
  for (int s = 0; s < FrameSteps::kSwingSteps + 2; ++s) steps.push_back(swing.Next());
  ASSERT_EQ(FrameSteps::kSwingSteps, 102);
  EXPECT_EQ(steps[0].Frame, 0);
  EXPECT_EQ(steps[50].Frame, 50);
  EXPECT_EQ(steps[51].Frame, 50) << "the turning frame twice";
  EXPECT_EQ(steps[52].Frame, 49);
  EXPECT_EQ(steps[101].Frame, 0);
  EXPECT_EQ(steps[102].Frame, 0) << "and again at the other end";
  EXPECT_EQ(steps[103].Frame, 1);
  for (const FrameStep& s : steps) {
    EXPECT_TRUE(s.Refresh) << "each frame alone";
    EXPECT_FALSE(s.Last);
    EXPECT_EQ(s.WaitMs, 7);
  }
}

TEST(AnimationFrameSteps, ADiagramGrowsHoldsAndStartsAgain) {
  FrameSteps grow(Motion::Grow, 7);
  EXPECT_EQ(grow.Next(), (FrameStep{0, true, false, 7})) << "a pass begins on the bare background";
  for (int k = 1; k < kScreenFrames; ++k) EXPECT_EQ(grow.Next(), (FrameStep{k, false, false, 7})) << k;
  EXPECT_EQ(grow.Next(), (FrameStep{kScreenFrames, false, true, 7 + kDiagramHoldMs}));
  EXPECT_EQ(grow.Next(), (FrameStep{0, true, false, 7}));
}

}  // namespace
}  // namespace animation
