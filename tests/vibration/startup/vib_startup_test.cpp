#include "vibration/startup/vib_startup.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "common/textfile/text_file.h"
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

void Touch(const fs::path& p) { std::ofstream(p) << "x"; }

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

  const VibWorkFiles a = WorkFilesOf(VibProgram::Response, first), b = WorkFilesOf(VibProgram::Response, second);
  EXPECT_EQ(a.ExchangeFile, (fs::path(first.Paths.WorkDir) / "ZENK3DVIB.TMP").string());
  EXPECT_EQ(a.ExchangeFile, b.ExchangeFile);
  EXPECT_EQ(a.SolverInput, (fs::path(first.Paths.WorkDir) / "QXRESPTMP_1A2BSolverRV2.dat").string());
  for (const auto& [x, y] : {std::pair{a.SolverInput, b.SolverInput}, std::pair{a.MatrixEcho, b.MatrixEcho},
                             std::pair{a.Report, b.Report}, std::pair{a.ReportData, b.ReportData},
                             std::pair{a.ReportPicture, b.ReportPicture}}) {
    EXPECT_NE(x, y);
  }
  VibEnvironment mode;
  ASSERT_TRUE(InitVibEnv(VibProgram::Mode, in, mode).Ok);
  EXPECT_EQ(mode.Process.ProcessPrefix, "QXMODETMP_1A2C");
  // Each program's files by their own names, after the process's prefix.
  const VibWorkFiles m = WorkFilesOf(VibProgram::Mode, mode);
  const std::pair<std::string, const char*> names[] = {
      {a.MatrixEcho, "QXRESPTMP_1A2BSolverRV2V.dat"},     {a.Report, "QXRESPTMP_1A2BSolverRV2V.rep"},
      {a.ReportData, "QXRESPTMP_1A2BZN3DVIB2DATA.TMP"},   {a.ReportPicture, "QXRESPTMP_1A2BZN3DVIB2IMG.TMP"},
      {m.SolverInput, "QXMODETMP_1A2CSolverRV1.dat"},     {m.MatrixEcho, "QXMODETMP_1A2CSolverRV1V.dat"},
      {m.Report, "QXMODETMP_1A2CSolverRV1V.rep"},         {m.ReportData, "QXMODETMP_1A2CZN3DVIB1DATA.TMP"},
      {m.ReportPicture, "QXMODETMP_1A2CZN3DVIB1IMG.TMP"},
  };
  for (const auto& [path, name] : names) EXPECT_EQ(fs::path(path).filename(), name);
  for (const std::string& p : {m.SolverInput, m.Report, m.ReportData}) {
    EXPECT_EQ(WorkFileProcess(fs::path(p).filename().string(), "QXMODETMP_"), 0x1A2Cu) << p;
  }
}

TEST(VibStartup, ASavedResultOfTheProgramIsTheOnlyFileTakenFromTheCommandLine) {
  testsupport::TempFolder root("vib_command_line");
  const fs::path folder = root.Path() / "a ZR12 folder";
  fs::create_directories(folder);
  for (const char* name : {"r.zr12", "m.ZM12", "x.TMP"}) Touch(folder / name);
  struct Case {
    VibProgram Program;
    std::string Line;
    std::string Name;  // empty: nothing exists there
    bool Saved;
  };
  const std::string r = (folder / "r.zr12").string(), m = (folder / "m.ZM12").string();
  const Case cases[] = {
      {VibProgram::Response, "\"" + r + "\"", "r.zr12", true},
      {VibProgram::Mode, r, "r.zr12", false},
      {VibProgram::Mode, m, "m.ZM12", true},
      {VibProgram::Response, (folder / "x.TMP").string(), "x.TMP", false},
      {VibProgram::Response, (folder / "missing.ZR12").string(), "", false},
      {VibProgram::Mode, "", "", false},
  };
  for (const Case& c : cases) {
    const VibCommandLine got = ReadVibCommandLine(c.Program, c.Line);
    EXPECT_EQ(got.FileName, c.Name) << c.Line;
    EXPECT_EQ(got.SavedResult, c.Saved) << c.Line;
    EXPECT_EQ(got.Folder, c.Name.empty() ? "" : folder.string()) << c.Line;
  }
}

// A process id no process has: beyond the largest id the system gives.
constexpr std::uint32_t kEndedPid = 0x7FFFFF00;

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
                                 work / ("QXRESPTMP_" + ended + "ZN3DVIB2DATA.TMP")};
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
  const VibWorkFiles own = WorkFilesOf(VibProgram::Response, second);
  const std::string ownFiles[] = {own.SolverInput, own.MatrixEcho, own.Report, own.ReportData, own.ReportPicture};
  for (const std::string& p : ownFiles) Touch(p);
  RemoveOwnWorkFiles(own);
  for (const std::string& p : ownFiles) EXPECT_FALSE(fs::exists(p)) << p;
  for (const fs::path& p : kept) EXPECT_TRUE(fs::exists(p)) << p;
}

