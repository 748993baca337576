// The calculation window both vibration programs show, driven as a user
// drives it: its bar follows the run, its stop button asks and only then
// stops the run and closes the window at once, a stopped run is waited
// for or left to end on its own as the caller says, and the run's end
// closes the window.

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "platform/core/message_box.h"
#include "tests/support/temp_folder.h"
#include "tests/vibration/resp_engine/resp_engine_fixture.h"
#include "vibration/ui/calc/vib_calc_window.h"
#include "vibration/ui/mode/mode_messages.h"
#include "vibration/ui/resp/resp_calc_window.h"

namespace vibration {
namespace {

void Sleep5ms() { std::this_thread::sleep_for(std::chrono::milliseconds(5)); }

TEST(VibCalcWindowForm, TheBarFollowsTheRunAndItsEndClosesTheWindow) {
  VibCalcWindow w("Zenk3D_Vib1Cal", mode::kModeCalcCaption);
  EXPECT_EQ(w.windowTitle().toStdString(), "３次元ラーメン振動モード解析エンジンＶ２");
  EXPECT_EQ(w.BtnStop->text().toStdString(), "中止");
  EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(MakeRespCalcWindow()->windowTitle().toStdString(), "３次元ラーメン振動応答解析エンジンＶ２");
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
  const bool ended = w.Run(
      mode::kCriticalLabel,
      [&seen](const VibCalcWatch& watch) {
        watch.Progress(40);
        while (!seen) Sleep5ms();
      },
      StoppedRun::LetItEnd);
  EXPECT_TRUE(ended);
  EXPECT_EQ(shown, 40);
  EXPECT_EQ(w.ProBar1->value(), 100);
  EXPECT_EQ(w.Label1->text().toStdString(), "臨界減衰係数算出中！！！");
  EXPECT_FALSE(w.isVisible());
  // A run's failure reaches the caller.
  EXPECT_THROW(w.Run(kCalcRunningLabel, [](const VibCalcWatch&) { throw std::runtime_error("x"); },
                     StoppedRun::WaitForItsEnd),
               std::runtime_error);
}

TEST(VibCalcWindowForm, TheStopButtonAsksAndOnlyThenStopsAndClosesTheWindowAtOnce) {
  for (const StoppedRun after : {StoppedRun::WaitForItsEnd, StoppedRun::LetItEnd}) {
    platform::ScriptedMessageBoxes boxes;
    boxes.QueueAnswer(platform::MsgAnswer::No);
    boxes.QueueAnswer(platform::MsgAnswer::Yes);
    std::atomic<bool> stopSeen{false}, release{false};
    bool ended = true;
    {
      VibCalcWindow w("Zenk3D_Vib2Cal", kRespCalcCaption);
      // "No" lets the run go on; "Yes" asks it to stop and closes the
      // window, though the run goes on until it is released.
      QTimer::singleShot(100, &w, [&] { w.BtnStop->click(); });
      QTimer::singleShot(200, &w, [&] { w.BtnStop->click(); });
      // Released only well after the window has closed: Run waits, when it
      // is told to, for that.
      std::thread releaser;
      if (after == StoppedRun::WaitForItsEnd) {
        releaser = std::thread([&] {
          while (!stopSeen) Sleep5ms();
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
          release = true;
        });
      }
      ended = w.Run(
          kCalcRunningLabel,
          [&](const VibCalcWatch& watch) {
            while (!watch.Stop.load()) Sleep5ms();
            stopSeen = true;
            while (!release) Sleep5ms();
          },
          after);
      EXPECT_FALSE(w.isVisible());
      EXPECT_EQ(release.load(), after == StoppedRun::WaitForItsEnd) << "the caller waits only when it says so";
      release = true;  // a run left to end on its own ends when the window goes
      if (releaser.joinable()) releaser.join();
    }
    EXPECT_FALSE(ended);
    EXPECT_TRUE(stopSeen) << "the run saw the stop";
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, "計算を中止してもよろしいですか？");
    EXPECT_EQ(boxes.Shown()[0].title, "計算中止処理");
    EXPECT_EQ(boxes.Shown()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(boxes.Shown()[0].icon, platform::MsgIcon::Warning);
  }
}

TEST(VibCalcWindowForm, AResponseCalculationRunsToItsEndOrStopsWithoutAReport) {
  testsupport::TempFolder dir("vib_calc_window_resp");
  const RespRunFiles files{"in.dat", (dir.Path() / "echo.dat").string(), (dir.Path() / "out.rep").string()};
  {
    const std::unique_ptr<VibCalcWindow> w = MakeRespCalcWindow();
    const RespRunResult r = RunRespCalculation(*w, resptest::StepColumn(200, 10), files);
    EXPECT_EQ(r.Status, RespRunStatus::Completed) << r.Message;
    EXPECT_EQ(w->ProBar1->value(), 100);
    EXPECT_TRUE(std::filesystem::exists(files.Report));
  }
  std::filesystem::remove(files.Report);
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  const std::unique_ptr<VibCalcWindow> w = MakeRespCalcWindow();
  QTimer::singleShot(100, w.get(), [&] { w->BtnStop->click(); });
  const RespRunResult r = RunRespCalculation(*w, resptest::StepColumn(300000, 10), files);
  EXPECT_EQ(r.Status, RespRunStatus::Stopped);
  EXPECT_FALSE(std::filesystem::exists(files.Report)) << "a stopped calculation leaves no report of its own";
}

}  // namespace
}  // namespace vibration
