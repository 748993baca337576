// The suite's animation player on a program of the test's own: a start
// only with results, the frames of a swing and of a growing diagram on the
// timer, a stop by the button or by the run flag, a stop without results,
// a kind without values and a frame that cannot be drawn, each back idle
// with the still picture drawn once.

#include "common/ui/animation_player.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>
#include <stdexcept>
#include <vector>

#include "platform/core/message_box.h"
#include "platform/qt/picture_box.h"
#include "platform/qt/qimage_canvas.h"

namespace ui {
namespace {

// Kind 0 swings, kind 1 grows, kind 2 has no values; frame `faultAt` of a
// run throws as a coordinate the picture cannot draw.
class RecordingSource : public AnimationSource {
 public:
  bool Results = true;
  int FaultAt = -1;
  std::vector<animation::FrameStep> Steps;
  int Stills = 0;
  bool Running = false;
  bool ViewToolsEnded = false;

  bool ResultsShown() const override { return Results; }
  void DrawStill() override { ++Stills; }
  void ShowButtonPicture(bool running) override { Running = running; }
  void EndViewTools() override { ViewToolsEnded = true; }
  AnimationStart BeginRun(platform::QImageCanvas& pic, int index) override {
    EXPECT_TRUE(pic.AutoRedraw()) << "the background goes into the persistent image";
    AnimationStart s;
    if (index == 0 || index == 1) {
      s.What = AnimationStart::Outcome::Run;
      s.Motion = index == 0 ? animation::Motion::Swing : animation::Motion::Grow;
      s.DelayMs = 1;
    } else if (index == 2) {
      s.What = AnimationStart::Outcome::NoValues;
      s.NoValuesMessage = "値がありません.";
    }
    return s;
  }
  bool DrawFrame(platform::QImageCanvas& pic, const animation::FrameStep& step) override {
    EXPECT_FALSE(pic.AutoRedraw()) << "frames are drawn on the screen alone";
    if (static_cast<int>(Steps.size()) == FaultAt) throw platform::CanvasOverflow("far outside");
    Steps.push_back(step);
    return true;
  }
  AnimationStart BeginFilm(platform::QImageCanvas&, int) override { return {}; }
  avi::AviSettings& FilmSettings() override { return film; }
  void SetUpFilm(platform::Canvas&) override {}
  void DrawFilmFrame(platform::Canvas&, int, int, const std::string&) override {}
  avi::AviSettings film;
};

class AnimationPlayerTest : public ::testing::Test {
 protected:
  AnimationPlayerTest()
      : button_(new QPushButton(&window_)),
        kinds_(new QComboBox(&window_)),
        film_(new QPushButton(&window_)),
        picture_(new platform::PictureBox("Pic", &window_)),
        tool_(new QRadioButton(&window_)),
        player_({button_, kinds_, film_, picture_, {tool_}}, source_, runFlag_) {
    kinds_->addItems({"揺れ", "伸び", "無し"});
    film_->hide();
  }

