/*
 * Turns a part count into a pause, and a stored step into the next frame to draw; calls to Next
 * move that step on.
 */
#include "common/animation/frame_steps.h"

#include <algorithm>

namespace animation {

// 500 / 100 gives 5 ms; up to 25 parts the 20 ms cap holds, above 500 the division gives 0.
int FrameDelayMs(int count) {
  constexpr int kMaxDelayMs = 20, kDelayBudgetMs = 500;
  return count <= 0 ? kMaxDelayMs : std::min(kMaxDelayMs, kDelayBudgetMs / count);
}

FrameStep FrameSteps::Next() {
  FrameStep step;
  if (motion_ == Motion::Swing) {
    step.Frame = step_ <= kScreenFrames ? step_ : kSwingSteps - 1 - step_;
    step.WaitMs = delayMs_;
    step_ = (step_ + 1) % kSwingSteps;
    return step;
  }
  step.Frame = step_;
  step.Refresh = step_ == 0;
  step.Last = step_ == kScreenFrames;
  step.WaitMs = step.Last ? delayMs_ + kDiagramHoldMs : delayMs_;
  step_ = step.Last ? 0 : step_ + 1;
  return step;
}

}  // namespace animation
