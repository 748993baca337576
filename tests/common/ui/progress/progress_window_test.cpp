#include "common/ui/progress/progress_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <cstdint>

#include "platform/core/twips.h"
#include "platform/qt/form_kit.h"

namespace progress {
namespace {

struct RunFields {
  std::int16_t StopFlag = 0;
  std::int16_t BatchMode = 0;
  std::int16_t BatchStep = 1;
  ProgressRun Fields() { return {StopFlag, BatchMode, BatchStep}; }
};

// The overall bar counts 120 a step before the one running; the stop
// button only raises the run's flag.
TEST(ProgressWindow, ShowsTheStepOfAContinuousRunAndTheStopButtonSetsTheFlag) {
  RunFields run;
  run.BatchMode = -1;
  run.BatchStep = 3;
  frmProgress batch(run.Fields(), "エンジン");
  batch.Form_Load();
  EXPECT_EQ(batch.windowTitle(), "エンジン");
  EXPECT_FALSE(batch.LblBatchClc->isHidden());
  batch.ProBar2->setMaximum(5 * 120);
  batch.Callback()(40);
  EXPECT_EQ(batch.ProBar1->value(), 40);
  EXPECT_EQ(batch.ProBar2->value(), 280);
  EXPECT_EQ(run.StopFlag, 0);
  batch.BtnStop->click();
  EXPECT_EQ(run.StopFlag, 1);
}

// An interactive run's window is 1425 twips high with its frame: the step
// bar and the stop button beside it show whole, the overall bar not at all.
// A continuous run keeps the whole layout.
TEST(ProgressWindow, InteractiveRunShowsOnlyTheStepBarAndTheStopButton) {
  RunFields run;
  frmProgress interactive(run.Fields(), "エンジン");
  interactive.Form_Load();
  EXPECT_TRUE(interactive.LblBatchClc->isHidden());
  const int client = interactive.height();
  EXPECT_EQ(platform::PixelsToTwips(client) + platform::kDialogFrameHeight, 1425);
  EXPECT_EQ(interactive.BtnStop->y(), interactive.ProBar1->y());
  EXPECT_LE(interactive.ProBar1->geometry().bottom(), client);
  EXPECT_LE(interactive.BtnStop->geometry().bottom(), client);
  EXPECT_GE(interactive.ProBar2->y(), client);

  run.BatchMode = -1;
  frmProgress batch(run.Fields(), "エンジン");
  batch.Form_Load();
  EXPECT_EQ(platform::PixelsToTwips(batch.height()), 1665);
  EXPECT_LE(batch.ProBar2->geometry().bottom(), batch.height());
  EXPECT_EQ(batch.BtnStop->y(), batch.ProBar2->y());
}

}  // namespace
}  // namespace progress
