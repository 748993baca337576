#include "vibration/startup/vib_startup.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/environment.h"
#include "tests/support/temp_folder.h"

namespace vibration {
namespace {

namespace fs = std::filesystem;

// A program folder and a per-user folder below root, whose work folder
// the start makes.
env::EnvInputs StartInputs(const testsupport::TempFolder& root) {
  fs::create_directories(root.Path() / "app");
  fs::create_directories(root.Path() / "home");
  env::EnvInputs in;
  in.AppDir = (root.Path() / "app").string();
  in.FallbackBase = (root.Path() / "home").string() + "/";
  return in;
}

TEST(VibStartup, TwoProcessesGetWorkFilesOfTheirOwn) {
  testsupport::TempFolder root("vib_startup");
  env::EnvInputs in = StartInputs(root);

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

// A process id no process has: beyond the largest id the system gives.
constexpr std::uint32_t kEndedPid = 0x7FFFFF00;

void Touch(const fs::path& p) { std::ofstream(p) << "x"; }

TEST(VibStartup, AStartRemovesTheWorkFilesOfEndedProcessesAndTheEndItsOwn) {
  testsupport::TempFolder root("vib_work_files");
  env::EnvInputs in = StartInputs(root);
  in.ProcessId = 0x1A2B;
  VibEnvironment first;
  ASSERT_TRUE(InitVibEnv(VibProgram::Response, in, first).Ok);
  const fs::path work = first.Paths.WorkDir;
  ASSERT_FALSE(platform::ProcessRuns(kEndedPid));
  const std::string live = env::HexProcessId(static_cast<std::uint32_t>(::getppid()));
  ASSERT_TRUE(platform::ProcessRuns(static_cast<std::uint32_t>(::getppid())));
  const std::string ended = env::HexProcessId(kEndedPid);
  const fs::path endedFiles[] = {work / ("QXRESPTMP_" + ended + "SolverRV2V.rep"),
                                 work / ("QXRESPTMP_" + ended + "SolverRV2VDATA.TMP")};
  const fs::path kept[] = {work / ("QXRESPTMP_" + live + "SolverRV2V.rep"),     // a window that still runs
                           work / ("QXMODETMP_" + ended + "SolverRV2V.rep"),    // the other program's
                           work / "ZENK3DVIB.TMP", work / "QxResp12.MNU"};
  for (const fs::path& p : endedFiles) Touch(p);
  for (const fs::path& p : kept) Touch(p);
  fs::create_directories(work / ("QXRESPTMP_" + ended + "BmpForAvi"));  // a film's folder is the user's

  in.ProcessId = 0x2C;
  VibEnvironment second;
  ASSERT_TRUE(InitVibEnv(VibProgram::Response, in, second).Ok);
  for (const fs::path& p : endedFiles) EXPECT_FALSE(fs::exists(p)) << p;
  for (const fs::path& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
  EXPECT_TRUE(fs::is_directory(work / ("QXRESPTMP_" + ended + "BmpForAvi")));

  // The second window's own files go when it ends; the live one's stay.
  const VibWorkFiles own = WorkFilesOf(second);
  for (const std::string& p : {own.SolverInput, own.MatrixEcho, own.Report}) Touch(p);
  Touch(work / "QXRESPTMP_2CSolverRV2VIMG.TMP");
  RemoveOwnWorkFiles(own);
  for (const std::string& p : {own.SolverInput, own.MatrixEcho, own.Report}) EXPECT_FALSE(fs::exists(p)) << p;
  EXPECT_FALSE(fs::exists(work / "QXRESPTMP_2CSolverRV2VIMG.TMP"));
  for (const fs::path& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
}

TEST(VibStartup, TheProcessOfAWorkFileIsTheWholeRunOfDigitsAfterThePrefix) {
  const std::pair<const char*, std::optional<std::uint32_t>> cases[] = {
      {"QXRESPTMP_1A2BSolverRV2.dat", 0x1A2B},
      {"QXRESPTMP_7FFFFF00SolverRV2VDATA.TMP", 0x7FFFFF00},
      {"QXRESPTMP_SolverRV2.dat", std::nullopt},            // no id
      {"QXRESPTMP_1A2B", std::nullopt},                     // no rest
      {"QXRESPTMP_123456789SolverRV2.dat", std::nullopt},   // more than 8 digits
      {"QXMODETMP_1A2BSolverRV2.dat", std::nullopt},        // the other program's
      {"ZENK3DVIB.TMP", std::nullopt},
  };
  for (const auto& [name, pid] : cases) EXPECT_EQ(WorkFileProcess(name, "QXRESPTMP_"), pid) << name;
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
