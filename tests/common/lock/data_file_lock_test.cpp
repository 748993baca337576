#include "common/lock/data_file_lock.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_folder.h"

namespace lock {
namespace {
namespace fs = std::filesystem;

std::string Host() {
  char buf[256] = {};
  gethostname(buf, sizeof buf - 1);
  return buf;
}

// The test program's own file name, as the system names it.
std::string Program() { return fs::read_symlink("/proc/self/exe").filename().string(); }

// The id of a process that has ended and been reaped.
pid_t ReapedChildPid() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// Another instance of the program: a child process that holds the file's
// lock until the object goes (killed, as an instance may end). With
// named = false it has taken the lock of an empty lock file but not yet
// written who it is.
class OtherInstance {
 public:
  OtherInstance(const std::string& file, const std::string& lockPath, bool named) {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      char got = 'o';
      DataFileLock lock;
      if (named) {
        if (lock.Acquire(file) == LockResult::Locked) got = 'L';
      } else {
        const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT, 0644);
        struct flock fl {};
        fl.l_type = F_WRLCK;
        fl.l_whence = SEEK_SET;
        if (fd >= 0 && fcntl(fd, F_OFD_SETLK, &fl) == 0) got = 'L';
      }
      (void)!write(ready[1], &got, 1);
      for (;;) pause();
    }
    close(ready[1]);
    if (pid_ > 0 && read(ready[0], &got_, 1) != 1) got_ = 0;
    close(ready[0]);
  }
  ~OtherInstance() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  OtherInstance(const OtherInstance&) = delete;
  OtherInstance& operator=(const OtherInstance&) = delete;
  bool Holds() const { return got_ == 'L'; }
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  char got_ = 0;
};

class DataFileLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    file_ = (root_ / "frame.ZS12").string();
    std::ofstream(file_) << "model";
    fs::permissions(file_, fs::perms(0644));
    lock_ = (root_ / ".frame.ZS12.lock").string();
  }
  std::string LockText() const {
    std::ifstream in(lock_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void WriteLock(const std::string& text) const { std::ofstream(lock_, std::ios::binary) << text; }
  static std::string Own() { return std::to_string(getpid()) + "\n" + Host() + "\n" + Program() + "\n"; }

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
  second.Release();
  EXPECT_TRUE(fs::exists(lock_));
  EXPECT_FALSE(DataFileLock::InUseByOther(file_));  // held by this process
}

TEST_F(DataFileLockTest, LockOfAnotherRunningInstance) {
  const OtherInstance instance(file_, lock_, true);
  ASSERT_TRUE(instance.Holds());
  const std::string other = std::to_string(instance.Pid()) + "\n" + Host() + "\n" + Program() + "\n";
  EXPECT_EQ(LockText(), other);
  DataFileLock lock;
  EXPECT_EQ(lock.Acquire(file_), LockResult::LockedByOther);
  EXPECT_EQ(lock.HolderText(), Program() + "、プロセスID " + std::to_string(instance.Pid()) + "、マシン " + Host());
  EXPECT_TRUE(DataFileLock::InUseByOther(file_));
  EXPECT_EQ(LockText(), other);
}

TEST_F(DataFileLockTest, StaleLocksAreTakenOver) {
  const std::vector<std::string> stale = {
      std::to_string(ReapedChildPid()) + "\n" + Host() + "\n",
      "2147483632\n" + Host() + "\n",
      "2147483632\n",  // no machine named: judged here
      "0\n",
      // A running process that holds no lock: a killed instance's id now
      // taken by another program.
      std::to_string(getppid()) + "\n" + Host() + "\n",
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
  WriteLock("2147483632\nsome-other-machine.example\n");
  DataFileLock lock;
  EXPECT_EQ(lock.Acquire(file_), LockResult::LockedByOther);
  EXPECT_EQ(lock.HolderText(), "プロセスID 2147483632、マシン some-other-machine.example");
  WriteLock("2147483632\nsome-other-machine.example\nBolk12\n");
  EXPECT_EQ(lock.Acquire(file_), LockResult::LockedByOther);
  EXPECT_EQ(lock.HolderText(), "Bolk12、プロセスID 2147483632、マシン some-other-machine.example");
}

TEST_F(DataFileLockTest, UnreadableLockIsRespectedWhileItIsHeld) {
  WriteLock("");
  DataFileLock lock;
  {
    const OtherInstance writing(file_, lock_, false);  // holds the lock, its text not yet written
    ASSERT_TRUE(writing.Holds());
    EXPECT_EQ(lock.Acquire(file_), LockResult::LockedByOther);
    EXPECT_EQ(lock.HolderText(), "");
    EXPECT_TRUE(DataFileLock::InUseByOther(file_));
  }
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

// A link planted where the lock file goes (a shared folder) is not
// followed: the file it points at is left as it is.
TEST_F(DataFileLockTest, ALinkInPlaceOfTheLockFileIsNotFollowed) {
  const fs::path victim = root_ / "victim.txt";
  std::ofstream(victim) << "keep";
  fs::create_symlink(victim, lock_);
  DataFileLock lock;
  EXPECT_EQ(lock.Acquire(file_), LockResult::Error);
  EXPECT_NE(lock.ErrorText().find(lock_), std::string::npos) << lock.ErrorText();
  EXPECT_FALSE(lock.Held());
  std::ifstream in(victim);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), "keep");
  EXPECT_FALSE(DataFileLock::InUseByOther(file_));
}

TEST_F(DataFileLockTest, ReleaseKeepsALockThatIsNoLongerOurs) {
  DataFileLock lock;
  ASSERT_EQ(lock.Acquire(file_), LockResult::Locked);
  const std::string other = std::to_string(getppid()) + "\n" + Host() + "\n";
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
  c = DataFileLock();
  EXPECT_FALSE(fs::exists(root_ / ".second.ZS12.lock"));
}

// Instances started at the same instant on one file whose lock was left
// behind by a process that has ended: however the starts interleave,
// exactly one of them holds the file. Each child takes the lock, reports
// whether it got it and keeps it until the round is over. A take-over that
// reads, compares and deletes the stale file lets a second instance in a
// few rounds in sixty; the rounds are cheap, so there are enough of them
// to catch that every time.
TEST_F(DataFileLockTest, SimultaneousStartsOverAStaleLockNeverGiveTwoHolders) {
  constexpr int kInstances = 32;
  constexpr int kRounds = 60;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    WriteLock(std::to_string(ReapedChildPid()) + "\n" + Host() + "\n");
    int start[2], results[2], end[2];
    ASSERT_EQ(pipe(start), 0);
    ASSERT_EQ(pipe(results), 0);
    ASSERT_EQ(pipe(end), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < kInstances; ++i) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        close(start[1]);
        close(results[0]);
        close(end[1]);
        char c;
        (void)!read(start[0], &c, 1);  // returns when the parent closes its end: all start together
        DataFileLock lock;
        const char got = lock.Acquire(file_) == LockResult::Locked ? 'L' : 'o';
        (void)!write(results[1], &got, 1);
        (void)!read(end[0], &c, 1);  // hold until the round is over
        lock.Release();
        _exit(0);
      }
      children.push_back(child);
    }
    close(start[0]);
    close(results[1]);
    close(end[0]);
    close(start[1]);  // go
    int holders = 0, answers = 0;
    char c;
    while (answers < kInstances && read(results[0], &c, 1) == 1) {
      ++answers;
      if (c == 'L') ++holders;
    }
    close(end[1]);
    close(results[0]);
    for (const pid_t child : children) waitpid(child, nullptr, 0);
    EXPECT_EQ(answers, kInstances);
    EXPECT_EQ(holders, 1);
    EXPECT_FALSE(fs::exists(lock_));  // the holder released it on its way out
  }
}

// An instance killed while it holds the file leaves its lock file behind;
// the next start takes it over at once.
TEST_F(DataFileLockTest, AKilledHolderNeverBlocksTheNextStart) {
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      DataFileLock lock;
      const char got = lock.Acquire(file_) == LockResult::Locked ? 'L' : 'o';
      (void)!write(ready[1], &got, 1);
      for (;;) pause();
    }
    close(ready[1]);
    char got = 0;
    ASSERT_EQ(read(ready[0], &got, 1), 1);
    close(ready[0]);
    EXPECT_EQ(got, 'L');
    {
      DataFileLock meanwhile;
      EXPECT_EQ(meanwhile.Acquire(file_), LockResult::LockedByOther);
      EXPECT_TRUE(DataFileLock::InUseByOther(file_));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    ASSERT_TRUE(fs::exists(lock_));  // a killed process cleans nothing up
    EXPECT_FALSE(DataFileLock::InUseByOther(file_));
    DataFileLock next;
    EXPECT_EQ(next.Acquire(file_), LockResult::Locked);
    EXPECT_EQ(LockText(), Own());
  }
}

}  // namespace
}  // namespace lock
