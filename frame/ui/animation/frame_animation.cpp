/*
 * Feeds the animation player with scenes and frames drawn from the open document. A run on the
 * screen goes through BeginRun, which takes the setup and the type, and then DrawFrame for each
 * step. A film goes through BeginFilm, which fixes the type, SetUpFilm, which takes the setup and
 * the window for the film's canvas, and then DrawFilmFrame. Both paths share setup_ and type_, so
 * a frame drawn without its begin step would use the values left by an earlier run. The
 * full-extent picture of the menu works with a setup of its own and leaves both alone.
 */
#include "frame/ui/animation/frame_animation.h"

#include <QCheckBox>
#include <QRadioButton>
#include <stdexcept>

#include "common/avi/avi_writer.h"
#include "frame/document/frame_doc.h"
#include "frame/ui/picture/button_pictures.h"
#include "frame/ui/picture/picture_pane.h"
#include "platform/core/message_box.h"
#include "platform/qt/qimage_canvas.h"

namespace frame {
namespace {

using platform::MakeMsg;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

// Guards the casts to AnimationType: index -1, a list without a choice, and an index past the last
// type are refused before they can become a type.
bool KindOfList(int index) { return index >= 0 && index < kAnimationTypes; }

}  // namespace

FrameAnimation::FrameAnimation(FrameDoc& doc, PicturePane& pane) : doc_(doc), pane_(pane) {}

bool FrameAnimation::ResultsShown() const { return doc_.Session.ResultShown; }

void FrameAnimation::DrawStill() { pane_.Dsp_Pic(); }

void FrameAnimation::ShowButtonPicture(bool running) {
  SetButtonPicture(pane_.BtnAnimation, pane_.PicAni[running ? 1 : 0]);
}

void FrameAnimation::EndViewTools() {
  pane_.ClearPictureModes(static_cast<int>(pane_.OptImgMode.size()));
  doc_.View.MouseOnPic = false;
}

// The scene is drawn before the index is tested, so a refused start still leaves the fresh scene
// in the picture.
ui::AnimationStart FrameAnimation::BeginRun(platform::QImageCanvas& pic, int index) {
  // The highlight of the member-force page goes off, with its own handling.
  if (auto* box = pane_.Pic1->window()->findChild<QCheckBox*>("ChkForceImg"); box && box->isChecked()) {
    // Unchecking runs the box's handlers at once. It comes before the setup and the scene, so that
    // whatever they change or draw is not laid over the scene afterwards.
    box->setChecked(false);
  }
  setup_ = MakeAnimationSetup(doc_.Model, doc_.Session.Settings, doc_.View);
  DrawAnimationScene(pic, doc_.Model, doc_.Session, doc_.View, setup_, setup_.Window, true);
  ui::AnimationStart start;
  if (!KindOfList(index)) return start;
  type_ = static_cast<AnimationType>(index);
  // The negated comparison refuses NaN as well as zero and negative maxima.
  if (!(TypeMaximum(doc_.View.ResultPages.Maxima, type_) > 0)) {
    start.What = ui::AnimationStart::Outcome::NoValues;
    start.NoValuesMessage = NoValueMessage(type_);
    return start;
  }
  start.What = ui::AnimationStart::Outcome::Run;
  start.Motion = type_ == AnimationType::Deformation ? animation::Motion::Swing : animation::Motion::Grow;
  start.DelayMs = animation::FrameDelayMs(doc_.Model.Model.Elems.Count);
  return start;
}

bool FrameAnimation::DrawFrame(platform::QImageCanvas& pic, const animation::FrameStep& step) {
  return DrawAnimationFrame(pic, doc_.Model, doc_.Session, setup_, type_, step.Frame, animation::kScreenFrames);
}

ui::AnimationStart FrameAnimation::BeginFilm(platform::QImageCanvas& pic, int index) {
  ui::AnimationStart start;
  if (!KindOfList(index)) return start;
  type_ = static_cast<AnimationType>(index);
  // The finished shape stays in the picture while the film is made: the
  // deformed shape over the animation's scene, a diagram in full.
  const AnimationSetup setup = MakeAnimationSetup(doc_.Model, doc_.Session.Settings, doc_.View);
  if (type_ == AnimationType::Deformation) {
    pic.Refresh();
    // Frame 1 of 1 is the finished shape, where a run on the screen passes its step out of
    // kScreenFrames.
    DrawAnimationFrame(pic, doc_.Model, doc_.Session, setup, type_, 1, 1);
  } else if (TypeMaximum(doc_.View.ResultPages.Maxima, type_) > 0) {
    // The list has the deformed shape ahead of the diagrams, so list index 3 is diagram kind 2.
    // MnuAniOut_Click goes the other way with kind + 1.
    DrawFullDiagramPicture(pic, doc_.Model, doc_.Session, doc_.View, setup, index - 1);
  }
  // Each type needs values of its own kind.
  if (!(TypeMaximum(doc_.View.ResultPages.Maxima, type_) > 0)) {
    start.What = ui::AnimationStart::Outcome::NoValues;
    start.NoValuesMessage = NoValueMessage(type_);
    return start;
  }
  start.What = ui::AnimationStart::Outcome::Run;
  return start;
}

void FrameAnimation::PrepareAviSettings() {
  avi::ApplyFilmDefaults(doc_.Session.Avi, doc_.Session.Paths.WorkDir,
                         {doc_.Session.Build.AviBaseName, doc_.Session.Build.AviFileName, 200, 200, 6.0, 6.0});
}

avi::AviSettings& FrameAnimation::FilmSettings() {
  PrepareAviSettings();
  return doc_.Session.Avi;
}

// The scene of the frames, made once the canvas has its size.
void FrameAnimation::SetUpFilm(platform::Canvas& canvas) {
  setup_ = MakeAnimationSetup(doc_.Model, doc_.Session.Settings, doc_.View);
  // The window depends on the canvas size in pixels as well as on the fit, so it is kept apart
  // from setup_ and handed to each DrawAviFrame call.
  filmWindow_ = CanvasWindow(setup_.Fit, doc_.Session.Settings.View, canvas.WidthPixels(), canvas.HeightPixels());
  canvas.Scale(filmWindow_.Left, filmWindow_.Top, filmWindow_.Right, filmWindow_.Bottom);
  canvas.SetBackColor(platform::RGB(255, 255, 255));
  canvas.SetForeColor(platform::RGB(0, 0, 0));
}

void FrameAnimation::DrawFilmFrame(platform::Canvas& canvas, int k, int n, const std::string& comment) {
  // There is no return value to report a failed frame with, unlike in DrawFrame, so the failure
  // leaves as an exception.
  if (!DrawAviFrame(canvas, doc_.Model, doc_.Session, setup_, filmWindow_, type_, k, n, comment)) {
    throw std::runtime_error("the results cannot be read");
  }
}

// ---- Full-extent diagram picture ----------------------------------------------

void FrameAnimation::MnuAniOut_Click(int kind) {
  if (!doc_.Session.ResultShown || kind < 0 || kind >= kDiagramKinds) return;
  EndViewTools();
  const auto type = static_cast<AnimationType>(kind + 1);
  try {
    const AnimationSetup setup = MakeAnimationSetup(doc_.Model, doc_.Session.Settings, doc_.View);
    platform::QImageCanvas& pic = pane_.Pic1->Canvas();
    if (!(TypeMaximum(doc_.View.ResultPages.Maxima, type) > 0)) {
      MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::Ok, animation::kAnimationTitle, NoValueMessage(type)));
      doc_.View.AniOutKind = 0;
      pane_.Dsp_Pic();
      return;
    }
    DrawFullDiagramPicture(pic, doc_.Model, doc_.Session, doc_.View, setup, kind);
    // Kept as kind + 1, because 0 means no diagram: kind 2 is stored as 3. It is set only after
    // the drawing went through without an exception.
    doc_.View.AniOutKind = static_cast<std::int16_t>(kind + 1);
  } catch (const std::exception&) {
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "", ui::kAnimationDrawingFault));
    pane_.Dsp_Pic();
  }
}

}  // namespace frame
