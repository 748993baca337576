/*
 * Supplies the beam's own share of an animation that a player elsewhere drives: the chosen kind
 * with its window and maxima, the background, the screen frames and the film frames. Prepare fills
 * kind_, window_ and maxima_, and BeginRun adds size_; the frame methods only read these members,
 * so a begin call that ended in Run has to come before them. The model is read afresh through doc_
 * for each frame, while window and maxima stay as they were at the start.
 */
#include "beam/ui/picture/beam_animation.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <optional>
#include <stdexcept>

#include "beam/document/beam_doc.h"
#include "beam/ui/picture/picture_pane.h"
#include "platform/qt/form_values.h"
#include "platform/qt/qimage_canvas.h"

namespace beam {

BeamAnimation::BeamAnimation(BeamDoc& doc, PicturePane& pane) : doc_(doc), pane_(pane) {}

bool BeamAnimation::ResultsShown() const { return doc_.Session.ResultShown; }

void BeamAnimation::DrawStill() { pane_.DspPicBolk(); }

void BeamAnimation::ShowButtonPicture(bool running) {
  pane_.BtnAnimation->setIcon(
      QApplication::style()->standardIcon(running ? QStyle::SP_MediaStop : QStyle::SP_MediaPlay));
}

void BeamAnimation::EndViewTools() {
  pane_.State().Drag = DragMode::None;
  for (QRadioButton* o : pane_.OptImgMode) platform::SetOptionValue(o, false);
  pane_.State().PointerOverPicture = false;
}

// An index without a kind and a beam without a picture both leave before any member changes; a
// kind without values leaves after kind_, window_ and maxima_ are already overwritten.
ui::AnimationStart BeamAnimation::Prepare(int index) {
  ui::AnimationStart start;
  const std::optional<AnimationKind> kind = AnimationKindOf(index);
  if (!kind) return start;
  // A beam without nodes has no picture to move (the design's pause by the
  // node count divides by zero there).
  const std::optional<PictureFrame> still = FitBeamPicture(doc_.Model.Nodes, doc_.View.Picture.PanX, doc_.View.Picture.ZoomX);
  if (!still) throw std::runtime_error("no beam to animate");
  kind_ = *kind;
  window_ = AnimationWindow(*still);
  maxima_ = AnimationMaximaOf(AnalysisView(doc_.Model, doc_.Model.Patterns.Current));
  // Each kind needs a value of its own, not the deflection's.
  if (!(KindMaximum(kind_, maxima_) > 0)) {
    // The negated test brings a maximum of zero here and a NaN as well, which a plain "<= 0" would
    // let through.
    start.What = ui::AnimationStart::Outcome::NoValues;
    start.NoValuesMessage = NoValueMessage(kind_);
    return start;
  }
  start.What = ui::AnimationStart::Outcome::Run;
  start.Motion = kind_ == AnimationKind::Deflection ? animation::Motion::Swing : animation::Motion::Grow;
  start.DelayMs = animation::FrameDelayMs(doc_.Model.Nodes.Count);
  return start;
}

ui::AnimationStart BeamAnimation::BeginRun(platform::QImageCanvas& pic, int index) {
  const ui::AnimationStart start = Prepare(index);
  if (start.What != ui::AnimationStart::Outcome::Run) return start;
  // Only the screen frames use size_; the film frames get the image settings themselves.
  size_ = KindSize(kind_, doc_.Session.Settings.ImgSet);
  DrawAnimationBackground(pic, doc_.Model, doc_.Session.Settings.ImgSet, window_);
  // The animation's window is where the mouse and the film read the
  // picture's scale until the still picture is drawn again.
  pane_.State().Frame = window_;
  return start;
}

bool BeamAnimation::DrawFrame(platform::QImageCanvas& pic, const animation::FrameStep& step) {
  const AnalysisView a(doc_.Model, doc_.Model.Patterns.Current);
  const double maximum = KindMaximum(kind_, maxima_);
  DrawAnimationFrame(pic, a, kind_, maximum, size_, step.Frame, animation::kScreenFrames, window_, step.Last);
  // A deflection frame gets neither axis nor supports here; they come from the background BeginRun
  // drew.
  if (kind_ != AnimationKind::Deflection) {
    // The diagram grows over the axis; the full one gets its supports back.
    DrawAnimationAxis(pic, doc_.Model, window_);
    if (step.Last) DrawAnimationSupports(pic, doc_.Model, doc_.Session.Settings.ImgSet, window_);
    pic.SetDrawWidth(1);
  }
  return true;
}

// Without results the default start goes back and Prepare is not run, so the members of an earlier
// run stay.
ui::AnimationStart BeamAnimation::BeginFilm(platform::QImageCanvas&, int index) {
  if (!doc_.Session.ResultShown) return {};
  return Prepare(index);
}

avi::AviSettings& BeamAnimation::FilmSettings() {
  ApplyAviDefaults(film_, doc_.Session.Paths.WorkDir);
  return film_;
}

void BeamAnimation::SetUpFilm(platform::Canvas& canvas) {
  // The film takes its scale from window_, so Prepare has to run first.
  ApplyScale(canvas, window_);
  canvas.SetBackColor(platform::RGB(255, 255, 255));
  canvas.SetForeColor(platform::RGB(0, 0, 0));
}

void BeamAnimation::DrawFilmFrame(platform::Canvas& canvas, int k, int n, const std::string& comment) {
  const AnalysisView a(doc_.Model, doc_.Model.Patterns.Current);
  DrawAviFrame(canvas, doc_.Model, doc_.Session.Settings.ImgSet, a, kind_, maxima_, window_, k, n, comment);
}

}  // namespace beam
