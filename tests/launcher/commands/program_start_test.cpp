#include "launcher/commands/program_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "common/textfile/text_file.h"
#include "platform/core/process_start.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_paths.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

// Every program a button names is built into the program folder beside the
// launcher, so that no button reports a program it cannot find.
TEST(ProgramStartTest, EveryButtonsProgramStandsInTheBuiltProgramFolder) {
  for (const ProgramButton& b : ProgramButtons()) {
    const fs::path program = fs::path(testsupport::ProgramDir()) / b.Program;
    EXPECT_TRUE(fs::is_regular_file(program)) << program;
    EXPECT_EQ(::access(program.c_str(), X_OK), 0) << program;
  }
}

TEST(ProgramStartTest, EachButtonStartsItsProgramOfTheProgramFolder) {
  struct Case {
    int pic;
    const char* program;
  };
  const Case cases[] = {{0, "Bolk12"},   {1, "Zenk2D12"}, {2, "Zenk3D12"},
                        {3, "Vesnor12"}, {4, "QxMode12"}, {5, "QxResp12"}};
  for (const Case& c : cases) {
    const std::optional<ProgramButton> b = ProgramButtonAt(c.pic);
    ASSERT_TRUE(b.has_value()) << c.pic;
    EXPECT_STREQ(b->Program, c.program);
    EXPECT_EQ(ProgramStartCommand("/opt/zenk 12/bin", b->Program),
              (StartCommand{"/opt/zenk 12/bin/" + std::string(c.program), {}}));
  }
  for (int none : {6, 7, 8, 9, -1, 10}) EXPECT_FALSE(ProgramButtonAt(none).has_value()) << none;
  // Arguments stay one element each, blanks and quotes and all.
  EXPECT_EQ(ProgramStartCommand("/a", "Zenk3D12", {"/data/my model.ZS12", "x\"; rm -rf /"}).Args,
            (std::vector<std::string>{"/data/my model.ZS12", "x\"; rm -rf /"}));
}

class FakeProgramTest : public ::testing::Test {
 protected:
  // A tiny program that writes its arguments, one a line, into a file
  // beside it.
  std::string MakeFakeProgram(const std::string& name) {
    const fs::path program = tmp_.Path() / name;
    std::ofstream(program) << "#!/bin/sh\n"
                              "out=\"$0.args\"\n"
                              "for a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$out.part\"; done\n"
                              "touch \"$out.part\"; mv \"$out.part\" \"$out\"\n";
    fs::permissions(program, fs::perms::owner_all);
    return program.string();
  }
  std::vector<std::string> WaitForArgs(const std::string& program) {
    const std::string file = program + ".args";
    for (int i = 0; i < 500 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!fs::exists(file)) return {"<the program did not run>"};
    return textfile::ReadLines(file);
  }

  testsupport::TempFolder tmp_{"zenk_launcher_start"};
};

// The program really runs, with its arguments as they were given: nothing
// of them is read by a shell.
TEST_F(FakeProgramTest, TheProgramGetsItsArgumentsAsAList) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"Zenk3D12", {}},
      {"Bolk12", {"/data/my beam.ZB12"}},
      {"QxMode12", {"a b", "$HOME", "`id`", "x;y", "*"}},
  };
  for (const Case& c : cases) {
    const std::string program = MakeFakeProgram(c.name);
    const StartCommand command = ProgramStartCommand(tmp_.Path().string(), c.name, c.args);
    EXPECT_EQ(command.Program, program);
    EXPECT_FALSE(StartProgram(command).has_value()) << c.name;
    EXPECT_EQ(WaitForArgs(program), c.args) << c.name;
  }
}

// A program that is not installed, or that cannot be run, is named.
TEST_F(FakeProgramTest, AProgramThatCannotStartIsNamed) {
  const StartCommand missing = ProgramStartCommand(tmp_.Path().string(), "Vesnor12");
  std::optional<platform::MsgShown> m = StartProgram(missing);
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->title, "プログラム起動");
  EXPECT_EQ(m->text.rfind(missing.Program + "が見つからないため起動できません．", 0), 0u) << m->text;

  const std::string notExecutable = (tmp_.Path() / "QxResp12").string();
  std::ofstream(notExecutable) << "not a program";
  m = StartProgram(ProgramStartCommand(tmp_.Path().string(), "QxResp12"));
  ASSERT_TRUE(m.has_value());
  EXPECT_NE(m->text.find(notExecutable), std::string::npos);

  // A file that the system refuses to run.
  const std::string broken = (tmp_.Path() / "Zenk2D12").string();
  std::ofstream(broken) << "\x7f" "ELF broken";
  fs::permissions(broken, fs::perms::owner_all);
  m = StartProgram(ProgramStartCommand(tmp_.Path().string(), "Zenk2D12"));
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->text.rfind(broken + "を起動できませんでした．", 0), 0u) << m->text;
}

}  // namespace
}  // namespace launcher
