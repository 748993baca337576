/*
 * Checks clone preparation against real folders: the base name cut from a file name, the counter
 * chosen, the files left on disk and the launch that results. The fixture makes work, data and app
 * folders under one temporary root and supplies a writer that logs each path it is given. Tests
 * adjust the inputs or plant files, then call PrepareCloneStart. Counters in use are known only
 * from files on disk, so an earlier call in the same test affects the next one.
 */
#include "common/startup/clone_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "tests/support/temp_folder.h"

namespace startup {
namespace {
namespace fs = std::filesystem;

TEST(CloneBaseName, CutAtTheCloneMarkThenTheProgramsExtension) {
  struct Case {
    const char* name;
    const char* extension;
    const char* base;
  };
  // With two clone marks the cut falls at the first, and a doubled extension goes entirely:
  // "a.ZB12.ZB12" gives "a". The extension is matched by case, so "beam.zb12" stays whole.
  const std::vector<Case> cases = {
      {"beam.ZB12", "ZB12", "beam"},           {"beam1(ｸﾛｰﾝ2).ZB12", "ZB12", "beam1"},
      {"beam(ｸﾛｰﾝ2)(ｸﾛｰﾝ1).ZB12", "ZB12", "beam"}, {"", "ZB12", ""},
      {"beam1.Z9B", "ZB12", "beam1.Z9B"},      {"frame.ZP12", "ZS12", "frame.ZP12"},
      {"a.ZB12.ZB12", "ZB12", "a"},            {"beam.zb12", "ZB12", "beam.zb12"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CloneBaseName(c.name, c.extension), c.base);
  }
  EXPECT_EQ(CloneFileName("frame", 12), "frame(ｸﾛｰﾝ12).ct$");
}

class CloneStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* d : {"work", "data", "app"}) fs::create_directories(root_ / d);
    in_.DataDir = (root_ / "data").string();
    in_.DataFileName = "frame.ZS12";
    in_.WorkDir = (root_ / "work").string();
    in_.AppDir = (root_ / "app").string();
    in_.TempPrefix = "ZENK3DTMP_";
    in_.ExecutableName = "Zenk3D12";
    in_.DataExtension = "ZS12";
  }
  // Stands in for the model writer: writes a small file and remembers where.
  WriteDataFileFn Writer() {
    // The lambda holds the fixture's this pointer, so it must not outlive the test. The path is
    // logged before the file is opened, so even a write that fails counts as a call.
    return [this](const std::string& folder, const std::string& name) {
      writes_.push_back(folder + "/" + name);
      std::ofstream(folder + "/" + name) << "model";
    };
  }
  static std::string Bytes(const fs::path& p) {
    // Binary mode keeps CR LF as it stands, which the byte comparison of the counter file relies
    // on.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  testsupport::TempFolder tmp_{"zenk_clone"};
  // Must stay declared after tmp_: members are initialised in declaration order, and this one
  // reads tmp_.
  fs::path root_ = tmp_.Path();
  CloneInputs in_;
  std::vector<std::string> writes_;
};

TEST_F(CloneStartTest, FirstAndSecondCloneOfADataFile) {
  const ClonePrepared first = PrepareCloneStart(in_, Writer());
  ASSERT_TRUE(first.Ok) << first.Failure.text;
  const fs::path clone1 = root_ / "data" / "frame(ｸﾛｰﾝ1).ct$";
  const fs::path counter1 = root_ / "work" / "ZENK3DTMP_frame(ｸﾛｰﾝ1).ct$";
  EXPECT_EQ(first.Counter, 1);
  EXPECT_EQ(first.CloneDataPath, clone1.string());
  EXPECT_EQ(first.CounterFilePath, counter1.string());
  EXPECT_EQ(Bytes(counter1), textfile::ToCp932("\"クローンカウンタ用ダミーファイル\"\r\n"));
  EXPECT_EQ(writes_, std::vector<std::string>{clone1.string()});
  EXPECT_EQ(first.Launch.program, (root_ / "app" / "Zenk3D12").string());
  EXPECT_EQ(first.Launch.args, std::vector<std::string>{clone1.string()});

  // The inputs are unchanged; the files left by the first call are what move the counter to 2.
  const ClonePrepared second = PrepareCloneStart(in_, Writer());
  ASSERT_TRUE(second.Ok);
  EXPECT_EQ(second.Counter, 2);
  EXPECT_EQ(second.CloneDataPath, (root_ / "data" / "frame(ｸﾛｰﾝ2).ct$").string());
}

