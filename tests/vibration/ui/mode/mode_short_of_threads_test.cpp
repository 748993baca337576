// The mode program's calculation and its critical damping, and the
// response program's calculation, under limits
// that start no thread (a large stack limit beside a limit of the address
// space): each runs to its end on the window's own thread, says nothing of
// the system and gives the same modes and coefficients as a run without
// limits.

#include <gtest/gtest.h>

#include <QPushButton>
#include <string>
#include <vector>

#include "platform/core/message_box.h"
#include "tests/support/child_under_limit.h"
#include "tests/support/temp_folder.h"
#include "tests/vibration/ui/mode/mode_window_fixture.h"
#include "tests/vibration/ui/resp/resp_window_fixture.h"
#include "vibration/mode_engine/damping.h"

namespace vibration::mode {
namespace {

using vibration::QxResp12;

class ModeShortOfThreads : public modetest::ModeWindowBase {};

TEST_F(ModeShortOfThreads, TheCalculationAndTheCriticalDampingRunOnTheWindowsThread) {
  QxMode12& calculated = StartCalculated();
  Get<QPushButton>("BtnCrDamp")->click();
  ASSERT_TRUE(doc_->Model.Critical && doc_->Model.Critical->Damping.Found);
  const std::vector<double> freq = doc_->Model.Modes.Freq;
  const CriticalDamping critical = doc_->Model.Critical->Damping;
  ASSERT_GT(doc_->Model.Modes.Count, 0);
  (void)calculated;

  QxMode12& w = Start();
  ASSERT_FALSE(w.Cmds().RunInline);
  platform::ScriptedMessageBoxes boxes;
  {
    const testsupport::NoRoomForThreads limits;
    ASSERT_FALSE(testsupport::ThreadStarts());
    Get<QPushButton>("BtnClc")->click();
    Get<QPushButton>("BtnCrDamp")->click();
  }
  for (const platform::MsgShown& b : boxes.Shown()) ADD_FAILURE() << b.title << ": " << b.text;
  ASSERT_TRUE(doc_->Session.Flags.Present);
  EXPECT_EQ(doc_->Model.Modes.Freq, freq);
  ASSERT_TRUE(doc_->Model.Critical && doc_->Model.Critical->Damping.Found);
  EXPECT_EQ(doc_->Model.Critical->Damping.MassText, critical.MassText);
  EXPECT_EQ(doc_->Model.Critical->Damping.StiffText, critical.StiffText);
}

TEST(RespShortOfThreads, TheCalculationRunsOnTheWindowsThread) {
  testsupport::TempFolder dir("resp_short_of_threads");
  platform::ScriptedMessageBoxes boxes;
  QxResp12 reference;
  ASSERT_TRUE(reference.Form_Load(resptest::SampleInputs(dir)));
  resptest::ShortRun(reference);
  ASSERT_TRUE(reference.BtnClc_Click());
  const std::vector<std::string> expected = reference.Shown().ReportLines;

  testsupport::TempFolder other("resp_short_of_threads_limited");
  QxResp12 w;
  ASSERT_TRUE(w.Form_Load(resptest::SampleInputs(other)));
  resptest::ShortRun(w);
  bool calculated = false;
  {
    const testsupport::NoRoomForThreads limits;
    ASSERT_FALSE(testsupport::ThreadStarts());
    calculated = w.BtnClc_Click();
  }
  for (const platform::MsgShown& b : boxes.Shown()) ADD_FAILURE() << b.title << ": " << b.text;
  ASSERT_TRUE(calculated);
  EXPECT_TRUE(w.ResultValid());
  // The report names its own work files; every other line is the same.
  const std::vector<std::string>& got = w.Shown().ReportLines;
  ASSERT_EQ(got.size(), expected.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < got.size(); ++i) differing += got[i] != expected[i] ? 1 : 0;
  EXPECT_LE(differing, 2u);
}

}  // namespace
}  // namespace vibration::mode
