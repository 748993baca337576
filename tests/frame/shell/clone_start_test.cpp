/*
 * Checks how a clone start names its files and what it leaves on disk. The name helpers are tested
 * on plain strings. The start itself runs on temporary work, data and app folders, with a small
 * writer passed in for the model file, from a document whose build and paths must be filled before
 * the start's inputs are taken from it.
 */
#include "frame/shell/clone_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/shell/build_constants.h"
#include "tests/support/temp_folder.h"

namespace frame {
namespace {
namespace fs = std::filesystem;

TEST(FrameCloneBaseName, CutAtTheCloneMarkThenTheBuildsExtension) {
  struct Case {
    const char* name;
    bool plane;
    const char* base;
  };
  // The cut comes at the first clone mark, so frame(ｸﾛｰﾝ2)(ｸﾛｰﾝ1).ZS12 gives frame. An extension
  // goes only if it is the build's own: frame.ZP12 keeps it when plane is false.
  const std::vector<Case> cases = {
      {"frame.ZS12", false, "frame"},           {"frame(ｸﾛｰﾝ1).ZS12", false, "frame"},
      {"frame(ｸﾛｰﾝ2)(ｸﾛｰﾝ1).ZS12", false, "frame"}, {"", false, ""},
      {"old.ZS11", false, "old.ZS11"},          {"frame.ZP12", true, "frame"},
      {"frame.ZP12", false, "frame.ZP12"},      {"a.ZS12.ZS12", false, "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CloneBaseName(c.name, c.plane), c.base);
  }
  EXPECT_EQ(CloneFileName("frame", 12), "frame(ｸﾛｰﾝ12).ct$");
}

class FrameCloneStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* d : {"work", "data", "app"}) fs::create_directories(root_ / d);
  }
  WriteDataFileFn Writer() {
    return [](const std::string& folder, const std::string& name) { std::ofstream(folder + "/" + name) << "model"; };
  }

  // Must stay above root_, whose initialiser calls Path() on it; members are built in declaration
  // order.
  testsupport::TempFolder tmp_{"zenk_frameclone"};
  fs::path root_ = tmp_.Path();
};

TEST_F(FrameCloneStartTest, PlaneBuildFromTheDocument) {
  FrameDoc doc;
  doc.Session.Build = MakeBuildConstants("2D");
  doc.Session.Paths.DataDir = (root_ / "data").string();
  doc.Session.Paths.DataFileName = "bent.ZP12";
  doc.Session.Paths.WorkDir = (root_ / "work").string();
  doc.Session.Paths.AppDir = (root_ / "app").string();
  const ClonePrepared r = PrepareCloneStart(CloneInputsOf(doc.Session), Writer());
  ASSERT_TRUE(r.Ok);
  EXPECT_EQ(r.CloneDataPath, (root_ / "data" / "bent(ｸﾛｰﾝ1).ct$").string());
  EXPECT_TRUE(fs::exists(root_ / "work" / "ZENK2DTMP_bent(ｸﾛｰﾝ1).ct$"));
  EXPECT_EQ(r.Launch.program, (root_ / "app" / "Zenk2D12").string());
}

}  // namespace
}  // namespace frame
