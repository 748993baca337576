#include "platform/qt/desktop.h"

#include <gtest/gtest.h>

#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/temp_folder.h"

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

// The desktop's opener, as a browser that starts, one that will not run
// (as a browser refuses to run for the system's administrator without its
// sandbox) and a desktop without any: a script of the test's own stands in
// for xdg-open on the PATH. A page is told not shown where the opener
// ends with a failure or cannot be started, and where the page is not
// there; an opener that ends well or keeps running (the browser open) is
// no failure.
class OpenerTest : public ::testing::Test {
 protected:
  OpenerTest() : path_(std::getenv("PATH") != nullptr ? std::getenv("PATH") : "") {
    page_ = (dir_.Path() / "page.htm").string();
    std::ofstream(page_) << "<html></html>";
    ::setenv("PATH", (dir_.Path() / "bin").string().c_str(), 1);
    std::filesystem::create_directories(dir_.Path() / "bin");
  }
  ~OpenerTest() override { ::setenv("PATH", path_.c_str(), 1); }

  void Opener(const std::string& body) {
    const std::filesystem::path script = dir_.Path() / "bin" / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\n" << body << "\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  }
  // Whether the page was told not shown within the time given.
  bool ToldNotShown(const std::string& page, int waitMs) {
    bool failed = false;
    ShowPageWithDesktop(page, [&failed] { failed = true; });
    return QTest::qWaitFor([&failed] { return failed; }, waitMs);
  }

  testsupport::TempFolder dir_{"zenk_opener"};
  std::string page_;
  std::string path_;
};

TEST_F(OpenerTest, APageTheBrowserDoesNotShowIsTold) {
  Opener("exit 4");
  EXPECT_TRUE(ToldNotShown(page_, 5000)) << "a browser that will not run";
  Opener("exit 0");
  EXPECT_FALSE(ToldNotShown(page_, 1000));
  Opener("exec /bin/sleep 3");
  EXPECT_FALSE(ToldNotShown(page_, 1000)) << "the browser open";
  std::filesystem::remove(dir_.Path() / "bin" / "xdg-open");
  EXPECT_TRUE(ToldNotShown(page_, 5000)) << "no opener";
  Opener("exit 0");
  EXPECT_TRUE(ToldNotShown((dir_.Path() / "none.htm").string(), 100)) << "no page";
}

TEST(DesktopTest, AScriptedPageNotShownIsTold) {
  ScriptedDesktop script;
  bool failed = false;
  ShowPageWithDesktop("/tmp/page.htm", [&failed] { failed = true; });
  EXPECT_FALSE(failed);
  script.SetResult(false);
  ShowPageWithDesktop("/tmp/page.htm", [&failed] { failed = true; });
  EXPECT_TRUE(failed);
  EXPECT_EQ(script.Opened(), (std::vector<std::string>{"/tmp/page.htm", "/tmp/page.htm"}));
}

}  // namespace
}  // namespace platform
