// The CAD program of the CAD drawing command: its choice from the list, the
// choice written back into the list, its path and its start.

#include "common/env/cad_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace env {
namespace {

const std::vector<CadProgram> kCadPrograms{{"作図A", "cad_a.exe"}, {"作図B", "bin/cad_b"}};

TEST(CadProgram, AnEntryOfTheListIsChosenByItsIndex) {
  ProgramPaths paths;
  ChooseCadProgram(paths, 2, kCadPrograms);
  EXPECT_EQ(paths.CadIndex, 2);
  EXPECT_EQ(paths.CadName, "作図B");
  EXPECT_EQ(paths.CadExe, "bin/cad_b");
  // 0 and an index past the list choose none: the index held is 0, the
  // choice the layer settings then show.
  for (const std::int16_t none : {std::int16_t{0}, std::int16_t{3}, std::int16_t{-1}}) {
    ChooseCadProgram(paths, none, kCadPrograms);
    EXPECT_EQ(paths.CadIndex, 0);
    EXPECT_EQ(paths.CadName, "");
    EXPECT_EQ(paths.CadExe, "");
  }
}

TEST(CadProgram, ThePathLiesInTheWorkFolderAndNoneChosenGivesNone) {
  ProgramPaths paths;
  paths.WorkDir = "/work/zenk";
  EXPECT_EQ(CadProgramPath(paths), "");
  paths.CadExe = "plotway";
  EXPECT_EQ(CadProgramPath(paths), "/work/zenk/plotway");
  EXPECT_EQ(CadDrawingPath(paths), "/work/zenk/PLOTWAY.DAT");
}

TEST(CadProgram, TheStartRunsTheChosenProgramWithoutArguments) {
  ProgramPaths paths;
  paths.WorkDir = "/work/zenk";
  ChooseCadProgram(paths, 1, kCadPrograms);
  platform::ScriptedProcessStart starts;
  EXPECT_TRUE(StartCadProgram(paths).ok);
  ASSERT_EQ(starts.Requests().size(), 1u);
  EXPECT_EQ(starts.Requests()[0].program, "/work/zenk/cad_a.exe");
  EXPECT_TRUE(starts.Requests()[0].args.empty());
  starts.FailWith("見つかりません");
  const platform::ProcessStartResult failed = StartCadProgram(paths);
  EXPECT_FALSE(failed.ok);
  EXPECT_EQ(failed.error, "見つかりません");
}

TEST(CadProgram, TheChoiceIsWrittenBackIntoTheListOrNothingChanges) {
  const testsupport::TempFolder dir("zenk_cadchoice");
  const std::string list = (dir.Path() / kCadListFile).string();
  WriteCadList(list, 1, kCadPrograms);
  ProgramPaths paths;
  ChooseCadProgram(paths, 1, kCadPrograms);
  ASSERT_FALSE(SaveCadChoice(paths, list, kCadPrograms, 2).has_value());
  EXPECT_EQ(paths.CadName, "作図B");
  const CadListRead read = ReadCadList(list);
  EXPECT_EQ(read.Index, 2);
  EXPECT_EQ(read.Programs, kCadPrograms) << "only the choice changes";

  // A name the list cannot hold, and a list that cannot be written: the
  // message says why, the list and the choice stay.
  std::vector<CadProgram> quoted = kCadPrograms;
  quoted[0].Name = "作図\"A\"";
  const std::optional<platform::MsgShown> refused = SaveCadChoice(paths, list, quoted, 1);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->title, "CAD・DXF出力設定");
  EXPECT_NE(refused->text.find("作図\"A\""), std::string::npos);
  EXPECT_EQ(ReadCadList(list).Index, 2);
  const std::optional<platform::MsgShown> failed =
      SaveCadChoice(paths, (dir.Path() / "no" / kCadListFile).string(), kCadPrograms, 1);
  ASSERT_TRUE(failed.has_value());
  EXPECT_EQ(failed->text.rfind("CAD通信設定を保存できませんでした．", 0), 0u);
  EXPECT_EQ(paths.CadIndex, 2);
  EXPECT_EQ(paths.CadName, "作図B");
}

// A program the user chose with its full path outside the work folder
// lies outside it; a bare name (found in the work folder) or a program in
// the work folder lies inside. Only when the work folder is not the user's
// own is such a program in a shared folder.
TEST(CadProgram, WhichProgramsLieInTheWorkFolder) {
  testsupport::TempFolder dir("zenk_cad_where");
  const std::string work = (dir.Path() / "work").string();
  std::filesystem::create_directories(work);
  struct Case {
    std::string exe;
    bool inside;
  };
  const Case cases[] = {
      {"/usr/bin/sekkeizu", false},
      {"", false},
      {"cadbridge", true},
      {"bin/cad", true},
      {work + "/cadbridge", true},
      {work + "/sub/../cad", true},
      {work + "/../elsewhere/cad", false},
      {(dir.Path() / "workshop" / "cad").string(), false},
  };
  for (const Case& c : cases) EXPECT_EQ(CadProgramInWorkFolder(work, c.exe), c.inside) << c.exe;

  ProgramPaths paths;
  paths.WorkDir = work;
  paths.CadExe = "cadbridge";
  EXPECT_FALSE(CadProgramInSharedFolder(paths)) << "no folder of the user's own";
  paths.UserDir = work;
  EXPECT_FALSE(CadProgramInSharedFolder(paths)) << "the work folder is the user's";
  paths.UserDir = (dir.Path() / "home").string();
  std::filesystem::create_directories(paths.UserDir);
  EXPECT_TRUE(CadProgramInSharedFolder(paths));
  paths.CadExe = "/usr/bin/sekkeizu";
  EXPECT_FALSE(CadProgramInSharedFolder(paths));
}

}  // namespace
}  // namespace env
