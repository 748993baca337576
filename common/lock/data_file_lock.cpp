#include "common/lock/data_file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <ctime>
#include <utility>

#include "common/env/data_file_path.h"
#include "platform/core/environment.h"
#include "platform/core/system_error_text.h"

namespace lock {
namespace {

// A lock file whose content cannot be read as "pid" LF "host", on a file
// system without locks, is either being written this very moment or
// damaged; after this many seconds it counts as damaged and is taken over.
constexpr std::time_t kUnreadableLockGraceSeconds = 10;
// Each attempt either takes the lock, finds it held, or finds that the lock
// file it locked was removed by a holder letting go at that moment.
constexpr int kAcquireAttempts = 20;
// No holder writes more than this.
constexpr std::size_t kMaxLockText = 4096;

std::string HostName() {
  char buf[256] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0) return std::string();
  return buf;
}

// The holder's process id, machine and program, a line each.
std::string OwnLockText() {
  return std::to_string(platform::ProcessId()) + "\n" + HostName() + "\n" + platform::ProgramName() + "\n";
}

std::string ReadAll(int fd) {
  std::string text;
  char buf[512];
  off_t at = 0;
  while (text.size() < kMaxLockText) {
    const ssize_t n = ::pread(fd, buf, sizeof buf, at);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
    at += n;
  }
  return text;
}

struct LockOwner {
  bool Readable = false;
  std::uint32_t Pid = 0;
  std::string Host;     // empty: judged on this machine
  std::string Program;  // empty: not named (a holder of an older edition)
};

// Line `index` (from 0) of a lock text, without its line end.
std::string LineOf(const std::string& text, int index) {
  std::size_t from = 0;
  for (int i = 0; i < index; ++i) {
    const std::size_t lf = text.find('\n', from);
    if (lf == std::string::npos) return std::string();
    from = lf + 1;
  }
  const std::size_t lf = text.find('\n', from);
  return text.substr(from, lf == std::string::npos ? std::string::npos : lf - from);
}

LockOwner ParseLockText(const std::string& text) {
  LockOwner owner;
  const std::size_t lf = text.find('\n');
  const std::string pidText = text.substr(0, lf);
  std::uint64_t pid = 0;
  const auto [end, ec] = std::from_chars(pidText.data(), pidText.data() + pidText.size(), pid);
  if (ec != std::errc() || end != pidText.data() + pidText.size() || pidText.empty() || pid > 0x7FFFFFFF) {
    return owner;
  }
  owner.Readable = true;
  owner.Pid = static_cast<std::uint32_t>(pid);
  owner.Host = LineOf(text, 1);
  owner.Program = LineOf(text, 2);
  return owner;
}

bool OfAnotherMachine(const LockOwner& owner) { return !owner.Host.empty() && owner.Host != HostName(); }
bool IsThisProcess(const LockOwner& owner) {
  return owner.Readable && !OfAnotherMachine(owner) && owner.Pid == platform::ProcessId();
}

std::string HolderTextOf(const std::string& text) {
  const LockOwner owner = ParseLockText(text);
  if (!owner.Readable) return std::string();
  std::string s = owner.Program.empty() ? std::string() : owner.Program + "、";
  s += "プロセスID " + std::to_string(owner.Pid);
  if (!owner.Host.empty()) s += "、マシン " + owner.Host;
  return s;
}

bool OlderThanGrace(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  return std::time(nullptr) - st.st_mtime > kUnreadableLockGraceSeconds;
}

// Where the file system keeps no locks, the text alone tells whether its
// writer still holds the file: a running process of this machine, any
// process of another machine, or a text that may be being written.
bool TextClaimsFile(int fd, const std::string& text) {
  const LockOwner owner = ParseLockText(text);
  if (!owner.Readable) return !OlderThanGrace(fd);
  if (OfAnotherMachine(owner)) return true;
  return owner.Pid != platform::ProcessId() && platform::ProcessRuns(owner.Pid);
}

enum class LockTry { Taken, Busy, Unsupported, Failed };

// Tries the lock of the open file description without waiting. The lock
// belongs to the open file, not to the process, so two locks of one
// process on one file exclude each other too, and the system releases it
// when the file is closed, by Release or by the end of the process.
LockTry TryLock(int fd, short type) {
  struct flock fl {};
  fl.l_type = type;
  fl.l_whence = SEEK_SET;
  for (;;) {
    if (::fcntl(fd, F_OFD_SETLK, &fl) == 0) return LockTry::Taken;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EACCES) return LockTry::Busy;
    if (errno == EINVAL || errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS) return LockTry::Unsupported;
    return LockTry::Failed;
  }
}