  void Start(int kind) {
    kinds_->setCurrentIndex(kind);
    player_.BtnAnimation_Click();
  }
  // Lets the event loop run until the run has drawn that many frames, or
  // until it has ended.
  void RunFrames(int frames) {
    QElapsedTimer clock;
    clock.start();
    while (player_.Running() && static_cast<int>(source_.Steps.size()) < frames && clock.elapsed() < 5000) {
      QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
  }
  void RunUntilIdle() {
    QElapsedTimer clock;
    clock.start();
    while (player_.Running() && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  void ExpectIdle() {
    EXPECT_EQ(player_.CurrentState(), AnimationPlayer::State::Idle);
    EXPECT_FALSE(runFlag_);
    EXPECT_FALSE(source_.Running) << "the play picture";
    EXPECT_EQ(button_->toolTip().toStdString(), kAnimationIdleTip);
    EXPECT_TRUE(film_->isHidden());
    EXPECT_TRUE(picture_->isEnabled());
    EXPECT_TRUE(tool_->isEnabled());
    EXPECT_TRUE(picture_->Canvas().AutoRedraw());
  }

  QWidget window_;
  QPushButton* button_;
  QComboBox* kinds_;
  QPushButton* film_;
  platform::PictureBox* picture_;
  QRadioButton* tool_;
  RecordingSource source_;
  bool runFlag_ = false;
  AnimationPlayer player_;
};

TEST_F(AnimationPlayerTest, ASwingRunsOnTheTimerUntilTheButtonStopsIt) {
  Start(0);
  EXPECT_EQ(player_.CurrentState(), AnimationPlayer::State::Running);
  EXPECT_TRUE(runFlag_);
  EXPECT_TRUE(source_.Running);
  EXPECT_EQ(button_->toolTip().toStdString(), kAnimationRunningTip);
  EXPECT_FALSE(film_->isHidden());
  EXPECT_FALSE(picture_->isEnabled());
  EXPECT_FALSE(tool_->isEnabled());
  EXPECT_TRUE(source_.ViewToolsEnded);
  RunFrames(53);
  ASSERT_GE(source_.Steps.size(), 53u);
  EXPECT_EQ(source_.Steps[50].Frame, 50);
  EXPECT_EQ(source_.Steps[51].Frame, 50);
  EXPECT_EQ(source_.Steps[52].Frame, 49);
  EXPECT_EQ(source_.Stills, 0);
  player_.BtnAnimation_Click();
  ExpectIdle();
  EXPECT_EQ(source_.Stills, 1);
  const std::size_t drawn = source_.Steps.size();
  QApplication::processEvents();
  EXPECT_EQ(source_.Steps.size(), drawn) << "no frame after the stop";
}

TEST_F(AnimationPlayerTest, AStopRequestEndsTheRunAtItsNextTick) {
  Start(1);
  RunFrames(3);
  ASSERT_FALSE(source_.Steps.empty());
  EXPECT_TRUE(source_.Steps[0].Refresh);
  EXPECT_FALSE(source_.Steps[1].Refresh) << "a growing diagram piles its frames up";
  player_.RequestStop();
  EXPECT_EQ(player_.CurrentState(), AnimationPlayer::State::Stopping);
  EXPECT_FALSE(source_.Running) << "the play picture at once";
  RunUntilIdle();
  ExpectIdle();
  EXPECT_EQ(source_.Stills, 1);

  // The program's flag cleared by a stopper of its own ends it as well.
  source_.Steps.clear();
  Start(0);
  RunFrames(2);
  runFlag_ = false;
  RunUntilIdle();
  ExpectIdle();
  EXPECT_EQ(source_.Stills, 2);
}

TEST_F(AnimationPlayerTest, WithoutResultsNothingStartsButAStopStillWorks) {
  source_.Results = false;
  Start(0);
  EXPECT_EQ(player_.CurrentState(), AnimationPlayer::State::Idle);
  EXPECT_EQ(source_.Stills, 0);
  source_.Results = true;
  Start(0);
  source_.Results = false;  // the beam changed while it runs
  player_.BtnAnimation_Click();
  ExpectIdle();
  EXPECT_EQ(source_.Stills, 1);
}

TEST_F(AnimationPlayerTest, AKindWithoutValuesOrNoneAndAFaultComeBackIdle) {
  platform::ScriptedMessageBoxes boxes;
  Start(2);
  ASSERT_EQ(boxes.Shown().size(), 1u);
  EXPECT_EQ(boxes.Shown()[0].text, "値がありません.");
  EXPECT_EQ(boxes.Shown()[0].title, animation::kAnimationTitle);
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Information);
  ExpectIdle();

  kinds_->setCurrentIndex(-1);
  player_.BtnAnimation_Click();
  EXPECT_EQ(boxes.Shown().size(), 1u) << "no kind chosen: no message";
  ExpectIdle();

  source_.FaultAt = 2;
  Start(0);
  RunUntilIdle();
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[1].text, kAnimationDrawingFault);
  EXPECT_EQ(boxes.Shown()[1].icon, platform::MsgIcon::Warning);
  ExpectIdle();
  EXPECT_EQ(source_.Stills, 3);
}

}  // namespace
}  // namespace ui
