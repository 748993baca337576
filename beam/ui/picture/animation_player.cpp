/*
 * Plays the current pattern's results as an animation on the picture pane and renders the chosen
 * animation as an AVI film. Start fixes the kind, scale, window and delay of a run, then each Tick
 * draws one frame and rearms the single-shot timer. Runs finish through End, which puts the
 * controls back to idle and, if asked, redraws the still picture. The film does not use the
 * playback's values: BuildFilm works out its own from the document.
 */
#include "beam/ui/picture/animation_player.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "beam/document/beam_doc.h"
#include "beam/ui/picture/picture_pane.h"
#include "common/ui/avi_dialogs.h"
#include "common/ui/bitmap_file.h"
#include "platform/core/message_box.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_values.h"
#include "platform/qt/qimage_canvas.h"

namespace beam {
namespace {

namespace fs = std::filesystem;
using platform::MakeMsg;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

constexpr const char* kIdleTip = "アニメーション表示を実行します";
constexpr const char* kRunningTip = "アニメーション表示を中止します";
constexpr const char* kAviTitle = "ＡＶＩファイル作成";

void Message(MsgIcon icon, const char* title, const std::string& text) {
  MsgBox(MakeMsg(icon, MsgButtons::Ok, title, text));
}

}  // namespace

AnimationPlayer::AnimationPlayer(BeamDoc& doc, PicturePane& pane) : doc_(doc), pane_(pane) {
  // Each timeout is armed by hand, so a slow frame delays the next one instead of letting ticks
  // pile up.
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

AnimationPlayer::~AnimationPlayer() = default;

void AnimationPlayer::BtnAnimation_Click() {
  if (!doc_.ResultShown) return;
  if (running_) {
    End(true);
    return;
  }
  Start();
}

// An immediate stop leaves the picture as it is, without a redraw. Otherwise only the icon changes
// now, and the next Tick ends the run and redraws.
void AnimationPlayer::RequestStop(bool immediate) {
  if (!running_) return;
  if (immediate) {
    End(false);
  } else {
    stopping_ = true;
    pane_.BtnAnimation->setIcon(QApplication::style()->standardIcon(QStyle::SP_MediaPlay));
  }
}

// Also valid when nothing is running. The mode buttons become usable again, but none is selected
// here.
void AnimationPlayer::ShowIdle() {
  timer_.stop();
  running_ = false;
  stopping_ = false;
  pane_.BtnAnimation->setIcon(QApplication::style()->standardIcon(QStyle::SP_MediaPlay));
  pane_.BtnAnimation->setToolTip(kIdleTip);
  pane_.BtnGenAVI->hide();
  pane_.PicBolk->setEnabled(true);
  for (QRadioButton* o : pane_.OptImgMode) o->setEnabled(true);
  pane_.PicBolk->Canvas().SetAutoRedraw(true);
}

void AnimationPlayer::End(bool redraw) {
  ShowIdle();
  if (redraw) pane_.DspPicBolk();
}

void AnimationPlayer::Start() {
  const std::optional<AnimationKind> kind = AnimationKindOf(pane_.ComboAnimationType->currentIndex());
  const std::optional<PictureFrame> still = FitBeamPicture(doc_.Nodes, doc_.Picture.PanX, doc_.Picture.ZoomX);
  if (!kind || !still) return;
  const AnalysisView a(doc_, doc_.Patterns.Current);
  maxima_ = AnimationMaximaOf(a);
  // The negated test also turns away a NaN maximum, which a plain "<= 0" would let through.
  if (!(KindMaximum(*kind, maxima_) > 0)) {
    Message(MsgIcon::Information, kAnimationTitle, NoValueMessage(*kind));
    End(true);
    return;
  }
  // Tick reads this copy, so changing the combo box during a run does not affect it.
  kind_ = *kind;
  size_ = KindSize(kind_, doc_.Settings.ImgSet);
  window_ = AnimationWindow(*still);
  delayMs_ = FrameDelayMs(doc_.Nodes.Count);
  step_ = 0;
  framesDrawn_ = 0;
  running_ = true;
  stopping_ = false;

  pane_.BtnAnimation->setIcon(QApplication::style()->standardIcon(QStyle::SP_MediaStop));
  pane_.BtnAnimation->setToolTip(kRunningTip);
  pane_.BtnGenAVI->show();
  pane_.BtnGenAVI->raise();
  pane_.State().Drag = DragMode::None;
  for (QRadioButton* o : pane_.OptImgMode) {
    platform::SetOptionValue(o, false);
    o->setEnabled(false);
  }
  pane_.State().PointerOverPicture = false;
  pane_.PicBolk->setEnabled(false);

  platform::QImageCanvas& pic = pane_.PicBolk->Canvas();
  // The background is drawn with auto-redraw on and the frames with it off, so that Refresh in
  // Tick wipes the frames and brings the background back.
  pic.SetAutoRedraw(true);
  DrawAnimationBackground(pic, doc_, doc_.Settings.ImgSet, window_);
  pane_.State().Frame = window_;
  pic.SetAutoRedraw(false);
  // A zero delay draws the first frame from the event loop, after Start has returned.
  timer_.start(0);
}

void AnimationPlayer::Tick() {
  if (!running_) return;
  if (stopping_) {
    End(true);
    return;
  }
  try {
    platform::QImageCanvas& pic = pane_.PicBolk->Canvas();
    const AnalysisView a(doc_, doc_.Patterns.Current);
    const double maximum = KindMaximum(kind_, maxima_);
    int wait = delayMs_;
    if (kind_ == AnimationKind::Deflection) {
      // The swing: each frame alone over the background.
      pic.Refresh();
      const int k = SwingFrame(step_);
      DrawAnimationFrame(pic, a, kind_, maximum, size_, k, kScreenFrames, window_, false);
      step_ = (step_ + 1) % kSwingSteps;
    } else {
      // The diagram grows from the axis outwards, then holds a second.
      const int k = step_;
      // Only step 0 clears, so later frames add to the earlier ones. Steps run from 0 to
      // kScreenFrames inclusive, making kScreenFrames + 1 frames a pass.
      if (k == 0) pic.Refresh();
      DrawAnimationFrame(pic, a, kind_, maximum, size_, k, kScreenFrames, window_, k == kScreenFrames);
      DrawAnimationAxis(pic, doc_, window_);
      pic.SetDrawWidth(1);
      if (k == kScreenFrames) {
        DrawAnimationSupports(pic, doc_, doc_.Settings.ImgSet, window_);
        pic.SetDrawWidth(1);
        wait = kDiagramHoldMs;
        step_ = 0;
      } else {
        step_ = k + 1;
      }
    }
    ++framesDrawn_;
    timer_.start(wait);
  } catch (const std::exception&) {
    // The timer is not rearmed after a failure, so a failing frame is not retried, and the
    // exception stays out of Qt's event loop.
    End(true);
  }
}

void AnimationPlayer::BtnGenAVI_Click() {
  const std::optional<AnimationKind> kind = AnimationKindOf(pane_.ComboAnimationType->currentIndex());
  // No redraw here, because both paths below end in DspPicBolk.
  End(false);
  if (!kind || !doc_.ResultShown) {
    pane_.DspPicBolk();
    return;
  }
  BuildFilm(*kind);
  pane_.DspPicBolk();
}

void AnimationPlayer::BuildFilm(AnimationKind kind) {
  const std::optional<PictureFrame> still = FitBeamPicture(doc_.Nodes, doc_.Picture.PanX, doc_.Picture.ZoomX);
  if (!still) return;
  const AnalysisView a(doc_, doc_.Patterns.Current);
  const AnimationMaxima maxima = AnimationMaximaOf(a);
  // Each kind needs a value of its own, not the deflection's.
  if (!(KindMaximum(kind, maxima) > 0)) {
    Message(MsgIcon::Information, kAviTitle, NoValueMessage(kind));
    return;
  }
  pane_.State().Drag = DragMode::None;
  pane_.State().PointerOverPicture = false;

  // A reference to the member: confirmed settings are kept in film_, while cancelling the dialog
  // discards the edits.
  avi::AviSettings& s = film_;
  ApplyAviDefaults(s, doc_.Paths.WorkDir);
  std::error_code ec;
  if (!fs::is_directory(s.BmpFolder, ec)) fs::create_directories(s.BmpFolder, ec);

  const std::optional<avi::AviSettings> chosen = ui::ShowGenAviSet(s, pane_.PicBolk->window());
  if (!chosen) return;
  s = *chosen;
  // The dialog may have returned a different folder from the one created above.
  if (!fs::is_directory(s.BmpFolder, ec)) fs::create_directories(s.BmpFolder, ec);

  const PictureFrame window = AnimationWindow(*still);
  // The callbacks capture locals by reference, so they must not be called after this function
  // returns.
  ui::RenderAviFilm(
      s, pane_.PicBolk->window(), ui::kAviFrameFont,
      [&](platform::Canvas& canvas) {
        ApplyScale(canvas, window);
        canvas.SetBackColor(platform::RGB(255, 255, 255));
        canvas.SetForeColor(platform::RGB(0, 0, 0));
      },
      [&](platform::Canvas& canvas, std::int32_t k, std::int32_t n) {
        DrawAviFrame(canvas, doc_, doc_.Settings.ImgSet, a, kind, maxima, window, k, n, s.ImageComment);
      });
}

}  // namespace beam
