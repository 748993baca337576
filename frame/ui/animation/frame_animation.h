#pragma once
// The frame's result animation in the model picture and its AVI film on the
// suite's player (common/ui/animation_player.h): the kinds of
// ComboAnimationType (the deformed shape and the four member force
// diagrams of the current pattern), their scene and frames, the film's
// frames and first settings; and the full-extent diagram picture of the
// menu, which stays in the picture until the next redraw.
//
// A run takes what it needs from the last redraw of the model view once,
// at its start (AnimationSetup, frame/animation/animation_frames.h).

#include <optional>
#include <string>

#include "common/ui/animation_player.h"
#include "frame/animation/animation_frames.h"

namespace frame {

class PicturePane;
struct FrameDoc;

class FrameAnimation : public ui::AnimationSource {
 public:
  FrameAnimation(FrameDoc& doc, PicturePane& pane);

  bool ResultsShown() const override;
  void DrawStill() override;
  void ShowButtonPicture(bool running) override;
  void EndViewTools() override;
  ui::AnimationStart BeginRun(platform::QImageCanvas& pic, int index) override;
  bool DrawFrame(platform::QImageCanvas& pic, const animation::FrameStep& step) override;
  ui::AnimationStart BeginFilm(platform::QImageCanvas& pic, int index) override;
  avi::AviSettings& FilmSettings() override;
  void SetUpFilm(platform::Canvas& canvas) override;
  void DrawFilmFrame(platform::Canvas& canvas, int k, int n, const std::string& comment) override;

  // The full-extent picture of diagram kind 0..3 in the model picture.
  void MnuAniOut_Click(int kind);

  // The AVI settings as the next build's dialog starts from them: the
  // first build's frame folder in the work folder, 100 frames in 5 seconds,
  // 200 × 200 pixels or 6 × 6 centimetres.
  void PrepareAviSettings();

 private:
  FrameDoc& doc_;
  PicturePane& pane_;
  AnimationSetup setup_;
  AnimationType type_ = AnimationType::Deformation;
  ViewWindow filmWindow_;
};

}  // namespace frame
