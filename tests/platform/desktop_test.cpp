#include "platform/qt/desktop.h"

#include <gtest/gtest.h>

#include "platform/core/web_address.h"

namespace platform {
namespace {

TEST(IsWebAddressTest, OnlyHttpAndHttpsAddresses) {
  const std::pair<const char*, bool> cases[] = {
      {"http://example.com", true},
      {"https://example.com/news?id=1", true},
      {"HTTP://EXAMPLE.COM", true},
      {"HtTpS://x", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"", false},
      {"ftp://example.com", false},
      {"mailto:a@example.com", false},
      {"http://", false},
      {"http:/example.com", false},
      {" http://example.com", false},
      {"/home/u/report.pdf", false},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(IsWebAddress(text), expected) << text;
}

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
