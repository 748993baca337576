// The lock of a folder's files: readers share it, a writer has it alone
// and excludes them and they it, within one process too (two windows of a
// program); a reader makes nothing in the folder, and a lock let go is
// free at once.

#include "common/lock/folder_lock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "tests/support/temp_folder.h"

namespace lock {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

constexpr char kName[] = ".folder.lock";

TEST(FolderLock, ReadersShareAWriterHasItAlone) {
  testsupport::TempFolder dir("folder_lock_modes");
  const std::string folder = dir.Path().string();
  // A reader makes nothing: before any writer there is nothing to lock.
  FolderLock early;
  EXPECT_EQ(early.Acquire(folder, kName, FolderLockMode::Shared, milliseconds(0), false), FolderLockResult::NoLockFile);
  EXPECT_EQ(early.ErrorText(), "");
  EXPECT_FALSE(fs::exists(dir.Path() / kName));

  FolderLock writer;
  ASSERT_EQ(writer.Acquire(folder, kName, FolderLockMode::Exclusive, milliseconds(0), true), FolderLockResult::Locked);
  EXPECT_TRUE(fs::exists(dir.Path() / kName));
  FolderLock reader, second;
  EXPECT_EQ(reader.Acquire(folder, kName, FolderLockMode::Shared, milliseconds(50), false), FolderLockResult::Busy);
  EXPECT_EQ(second.Acquire(folder, kName, FolderLockMode::Exclusive, milliseconds(0), true), FolderLockResult::Busy);
  EXPECT_FALSE(reader.Held());
  writer.Release();

  ASSERT_EQ(reader.Acquire(folder, kName, FolderLockMode::Shared, milliseconds(0), false), FolderLockResult::Locked);
  EXPECT_EQ(second.Acquire(folder, kName, FolderLockMode::Shared, milliseconds(0), false), FolderLockResult::Locked);
  FolderLock third;
  EXPECT_EQ(third.Acquire(folder, kName, FolderLockMode::Exclusive, milliseconds(0), true), FolderLockResult::Busy);
  reader.Release();
  EXPECT_EQ(third.Acquire(folder, kName, FolderLockMode::Exclusive, milliseconds(0), true), FolderLockResult::Busy);
  second = FolderLock{};  // a lock moved over lets go of the one it held
  EXPECT_EQ(third.Acquire(folder, kName, FolderLockMode::Exclusive, milliseconds(0), true), FolderLockResult::Locked);
  EXPECT_TRUE(fs::exists(dir.Path() / kName));  // the lock file stays
}

// The waiting callback is called while another holds the lock, with the
// time waited so far, and false from it ends the wait.
TEST(FolderLock, TheWaitIsToldAndMayBeStopped) {
  testsupport::TempFolder dir("folder_lock_wait");
  const std::string folder = dir.Path().string();
  FolderLock holder;
  ASSERT_EQ(holder.Acquire(folder, kName, FolderLockMode::Shared, milliseconds(0), true), FolderLockResult::Locked);
  std::vector<milliseconds> told;
  FolderLock waiter;
  const FolderLockResult result = waiter.Acquire(folder, kName, FolderLockMode::Exclusive, milliseconds(60000), true,
                                                 [&told](milliseconds waited) {
                                                   told.push_back(waited);
                                                   return told.size() < 3;
                                                 });
  EXPECT_EQ(result, FolderLockResult::Stopped);
  ASSERT_EQ(told.size(), 3u);
  EXPECT_LE(told[0], told[1]);
  EXPECT_LE(told[1], told[2]);
  EXPECT_FALSE(waiter.Held());
  // A folder where no lock file can be made says why.
  FolderLock nowhere;
  EXPECT_EQ(nowhere.Acquire((dir.Path() / "missing").string(), kName, FolderLockMode::Exclusive, milliseconds(0), true),
            FolderLockResult::NoLockFile);
  EXPECT_NE(nowhere.ErrorText().find((dir.Path() / "missing" / kName).string()), std::string::npos) << nowhere.ErrorText();
}

}  // namespace
}  // namespace lock
