#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/lock/data_file_lock.h"
#include "tests/support/temp_folder.h"

namespace lock {
namespace {

namespace fs = std::filesystem;

// After a save the instance holds the file it wrote: the lock it held on
// another file is given up, the one it held on this file kept.
TEST(HoldSavedFileTest, TheWrittenFileIsHeldAndTheOldOneGivenUp) {
  testsupport::TempFolder folder("hold_saved");
  const std::string first = (folder.Path() / "first.ZB12").string();
  const std::string second = (folder.Path() / "second.ZB12").string();
  std::ofstream(first) << "1";
  std::ofstream(second) << "2";

  DataFileLock held;
  EXPECT_FALSE(HoldSavedFile(held, first)) << "nothing held before";
  EXPECT_TRUE(held.Held());
  EXPECT_EQ(held.DataFilePath(), first);
  EXPECT_TRUE(fs::exists(DataFileLock::LockFilePath(first)));

  EXPECT_FALSE(HoldSavedFile(held, first)) << "the file held already";
  EXPECT_EQ(held.DataFilePath(), first);
  EXPECT_TRUE(fs::exists(DataFileLock::LockFilePath(first)));

  EXPECT_FALSE(HoldSavedFile(held, second));
  EXPECT_EQ(held.DataFilePath(), second);
  EXPECT_FALSE(fs::exists(DataFileLock::LockFilePath(first)));
  EXPECT_TRUE(fs::exists(DataFileLock::LockFilePath(second)));
}

}  // namespace
}  // namespace lock
