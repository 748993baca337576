#pragma once
// The animation in the model picture and its AVI file. The animation runs on
// a timer: one frame a tick, the event loop free in between, so that the
// window stays usable and any of its stoppers (the button, a resize, the
// view and settings buttons, the pointer leaving for the left part of the
// window) ends it. States:
//
//   Idle      no animation; the picture shows the model view
//   Running   the scene in the picture's persistent image, frames drawn
//             over it transiently, the button in its running look
//   Stopping  a stopper cleared FrameDoc::AnimRunning; the next tick ends
//             the animation (the same tick that would draw the next frame)
//
// Every way out (a stop, a type without values, a drawing fault) comes back
// to Idle: the picture enabled with persistent drawing, the image-mode
// options enabled, the button in its idle look, the model view redrawn.

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>

#include "frame/animation/animation_frames.h"

namespace frame {

class PicturePane;
struct FrameDoc;

class AnimationPlayer : public QObject {
 public:
  enum class State { Idle, Running, Stopping };

  AnimationPlayer(FrameDoc& doc, PicturePane& pane);
  ~AnimationPlayer() override;

  // Starts the animation of the chosen type, or stops the running one
  // (whatever the results flag says).
  void BtnAnimation_Click();
  // Stops the animation and builds an AVI file of it.
  void BtnGenAVI_Click();
  // The full-extent picture of diagram kind 0..3 in the model picture.
  void MnuAniOut_Click(int kind);

  // The AVI settings as the next build's dialog starts from them: the
  // first build's frame folder in the work folder, 100 frames in 5 seconds,
  // 200 × 200 pixels or 6 × 6 centimetres.
  void PrepareAviSettings();

  State CurrentState() const;
  // Frames drawn since the animation started.
  int FramesDrawn() const { return framesDrawn_; }

 private:
  void Start();
  // The button's stop path: the window restored at once.
  void StopPath();
  void Tick();
  // Back to Idle and the model view redrawn.
  void End();
  void RestoreIdleControls();
  void ShowDrawingFault();
  void BuildAvi(AnimationType type);

  FrameDoc& doc_;
  PicturePane& pane_;
  QTimer timer_;
  bool running_ = false;  // a timer loop is active (Running or Stopping)
  AnimationSetup setup_;
  AnimationType type_ = AnimationType::Deformation;
  int delayMs_ = 0;
  int step_ = 0;  // position in the pass sequence
  int framesDrawn_ = 0;
};

}  // namespace frame
