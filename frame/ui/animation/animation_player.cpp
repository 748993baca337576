/*
 * Drives the animated deformation or diagram in the model picture, and makes the film and the
 * still diagram from the same kind of scene. Start sets the running look, draws the scene and arms
 * the timer; Tick draws one frame and arms it again, until End puts the idle look back. Two flags
 * carry the state: running_ belongs to the player, while AnimRunning sits in the shared document,
 * where a stopper outside the player can clear it. The AVI path stops the timer first, shows the
 * finished shape, then hands two callbacks to the film renderer.
 */
#include "frame/ui/animation/animation_player.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string_view>

#include "common/avi/avi_writer.h"
#include "common/ui/avi_dialogs.h"
#include "common/ui/bitmap_file.h"
#include "frame/document/frame_doc.h"
#include "frame/ui/picture/button_pictures.h"
#include "frame/ui/picture/picture_pane.h"
#include "platform/core/message_box.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_values.h"
#include "platform/qt/qimage_canvas.h"

namespace frame {
namespace {

namespace fs = std::filesystem;
using platform::MakeMsg;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

constexpr const char* kIdleTip = "アニメーション表示を実行します";
constexpr const char* kRunningTip = "アニメーション表示を中止します";
constexpr const char* kDrawingFault = "イメージ処理に異常がありました。座標の桁数が多い場合は単位を変更してください．";
constexpr const char* kAviTitle = "ＡＶＩファイル作成";
constexpr const char* kFrameFolder = "BmpForAvi";

// The on-screen deformation runs forward 0..50 and back 50..0, the turning
// frames shown twice.
constexpr int kSwingSteps = 2 * (kScreenPassFrames + 1);
// With 50 as the last frame kSwingSteps is 102: steps 50 and 51 both give frame 50, step 101 gives
// 0, and the wrap to step 0 gives 0 again.
int SwingFrame(int step) { return step <= kScreenPassFrames ? step : kSwingSteps - 1 - step; }

void Message(MsgIcon icon, const char* title, const std::string& text) {
  MsgBox(MakeMsg(icon, MsgButtons::Ok, title, text));
}

}  // namespace

AnimationPlayer::AnimationPlayer(FrameDoc& doc, PicturePane& pane) : doc_(doc), pane_(pane) {
  // Single shot, because Tick arms the timer itself once its frame is drawn: a slow frame delays
  // the next one instead of letting ticks crowd up, and a Tick that returns early ends the loop.
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

AnimationPlayer::~AnimationPlayer() = default;

// Derived from the two flags rather than stored: running_ set with AnimRunning already cleared is
// the short span between a stopper's request and the tick that honours it.
AnimationPlayer::State AnimationPlayer::CurrentState() const {
  if (!running_) return State::Idle;
  return doc_.AnimRunning ? State::Running : State::Stopping;
}

void AnimationPlayer::BtnAnimation_Click() {
  // A stop works whatever the results flag says.
  if (running_ || doc_.AnimRunning) {
    StopPath();
    return;
  }
  if (!doc_.ResultShown) return;
  Start();
}

// Resets the controls and AnimRunning only. The timer and running_ are left to the caller, which
// has to settle both as End and BtnGenAVI_Click do.
void AnimationPlayer::RestoreIdleControls() {
  SetButtonPicture(pane_.BtnAnimation, pane_.PicAni[0]);
  pane_.BtnAnimation->setToolTip(kIdleTip);
  doc_.AnimRunning = false;
  pane_.Pic1->Canvas().SetAutoRedraw(true);
  pane_.Pic1->setEnabled(true);
  pane_.OptImgMode[0]->parentWidget()->setEnabled(true);
  pane_.BtnGenAVI->hide();
}

void AnimationPlayer::StopPath() { End(); }

// The redraw comes last because it needs the state restored before it: with auto-redraw back on,
// the model view goes into the persistent image again.
void AnimationPlayer::End() {
  timer_.stop();
  running_ = false;
  RestoreIdleControls();
  pane_.Dsp_Pic();
}

// The callers reach this with the timer stopped or already fired and not armed again, so no
// further frame is drawn while the message is open.
void AnimationPlayer::ShowDrawingFault() {
  Message(MsgIcon::Warning, "", kDrawingFault);
  End();
}

// Takes on the running look before anything is checked, so each early exit below has to pass
// through End, directly or by ShowDrawingFault, or the picture would stay disabled.
void AnimationPlayer::Start() {
  SetButtonPicture(pane_.BtnAnimation, pane_.PicAni[1]);
  pane_.BtnAnimation->setToolTip(kRunningTip);
  doc_.AnimRunning = true;
  // The highlight of the member-force page goes off, with its own handling.
  if (auto* box = pane_.Pic1->window()->findChild<QCheckBox*>("ChkForceImg"); box && box->isChecked()) {
    box->setChecked(false);
  }
  pane_.BtnGenAVI->show();
  pane_.ClearPictureModes(static_cast<int>(pane_.OptImgMode.size()));
  pane_.OptImgMode[0]->parentWidget()->setEnabled(false);
  doc_.MouseOnPic = false;
  pane_.Pic1->setEnabled(false);
  const int index = pane_.ComboAnimationType->currentIndex();
  delayMs_ = FrameDelayMs(doc_.Model.Elems.Count);
  running_ = true;
  framesDrawn_ = 0;
  step_ = 0;
  try {
    setup_ = MakeAnimationSetup(doc_, doc_.Settings, doc_);
    DrawAnimationScene(pane_.Pic1->Canvas(), doc_, doc_, doc_, setup_, setup_.Window, true);
  } catch (const std::exception&) {
    ShowDrawingFault();
    return;
  }
  // A combo box with nothing selected reports index -1, which must not reach the cast to
  // AnimationType.
  if (index < 0 || index >= kAnimationTypes) {
    End();
    return;
  }
  type_ = static_cast<AnimationType>(index);
  if (!(TypeMaximum(doc_.ResultPages.Maxima, type_) > 0)) {
    Message(MsgIcon::Information, kAnimationTitle, NoValueMessage(type_));
    End();
    return;
  }
  // A zero delay leaves the first frame to the event loop: Start returns before anything is drawn
  // over the scene.
  timer_.start(0);
}

void AnimationPlayer::Tick() {
  if (!doc_.AnimRunning) {
    End();
    return;
  }
  platform::QImageCanvas& pic = pane_.Pic1->Canvas();
  const bool swing = type_ == AnimationType::Deformation;
  // step_ counts through the whole swing, 0 to 101, while k is the frame to draw, 0 to 50; for a
  // diagram the two are the same.
  const int k = swing ? SwingFrame(step_) : step_;
  int wait = delayMs_;
  try {
    // A swing frame replaces the one before; a diagram pass piles its
    // frames up and is cleared when the next pass begins.
    if (swing || k == 0) pic.Refresh();
    if (!DrawAnimationFrame(pic, doc_, doc_, setup_, type_, k, kScreenPassFrames)) {
      End();
      return;
    }
  } catch (const std::exception&) {
    ShowDrawingFault();
    return;
  }
  ++framesDrawn_;
  if (swing) {
    step_ = (step_ + 1) % kSwingSteps;
  } else if (k == kScreenPassFrames) {
    step_ = 0;
    // The pause is added to the normal delay after the last frame, so the completed diagram stands
    // a while before frame 0 of the next pass clears it.
    wait += kDiagramPassPauseMs;
  } else {
    ++step_;
  }
  timer_.start(wait);
}

// ---- AVI export ----------------------------------------------------------------

void AnimationPlayer::BtnGenAVI_Click() {
  const int index = pane_.ComboAnimationType->currentIndex();
  // Stops by hand instead of calling End, since End would redraw the model view just before the
  // finished shape is drawn here.
  timer_.stop();
  running_ = false;
  RestoreIdleControls();
  if (index < 0 || index >= kAnimationTypes) {
    pane_.Dsp_Pic();
    return;
  }
  const auto type = static_cast<AnimationType>(index);
  try {
    // The finished shape stays in the picture while the film is made: the
    // deformed shape over the animation's scene, a diagram in full.
    const AnimationSetup setup = MakeAnimationSetup(doc_, doc_.Settings, doc_);
    platform::QImageCanvas& pic = pane_.Pic1->Canvas();
    if (type == AnimationType::Deformation) {
      pic.Refresh();
      // Frame 1 of a pass of 1 is the pass's last frame, hence the full deformation.
      DrawAnimationFrame(pic, doc_, doc_, setup, type, 1, 1);
    } else if (TypeMaximum(doc_.ResultPages.Maxima, type) > 0) {
      // Diagram kinds count from 0 and their types from 1, so type 2 is kind 1; MnuAniOut_Click
      // converts the other way.
      DrawFullDiagramPicture(pic, doc_, doc_, doc_, setup, index - 1);
    }
  } catch (const std::exception&) {
    ShowDrawingFault();
    return;
  }
  // Each type needs values of its own kind.
  if (!(TypeMaximum(doc_.ResultPages.Maxima, type) > 0)) {
    Message(MsgIcon::Information, kAviTitle, NoValueMessage(type));
    pane_.Dsp_Pic();
    return;
  }
  BuildAvi(type);
  pane_.Dsp_Pic();
}

// Fills only what is still empty or zero, so values chosen in an earlier dialog survive the next
// build.
void AnimationPlayer::PrepareAviSettings() {
  avi::AviSettings& s = doc_.Avi;
  if (s.BmpHeader.empty()) s.BmpHeader = doc_.Build.AviBaseName;
  if (s.AviFileName.empty()) s.AviFileName = doc_.Build.AviFileName;
  // An empty frame folder marks the first build: play time and frame count get their defaults only
  // together with it, 100 frames in 5 seconds being 20 a second.
  if (s.BmpFolder.empty()) {
    s.BmpFolder = (fs::path(doc_.Paths.WorkDir) / kFrameFolder).string();
    s.AviFolder = s.BmpFolder;
    s.PlayTime = 5;
    s.FrameCount = 100;
  }
  if (s.WidthPx == 0) s.WidthPx = 200;
  if (s.HeightPx == 0) s.HeightPx = 200;
  if (s.WidthCm == 0) s.WidthCm = 6.0;
  if (s.HeightCm == 0) s.HeightCm = 6.0;
}

void AnimationPlayer::BuildAvi(AnimationType type) {
  pane_.ClearPictureModes(static_cast<int>(pane_.OptImgMode.size()));
  doc_.MouseOnPic = false;
  PrepareAviSettings();
  avi::AviSettings& s = doc_.Avi;
  // The error_code overloads keep the file system calls from throwing on a failed lookup or
  // creation; a failed lookup counts as a missing folder, and the creation decides.
  std::error_code ec;
  if (!fs::is_directory(s.BmpFolder, ec)) {
    fs::create_directories(s.BmpFolder, ec);
    if (ec) {
      Message(MsgIcon::Error, kAviTitle, s.BmpFolder + " フォルダを作成できません．");
      return;
    }
  }

  // The dialog works from the stored settings, and they are replaced only when it returns a
  // choice; a cancel keeps the defaults filled in above and the folder already made.
  const std::optional<avi::AviSettings> chosen = ui::ShowGenAviSet(s, pane_.Pic1->window());
  if (!chosen) return;
  s = *chosen;

  // The scene of the frames, made once the canvas has its size.
  std::optional<AnimationSetup> setup;
  ViewWindow window;
  // The first callback must run before the second, which dereferences setup and draws with window.
  // That window is fitted to the film canvas in pixels, not to the picture on screen.
  ui::RenderAviFilm(
      s, pane_.Pic1->window(), ui::kAviFrameFont,
      [&](platform::Canvas& canvas) {
        setup = MakeAnimationSetup(doc_, doc_.Settings, doc_);
        window = CanvasWindow(setup->Fit, doc_.Settings.View, canvas.WidthPixels(), canvas.HeightPixels());
        canvas.Scale(window.Left, window.Top, window.Right, window.Bottom);
        canvas.SetBackColor(platform::RGB(255, 255, 255));
        canvas.SetForeColor(platform::RGB(0, 0, 0));
      },
      [&](platform::Canvas& canvas, std::int32_t k, std::int32_t n) {
        if (!DrawAviFrame(canvas, doc_, doc_, *setup, window, type, k, n, s.ImageComment)) {
          // The callback returns nothing, so an exception is its way to report a frame that could
          // not be drawn.
          throw std::runtime_error("the results cannot be read");
        }
      });
}

// ---- Full-extent diagram picture ----------------------------------------------

void AnimationPlayer::MnuAniOut_Click(int kind) {
  if (!doc_.ResultShown || kind < 0 || kind >= kDiagramKinds) return;
  pane_.ClearPictureModes(static_cast<int>(pane_.OptImgMode.size()));
  doc_.MouseOnPic = false;
  const auto type = static_cast<AnimationType>(kind + 1);
  try {
    const AnimationSetup setup = MakeAnimationSetup(doc_, doc_.Settings, doc_);
    platform::QImageCanvas& pic = pane_.Pic1->Canvas();
    if (!(TypeMaximum(doc_.ResultPages.Maxima, type) > 0)) {
      Message(MsgIcon::Information, kAnimationTitle, NoValueMessage(type));
      doc_.AniOutKind = 0;
      pane_.Dsp_Pic();
      return;
    }
    DrawFullDiagramPicture(pic, doc_, doc_, doc_, setup, kind);
    // Stored one higher than the kind, kind 3 as 4, because 0 is the value the branch without
    // results stores; set only once the picture has been drawn.
    doc_.AniOutKind = static_cast<std::int16_t>(kind + 1);
  } catch (const std::exception&) {
    Message(MsgIcon::Warning, "", kDrawingFault);
    pane_.Dsp_Pic();
  }
}

}  // namespace frame
