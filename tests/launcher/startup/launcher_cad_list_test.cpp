/*
 * Tests how the launcher's list of CAD programs comes about, from the pure merge up to reading two
 * list files. The merge test works on vectors alone, while the fixture's tests write real files
 * into a work and an app folder and pass both paths to PrepareCadList, the user's first. The
 * result is judged as a whole: index, programs, whether the list may be written, whether it needs
 * to be, and the message.
 */
#include "launcher/startup/launcher_cad_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace launcher {
namespace {

namespace fs = std::filesystem;
using env::CadProgram;

TEST(CadListMergeTest, TheUsersEntriesStayAndMissingBuiltInsAreAdded) {
  const CadProgram bridge{"標準CAD連携", "cadbridge"};
  const CadProgram viewer{"DXFビューア", "/usr/bin/dxfview"};
  const CadProgram mine{"自分のCAD", "/opt/mycad/bin/mycad"};
  struct Case {
    const char* what;
    std::vector<CadProgram> user, builtIn, expected;
  };
  // An entry counts as present by its command, compared without regard to case, and not by its
  // name. So "CADBRIDGE" under the user's own name satisfies the built-in "cadbridge" and nothing
  // is added. What is added goes behind the user's entries, and a built-in given twice is added
  // once.
  const Case cases[] = {
      {"empty user list", {}, {bridge, viewer}, {bridge, viewer}},
      {"user's own only", {mine}, {bridge}, {mine, bridge}},
      {"built-in present under another name", {{"わたしの連携", "CADBRIDGE"}, mine}, {bridge},
       {{"わたしの連携", "CADBRIDGE"}, mine}},
      {"order kept, one missing", {viewer, mine}, {bridge, viewer}, {viewer, mine, bridge}},
      {"no built-ins", {mine}, {}, {mine}},
      {"built-in twice", {}, {bridge, bridge}, {bridge}},
  };
  for (const Case& c : cases) EXPECT_EQ(MergeCadPrograms(c.user, c.builtIn), c.expected) << c.what;

  // The list's bound is kept: a full list takes no more.
  std::vector<CadProgram> full;
  // The filler commands run from /bin/cad0 upwards and none equals cadbridge, so only the bound
  // can keep the built-in out.
  for (int i = 0; i < env::kMaxCadPrograms; ++i) full.push_back({"cad" + std::to_string(i), "/bin/cad" + std::to_string(i)});
  EXPECT_EQ(MergeCadPrograms(full, {bridge}).size(), static_cast<std::size_t>(env::kMaxCadPrograms));
}

class PrepareCadListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(root_ / "work");
    fs::create_directories(root_ / "app");
  }
  std::string Work() const { return (root_ / "work" / env::kCadListFile).string(); }
  std::string App() const { return (root_ / "app" / env::kCadListFile).string(); }

  testsupport::TempFolder tmp_{"zenk_launcher_cad"};
  // Members are initialised in the order of their declaration, so tmp_ has to stay above root_,
  // which reads its path.
  const fs::path root_ = tmp_.Path();
};

