/*
 * Exercises DataFileLock on real files: a successful acquire leaves a hidden lock file beside the
 * data file, holding the process id and the machine name on a line each, and a release removes it.
 * The fixture writes a new data file for each test and builds the lock's path by hand, so the
 * tests can read the lock text or plant one as if another holder had left it. A planted lock names
 * the parent process when its holder should be running, and a reaped child or an impossible id
 * when it should be gone.
 */
#include "frame/document/data_file_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_folder.h"

namespace frame {
namespace {
namespace fs = std::filesystem;

std::string Host() {
  char buf[256] = {};
  // One byte is held back from the zeroed buffer, so the name ends in a null even if it is cut
  // short.
  gethostname(buf, sizeof buf - 1);
  return buf;
}

// The id of a process that has ended and been reaped.
pid_t ReapedChildPid() {
  const pid_t child = fork();
  // _exit skips the exit handlers and stdio buffers copied from the test process, which would
  // otherwise run or be flushed twice.
  if (child == 0) _exit(0);
  // Until it is waited for, an ended child stays a zombie whose id still exists.
  waitpid(child, nullptr, 0);
  return child;
}

class DataFileLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = (root_ / "frame.ZS12").string();
    std::ofstream(file_) << "model";
    // Set outright so that the umask has no say in the starting mode.
    fs::permissions(file_, fs::perms(0644));
    lock_ = (root_ / ".frame.ZS12.lock").string();
  }
  std::string LockText() const {
    std::ifstream in(lock_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // next call reads it.
  void WriteLock(const std::string& text) const { std::ofstream(lock_, std::ios::binary) << text; }
  static std::string Own() { return std::to_string(getpid()) + "\n" + Host() + "\n"; }

  // Must stay above root_: members are initialised in declaration order, and root_ takes its path
  // from here.
  testsupport::TempFolder tmp_{"zenk_lock"};
  fs::path root_ = tmp_.Path();
  std::string file_;
  std::string lock_;
};

TEST_F(DataFileLockTest, LockFileBesideTheDataFile) {
  EXPECT_EQ(DataFileLock::LockFilePath("/data/frame.ZS12"), "/data/.frame.ZS12.lock");
  EXPECT_EQ(DataFileLock::LockFilePath("/frame.ZS12"), "/.frame.ZS12.lock");
}

TEST_F(DataFileLockTest, HoldingLeavesTheUsersFileAlone) {
  const fs::perms before = fs::status(file_).permissions();
  {
    DataFileLock lock;
    ASSERT_EQ(lock.Acquire(file_), LockResult::Locked);
    EXPECT_TRUE(lock.Held());
    EXPECT_EQ(LockText(), Own());
    EXPECT_EQ(fs::status(file_).permissions(), before);
    EXPECT_FALSE(DataFileLock::IsReadOnlyFile(file_));
  }
  EXPECT_FALSE(fs::exists(lock_));  // released when it goes out of scope
  EXPECT_EQ(fs::status(file_).permissions(), before);
}

TEST_F(DataFileLockTest, SecondHolderIsRefused) {
  DataFileLock first;
  ASSERT_EQ(first.Acquire(file_), LockResult::Locked);
  DataFileLock second;
  EXPECT_EQ(second.Acquire(file_), LockResult::LockedByOther);
  EXPECT_FALSE(second.Held());
  // Releasing after a refused acquire must not delete the first holder's file.
  second.Release();
  EXPECT_TRUE(fs::exists(lock_));
  EXPECT_FALSE(DataFileLock::InUseByOther(file_));  // held by this process
}

TEST_F(DataFileLockTest, LockOfAnotherRunningInstance) {
  const std::string other = std::to_string(getppid()) + "\n" + Host() + "\n";
  WriteLock(other);
  DataFileLock lock;
  EXPECT_EQ(lock.Acquire(file_), LockResult::LockedByOther);
  EXPECT_TRUE(DataFileLock::InUseByOther(file_));
  EXPECT_EQ(LockText(), other);
}

TEST_F(DataFileLockTest, StaleLocksAreTakenOver) {
  // 2147483632 fits a 32-bit pid_t but exceeds Linux's largest possible process id, so nothing can
  // be running under it. Id 0 needs its own case because kill() takes 0 as the caller's process
  // group, not as a process.
  const std::vector<std::string> stale = {
      std::to_string(ReapedChildPid()) + "\n" + Host() + "\n",
      "2147483632\n" + Host() + "\n",
      "2147483632\n",  // no machine named: judged here
      "0\n",
  };
  for (const std::string& text : stale) {
    SCOPED_TRACE(text);
    WriteLock(text);
    EXPECT_FALSE(DataFileLock::InUseByOther(file_));
    DataFileLock lock;
    EXPECT_EQ(lock.Acquire(file_), LockResult::Locked);
    EXPECT_EQ(LockText(), Own());
    lock.Release();
    EXPECT_FALSE(fs::exists(lock_));
  }
}

TEST_F(DataFileLockTest, LockOfAnotherMachineIsNotJudgedHere) {
  // The same dead id as in the stale cases, so only the machine name makes the difference.
  WriteLock("2147483632\nsome-other-machine.example\n");
  DataFileLock lock;
  EXPECT_EQ(lock.Acquire(file_), LockResult::LockedByOther);
}

TEST_F(DataFileLockTest, UnreadableLockIsRespectedUntilItIsOld) {
  WriteLock("");
  DataFileLock lock;
  EXPECT_EQ(lock.Acquire(file_), LockResult::LockedByOther);  // may be being written right now
  // Backdating the file ages the lock without a wait; the same object then succeeds after its
  // earlier refusal.
  fs::last_write_time(lock_, fs::file_time_type::clock::now() - std::chrono::hours(1));
  EXPECT_EQ(lock.Acquire(file_), LockResult::Locked);
  EXPECT_EQ(LockText(), Own());
}

TEST_F(DataFileLockTest, ReadOnlyFileByPermissionBits) {
  // The tests may run as root, who may write anything: the bits decide.
  fs::permissions(file_, fs::perms(0444));
  EXPECT_TRUE(DataFileLock::IsReadOnlyFile(file_));
  DataFileLock lock;
  EXPECT_EQ(lock.Acquire(file_), LockResult::ReadOnlyFile);
  EXPECT_FALSE(lock.Held());
  EXPECT_FALSE(fs::exists(lock_));
  EXPECT_EQ(fs::status(file_).permissions(), fs::perms(0444));
}

TEST_F(DataFileLockTest, MissingFileOrFolder) {
  DataFileLock lock;
  EXPECT_EQ(lock.Acquire((root_ / "missing.ZS12").string()), LockResult::Error);
  EXPECT_NE(lock.ErrorText().find("missing.ZS12"), std::string::npos);
  EXPECT_EQ(lock.Acquire(root_.string()), LockResult::Error);
  EXPECT_FALSE(lock.Held());
}

TEST_F(DataFileLockTest, ReleaseKeepsALockThatIsNoLongerOurs) {
  DataFileLock lock;
  ASSERT_EQ(lock.Acquire(file_), LockResult::Locked);
  const std::string other = std::to_string(getppid()) + "\n" + Host() + "\n";
  // Replaces the text at the same path, so Release has to go by the content and not by the file's
  // existence.
  WriteLock(other);
  lock.Release();
  EXPECT_EQ(LockText(), other);
}

TEST_F(DataFileLockTest, MovesCarryTheLockAndAcquireReleasesTheOldOne) {
  const std::string second = (root_ / "second.ZS12").string();
  std::ofstream(second) << "model";
  DataFileLock a;
  ASSERT_EQ(a.Acquire(file_), LockResult::Locked);
  DataFileLock b(std::move(a));
  EXPECT_FALSE(a.Held());
  a.Release();  // the moved-from object owns nothing
  EXPECT_TRUE(fs::exists(lock_));

  DataFileLock c;
  c = std::move(b);
  EXPECT_TRUE(c.Held());
  EXPECT_EQ(c.DataFilePath(), file_);
  ASSERT_EQ(c.Acquire(second), LockResult::Locked);
  EXPECT_FALSE(fs::exists(lock_));
  EXPECT_TRUE(fs::exists(root_ / ".second.ZS12.lock"));
  // Assigning an empty lock releases the one the target held.
  c = DataFileLock();
  EXPECT_FALSE(fs::exists(root_ / ".second.ZS12.lock"));
}

}  // namespace
}  // namespace frame
