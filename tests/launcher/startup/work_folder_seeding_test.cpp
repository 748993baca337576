/*
 * Runs SeedWorkFolder on small folder trees on disk and checks the outcome by file content. The
 * fixture lays out a program folder as the source and an empty work folder as the target. Each
 * test then adds what the user or an accident might have left there, seeds with the suite's plan
 * or a changed copy of it, and reads the files back.
 */
#include "launcher/startup/work_folder_seeding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/temp_folder.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;

// Replaces a file that is already there. The stream is a temporary that closes at the end of its
// statement, so the bytes are written out before the seeding reads them.
void Put(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened gives a marker text, so absence can stand in a table of expected
// contents and differs from an empty file.
std::string Got(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class SeedingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The set mixes files the plan copies with two it must pass over: a program, and a file one
    // level deeper than the subfolder's own listing.
    Put(app_ / "infoindex.css", "css new");
    Put(app_ / "ZNT_MAT12.CSV", "grades");
    Put(app_ / "README.TXT", "readme");
    Put(app_ / "notes.txt", "notes");
    Put(app_ / "Zenk3D12", "a program");
    Put(app_ / "Sample" / "sample.ZS12", "sample");
    Put(app_ / "Sample" / "inner" / "deep.ZS12", "deep");
    Put(app_ / "Template" / "t.tpl", "template");
    fs::create_directories(work_);
  }

  testsupport::TempFolder tmp_{"zenk_launcher_seed"};
  const fs::path app_ = tmp_.Path() / "app";
  const fs::path work_ = tmp_.Path() / "work";
};

// What the user changed in the work folder stays; only the accessory files
// are the installation's and replace their copies.
TEST_F(SeedingTest, FillsWhatIsMissingAndKeepsWhatTheUserChanged) {
  Put(work_ / "infoindex.css", "css old");
  Put(work_ / "ZNT_MAT12.CSV", "the user's grades");
  Put(work_ / "Sample" / "sample.ZS12", "the user's sample");
  Put(work_ / "mine.dat", "mine");
  const SeedingResult r = SeedWorkFolder(app_.string(), work_.string(), SuiteSeedingPlan());
  EXPECT_FALSE(r.FolderFailed);
  EXPECT_TRUE(r.NotCopied.empty());
  struct Case {
    fs::path file;
    const char* expected;
  };
  const Case cases[] = {
      {"infoindex.css", "css new"},
      {"ZNT_MAT12.CSV", "the user's grades"},
      {"README.TXT", "readme"},
      {"notes.txt", "notes"},
      {"Zenk3D12", "<missing>"},
      {fs::path("Sample") / "sample.ZS12", "the user's sample"},
      {fs::path("Sample") / "inner" / "deep.ZS12", "<missing>"},
      {fs::path("Template") / "t.tpl", "template"},
      {"mine.dat", "mine"},
  };
  for (const Case& c : cases) EXPECT_EQ(Got(work_ / c.file), c.expected) << c.file;
  // Every subfolder is made, even one the program folder lacks.
  EXPECT_TRUE(fs::is_directory(work_ / "Zairyo12"));
  // Nothing else is left beside the copies (no temporary file either).
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(work_)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(work_).string());
  }
  // Directory iteration has no fixed order. Sorting by bytes puts capitals before small letters,
  // which is the order of the expected list.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"README.TXT", "Sample/sample.ZS12", "Template/t.tpl", "ZNT_MAT12.CSV",
                                             "infoindex.css", "mine.dat", "notes.txt"}));
}

// With source and target the same, even the stylesheet that is otherwise replaced must not be
// copied onto itself; its content is read back to show that it survived.
TEST_F(SeedingTest, TheProgramFolderAsWorkFolderCopiesNothing) {
  const SeedingResult r = SeedWorkFolder(app_.string(), app_.string(), SuiteSeedingPlan());
  EXPECT_FALSE(r.FolderFailed);
  EXPECT_TRUE(r.Copied.empty());
  EXPECT_EQ(Got(app_ / "infoindex.css"), "css new");
}

TEST_F(SeedingTest, AtMostTheNamesOfOneListing) {
  SeedingPlan plan = SuiteSeedingPlan();
  plan.MaxNames = 3;
  // Together with t.tpl from SetUp this makes seven names for a limit of 3. The expectations below
  // hold only if the names are sorted before the list is cut.
  for (int i = 0; i < 6; ++i) Put(app_ / "Template" / ("n" + std::to_string(i) + ".tpl"), "x");
  SeedWorkFolder(app_.string(), work_.string(), plan);
  // Names in order: n0, n1, n2 of n0..n5 and t.
  EXPECT_EQ(Got(work_ / "Template" / "n2.tpl"), "x");
  EXPECT_EQ(Got(work_ / "Template" / "n3.tpl"), "<missing>");
  EXPECT_EQ(Got(work_ / "Template" / "t.tpl"), "<missing>");
}

TEST_F(SeedingTest, AFolderInTheWayAndACopyThatFails) {
  // A file where a subfolder belongs: the launcher is told which.
  Put(work_ / "Template", "a file");
  SeedingResult r = SeedWorkFolder(app_.string(), work_.string(), SuiteSeedingPlan());
  EXPECT_TRUE(r.FolderFailed);
  EXPECT_EQ(r.FailedFolder, (work_ / "Template").string());
  // The blocking file has to go, or the second run would stop at the same folder.
  fs::remove(work_ / "Template");

  // A target the copy cannot replace is reported, the others are made.
  fs::remove(work_ / "infoindex.css");
  // A folder under the stylesheet's name makes that one copy fail. It is listed in NotCopied by
  // its full target path and does not count as a folder failure.
  fs::create_directories(work_ / "infoindex.css");
  r = SeedWorkFolder(app_.string(), work_.string(), SuiteSeedingPlan());
  EXPECT_FALSE(r.FolderFailed);
  EXPECT_EQ(r.NotCopied, (std::vector<std::string>{(work_ / "infoindex.css").string()}));
  EXPECT_EQ(Got(work_ / "Template" / "t.tpl"), "template");
}

}  // namespace
}  // namespace launcher
