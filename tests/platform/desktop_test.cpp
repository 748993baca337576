#include "platform/qt/desktop.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(DesktopTest, ScriptedModeRecordsAndAnswers) {
  ScriptedDesktop script;
  EXPECT_TRUE(OpenWithDesktop("https://example.com/product"));
  script.SetResult(false);
  EXPECT_FALSE(OpenWithDesktop("/tmp/out.xlsx"));
  EXPECT_EQ(script.Opened(), (std::vector<std::string>{"https://example.com/product", "/tmp/out.xlsx"}));
}

// Without a script nothing is opened for these: a missing file is refused
// before the desktop is asked, and another scheme is only a (missing) path.
TEST(DesktopTest, MissingFilesAndOtherSchemesAreRefused) {
  EXPECT_FALSE(OpenWithDesktop(""));
  EXPECT_FALSE(OpenWithDesktop("/nonexistent/zenk/report.pdf"));
  EXPECT_FALSE(OpenWithDesktop("javascript:alert(1)"));
  EXPECT_FALSE(OpenWithDesktop("file:///nonexistent/zenk/report.pdf"));
}

}  // namespace
}  // namespace platform
