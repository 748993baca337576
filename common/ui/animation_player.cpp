/*
 * Plays a result animation one frame per timer tick and starts its film, leaving the drawing to
 * the AnimationSource. Start prepares the controls and the background, then Tick draws a frame and
 * arms the timer for the next. Two flags steer this: running_ is the player's own, runFlag_ the
 * program's, and a run whose runFlag_ was cleared ends at the next tick. ShowIdle puts the
 * controls back, and End adds the still picture.
 */
#include "common/ui/animation_player.h"

#include <QComboBox>
#include <QPushButton>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "common/ui/avi_dialogs.h"
#include "platform/core/message_box.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/qimage_canvas.h"

namespace ui {

namespace {

namespace fs = std::filesystem;
using platform::MakeMsg;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

constexpr const char* kAviTitle = "ＡＶＩファイル作成";

}  // namespace

AnimationPlayer::AnimationPlayer(AnimationControls controls, AnimationSource& source, bool& runFlag)
    : controls_(std::move(controls)), source_(source), runFlag_(runFlag) {
  // Tick arms the timer again after each frame, because the wait can differ from step to step; a
  // tick that ends the run leaves it unarmed.
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

AnimationPlayer::~AnimationPlayer() = default;

AnimationPlayer::State AnimationPlayer::CurrentState() const {
  if (!running_) return State::Idle;
  return runFlag_ ? State::Running : State::Stopping;
}

void AnimationPlayer::BtnAnimation_Click() {
  // A stop works whatever the results flag says: an animation of results
  // no longer shown must be ended by the button that started it.
  if (running_ || runFlag_) {
    End();
    return;
  }
  if (!source_.ResultsShown()) return;
  Start();
}

// running_ and the timer are left alone, so the pending Tick still comes, finds runFlag_ false and
// calls End.
void AnimationPlayer::RequestStop() {
  if (!running_ && !runFlag_) return;
  runFlag_ = false;
  source_.ShowButtonPicture(false);
}

void AnimationPlayer::StopNow() {
  if (running_) ShowIdle();
}

void AnimationPlayer::EnableViewTools(bool on) {
  for (QWidget* tool : controls_.ViewTools) tool->setEnabled(on);
}

// Needs no run to be on: the film button can reach it when already idle. Auto redraw goes back on
// so that what is drawn next lands in the persistent image.
void AnimationPlayer::ShowIdle() {
  timer_.stop();
  running_ = false;
  runFlag_ = false;
  source_.ShowButtonPicture(false);
  controls_.BtnAnimation->setToolTip(kAnimationIdleTip);
  controls_.BtnGenAVI->hide();
  controls_.Picture->Canvas().SetAutoRedraw(true);
  controls_.Picture->setEnabled(true);
  EnableViewTools(true);
}

void AnimationPlayer::End() {
  ShowIdle();
  source_.DrawStill();
}

void AnimationPlayer::ShowFault() {
  MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "", kAnimationDrawingFault));
  End();
}

void AnimationPlayer::Start() {
  source_.ShowButtonPicture(true);
  controls_.BtnAnimation->setToolTip(kAnimationRunningTip);
  // Both flags are set before BeginRun; when that throws or finds nothing to show, the way out
  // goes through End, which clears them again.
  running_ = true;
  runFlag_ = true;
  framesDrawn_ = 0;
  controls_.BtnGenAVI->show();
  controls_.BtnGenAVI->raise();
  source_.EndViewTools();
  EnableViewTools(false);
  controls_.Picture->setEnabled(false);

  platform::QImageCanvas& pic = controls_.Picture->Canvas();
  AnimationStart start;
  try {
    // On while the background is drawn, so that it becomes the persistent image; off afterwards,
    // so that a refresh can wipe a frame and leave the background.
    pic.SetAutoRedraw(true);
    start = source_.BeginRun(pic, controls_.ComboAnimationType->currentIndex());
    pic.SetAutoRedraw(false);
    pic.SetDrawWidth(1);
  } catch (const std::exception&) {
    ShowFault();
    return;
  }
  switch (start.What) {
    case AnimationStart::Outcome::NoKind: End(); return;
    case AnimationStart::Outcome::NoValues:
      MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::Ok, animation::kAnimationTitle, start.NoValuesMessage));
      End();
      return;
    case AnimationStart::Outcome::Run: break;
  }
  steps_ = animation::FrameSteps(start.Motion, start.DelayMs);
  timer_.start(0);
}

void AnimationPlayer::Tick() {
  if (!running_) return;
  if (!runFlag_) {
    End();
    return;
  }
  platform::QImageCanvas& pic = controls_.Picture->Canvas();
  try {
    const animation::FrameStep step = steps_.Next();
    if (step.Refresh) pic.Refresh();
    if (!source_.DrawFrame(pic, step)) {
      End();
      return;
    }
    ++framesDrawn_;
    // The wait counts from the end of the drawing: a frame that takes 40 ms with a WaitMs of 100
    // starts about 140 ms before the next.
    timer_.start(step.WaitMs);
  } catch (const std::exception&) {
    ShowFault();
  }
}

// ---- The film ------------------------------------------------------------------

void AnimationPlayer::BtnGenAVI_Click() {
  const int index = controls_.ComboAnimationType->currentIndex();
  ShowIdle();
  AnimationStart start;
  try {
    start = source_.BeginFilm(controls_.Picture->Canvas(), index);
  } catch (const std::exception&) {
    ShowFault();
    return;
  }
  switch (start.What) {
    case AnimationStart::Outcome::NoKind: break;
    case AnimationStart::Outcome::NoValues:
      MsgBox(MakeMsg(MsgIcon::Information, MsgButtons::Ok, kAviTitle, start.NoValuesMessage));
      break;
    case AnimationStart::Outcome::Run:
      source_.EndViewTools();
      EnableViewTools(false);
      MakeFilm();
      EnableViewTools(true);
      break;
  }
  source_.DrawStill();
}

void AnimationPlayer::MakeFilm() {
  avi::AviSettings& s = source_.FilmSettings();
  std::error_code ec;
  if (!fs::is_directory(s.BmpFolder, ec)) {
    fs::create_directories(s.BmpFolder, ec);
    if (ec) {
      MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, kAviTitle, s.BmpFolder + " フォルダを作成できません．"));
      return;
    }
  }
  QWidget* window = controls_.Picture->window();
  const std::optional<avi::AviSettings> chosen = ShowGenAviSet(s, window);
  if (!chosen) return;
  // s refers to the source's own settings, so the choice is kept for the next film and the frame
  // callback below reads the new comment.
  s = *chosen;
  RenderAviFilm(
      s, window, kAviFrameFont, [this](platform::Canvas& canvas) { source_.SetUpFilm(canvas); },
      [this, &s](platform::Canvas& canvas, std::int32_t k, std::int32_t n) {
        source_.DrawFilmFrame(canvas, k, n, s.ImageComment);
      });
}

}  // namespace ui
