// The window of a mode engine run driven as a user drives it: its bar
// follows the run's progress, its stop button asks and only then stops the
// run, and the run's end closes it; and the engine's own progress and stop.

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/core/message_box.h"
#include "tests/vibration/mode_engine/mode_test_models.h"
#include "vibration/ui/mode/mode_calc_window.h"

namespace vibration::mode {
namespace {

TEST(ModeCalcWindowForm, TheBarFollowsTheRunAndItsEndClosesTheWindow) {
  ModeCalcWindow w;
  EXPECT_EQ(w.windowTitle().toStdString(), "３次元ラーメン振動モード解析エンジンＶ２");
  EXPECT_EQ(w.BtnStop->text().toStdString(), "中止");
  EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
  std::atomic<bool> seen{false};
  int shown = -1;
  // The run stands at 40 until the bar has shown it.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &w, [&] {
    if (w.ProBar1->value() == 40 && !seen) {
      shown = w.ProBar1->value();
      seen = true;
    }
  });
  poll.start(10);
  const bool ended = w.Run(kCriticalLabel, [&seen](const EngineWatch& watch) {
    watch.Show(40);
    while (!seen) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  });
  EXPECT_TRUE(ended);
  EXPECT_EQ(shown, 40);
  EXPECT_EQ(w.Label1->text().toStdString(), "臨界減衰係数算出中！！！");
  EXPECT_FALSE(w.isVisible());
}

TEST(ModeCalcWindowForm, TheStopButtonAsksAndOnlyThenStops) {
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::No);
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  std::atomic<bool> asked{false};
  bool ended = true;
  {
    ModeCalcWindow w;
    // "No" lets the run go on; "Yes" stops it and closes the window.
    QTimer::singleShot(100, &w, [&] { w.BtnStop->click(); });
    QTimer::singleShot(200, &w, [&] { w.BtnStop->click(); });
    ended = w.Run(kCalcLabel, [&asked](const EngineWatch& watch) {
      while (!watch.Stopped()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      asked = true;
    });
    EXPECT_EQ(w.Label1->text().toStdString(), "計算実行中です。しばらくお待ちください。");
  }
  EXPECT_FALSE(ended);
  EXPECT_TRUE(asked) << "the run saw the stop";
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].text, "計算を中止してもよろしいですか？");
  EXPECT_EQ(boxes.Shown()[0].title, "計算中止処理");
  EXPECT_EQ(boxes.Shown()[0].buttons, platform::MsgButtons::YesNo);
  EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
}

TEST(ModeCalcWindowForm, TheEngineTellsItsProgressAndStopsBetweenItsSteps) {
  test::TablesBuilder b;
  const int mat = b.Material({});
  b.Member(b.Node(0, 0, 0, "全固定"), b.Node(0, 0, 3, "自由", 1000), mat);
  ModeModelSettings settings;
  settings.Divisions = 4;
  const ModelBuild build = BuildModeModel(b.Tables(), settings);
  ASSERT_EQ(build.Status, ModelStatus::Built);
  EngineInput in;
  in.ModeCount = 3;
  std::vector<int> steps;
  in.Watch.Progress = [&steps](int p) { steps.push_back(p); };
  ASSERT_EQ(RunModeEngine(build.Model, in).Status, EngineStatus::Solved);
  ASSERT_FALSE(steps.empty());
  EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
  EXPECT_GT(steps.size(), 3u);
  EXPECT_EQ(steps.back(), 100);
  std::atomic<bool> stop{true};
  in.Watch.Stop = &stop;
  EXPECT_EQ(RunModeEngine(build.Model, in).Status, EngineStatus::Stopped);
}

}  // namespace
}  // namespace vibration::mode