// Whether some open file holds a lock that a write lock would conflict
// with (Busy), without taking one; Unsupported where the system cannot
// tell.
LockTry ProbeLock(int fd) {
  struct flock fl {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  if (::fcntl(fd, F_OFD_GETLK, &fl) != 0) return LockTry::Unsupported;
  return fl.l_type == F_UNLCK ? LockTry::Taken : LockTry::Busy;
}

// True when path still names the file open as fd: a holder that let go in
// the meantime removed it, and a lock on a removed file holds nothing.
bool StillNamedBy(int fd, const std::string& path) {
  struct stat open {}, named {};
  if (::fstat(fd, &open) != 0 || ::lstat(path.c_str(), &named) != 0) return false;
  return open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

bool WriteText(int fd, const std::string& text) {
  if (::ftruncate(fd, 0) != 0) return false;
  return ::pwrite(fd, text.data(), text.size(), 0) == static_cast<ssize_t>(text.size());
}

bool FolderRefusesWrites(int err) { return err == EACCES || err == EPERM || err == EROFS; }

// The lock file opened without following a link: a link planted in a
// shared folder must not make this program write elsewhere.
int OpenLockFile(const std::string& lockPath, int access) {
  const int flags = access | O_CLOEXEC | O_NOFOLLOW | (access == O_RDWR ? O_CREAT : 0);
  for (;;) {
    const int fd = ::open(lockPath.c_str(), flags, 0644);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

}  // namespace

DataFileLock::~DataFileLock() { Release(); }

DataFileLock::DataFileLock(DataFileLock&& other) noexcept
    : dataPath_(std::move(other.dataPath_)),
      lockPath_(std::move(other.lockPath_)),
      error_(std::move(other.error_)),
      holder_(std::move(other.holder_)),
      fd_(std::exchange(other.fd_, -1)) {}

DataFileLock& DataFileLock::operator=(DataFileLock&& other) noexcept {
  if (this != &other) {
    Release();
    dataPath_ = std::move(other.dataPath_);
    lockPath_ = std::move(other.lockPath_);
    error_ = std::move(other.error_);
    holder_ = std::move(other.holder_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

std::string DataFileLock::LockFilePath(const std::string& dataFilePath) {
  const env::PathParts parts = env::SplitAtLastSeparator(dataFilePath);
  return env::DataFilePath(parts.Folder.empty() ? "." : parts.Folder, "." + parts.Name + ".lock");
}

bool DataFileLock::IsReadOnlyFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::access(path.c_str(), W_OK) != 0;
}

bool DataFileLock::InUseByOther(const std::string& dataFilePath) {
  const int fd = OpenLockFile(LockFilePath(dataFilePath), O_RDONLY);
  if (fd < 0) return false;
  const std::string text = ReadAll(fd);
  const LockOwner owner = ParseLockText(text);
  bool inUse = false;
  switch (ProbeLock(fd)) {
    case LockTry::Busy: inUse = !IsThisProcess(owner); break;
    case LockTry::Taken: inUse = owner.Readable && OfAnotherMachine(owner); break;
    default: inUse = TextClaimsFile(fd, text); break;
  }
  ::close(fd);
  return inUse;
}

LockResult DataFileLock::Acquire(const std::string& dataFilePath) {
  Release();
  error_.clear();
  holder_.clear();
  dataPath_ = dataFilePath;
  lockPath_ = LockFilePath(dataFilePath);

  struct stat st {};
  if (::stat(dataFilePath.c_str(), &st) != 0) {
    error_ = dataFilePath + "：" + platform::SystemErrorText(errno);
    return LockResult::Error;
  }
  if (!S_ISREG(st.st_mode)) {
    error_ = dataFilePath + "：ファイルではありません";
    return LockResult::Error;
  }
  if (IsReadOnlyFile(dataFilePath)) return LockResult::ReadOnlyFile;

  for (int attempt = 0; attempt < kAcquireAttempts; ++attempt) {
    const int fd = OpenLockFile(lockPath_, O_RDWR);
    if (fd < 0) {
      const int err = errno;
      if (FolderRefusesWrites(err)) return LockResult::ReadOnlyFile;
      error_ = lockPath_ + "：" + (err == ELOOP ? std::string("ロックファイルがリンクになっています")
                                                : platform::SystemErrorText(err));
      return LockResult::Error;
    }
    const LockTry taken = TryLock(fd, F_WRLCK);
    if (taken == LockTry::Failed) {
      error_ = lockPath_ + "：" + platform::SystemErrorText(errno);
      ::close(fd);
      return LockResult::Error;
    }
    const std::string text = ReadAll(fd);
    if (taken == LockTry::Busy) {
      holder_ = HolderTextOf(text);
      ::close(fd);
      return LockResult::LockedByOther;
    }
    if (!StillNamedBy(fd, lockPath_)) {  // removed by a holder that just let go: open the new one
      ::close(fd);
      continue;
    }
    // A holder on another machine may hold a lock this machine cannot see;
    // without locks at all, only the text tells.
    const LockOwner owner = ParseLockText(text);
    const bool claimed = taken == LockTry::Unsupported ? TextClaimsFile(fd, text)
                                                        : owner.Readable && OfAnotherMachine(owner);
    if (claimed) {
      holder_ = HolderTextOf(text);
      ::close(fd);
      return LockResult::LockedByOther;
    }
    if (!WriteText(fd, OwnLockText())) {
      error_ = lockPath_ + "：" + platform::SystemErrorText(errno);
      ::close(fd);
      return LockResult::Error;
    }
    fd_ = fd;
    return LockResult::Locked;
  }
  return LockResult::LockedByOther;
}

void DataFileLock::Release() {
  if (fd_ < 0) return;
  const int fd = std::exchange(fd_, -1);
  // The file is removed while the lock is still ours, so that nobody takes
  // a lock on it in between; whoever opened it before then finds it gone.
  if (StillNamedBy(fd, lockPath_) && ReadAll(fd) == OwnLockText()) ::unlink(lockPath_.c_str());
  ::close(fd);
}

bool HoldSavedFile(DataFileLock& held, const std::string& dataFilePath) {
  if (held.Held() && held.DataFilePath() == dataFilePath) return false;
  DataFileLock lock;
  const bool readOnly = lock.Acquire(dataFilePath) != LockResult::Locked;
  held = std::move(lock);
  return readOnly;
}

}  // namespace lock
