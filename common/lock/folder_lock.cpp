#include "common/lock/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <utility>

#include "common/env/data_file_path.h"
#include "platform/core/system_error_text.h"

namespace lock {
namespace {

// How often a waiting process looks again. A holder keeps the lock for the
// few milliseconds its files take; the waiting callback moves a progress
// bar at this pace.
constexpr std::chrono::milliseconds kPoll{20};

int OpenNoFollow(const std::string& path, int flags) {
  for (;;) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

bool MayNotWrite(int err) { return err == EACCES || err == EPERM || err == EROFS; }

std::string OpenErrorText(const std::string& path, int err) {
  return path + "：" + (err == ELOOP ? std::string("ロックファイルがリンクになっています") : platform::SystemErrorText(err));
}

}  // namespace

FolderLock::~FolderLock() { Release(); }

FolderLock::FolderLock(FolderLock&& other) noexcept
    : path_(std::move(other.path_)), error_(std::move(other.error_)), fd_(std::exchange(other.fd_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  if (this != &other) {
    Release();
    path_ = std::move(other.path_);
    error_ = std::move(other.error_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

FolderLockResult FolderLock::Acquire(const std::string& folder, const std::string& lockName, FolderLockMode mode,
                                     std::chrono::milliseconds wait, bool create, const FolderLockWaiting& waiting) {
  Release();
  error_.clear();
  path_ = env::DataFilePath(folder.empty() ? "." : folder, lockName);

  // The lock file is opened for reading where it may not be written (a
  // library the user may only read, or whose lock file another user made):
  // the system's lock does not need write access.
  int fd = create ? OpenNoFollow(path_, O_RDWR | O_CREAT) : -1;
  if (fd < 0 && (!create || MayNotWrite(errno))) fd = OpenNoFollow(path_, O_RDONLY);
  if (fd < 0) {
    const int err = errno;
    if (create || err != ENOENT) error_ = OpenErrorText(path_, err);
    return FolderLockResult::NoLockFile;
  }

  const int operation = (mode == FolderLockMode::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    if (::flock(fd, operation) == 0) {
      fd_ = fd;
      return FolderLockResult::Locked;
    }
    const int err = errno;
    if (err == EINTR) continue;
    if (err != EWOULDBLOCK) {
      error_ = path_ + "：" + platform::SystemErrorText(err);
      ::close(fd);
      return FolderLockResult::NoLocks;
    }
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    if (waited >= wait) {
      ::close(fd);
      return FolderLockResult::Busy;
    }
    if (waiting && !waiting(waited)) {
      ::close(fd);
      return FolderLockResult::Stopped;
    }
    std::this_thread::sleep_for(std::min(kPoll, wait - waited));
  }
}

void FolderLock::Release() {
  if (fd_ < 0) return;
  ::close(std::exchange(fd_, -1));  // closing the file lets go of its lock
}

}  // namespace lock
