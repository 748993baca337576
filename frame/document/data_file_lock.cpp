/*
 * Marks a data file as in use through a lock file beside it that names the owning process and its
 * host. Acquire creates that file exclusively; if one already exists, JudgeLock reads it and
 * decides whether its owner still counts, and a stale lock is removed before the next attempt.
 * InUseByOther asks the same judge without changing anything. The held_ flag records ownership: it
 * moves with the object, and Release, which the destructor also runs, does nothing without it.
 */
#include "frame/document/data_file_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <ctime>
#include <fstream>
#include <sstream>
#include <utility>

#include "frame/document/data_file_path.h"
#include "platform/core/environment.h"
#include "platform/core/system_error_text.h"

namespace frame {
namespace {

// A lock whose content cannot be read as "pid" LF "host" is either being
// written this very moment or damaged; after this many seconds it counts as
// damaged and is taken over.
constexpr std::time_t kUnreadableLockGraceSeconds = 10;
constexpr int kAcquireAttempts = 5;

std::string HostName() {
  // The zeroed buffer and the length one short of it keep the last byte zero, so even a truncated
  // name is terminated.
  char buf[256] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0) return std::string();
  return buf;
}

// ParseLockText reads this layout and Release compares it byte for byte, so a change here affects
// both.
std::string OwnLockText() { return std::to_string(platform::ProcessId()) + "\n" + HostName() + "\n"; }

// False means the file could not be opened. An empty file still succeeds, with empty text, which
// then parses as unreadable.
bool ReadWhole(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

struct LockOwner {
  bool Readable = false;
  std::uint32_t Pid = 0;
  std::string Host;  // empty: judged on this machine
};

// The first line must be a number in full: "4711" LF "pc1" LF gives Pid 4711 and Host "pc1",
// "4711" alone is readable with an empty host, and "47x" is unreadable. The upper bound is tested
// before the value is narrowed to 32 bits.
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
  if (lf != std::string::npos) {
    const std::size_t lf2 = text.find('\n', lf + 1);
    owner.Host = text.substr(lf + 1, lf2 == std::string::npos ? std::string::npos : lf2 - lf - 1);
  }
  return owner;
}

// A lock that has vanished is not called old. The comparison is strict, so an age of 10 seconds is
// still within the grace and 11 is past it.
bool OlderThanGrace(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  return std::time(nullptr) - st.st_mtime > kUnreadableLockGraceSeconds;
}

enum class Holder { None, Stale, Live, This };

// Who holds the lock file now; text receives its content.
Holder JudgeLock(const std::string& lockPath, std::string& text) {
  if (!ReadWhole(lockPath, text)) return Holder::None;
  const LockOwner owner = ParseLockText(text);
  if (!owner.Readable) return OlderThanGrace(lockPath) ? Holder::Stale : Holder::Live;
  // A process of another machine cannot be looked at from here.
  if (!owner.Host.empty() && owner.Host != HostName()) return Holder::Live;
  // Tested before ProcessRuns, which would otherwise report our own running process as Live.
  if (owner.Pid == platform::ProcessId()) return Holder::This;
  return platform::ProcessRuns(owner.Pid) ? Holder::Live : Holder::Stale;
}

bool FolderRefusesWrites(int err) { return err == EACCES || err == EPERM || err == EROFS; }

// Creates the lock file exclusively with our text. errno tells why on failure.
bool CreateLockFile(const std::string& lockPath) {
  // O_EXCL makes the check and the creation one step: of several instances trying at once one
  // succeeds and the others get EEXIST.
  const int fd = ::open(lockPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const std::string text = OwnLockText();
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  // Kept now because close and unlink may overwrite errno.
  const int writeErr = errno;
  const bool closed = ::close(fd) == 0;
  if (written && closed) return true;
  ::unlink(lockPath.c_str());
  errno = written ? EIO : writeErr;
  return false;
}

}  // namespace

DataFileLock::~DataFileLock() { Release(); }

DataFileLock::DataFileLock(DataFileLock&& other) noexcept
    : dataPath_(std::move(other.dataPath_)),
      lockPath_(std::move(other.lockPath_)),
      error_(std::move(other.error_)),
      held_(std::exchange(other.held_, false)) {}

DataFileLock& DataFileLock::operator=(DataFileLock&& other) noexcept {
  if (this != &other) {
    // Must come before the members are replaced, since Release finds the old lock through
    // lockPath_.
    Release();
    dataPath_ = std::move(other.dataPath_);
    lockPath_ = std::move(other.lockPath_);
    error_ = std::move(other.error_);
    held_ = std::exchange(other.held_, false);
  }
  return *this;
}

// For a.dat the lock is .a.dat.lock in the same folder; a bare file name uses the current folder.
std::string DataFileLock::LockFilePath(const std::string& dataFilePath) {
  const PathParts parts = SplitAtLastSeparator(dataFilePath);
  return frame::DataFilePath(parts.Folder.empty() ? "." : parts.Folder, "." + parts.Name + ".lock");
}

bool DataFileLock::IsReadOnlyFile(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  // The mode bits are looked at first because access grants root writing even when no write bit is
  // set.
  if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::access(path.c_str(), W_OK) != 0;
}

bool DataFileLock::InUseByOther(const std::string& dataFilePath) {
  std::string text;
  return JudgeLock(LockFilePath(dataFilePath), text) == Holder::Live;
}

LockResult DataFileLock::Acquire(const std::string& dataFilePath) {
  // Any earlier lock is given up first, so a failed call leaves the object holding none.
  Release();
  error_.clear();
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
    errno = 0;
    if (CreateLockFile(lockPath_)) {
      held_ = true;
      return LockResult::Locked;
    }
    const int err = errno;
    if (FolderRefusesWrites(err)) return LockResult::ReadOnlyFile;
    if (err != EEXIST) {
      error_ = lockPath_ + "：" + platform::SystemErrorText(err);
      return LockResult::Error;
    }
    std::string seen;
    const Holder holder = JudgeLock(lockPath_, seen);
    // A lock of this same process also refuses, so two objects cannot both hold one file.
    // Holder::None falls through to another attempt, as the lock disappeared after the creation
    // failed.
    if (holder == Holder::Live || holder == Holder::This) return LockResult::LockedByOther;
    if (holder == Holder::Stale) {
      // Remove it only when it is still the lock judged stale, not one that
      // another instance made in the meantime.
      std::string again;
      if (ReadWhole(lockPath_, again) && again == seen) ::unlink(lockPath_.c_str());
    }
  }
  return LockResult::LockedByOther;
}

void DataFileLock::Release() {
  if (!held_) return;
  held_ = false;
  std::string text;
  // The text is compared again so that a lock another instance has since put in place stays.
  if (ReadWhole(lockPath_, text) && text == OwnLockText()) ::unlink(lockPath_.c_str());
}

}  // namespace frame