TEST_F(CloneStartTest, SavedCloneCountsOnItsBase) {
  // A counter file alone takes number 1, with no clone in the data folder. The base is cut back to
  // "frame", so the marks do not pile up.
  std::ofstream(root_ / "work" / "ZENK3DTMP_frame(ｸﾛｰﾝ1).ct$") << "\"x\"";
  in_.DataFileName = "frame(ｸﾛｰﾝ1).ZS12";
  const ClonePrepared r = PrepareCloneStart(in_, Writer());
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(r.CloneDataPath, (root_ / "data" / "frame(ｸﾛｰﾝ2).ct$").string());
}

TEST_F(CloneStartTest, UnsavedModelGoesToTheWorkFolder) {
  // With no data folder the clone goes beside its counter file, and the empty base leaves a name
  // that starts with the mark.
  in_.DataDir.clear();
  in_.DataFileName.clear();
  const ClonePrepared r = PrepareCloneStart(in_, Writer());
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(r.CloneDataPath, (root_ / "work" / "(ｸﾛｰﾝ1).ct$").string());
  EXPECT_TRUE(fs::exists(root_ / "work" / "ZENK3DTMP_(ｸﾛｰﾝ1).ct$"));
}

TEST_F(CloneStartTest, OtherExtensionStaysInTheBase) {
  in_.DataFileName = "old.ZS11";
  const ClonePrepared r = PrepareCloneStart(in_, Writer());
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(r.CloneDataPath, (root_ / "data" / "old.ZS11(ｸﾛｰﾝ1).ct$").string());
}

TEST_F(CloneStartTest, ExistingFileOfTheCloneNameIsNeverTouched) {
  // Here only the data folder holds number 1, the reverse of a planted counter file; either one
  // makes the number taken.
  const fs::path users = root_ / "data" / "frame(ｸﾛｰﾝ1).ct$";
  std::ofstream(users) << "the user's own file";
  const ClonePrepared r = PrepareCloneStart(in_, Writer());
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(r.Counter, 2);
  EXPECT_EQ(Bytes(users), "the user's own file");
  EXPECT_FALSE(fs::exists(root_ / "work" / "ZENK3DTMP_frame(ｸﾛｰﾝ1).ct$"));
}

TEST_F(CloneStartTest, AllCountersTakenIsAFailure) {
  // The loop includes kMaxCloneCounter itself, so no number is left. Empty files are enough, as
  // existence counts and not content.
  for (int n = 1; n <= kMaxCloneCounter; ++n) {
    std::ofstream(root_ / "work" / ("ZENK3DTMP_" + CloneFileName("frame", n)));
  }
  const ClonePrepared r = PrepareCloneStart(in_, Writer());
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Failure.title, "クローン起動");
  EXPECT_TRUE(writes_.empty());
  EXPECT_TRUE(r.Launch.program.empty());
  EXPECT_FALSE(fs::exists(root_ / "data" / "frame"));
}

TEST_F(CloneStartTest, FailedWriteStopsAndReports) {
  // The exception must not leave PrepareCloneStart: it comes back as a failure whose text carries
  // both the clone's path and the exception's message.
  const ClonePrepared r = PrepareCloneStart(in_, [](const std::string&, const std::string&) {
    throw std::runtime_error("disk full");
  });
  EXPECT_FALSE(r.Ok);
  EXPECT_EQ(r.Failure.icon, platform::MsgIcon::Error);
  EXPECT_NE(r.Failure.text.find(r.CloneDataPath), std::string::npos);
  EXPECT_NE(r.Failure.text.find("disk full"), std::string::npos);
  EXPECT_TRUE(r.Launch.program.empty());
  EXPECT_TRUE(r.Launch.args.empty());

  // A writer that returns without writing is no success either.
  const ClonePrepared silent = PrepareCloneStart(in_, [](const std::string&, const std::string&) {});
  EXPECT_FALSE(silent.Ok);
  EXPECT_TRUE(silent.Launch.program.empty());
}

TEST_F(CloneStartTest, FailedCounterFileStopsBeforeTheModelIsWritten) {
  // Opening a file creates no missing folder, so the counter file cannot be made. The empty
  // writes_ below proves that it comes before the model.
  in_.WorkDir = (root_ / "no such folder").string();
  const ClonePrepared r = PrepareCloneStart(in_, Writer());
  EXPECT_FALSE(r.Ok);
  EXPECT_NE(r.Failure.text.find(r.CounterFilePath), std::string::npos);
  EXPECT_TRUE(writes_.empty());
}

}  // namespace
}  // namespace startup
