/*
 * Checks the path, user data folder and process queries against the real file system and the
 * running process. Where a result depends on an environment variable, a guard object sets it and
 * puts the old state back, so that one case does not influence the next.
 */
#include "platform/core/environment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Sets or unsets an environment variable for the lifetime of the object.
class EnvVar {
 public:
  EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied before setenv runs, since the pointer from getenv may not survive the change; old_
    // stays empty for a variable that was not set.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvVar() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive the object, as a literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(EnvironmentTest, LongPathIsAbsoluteForExistingPathsAndEmptyOtherwise) {
  const fs::path dir = fs::temp_directory_path() / ("zenk_env_" + std::to_string(::getpid()));
  fs::create_directories(dir / "sub");
  const fs::path file = dir / "sub" / "frame data.ZS12";
  std::ofstream(file) << "x";

  const fs::path relative = fs::relative(file, fs::current_path());
  ASSERT_TRUE(relative.is_relative());
  EXPECT_EQ(LongPath(relative.string()), fs::absolute(file).lexically_normal().string());
  EXPECT_EQ(LongPath((dir / "sub" / ".." / "sub" / "frame data.ZS12").string()), file.string());
  EXPECT_EQ(LongPath((dir / "sub/").string()), (dir / "sub").string());

  EXPECT_EQ(LongPath((dir / "missing.ZS12").string()), "");
  EXPECT_EQ(LongPath(""), "");
  fs::remove_all(dir);
}

TEST(EnvironmentTest, UserDataFolderHonoursXdgDataHome) {
  struct Case {
    std::optional<std::string> xdg, home;
    std::string expected;
  };
  // XDG_DATA_HOME wins over HOME when both are set, and its closing slash is added only where it
  // is missing.
  const Case cases[] = {
      {"/data/xdg", "/home/u", "/data/xdg/"},
      {"/data/xdg/", std::nullopt, "/data/xdg/"},
      {std::nullopt, "/home/u", "/home/u/.local/share/"},
      {"", "/home/u", "/home/u/.local/share/"},
      {std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EnvVar home("HOME", c.home);
    EXPECT_EQ(UserDataFolder(), c.expected) << c.xdg.value_or("(unset)") << " " << c.home.value_or("(unset)");
  }
}

TEST(EnvironmentTest, ProgramFolderAndProcess) {
  EXPECT_EQ(ProgramFolder(), fs::canonical("/proc/self/exe").parent_path().string());
  EXPECT_TRUE(ProcessRuns(ProcessId()));
  // Ids that kill() would take as process groups (0, -1 = every process).
  EXPECT_FALSE(ProcessRuns(0));
  EXPECT_FALSE(ProcessRuns(0xFFFFFFFFu));
  // As a signed 32-bit id this is -2147483648, negative like the -1 above.
  EXPECT_FALSE(ProcessRuns(0x80000000u));
  EXPECT_GE(OsMajorVersion(), 6);
}

}  // namespace
}  // namespace platform
