#include "platform/core/process_start.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace platform {
namespace {

namespace fs = std::filesystem;

bool WaitFor(const fs::path& p) {
  for (int i = 0; i < 500; ++i) {
    if (fs::exists(p)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// A name that a shell would split at the blank and cut at the ';' (running
// "touch" on a second name) arrives whole: no shell is involved.
TEST(ProcessStartTest, StartsTheProgramWithItsArgumentsUntouched) {
  const fs::path dir = fs::temp_directory_path() / ("zenk_process_start_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path target = dir / "a b;touch c.txt";

  const ProcessStartResult result = StartProcess("/usr/bin/touch", {target.string()});
  ASSERT_TRUE(result.ok) << result.error;
  EXPECT_TRUE(WaitFor(target));
  EXPECT_FALSE(fs::exists(dir / "a"));
  EXPECT_FALSE(fs::exists(fs::current_path() / "c.txt"));
  fs::remove_all(dir);
}

TEST(ProcessStartTest, AProgramThatCannotRunIsReported) {
  const ProcessStartResult missing = StartProcess("/nonexistent/zenk/program", {});
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.error.find("/nonexistent/zenk/program"), std::string::npos) << missing.error;
  EXPECT_NE(missing.error.find("ファイルまたはフォルダが見つかりません"), std::string::npos) << missing.error;

  // No search in PATH: a bare name is not a path to a program.
  EXPECT_FALSE(StartProcess("touch", {"x"}).ok);
  EXPECT_FALSE(StartProcess("", {}).ok);
}

TEST(ProcessStartTest, ScriptedModeRecordsInsteadOfStarting) {
  ScriptedProcessStart script;
  const fs::path target = fs::temp_directory_path() / "zenk_never_created";
  EXPECT_TRUE(StartProcess("/usr/bin/touch", {target.string(), "second"}).ok);
  script.FailWith("busy");
  const ProcessStartResult failed = StartProcess("/opt/cad/cad", {"drawing.dxf"});
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.error, "busy");
  ASSERT_EQ(script.Requests().size(), 2u);
  EXPECT_EQ(script.Requests()[0].program, "/usr/bin/touch");
  EXPECT_EQ(script.Requests()[0].args, (std::vector<std::string>{target.string(), "second"}));
  EXPECT_EQ(script.Requests()[1].args, (std::vector<std::string>{"drawing.dxf"}));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(fs::exists(target));
}

}  // namespace
}  // namespace platform
