#include "common/report/report_step_error.h"

#include <gtest/gtest.h>

namespace report {
namespace {

TEST(ReportStepError, TheMessageAndTheNoteNameTheStepAndItsCause) {
  const ReportStepError e("計算書データファイルの書き込み", "ファイルに書き込めません");
  const platform::MsgShown shown = ReportStepFailure(e, "プレビュー");
  EXPECT_EQ(shown.title, "プレビュー");
  EXPECT_EQ(shown.icon, platform::MsgIcon::Error);
  EXPECT_EQ(shown.buttons, platform::MsgButtons::Ok);
  EXPECT_EQ(shown.text, "計算書を作成できませんでした．（計算書データファイルの書き込み）\nファイルに書き込めません");
  EXPECT_EQ(ReportStepNote(e), "計算書データファイルの書き込み：ファイルに書き込めません");
}

}  // namespace
}  // namespace report
