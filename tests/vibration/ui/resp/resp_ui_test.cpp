// The response program's forms driven as a user drives them: the
// calculation window running to its end and stopped by its button, the
// node mass dialog edited, confirmed and cancelled.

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
#include "vibration/ui/resp/node_mass_dialog.h"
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

TEST(NodeMassDialogForm, EditedInTheGridAndConfirmedOrCancelled) {
  NodeMassDialog d({0, 100, 0, 7.25});
  EXPECT_EQ(d.windowTitle().toStdString(), "集中質量の設定");
  EXPECT_EQ(d.BtnALL->text().toStdString(), "節点１の質量を全てに適用");
  EXPECT_EQ(d.BtnCancel->text().toStdString(), "ｷｬﾝｾﾙ");
  platform::FlexGridModel& g = d.GridMass->Model();
  ASSERT_EQ(g.Rows(), 3);
  EXPECT_EQ(g.TextMatrix(2, 0), "3");
  EXPECT_EQ(g.TextMatrix(0, 1), d.Form().CellText(1));
  EXPECT_FALSE(d.TxtMass->isVisibleTo(&d));

  g.SetCurrentCell(1, 1);
  d.GridMass_RowColChange();
  EXPECT_TRUE(d.TxtMass->isVisibleTo(&d));
  EXPECT_EQ(d.Form().EditNode(), 2);
  d.TxtMass->setText("55");
  d.TxtMass_Enter();  // on to node 3
  EXPECT_EQ(d.Form().EditNode(), 3);
  EXPECT_EQ(g.TextMatrix(1, 1), d.Form().CellText(2));
  d.TxtMass->setText("8");
  d.BtnOK->click();
  ASSERT_TRUE(d.Result());
  EXPECT_EQ(*d.Result(), (std::vector<double>{0, 100, 55, 8}));

  NodeMassDialog c({0, 100, 0});
  c.BtnClr->click();
  EXPECT_EQ(c.GridMass->Model().TextMatrix(0, 1), " 0");
  c.BtnCancel->click();
  EXPECT_FALSE(c.Result()) << "a cancelled dialog gives nothing back";
}

}  // namespace
}  // namespace vibration
