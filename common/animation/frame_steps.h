#pragma once
// The order and timing of a result animation's frames on the screen, as
// every program's animation shows them: frame k of kScreenFrames is the
// share k / kScreenFrames of the full picture. A swing (a deformed shape)
// runs 0 … 50 and back 50 … 0 without end, each turning frame twice, every
// frame alone over the background; a growing diagram piles its frames 0 …
// 50 up over the background, holds the full diagram a second and starts
// again. Between frames the program pauses by the size of its model.

#include <cstdint>

namespace animation {

inline constexpr int kScreenFrames = 50;
inline constexpr int kDiagramHoldMs = 1000;  // after a full diagram, besides the pause
inline constexpr const char* kAnimationTitle = "アニメーション表示";

// The pause between frames: 500 ms over the count of the model's parts
// that the picture draws (nodes of a beam, members of a frame), at most
// 20 ms; 20 ms for a model of none.
int FrameDelayMs(int count);

enum class Motion : std::int16_t { Swing, Grow };

// One frame to draw.
struct FrameStep {
  int Frame = 0;        // k of kScreenFrames
  bool Refresh = true;  // the frames drawn before are taken away first
  bool Last = false;    // the full diagram of a growing pass
  int WaitMs = 0;       // before the next step
  bool operator==(const FrameStep&) const = default;
};

class FrameSteps {
 public:
  // The period of a swing: 0 … 50, 50 … 0.
  static constexpr int kSwingSteps = 2 * (kScreenFrames + 1);

  FrameSteps() = default;
  FrameSteps(Motion motion, int delayMs) : motion_(motion), delayMs_(delayMs) {}

  // The next frame to draw, from the first.
  FrameStep Next();

 private:
  Motion motion_ = Motion::Swing;
  int delayMs_ = 0;
  int step_ = 0;
};

}  // namespace animation
