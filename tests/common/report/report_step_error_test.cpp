#include "common/report/report_step_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/test_paths.h"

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

// Every program's report command says a failed step through this one
// message: its text is spelled in no other source, and no program keeps a
// failed step of its own kind, so that the programs cannot drift apart in
// what they tell.
TEST(ReportStepError, TheMessageIsSpelledInOnePlace) {
  namespace fs = std::filesystem;
  std::vector<std::string> spelling, kinds;
  for (const char* folder : {"frame", "beam", "section", "vibration", "launcher", "common", "platform"}) {
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(testsupport::SourceDir()) / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream in(entry.path());
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (text.find("\"計算書を作成できませんでした．（") != std::string::npos) {
        spelling.push_back(fs::relative(entry.path(), testsupport::SourceDir()).string());
      }
      for (const char* kind : {"struct ReportStepFailure", "struct ReportStepError", "class ReportStepFailure"}) {
        if (text.find(kind) != std::string::npos) kinds.push_back(fs::relative(entry.path(), testsupport::SourceDir()).string());
      }
    }
  }
  EXPECT_EQ(spelling, std::vector<std::string>{"common/report/report_step_error.cpp"});
  EXPECT_EQ(kinds, std::vector<std::string>{"common/report/report_step_error.h"});
}

}  // namespace
}  // namespace report
