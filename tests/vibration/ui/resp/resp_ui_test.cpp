// The response program's forms driven as a user drives them: the
// calculation window running to its end and stopped by its button.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "platform/core/message_box.h"
#include "platform/qt/flex_grid.h"
#include "tests/support/temp_folder.h"
#include "tests/vibration/resp_engine/resp_engine_fixture.h"
#include "vibration/ui/resp/resp_calc_window.h"

namespace vibration {
namespace {

// A force over the first ten steps of the run, then free vibration.
RespCalcInput ColumnRun(int steps) { return resptest::StepColumn(steps, 10); }

TEST(RespCalcWindowForm, RunsToTheEndAndCloses) {
  testsupport::TempFolder dir("resp_window");
  RespCalcWindow w;
  EXPECT_EQ(w.windowTitle().toStdString(), "３次元ラーメン振動応答解析エンジンＶ２");
  EXPECT_EQ(w.BtnStop->text().toStdString(), "中止");
  EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
  const RespRunFiles files{"in.dat", (dir.Path() / "echo.dat").string(), (dir.Path() / "out.rep").string()};
  const RespRunResult r = w.Run(ColumnRun(200), files);
  EXPECT_EQ(r.Status, RespRunStatus::Completed) << r.Message;
  EXPECT_EQ(w.ProBar1->value(), 100);
  EXPECT_TRUE(std::filesystem::exists(files.Report));
  EXPECT_FALSE(w.isVisible());
}

TEST(RespCalcWindowForm, TheStopButtonAsksAndOnlyThenStops) {
  testsupport::TempFolder dir("resp_window_stop");
  platform::ScriptedMessageBoxes boxes;
  boxes.QueueAnswer(platform::MsgAnswer::No);
  boxes.QueueAnswer(platform::MsgAnswer::Yes);
  RespCalcWindow w;
  const RespRunFiles files{"in.dat", (dir.Path() / "echo.dat").string(), (dir.Path() / "out.rep").string()};
  // "No" lets the calculation go on; "Yes" stops it, and the window closes
  // once the calculation has ended.
  QTimer::singleShot(100, &w, [&] { w.BtnStop->click(); });
  QTimer::singleShot(200, &w, [&] { w.BtnStop->click(); });
  const RespRunResult r = w.Run(ColumnRun(300000), files);
  EXPECT_EQ(r.Status, RespRunStatus::Stopped);
  ASSERT_EQ(boxes.Shown().size(), 2u);
  EXPECT_EQ(boxes.Shown()[0].text, "計算を中止してもよろしいですか？");
  EXPECT_EQ(boxes.Shown()[0].title, "計算中止処理");
  EXPECT_EQ(boxes.Shown()[0].buttons, platform::MsgButtons::YesNo);
  EXPECT_FALSE(std::filesystem::exists(files.Report));
}

}  // namespace
}  // namespace vibration