// The user's list in the work folder is the list, whatever its first entry
// is called; only the installation's missing entries are added.
TEST_F(PrepareCadListTest, TheUsersListIsKept) {
  textfile::WriteTextFile(App(), "1\r\n\"標準CAD連携\",\"cadbridge\"\r\n");
  struct Case {
    const char* what;
    const char* user;  // nullptr: no file
    std::int16_t index;
    std::vector<CadProgram> expected;
    bool writable, needsWrite;
  };
  // NeedsWrite follows from entries being added or the file being absent: "CadBridge" matches the
  // installation's command, so that list is complete. An index of 5 is kept although the merged
  // list has three entries. The damaged file yields the installation's entries with index 0, but
  // may not be overwritten.
  const Case cases[] = {
      {"no user list: the installation's", nullptr, 1, {{"標準CAD連携", "cadbridge"}}, true, true},
      {"index line only", "2\r\n", 2, {{"標準CAD連携", "cadbridge"}}, true, true},
      {"another first entry", "2\r\n\"建築CAD\",\"/opt/kenchiku/bin/kcad\"\r\n\"sekkeizu\",\"/usr/bin/sekkeizu\"\r\n", 2,
       {{"建築CAD", "/opt/kenchiku/bin/kcad"}, {"sekkeizu", "/usr/bin/sekkeizu"}, {"標準CAD連携", "cadbridge"}}, true, true},
      {"complete already", "0\r\n\"sekkeizu\",\"/usr/bin/sekkeizu\"\r\n\"連携\",\"CadBridge\"\r\n", 0,
       {{"sekkeizu", "/usr/bin/sekkeizu"}, {"連携", "CadBridge"}}, true, false},
      {"index beyond the entries", "5\r\n\"a\",\"/a\"\r\n\"b\",\"/b\"\r\n", 5,
       {{"a", "/a"}, {"b", "/b"}, {"標準CAD連携", "cadbridge"}}, true, true},
      {"damaged: left alone", "x\r\n\"a\"\r\n", 0, {{"標準CAD連携", "cadbridge"}}, false, false},
  };
  for (const Case& c : cases) {
    fs::remove(Work());
    if (c.user != nullptr) textfile::WriteTextFile(Work(), c.user);
    const LauncherCadList list = PrepareCadList(Work(), App());
    EXPECT_EQ(list.Index, c.index) << c.what;
    EXPECT_EQ(list.Programs, c.expected) << c.what;
    EXPECT_EQ(list.Writable, c.writable) << c.what;
    EXPECT_EQ(list.NeedsWrite, c.needsWrite) << c.what;
    EXPECT_EQ(list.Message.has_value(), !c.writable) << c.what;
    // Reading never writes.
    if (c.user != nullptr) {
      // The null case is left out because it has no file, and a null pointer must not be compared
      // with a string.
      EXPECT_EQ(textfile::ReadTextFile(Work()), c.user) << c.what;
    }
  }
}

TEST_F(PrepareCadListTest, NoListAnywhereAndADamagedInstallationList) {
  LauncherCadList list = PrepareCadList(Work(), App());
  EXPECT_EQ(list.Index, 0);
  EXPECT_TRUE(list.Programs.empty());
  EXPECT_TRUE(list.NeedsWrite);
  // The unclosed quote damages the installation's list. The user's list is then returned as it
  // stands, and since nothing was added it needs no write.
  textfile::WriteTextFile(App(), "garbage,\"\r\n");
  textfile::WriteTextFile(Work(), "1\r\n\"sekkeizu\",\"/usr/bin/sekkeizu\"\r\n");
  list = PrepareCadList(Work(), App());
  EXPECT_EQ(list.Programs, (std::vector<CadProgram>{{"sekkeizu", "/usr/bin/sekkeizu"}}));
  EXPECT_FALSE(list.NeedsWrite);
}

// The question names where the program lies; a program chosen as a file
// is kept with its full path.
TEST_F(PrepareCadListTest, TheQuestionAndAChosenFile) {
  const std::string work = (root_ / "work").string();
  const platform::MsgShown ask = CadProgramConfirmation(work, {"連携", "cadbridge"});
  EXPECT_EQ(ask.buttons, platform::MsgButtons::YesNo);
  EXPECT_NE(ask.text.find(work + "/cadbridge"), std::string::npos) << ask.text;

  // The ".." is folded away, giving /opt/cad2/bin/draw, and the last part of the path becomes the
  // name.
  const CadProgram chosen = CadProgramFromFile("/opt/cad/../cad2/bin/draw");
  EXPECT_EQ(chosen, (CadProgram{"draw", "/opt/cad2/bin/draw"}));
}

}  // namespace
}  // namespace launcher
