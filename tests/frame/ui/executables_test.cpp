// The two frame executables themselves start headless: each is started on
// a data file in a fresh user folder and is seen to set up its work folder
// and to hold the file's in-use lock, which it takes only after its whole
// start-up up to the shown window has run (the read that follows reports
// that reading is not available yet and waits for the user, so the test
// ends the process).

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "common/lock/data_file_lock.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

extern char** environ;

namespace frame {
namespace {
namespace fs = std::filesystem;

pid_t Spawn(const std::string& program, const std::vector<std::string>& args, const std::vector<std::string>& env) {
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
  return pid;
}

bool WaitFor(const fs::path& file, pid_t pid, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (fs::exists(file)) return true;
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid) return fs::exists(file);  // ended early
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

TEST(ExecutablesTest, BothBuildsStartOnADataFile) {
  struct Case {
    const char* program;
    const char* file;
  };
  for (const Case& c : {Case{"Zenk3D12", "model.ZS12"}, Case{"Zenk2D12", "model.ZP12"}}) {
    SCOPED_TRACE(c.program);
    const testsupport::TempFolder tmp(std::string("zenk_exe_") + c.program);
    const fs::path& root = tmp.Path();
    fs::create_directories(root / "data");
    const fs::path data = root / "data" / c.file;
    std::ofstream(data) << "model\r\n";
    const std::vector<std::string> env = {
        "QT_QPA_PLATFORM=offscreen", "HOME=" + root.string(), "XDG_DATA_HOME=" + (root / "share").string(),
        "XDG_RUNTIME_DIR=" + root.string(), "ASAN_OPTIONS=detect_leaks=0"};
    const pid_t pid = Spawn(testsupport::ProgramDir() + "/" + c.program, {data.string()}, env);
    ASSERT_GT(pid, 0);
    const bool locked = WaitFor(lock::DataFileLock::LockFilePath(data.string()), pid, std::chrono::seconds(60));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(locked) << "no lock beside the data file: start-up did not reach the command-line file";
    const fs::path work = root / "share" / "VORMIND_Series" / "Zenk12";
    EXPECT_TRUE(fs::exists(work / "PLOTWAY.INI"));
  }
}

std::string FileText(const fs::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An instance killed while it holds a file (no clean-up runs) leaves its
// lock file behind; the next instance started on the file holds it at once.
TEST(ExecutablesTest, AKilledInstanceNeverBlocksTheNextStart) {
  const testsupport::TempFolder tmp("zenk_exe_killed");
  const fs::path& root = tmp.Path();
  const fs::path data = root / "model.ZS12";
  std::ofstream(data) << "model\r\n";
  const fs::path lock = lock::DataFileLock::LockFilePath(data.string());
  const std::vector<std::string> env = {
      "QT_QPA_PLATFORM=offscreen", "HOME=" + root.string(), "XDG_DATA_HOME=" + (root / "share").string(),
      "XDG_RUNTIME_DIR=" + root.string(), "ASAN_OPTIONS=detect_leaks=0"};
  const std::string program = testsupport::ProgramDir() + "/Zenk3D12";
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    const pid_t pid = Spawn(program, {data.string()}, env);
    ASSERT_GT(pid, 0);
    const std::string mine = std::to_string(pid) + "\n";
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    bool holds = false;
    while (!holds && std::chrono::steady_clock::now() < end) {
      holds = FileText(lock).rfind(mine, 0) == 0;
      if (!holds) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    EXPECT_TRUE(holds) << "instance " << pid << " did not take the file; the lock names " << FileText(lock);
    EXPECT_TRUE(fs::exists(lock));  // left behind by the killed instance
  }
}

}  // namespace
}  // namespace frame
