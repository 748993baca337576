#pragma once
// The result animation of every program's picture and its AVI film: one
// player of the window's animation button, kind list, AVI button and
// picture, driving the frames a program draws (AnimationSource). The
// animation runs on a timer, one frame a tick with the event loop free in
// between, so that the window stays usable and any of its stop requests
// ends it at the next tick. The background is the picture's persistent
// image; the frames are drawn over it on the screen alone and a refresh
// takes them away (common/animation/frame_steps.h orders them).
//
//   Idle      the play picture and "アニメーション表示を実行します", the AVI
//             button hidden, the picture and its view tools enabled
//   Running   the stop picture and "アニメーション表示を中止します", the AVI
//             button shown, the picture and the view tools disabled
//   Stopping  a stop request cleared the program's run flag; the next tick
//             ends the run
//
// Every way out (a stop, a kind without values, a drawing fault, which is
// named with "イメージ処理に異常がありました。…") comes back to Idle with the
// still picture drawn. A stop works whatever the results flag says.

#include <QObject>
#include <QTimer>
#include <string>
#include <vector>

#include "common/animation/frame_steps.h"
#include "common/avi/avi_writer.h"
#include "platform/core/canvas.h"

class QComboBox;
class QPushButton;
class QWidget;

namespace platform {
class PictureBox;
class QImageCanvas;
}  // namespace platform

namespace ui {

inline constexpr const char* kAnimationIdleTip = "アニメーション表示を実行します";
inline constexpr const char* kAnimationRunningTip = "アニメーション表示を中止します";
inline constexpr const char* kAnimationDrawingFault =
    "イメージ処理に異常がありました。座標の桁数が多い場合は単位を変更してください．";
inline constexpr const char* kAviButtonCaption = "ｱﾆﾒｰｼｮﾝAVI ﾌｧｲﾙ作成";

// The window's controls the player drives.
struct AnimationControls {
  QPushButton* BtnAnimation = nullptr;
  QComboBox* ComboAnimationType = nullptr;
  QPushButton* BtnGenAVI = nullptr;
  platform::PictureBox* Picture = nullptr;
  // The view tools (the frame of OptImgMode, or its options), disabled
  // while a run or a film is on.
  std::vector<QWidget*> ViewTools;
};

// What a run or a film of the list's kind begins with.
struct AnimationStart {
  enum class Outcome { Run, NoKind, NoValues };
  Outcome What = Outcome::NoKind;
  animation::Motion Motion = animation::Motion::Swing;
  int DelayMs = 0;
  std::string NoValuesMessage;  // "変位がありません." and its siblings
};

// A program's animation: its kinds, their frames and its film, and the
// parts of its window the player does not know.
class AnimationSource {
 public:
  virtual ~AnimationSource() = default;

  // The current pattern's results are shown: only then does a run start.
  virtual bool ResultsShown() const = 0;
  // The still picture drawn again.
  virtual void DrawStill() = 0;
  // The animation button's picture, running or idle.
  virtual void ShowButtonPicture(bool running) = 0;
  // The picture's view tool and pointer state ended: no drag mode, the
  // options cleared, the wheel no longer zooms.
  virtual void EndViewTools() = 0;

  // A run of list entry `index`: its background drawn into the picture's
  // persistent image (the player switches it on before and off after), its
  // motion and pause; NoKind for an index that names no kind, NoValues for
  // a kind whose largest value is not above 0.
  virtual AnimationStart BeginRun(platform::QImageCanvas& pic, int index) = 0;
  // One frame over the background (the player refreshed the picture first
  // when the step asks for it); false when the results can no longer be
  // read, which ends the run quietly. A drawing fault throws.
  virtual bool DrawFrame(platform::QImageCanvas& pic, const animation::FrameStep& step) = 0;

  // A film of list entry `index`: its preview drawn on the picture; NoKind
  // and NoValues as for a run.
  virtual AnimationStart BeginFilm(platform::QImageCanvas& pic, int index) = 0;
  // The film's settings the program keeps for its run, its first ones
  // applied.
  virtual avi::AviSettings& FilmSettings() = 0;
  // The film's canvas made ready once it has its size (scale, colours), and
  // frame k of n drawn on it.
  virtual void SetUpFilm(platform::Canvas& canvas) = 0;
  virtual void DrawFilmFrame(platform::Canvas& canvas, int k, int n, const std::string& comment) = 0;
};

class AnimationPlayer : public QObject {
 public:
  enum class State { Idle, Running, Stopping };

  // runFlag: the program's flag of a running animation (AnimRunFlag), set
  // by a start; a stop request of the window clears it (RequestStop, or the
  // flag itself), and the run ends at its next tick.
  AnimationPlayer(AnimationControls controls, AnimationSource& source, bool& runFlag);
  ~AnimationPlayer() override;

  // A stop click while a run is on or the run flag set; else, with results
  // shown, a start.
  void BtnAnimation_Click();
  // Ends a run and makes the film of the kind chosen.
  void BtnGenAVI_Click();

  // A stop request: the run flag cleared and the play picture at once, the
  // run ends at its next tick with the still picture.
  void RequestStop();
  // The run ended at once, without the still picture (the caller draws).
  void StopNow();

  State CurrentState() const;
  bool Running() const { return running_; }
  // Frames drawn since the run started.
  int FramesDrawn() const { return framesDrawn_; }

 private:
  void Start();
  void Tick();
  // Back to Idle, and the still picture drawn.
  void End();
  void ShowIdle();
  void EnableViewTools(bool on);
  void ShowFault();
  void MakeFilm();

  AnimationControls controls_;
  AnimationSource& source_;
  bool& runFlag_;
  QTimer timer_;
  bool running_ = false;  // a timer loop is on (Running or Stopping)
  animation::FrameSteps steps_;
  int framesDrawn_ = 0;
};

}  // namespace ui
