#pragma once
// The result animation on the beam picture and its AVI film. The animation
// runs on a timer: one frame a tick, the event loop free in between, so
// that the window stays usable and any of its stop requests (the button, a
// focus on the kind list, the pointer leaving for the bare window, a
// resize, a redraw) ends it at the next tick. The background (the beam
// axis and the supports) is the picture's persistent image; the frames are
// drawn over it on the screen alone and a refresh takes them away.
//
// Every way out (a stop, a kind without values, a drawing fault) comes back
// to the idle state: the play button and its tip, the AVI button hidden,
// the picture and the view tools enabled, the still picture drawn.

#include <QObject>
#include <QTimer>
#include <optional>

#include "beam/animation/animation_frames.h"
#include "common/avi/avi_writer.h"

namespace beam {

struct BeamDoc;
class PicturePane;

class AnimationPlayer : public QObject {
 public:
  AnimationPlayer(BeamDoc& doc, PicturePane& pane);
  ~AnimationPlayer() override;

  // With results shown: starts the animation of the chosen kind, or stops
  // the running one. Without results: nothing.
  void BtnAnimation_Click();
  // Stops the animation and writes the film of the chosen kind.
  void BtnGenAVI_Click();

  bool Running() const { return running_; }
  // A stop request: the animation ends now when immediate (the caller
  // redraws), else at its next tick, which draws the still picture.
  void RequestStop(bool immediate);
  // Frames drawn since the animation started.
  int FramesDrawn() const { return framesDrawn_; }
  // The settings of the next film (kept for the run of the program).
  avi::AviSettings& Film() { return film_; }

 private:
  void Start();
  void Tick();
  void End(bool redraw);
  void ShowIdle();
  void BuildFilm(AnimationKind kind);

  BeamDoc& doc_;
  PicturePane& pane_;
  QTimer timer_;
  bool running_ = false;
  bool stopping_ = false;
  AnimationKind kind_ = AnimationKind::Deflection;
  PictureFrame window_;
  AnimationMaxima maxima_;
  double size_ = 0;
  int delayMs_ = 20;
  int step_ = 0;
  int framesDrawn_ = 0;
  avi::AviSettings film_;
};

}  // namespace beam
