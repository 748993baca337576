#pragma once
// The beam's result animation and its film on the suite's player
// (common/ui/animation_player.h): the kinds of ComboAnimationType (the
// swinging deflection, the growing moment and shear diagrams of the
// current pattern), their background of the beam axis and the supports,
// their frames, and the film's frames with its first settings.

#include <string>

#include "beam/animation/animation_frames.h"
#include "common/avi/avi_writer.h"
#include "common/ui/animation_player.h"

namespace beam {

struct BeamDoc;
class PicturePane;

class BeamAnimation : public ui::AnimationSource {
 public:
  BeamAnimation(BeamDoc& doc, PicturePane& pane);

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

 private:
  // The kind of list entry `index` with its window and maxima, or how it
  // ends: an index that names no kind, a kind without values.
  ui::AnimationStart Prepare(int index);

  BeamDoc& doc_;
  PicturePane& pane_;
  AnimationKind kind_ = AnimationKind::Deflection;
  PictureFrame window_;
  AnimationMaxima maxima_;
  double size_ = 0;
  // The settings of the next film (kept for the run of the program).
  avi::AviSettings film_;
};

}  // namespace beam
