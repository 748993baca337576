/*
 * Checks IsPlainFile on entries made in a temporary folder, on a name that was never made and on
 * an empty path.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/environment.h"
#include "tests/support/temp_folder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

TEST(IsPlainFileTest, OnlyRegularFilesAndLinksToThem) {
  testsupport::TempFolder tmp("zenk_plain_file");
  std::ofstream(tmp.Path() / "file") << "x";
  fs::create_directory(tmp.Path() / "folder");
  fs::create_symlink(tmp.Path() / "file", tmp.Path() / "link");
  // A link can be created without its target; "gone" never exists, so following this link reaches
  // no regular file.
  fs::create_symlink(tmp.Path() / "gone", tmp.Path() / "dangling");
  const std::pair<const char*, bool> cases[] = {
      {"file", true}, {"link", true}, {"folder", false}, {"dangling", false}, {"missing", false},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(IsPlainFile((tmp.Path() / name).string()), expected) << name;
  EXPECT_FALSE(IsPlainFile(""));
}

}  // namespace
}  // namespace platform
