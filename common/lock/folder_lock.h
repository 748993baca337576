#pragma once
// The lock of the files of one folder that several processes change and
// read: a lock file in the folder on which each holder keeps an advisory
// lock of the system (flock), exclusive for a process that changes the
// files, shared for one that reads them. The system lets go of it when the
// holder ends in any way, so that a crashed or killed holder never blocks
// the next one. The lock file itself stays in the folder: one removed while
// another process waits on it would let two hold the folder at once.
//
// The lock is of the open file, not of the process: two locks of one
// process on one folder exclude each other too.

#include <chrono>
#include <functional>
#include <string>

namespace lock {

enum class FolderLockMode { Exclusive, Shared };

enum class FolderLockResult {
  Locked,     // the lock is ours until Release
  Busy,       // another holder kept it for the whole wait
  Stopped,    // the waiting callback stopped the wait
  NoLockFile, // there is no lock file, and none was to be made (see ErrorText when it could not be)
  NoLocks,    // the file system keeps no locks: nothing can be serialised there
};

// Called while the lock is held by another, about every poll interval, with
// the time waited so far; false stops the wait.
using FolderLockWaiting = std::function<bool(std::chrono::milliseconds waited)>;

class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock();
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock of folder/lockName in mode, waiting at most `wait` for
  // the holders before it. create: the lock file is made when it is not
  // there (a process that changes the folder); otherwise only a lock file
  // that is there is locked (a reader, who makes nothing in the folder). A
  // lock held before is released first.
  FolderLockResult Acquire(const std::string& folder, const std::string& lockName, FolderLockMode mode,
                           std::chrono::milliseconds wait, bool create, const FolderLockWaiting& waiting = {});
  // Lets go of the lock; safe to call at any time.
  void Release();

  bool Held() const { return fd_ >= 0; }
  const std::string& LockFilePath() const { return path_; }
  // After NoLockFile or NoLocks: why, in the user's words (empty when
  // there simply is no lock file).
  const std::string& ErrorText() const { return error_; }

 private:
  std::string path_;
  std::string error_;
  int fd_ = -1;
};

}  // namespace lock
