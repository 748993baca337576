#include "vibration/startup/vib_startup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace vibration {
namespace {

namespace fs = std::filesystem;

TEST(VibStartup, TwoProcessesGetWorkFilesOfTheirOwn) {
  testsupport::TempFolder root("vib_startup");
  fs::create_directories(root.Path() / "app");
  fs::create_directories(root.Path() / "home");
  env::EnvInputs in;
  in.AppDir = (root.Path() / "app").string();
  in.FallbackBase = (root.Path() / "home").string() + "/";

  in.ProcessId = 0x1A2B;
  VibEnvironment first;
  ASSERT_TRUE(InitVibEnv(VibProgram::Response, in, first).Ok);
  in.ProcessId = 0x1A2C;
  VibEnvironment second;
  ASSERT_TRUE(InitVibEnv(VibProgram::Response, in, second).Ok);
  EXPECT_EQ(first.Paths.WorkDir, second.Paths.WorkDir);
  EXPECT_TRUE(fs::is_directory(first.Paths.WorkDir));
  EXPECT_TRUE(fs::exists(fs::path(first.Paths.WorkDir) / "PLOTWAY.INI"));

  const VibWorkFiles a = WorkFilesOf(first), b = WorkFilesOf(second);
  EXPECT_EQ(a.ExchangeFile, (fs::path(first.Paths.WorkDir) / "ZENK3DVIB.TMP").string());
  EXPECT_EQ(a.ExchangeFile, b.ExchangeFile);
  EXPECT_EQ(a.SolverInput, (fs::path(first.Paths.WorkDir) / "QXRESPTMP_1A2BSolverRV2.dat").string());
  EXPECT_EQ(fs::path(a.Report).filename(), "QXRESPTMP_1A2BSolverRV2V.rep");
  for (const auto& [x, y] : {std::pair{a.SolverInput, b.SolverInput}, std::pair{a.MatrixEcho, b.MatrixEcho},
                             std::pair{a.Report, b.Report}}) {
    EXPECT_NE(x, y);
  }
  VibEnvironment mode;
  ASSERT_TRUE(InitVibEnv(VibProgram::Mode, in, mode).Ok);
  EXPECT_EQ(mode.Process.ProcessPrefix, "QXMODETMP_1A2C");
}

TEST(VibStartup, CutFileExtRemovesFourAndThreeLetterExtensions) {
  const std::pair<const char*, const char*> cases[] = {
      {"model.ZR12", "model"}, {"a.csv", "a"},   {"ab.csv", "ab"},
      {"abcd", "abcd"},        {"name.tar.gz", "name.tar.gz"}, {"x.ZR12.bak", "x.ZR12"},
  };
  for (const auto& [name, want] : cases) EXPECT_EQ(CutFileExt(name), want) << name;
}

}  // namespace
}  // namespace vibration
