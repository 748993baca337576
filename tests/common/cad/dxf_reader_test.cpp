// The DXF entities are read back by an independent DXF reader (ezdxf, from
// Debian's python3-ezdxf, which scripts/install-deps installs). A missing
// reader fails the test: the check must not pass unnoticed on a machine that
// lacks it.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/basic/seq_file.h"
#include "common/cad/cad_records.h"
#include "tests/support/test_paths.h"

// POSIX leaves the declaration of this variable to the program; RunProgram passes it on so that
// the child gets the test's own environment.
extern char** environ;

namespace cad {
namespace {

namespace fs = std::filesystem;

// A full path is needed because posix_spawn, unlike posix_spawnp, does not search PATH.
const char* const kPython = "/usr/bin/python3";

// A program that could not be started has started false, while one that ran and failed has it true
// with its exit code. The code stays -1 when nothing ran or the program was ended by a signal.
struct RunResult {
  bool started = false;
  int exit_code = -1;
  std::string out;
};

// Runs a program with the given arguments (no shell) and collects its
// standard output; its standard error goes to the test's output.
RunResult RunProgram(const std::vector<std::string>& args) {
  RunResult result;
  int pipe_fds[2];
  if (pipe(pipe_fds) != 0) return result;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child performs these actions in the order they were added: the write end must become
  // standard output before both original descriptors are closed.
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
  std::vector<char*> argv;
  // The array only borrows the strings of args, which outlive the call. The cast is needed because
  // posix_spawn takes char* entries, and the null pointer marks the end of the list.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end has to go before reading starts; while it is open, read
  // never reports the end of the output.
  close(pipe_fds[1]);
  if (rc == 0) {
    result.started = true;
    char buf[4096];
    ssize_t n;
    while ((n = read(pipe_fds[0], buf, sizeof buf)) > 0) result.out.append(buf, static_cast<std::size_t>(n));
    // Waiting comes after the pipe is drained, since a child with more output than the pipe holds
    // would block on writing and never exit.
    int status = 0;
    waitpid(pid, &status, 0);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  close(pipe_fds[0]);
  return result;
}

// Empty fields between tabs are kept, but an empty one after the last tab is not: "a", tab, tab
// gives "a" and "".
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::string field;
  std::istringstream in(line);
  while (std::getline(in, field, '\t')) fields.push_back(field);
  return fields;
}

class DxfReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // The process id and a random number keep test processes running at the same time out of each
    // other's folders.
    dir_ = fs::temp_directory_path() / ("zenk_dxf_" + std::to_string(getpid()) + "_" + std::to_string(rd()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path dir_;
};

TEST_F(DxfReaderTest, EzdxfReadsTheFourEntities) {
  // Only an ENTITIES section is written, without a header that could name the code page, so the
  // script is told the encoding as an argument.
  basic::SeqWriter file;
  file.PrintLine("  0");
  file.PrintLine("SECTION");
  file.PrintLine("  2");
  file.PrintLine("ENTITIES");
  DxfStyle style;  // layer 0, no colour: ezdxf reports colour 256 (by layer)
  DxfPutCircle(file, style, 10, -3.25, 2.5);
  style = {"柱", "1"};
  DxfPutLine(file, style, 0, 0, 1234567.891, -0.5);
  DxfPutLine(file, style, 1, 1, 1, 1.00005);  // too short: left out
  style = {"節点", "5"};
  DxfPutPoint(file, style, -7.125, 0);
  style = {"", "3"};
  DxfPutText(file, style, 1.5, 2, 0.35, "X1 通り芯");
  file.PrintLine("  0");
  file.PrintLine("ENDSEC");
  file.PrintLine("  0");
  file.PrintLine("EOF");
  const fs::path dxf = dir_ / "entities.dxf";
  file.SaveAs(dxf.string());

  const std::string script = testsupport::SourceDir() + "/tests/common/cad/read_dxf_entities.py";
  const RunResult run = RunProgram({kPython, script, dxf.string(), "cp932"});
  ASSERT_TRUE(run.started) << kPython << " could not be started; scripts/install-deps installs python3 and python3-ezdxf";
  ASSERT_EQ(run.exit_code, 0) << "ezdxf could not read the file (is python3-ezdxf installed?); output:\n" << run.out;

  std::vector<std::vector<std::string>> entities;
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty()) entities.push_back(SplitTabs(line));
  }
  ASSERT_EQ(entities.size(), 4u) << run.out;

  // Both tables follow the order of writing and share one index. There are four rows for five
  // calls because the short line is absent, and the empty layer of the text is read back as 0.
  const std::vector<std::vector<std::string>> heads = {
      {"CIRCLE", "0", "256"}, {"LINE", "柱", "1"}, {"POINT", "節点", "5"}, {"TEXT", "0", "3"}};
  const std::vector<std::vector<double>> numbers = {
      {10, -3.25, 2.5}, {0, 0, 1234567.891, -0.5}, {-7.125, 0}, {1.5, 2, 0.35}};
  for (std::size_t i = 0; i < entities.size(); ++i) {
    const auto& e = entities[i];
    // Three leading fields come before the numbers; without this check a short line would be
    // indexed past its end.
    ASSERT_GE(e.size(), 3 + numbers[i].size()) << run.out;
    EXPECT_EQ(std::vector<std::string>(e.begin(), e.begin() + 3), heads[i]);
    for (std::size_t j = 0; j < numbers[i].size(); ++j) {
      EXPECT_DOUBLE_EQ(std::strtod(e[3 + j].c_str(), nullptr), numbers[i][j])
          << heads[i][0] << " value " << j;
    }
  }
  // Three leading fields and three numbers put the string at index 6.
  ASSERT_EQ(entities[3].size(), 7u);
  EXPECT_EQ(entities[3][6], "X1 通り芯");
}

}  // namespace
}  // namespace cad