// The workbooks a process pasted into for the desktop stay while it runs
// and after it ends (the desktop may still show them); the program's next
// start removes those its list names, and only workbooks of that list: no
// other file, none in another folder, none of a process that still runs.
TEST(VibStartup, TheWorkbooksOfAProcessGoAtTheNextStartAfterItEnded) {
  testsupport::TempFolder root("vib_sheet_copies");
  env::EnvInputs in = StartInputs(root);
  in.ProcessId = kEndedPid;
  VibEnvironment first;
  ASSERT_TRUE(InitVibEnv(VibProgram::Mode, in, first).Ok);
  const VibWorkFiles files = WorkFilesOf(VibProgram::Mode, first);
  const fs::path work = first.Paths.WorkDir;
  const fs::path books[] = {work / "エクセル貼り付け_20261207_090503.xlsx", work / "エクセル貼り付け_20261207_090503_2.xlsx"};
  for (const fs::path& b : books) {
    Touch(b);
    KeepSheetCopy(files, b.string());
  }
  // Files the list must not take with it, were it to name them.
  fs::create_directories(work / "sub");
  const fs::path others[] = {work / "sample.ZS12", work / "sub" / "エクセル貼り付け_20261207_090504.xlsx",
                             work / "エクセル貼り付け_20261207_090505.xlsx"};  // not this process's
  for (const fs::path& p : others) Touch(p);
  std::vector<std::string> listed = textfile::ReadLines(files.SheetCopies);
  ASSERT_EQ(listed.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(listed[i].substr(0, listed[i].find('\t')), books[i].filename().string());
  // Names a damaged list might hold, each with the stamp of an untouched
  // file, and a workbook listed without one (as by an older list).
  const std::string stamp = listed[0].substr(listed[0].find('\t'));
  const fs::path unstamped = work / "エクセル貼り付け_20261207_090506.xlsx";
  Touch(unstamped);
  listed.insert(listed.end(), {"sample.ZS12" + stamp, "sub/エクセル貼り付け_20261207_090504.xlsx" + stamp,
                               "../sample.ZS12" + stamp, unstamped.filename().string()});
  textfile::WriteLines(files.SheetCopies, listed);
  // Another window of the program that still runs, with a list of its own.
  const std::string live = env::HexProcessId(static_cast<std::uint32_t>(::getppid()));
  const fs::path liveList = work / ("QXMODETMP_" + live + "SheetCopies.lst");
  const fs::path liveBook = work / "エクセル貼り付け_20261207_100000.xlsx";
  Touch(liveBook);
  textfile::WriteLines(liveList.string(), {liveBook.filename().string()});

  // The process ends: its other work files go, its workbooks and their list stay.
  Touch(files.Report);
  RemoveOwnWorkFiles(files);
  EXPECT_FALSE(fs::exists(files.Report));
  EXPECT_TRUE(fs::exists(files.SheetCopies));
  for (const fs::path& b : books) EXPECT_TRUE(fs::exists(b)) << b;

  // The next start.
  in.ProcessId = 0x2C;
  VibEnvironment second;
  ASSERT_TRUE(InitVibEnv(VibProgram::Mode, in, second).Ok);
  for (const fs::path& b : books) EXPECT_FALSE(fs::exists(b)) << b;
  EXPECT_FALSE(fs::exists(files.SheetCopies));
  for (const fs::path& p : others) EXPECT_TRUE(fs::exists(p)) << p;
  EXPECT_TRUE(fs::exists(unstamped)) << "nobody can tell it is untouched: it stays";
  EXPECT_TRUE(fs::exists(liveList));
  EXPECT_TRUE(fs::exists(liveBook));
}

// A workbook the user changed after the paste wrote it (saved in place in
// the spreadsheet) is the user's: its size or its time of writing is no
// longer the listed one, and the next start leaves it.
TEST(VibStartup, AWorkbookChangedAfterItWasWrittenStaysOverTheNextStart) {
  struct Case {
    const char* What;
    void (*Change)(const fs::path& book);
    bool Stays;
  };
  const Case cases[] = {
      {"untouched", [](const fs::path&) {}, false},
      {"saved longer", [](const fs::path& b) {
         const fs::file_time_type at = fs::last_write_time(b);
         std::ofstream(b, std::ios::app) << "more";
         fs::last_write_time(b, at);
       }, true},
      {"saved later, as long", [](const fs::path& b) {
         fs::last_write_time(b, fs::last_write_time(b) + std::chrono::seconds(2));
       }, true},
      {"saved earlier, as long", [](const fs::path& b) {
         fs::last_write_time(b, fs::last_write_time(b) - std::chrono::hours(24));
       }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    testsupport::TempFolder root("vib_sheet_edited");
    env::EnvInputs in = StartInputs(root);
    in.ProcessId = kEndedPid;
    VibEnvironment first;
    ASSERT_TRUE(InitVibEnv(VibProgram::Response, in, first).Ok);
    const VibWorkFiles files = WorkFilesOf(VibProgram::Response, first);
    const fs::path book = fs::path(first.Paths.WorkDir) / "エクセル貼り付け_20261207_090503.xlsx";
    Touch(book);
    KeepSheetCopy(files, book.string());
    c.Change(book);
    RemoveOwnWorkFiles(files);
    in.ProcessId = 0x2C;
    VibEnvironment second;
    ASSERT_TRUE(InitVibEnv(VibProgram::Response, in, second).Ok);
    EXPECT_EQ(fs::exists(book), c.Stays);
    EXPECT_FALSE(fs::exists(files.SheetCopies)) << "the list goes with the process";
  }
}

TEST(VibStartup, TheProcessOfAWorkFileIsTheWholeRunOfDigitsAfterThePrefix) {
  const std::pair<const char*, std::optional<std::uint32_t>> cases[] = {
      {"QXRESPTMP_1A2BSolverRV2.dat", 0x1A2B},
      {"QXRESPTMP_7FFFFF00ZN3DVIB2DATA.TMP", 0x7FFFFF00},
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
