/*
 * Runs AddRecentFile and ReadRecentFile against real files in a temporary folder and checks the
 * lists in memory, the options and the list file together. The fixture holds one state, one
 * options object and one list path, so a test is a sequence in which a call starts from what the
 * earlier ones left. Entries count only while their folder or file exists on disk, so those that
 * should stay are made with MakeFile first, and removing them makes the entries vanish.
 */
#include "common/recent/recent_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace recent {
namespace {

namespace fs = std::filesystem;

class RecentFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Makes the folder of ListPath up front, so that a list file can be written there and stays
    // apart from the folders the tests add.
    fs::create_directories(dir_.Path() / "work");
  }
  // Makes folder/name below the test folder and returns the folder's path.
  std::string MakeFile(const std::string& folder, const std::string& name) {
    const fs::path f = dir_.Path() / folder;
    fs::create_directories(f);
    std::ofstream(f / name) << "data";
    return f.string();
  }
  // AddRecentFile may shorten the folder variable it is given, so it gets a copy and the caller's
  // string stays as it was for later comparisons.
  void Add(const std::string& folder, const std::string& name) {
    std::string f = folder;
    AddRecentFile(recent_, options_, f, name, ListPath());
  }
  std::string ListPath() const { return (dir_.Path() / "work" / "ZENK3D12_RECENT.MNU").string(); }
  // The list file with entries and flag lines, the rest as the program writes it.
  void WriteList(const std::vector<std::string>& paths, const std::vector<std::string>& files,
                 const std::string& dlgHide, const std::string& sort) {
    std::vector<std::string> lines{"最近使ったパス"};
    for (int i = 0; i < 12; ++i) lines.push_back(i < static_cast<int>(paths.size()) ? paths[i] : "");
    lines.push_back("最近使ったファイル");
    for (int i = 0; i < 20; ++i) lines.push_back(i < static_cast<int>(files.size()) ? files[i] : "");
    lines.insert(lines.end(), {"最近使ったダイアログ　0=表示、1=非表示", dlgHide, "ソート　0=しない、1=する", sort});
    textfile::WriteLines(ListPath(), lines);
  }
  testsupport::TempFolder dir_{"recent_files"};
  RecentState recent_;
  RecentOptions options_;
};

