#include "launcher/startup/launcher_work_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "common/env/app_env.h"
#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

class LauncherWorkFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "app");
    fs::create_directories(root_ / "home");
    inputs_.AppDir = (root_ / "app").string();
    inputs_.ProcessId = 77;
    inputs_.FallbackBase = (root_ / "home").string() + "/";
  }
  std::string Fallback() const { return (root_ / "home" / "VORMIND_Series" / "Zenk12").string(); }
  void WorkPath(const std::string& text) { textfile::WriteTextFile((root_ / "app" / "WORKPATH.DAT").string(), text); }

  testsupport::TempFolder tmp_{"zenk_launcher_work"};
  const fs::path root_ = tmp_.Path();
  env::EnvInputs inputs_;
};

// The launcher and every other program settle the same folder from the
// same files, so that what the launcher leaves there is what they read.
TEST_F(LauncherWorkFolderTest, TheSameFolderAsEveryProgram) {
  fs::create_directories(root_ / "shared");
  const std::string shared = (root_ / "shared").string();
  struct Case {
    const char* what;
    std::string workPath;  // "" for no WORKPATH.DAT
    std::string expected;
  };
  const Case cases[] = {
      {"no WORKPATH.DAT", "", Fallback()},
      {"one line only", "header\r\n", Fallback()},
      {"a missing folder", "header\r\n" + (root_ / "missing").string() + "\r\n", Fallback()},
      {"a folder with a trailing separator", "header\r\n" + shared + "/\r\n", shared},
      {"a folder", "x\r\n" + shared + "\r\n", shared},
  };
  for (const Case& c : cases) {
    fs::remove(root_ / "app" / "WORKPATH.DAT");
    if (!c.workPath.empty()) WorkPath(c.workPath);
    env::ProgramPaths launcherPaths;
    env::ProcessIdentity launcherIdentity;
    const LauncherWorkFolder launcher = SetUpLauncherWorkFolder(inputs_, launcherPaths, launcherIdentity);
    ASSERT_TRUE(launcher.Ok) << c.what;
    EXPECT_TRUE(launcher.Messages.empty()) << c.what;
    env::ProgramPaths framePaths;
    env::ProcessIdentity frameIdentity;
    ASSERT_TRUE(env::InitAppEnv("ZENK3DTMP_", inputs_, framePaths, frameIdentity).Ok) << c.what;
    EXPECT_EQ(launcherPaths.WorkDir, c.expected) << c.what;
    EXPECT_EQ(framePaths.WorkDir, c.expected) << c.what;
    // The write test leaves nothing behind, and the configured folder is
    // never made.
    EXPECT_FALSE(fs::exists(fs::path(c.expected) / "TEMP.DAT")) << c.what;
    EXPECT_FALSE(fs::exists(root_ / "missing")) << c.what;
  }
}

// The per-user folder of the fallback base: a final TEMP or TMP of the base
// is dropped, then VORMIND_Series and Zenk12 are made level by level.
TEST_F(LauncherWorkFolderTest, PerUserFolderBelowTheBase) {
  struct Case {
    const char* base;
    const char* expected;
  };
  const Case cases[] = {
      {"home/AppData/Local/Temp/", "home/AppData/Local/VORMIND_Series/Zenk12"},
      {"home/tmp", "home/VORMIND_Series/Zenk12"},
      {"home/Scratch/", "home/Scratch/VORMIND_Series/Zenk12"},
      {"home/temperature/", "home/temperature/VORMIND_Series/Zenk12"},
  };
  for (const Case& c : cases) {
    fs::create_directories(root_ / c.base);
    inputs_.FallbackBase = (root_ / c.base).string();
    env::ProgramPaths paths;
    env::ProcessIdentity identity;
    ASSERT_TRUE(SetUpLauncherWorkFolder(inputs_, paths, identity).Ok) << c.base;
    EXPECT_EQ(paths.WorkDir, (root_ / c.expected).string()) << c.base;
    EXPECT_TRUE(fs::is_directory(paths.WorkDir)) << c.base;
  }
}

TEST_F(LauncherWorkFolderTest, FailuresAndTheirMessages) {
  // A configured folder that fails the write test: the warning names it and
  // the per-user folder is used.
  fs::create_directories(root_ / "shared" / "TEMP.DAT");
  WorkPath("x\r\n" + (root_ / "shared").string() + "\r\n");
  env::ProgramPaths paths;
  env::ProcessIdentity identity;
  LauncherWorkFolder r = SetUpLauncherWorkFolder(inputs_, paths, identity);
  ASSERT_TRUE(r.Ok);
  ASSERT_EQ(r.Messages.size(), 1u);
  EXPECT_EQ(r.Messages[0].text, "WorkPath.datで設定されている作業フォルダ(" + (root_ / "shared").string() +
                                    ")は書き込みできません。\r\nユーザーフォルダ下の標準の作業フォルダを使用します。");
  EXPECT_EQ(paths.WorkDir, Fallback());

  // A per-user folder that cannot be made: the launcher's own message, then
  // the end.
  fs::remove(root_ / "app" / "WORKPATH.DAT");
  fs::remove_all(root_ / "home" / "VORMIND_Series");
  textfile::WriteTextFile((root_ / "home" / "VORMIND_Series").string(), "a file in the way");
  r = SetUpLauncherWorkFolder(inputs_, paths, identity);
  EXPECT_FALSE(r.Ok);
  ASSERT_EQ(r.Messages.size(), 1u);
  EXPECT_EQ(r.Messages[0].title, "作業フォルダ設定");
  EXPECT_EQ(r.Messages[0].text, "作業フォルダ(" + (root_ / "home" / "VORMIND_Series").string() +
                                    "/)の作成に失敗しました。\r\n手動で作業フォルダを作成してみてください。");

  // No per-user base at all.
  inputs_.FallbackBase = (root_ / "nowhere").string() + "/";
  r = SetUpLauncherWorkFolder(inputs_, paths, identity);
  EXPECT_FALSE(r.Ok);
  ASSERT_EQ(r.Messages.size(), 1u);
  EXPECT_EQ(r.Messages[0].title, "制限ユーザー用作業フォルダ設定");
}

TEST_F(LauncherWorkFolderTest, InstallFolderAndWebPageSwitch) {
  EXPECT_TRUE(InstallFolderRefusal("/").has_value());
  EXPECT_TRUE(InstallFolderRefusal("/usr/..").has_value());
  EXPECT_FALSE(InstallFolderRefusal(inputs_.AppDir).has_value());
  EXPECT_EQ(InstallFolderRefusal("/")->title, "インストール先チェック");

  const std::string app = inputs_.AppDir;
  EXPECT_FALSE(WebPageSuppressed(app)) << "no file";
  struct Case {
    const char* text;
    bool suppressed;
  };
  const Case cases[] = {
      {"1\r\n", true},          {"0\r\n", false},    {"", false},
      {"no\r\n", false},        {"0\r\n1\r\n", true}, {"1\r\n0\r\n", false},
      {"0\r\n0\r\n1\r\n", false}, {" 2 \r\n", true},
  };
  for (const Case& c : cases) {
    textfile::WriteTextFile(app + "/NotNetInfo.dat", c.text);
    EXPECT_EQ(WebPageSuppressed(app), c.suppressed) << c.text;
  }
  // A file that is there but cannot be read keeps the launcher off the
  // network.
  fs::remove(app + "/NotNetInfo.dat");
  fs::create_symlink("/proc/self/mem", app + "/NotNetInfo.dat");
  EXPECT_TRUE(WebPageSuppressed(app));
}

}  // namespace
}  // namespace launcher