TEST_F(RecentFilesTest, AddWritesTheWholeListFileAndReadGetsItBack) {
  const std::string folder = MakeFile("データ/ｸﾛｰﾝ－　", "モデル.ZS12");
  std::string arg = folder + "/";
  options_.RecentDlgHide = 1;
  options_.RecentSort = 0;
  AddRecentFile(recent_, options_, arg, "モデル.ZS12", ListPath());
  EXPECT_EQ(arg, folder);  // the caller's variable loses its trailing separator
  EXPECT_EQ(recent_.RecentPaths, std::vector<std::string>{folder});
  EXPECT_EQ(recent_.RecentFiles, std::vector<std::string>{folder + "/モデル.ZS12"});

  std::vector<std::string> expected{"最近使ったパス", folder};
  expected.resize(13);
  expected.insert(expected.end(), {"最近使ったファイル", folder + "/モデル.ZS12"});
  expected.resize(34);
  expected.insert(expected.end(), {"最近使ったダイアログ　0=表示、1=非表示", " 1 ", "ソート　0=しない、1=する", " 0 "});
  // Binary mode keeps the bytes as they are, so the comparison covers the line ends and the code
  // page 932 encoding of the half-width and full-width characters in the folder name.
  std::ifstream in(ListPath(), std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_EQ(bytes.str(), textfile::ToCp932(textfile::JoinLines(expected)));

  // A separate state and options, so that the lists compared below can only come from the file.
  RecentState fresh;
  RecentOptions freshOptions{0, 1};
  ReadRecentFile(fresh, freshOptions, ListPath());
  EXPECT_EQ(fresh.RecentPaths, recent_.RecentPaths);
  EXPECT_EQ(fresh.RecentFiles, recent_.RecentFiles);
  EXPECT_EQ(freshOptions.RecentDlgHide, 1);
  EXPECT_EQ(freshOptions.RecentSort, 0);
}

TEST_F(RecentFilesTest, ThirteenthFolderAndTwentyFirstFileDropTheOldest) {
  std::vector<std::string> folders;
  for (int i = 0; i < 13; ++i) {
    folders.push_back(MakeFile("f" + std::to_string(i), "a.ZS12"));
    Add(folders.back(), "a.ZS12");
  }
  // f0 to f12 make 13 folders. The newest comes first, so f12 leads and f0 has dropped out.
  ASSERT_EQ(recent_.RecentPaths.size(), 12u);
  EXPECT_EQ(recent_.RecentPaths.front(), folders[12]);
  EXPECT_EQ(recent_.RecentPaths.back(), folders[1]);

  const std::string one = MakeFile("many", "x");
  for (int i = 0; i < 21; ++i) {
    MakeFile("many", "m" + std::to_string(i) + ".ZS12");
    Add(one, "m" + std::to_string(i) + ".ZS12");
  }
  // m0 to m20 follow the 13 a.ZS12 entries, and the 20 newest remain, m20 down to m1. Their
  // folder, added 21 times, takes a single place and pushes out f1.
  ASSERT_EQ(recent_.RecentFiles.size(), 20u);
  EXPECT_EQ(recent_.RecentFiles.front(), one + "/m20.ZS12");
  EXPECT_EQ(recent_.RecentFiles.back(), one + "/m1.ZS12");
  EXPECT_EQ(recent_.RecentPaths.front(), one);
  EXPECT_EQ(recent_.RecentPaths.size(), 12u);

  // Adding a listed entry again moves it to the top without a second copy.
  Add(folders[5], "a.ZS12");
  EXPECT_EQ(recent_.RecentPaths[0], folders[5]);
  EXPECT_EQ(recent_.RecentPaths[1], one);
  EXPECT_EQ(std::count(recent_.RecentPaths.begin(), recent_.RecentPaths.end(), folders[5]), 1);
  // The m files had pushed f5/a.ZS12 out, so unlike its folder it is a new entry here, and m1
  // drops out to keep the size at 20.
  EXPECT_EQ(recent_.RecentFiles[0], folders[5] + "/a.ZS12");
  EXPECT_EQ(recent_.RecentFiles.size(), 20u);
}

// Needs a file system that tells case apart; elsewhere Data and data would be one folder.
TEST_F(RecentFilesTest, PathsDifferingInCaseAreTwoEntries) {
  const std::string upper = MakeFile("Data", "A.ZS12");
  const std::string lower = MakeFile("data", "a.zs12");
  Add(upper, "A.ZS12");
  Add(lower, "a.zs12");
  EXPECT_EQ(recent_.RecentPaths, (std::vector<std::string>{lower, upper}));
  EXPECT_EQ(recent_.RecentFiles, (std::vector<std::string>{lower + "/a.zs12", upper + "/A.ZS12"}));
}

TEST_F(RecentFilesTest, VanishedEntriesAreDroppedOnAddAndOnRead) {
  const std::string gone = MakeFile("gone", "g.ZS12");
  const std::string kept = MakeFile("kept", "k.ZS12");
  Add(gone, "g.ZS12");
  Add(kept, "k.ZS12");
  fs::remove_all(gone);
  ReadRecentFile(recent_, options_, ListPath());
  EXPECT_EQ(recent_.RecentPaths, std::vector<std::string>{kept});
  EXPECT_EQ(recent_.RecentFiles, std::vector<std::string>{kept + "/k.ZS12"});

  // Lists held from before the removal.
  recent_.RecentPaths = {gone, kept};
  // The read above has already dropped the gone entries, so they are put back by hand to show that
  // an add also tests the entries held in memory.
  recent_.RecentFiles = {gone + "/g.ZS12", kept + "/k.ZS12"};
  const std::string next = MakeFile("next", "n.ZS12");
  Add(next, "n.ZS12");
  EXPECT_EQ(recent_.RecentPaths, (std::vector<std::string>{next, kept}));
  EXPECT_EQ(recent_.RecentFiles, (std::vector<std::string>{next + "/n.ZS12", kept + "/k.ZS12"}));
}

TEST_F(RecentFilesTest, NothingIsAddedForEmptyOrMissingArguments) {
  const std::string folder = MakeFile("d", "a.ZS12");
  Add("", "a.ZS12");
  Add(folder, "");
  Add(folder, "missing.ZS12");
  Add(folder + "/nofolder", "a.ZS12");
  EXPECT_TRUE(recent_.RecentPaths.empty());
  EXPECT_TRUE(recent_.RecentFiles.empty());
  // A refused add leaves the disk alone too: no list file is started.
  EXPECT_FALSE(fs::exists(ListPath()));
}

TEST_F(RecentFilesTest, FlagLinesAbove0Count1) {
  struct Case {
    const char *dlgHide, *sort;
    int hide, sorted;
  };
  // A flag is 1 when its number is above 0: "2" gives 1, while "-1", "abc" and an empty line give
  // 0. Spaces around the digit do not matter.
  for (const Case& c : std::vector<Case>{{" 0 ", " 1 ", 0, 1}, {"2", "0", 1, 0}, {"-1", "abc", 0, 0}, {"", " 1", 0, 1}}) {
    SCOPED_TRACE(std::string(c.dlgHide) + "/" + c.sort);
    WriteList({}, {}, c.dlgHide, c.sort);
    // 7 is neither of the expected results, so an option the reader left alone would show.
    options_.RecentDlgHide = 7;
    options_.RecentSort = 7;
    ReadRecentFile(recent_, options_, ListPath());
    EXPECT_EQ(options_.RecentDlgHide, c.hide);
    EXPECT_EQ(options_.RecentSort, c.sorted);
  }
}

TEST_F(RecentFilesTest, MissingOrShortListFile) {
  options_.RecentDlgHide = 1;
  options_.RecentSort = 1;
  recent_.RecentPaths = {"/stale"};
  ReadRecentFile(recent_, options_, ListPath());
  // Without a list file the lists are emptied, but the options keep the values they had.
  EXPECT_TRUE(recent_.RecentPaths.empty());
  EXPECT_EQ(options_.RecentDlgHide, 1);
  EXPECT_EQ(options_.RecentSort, 1);

  // A list file that cannot be read (/proc/self/mem opens but does not
  // read) is taken as a missing one.
  recent_.RecentPaths = {"/stale"};
  fs::create_symlink("/proc/self/mem", ListPath());
  ReadRecentFile(recent_, options_, ListPath());
  EXPECT_TRUE(recent_.RecentPaths.empty());
  EXPECT_EQ(options_.RecentDlgHide, 1);
  EXPECT_EQ(options_.RecentSort, 1);
  // Removes the link itself, not its target, so that the path is free for the plain file written
  // below.
  fs::remove(ListPath());

  // A file cut after its third line: the entries it has are read, the
  // missing lines count as empty.
  const std::string a = MakeFile("a", "x"), b = MakeFile("b", "x");
  textfile::WriteLines(ListPath(), {"最近使ったパス", a, b});
  ReadRecentFile(recent_, options_, ListPath());
  EXPECT_EQ(recent_.RecentPaths, (std::vector<std::string>{a, b}));
  EXPECT_TRUE(recent_.RecentFiles.empty());
  // The options fall from 1 to 0 because this file was read and its absent flag lines count as
  // empty, whereas the missing file above left them at 1.
  EXPECT_EQ(options_.RecentDlgHide, 0);
  EXPECT_EQ(options_.RecentSort, 0);
}

}  // namespace
}  // namespace recent
