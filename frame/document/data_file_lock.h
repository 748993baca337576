#pragma once
// The in-use mark of the data file the program holds open. Several instances
// may run at once; the one that opens a file first holds it, and the others
// may only read it. The mark is an advisory lock file beside the data file,
// "." + name + ".lock", created exclusively and holding the process id and
// the machine's name. The user's file itself is never changed. A lock left
// behind by a process of this machine that no longer runs is stale and is
// taken over.

#include <cstdint>
#include <string>

namespace frame {

enum class LockResult {
  Locked,         // the lock is ours until Release
  LockedByOther,  // another running instance holds the file
  ReadOnlyFile,   // the file (or its folder) cannot be written: it may only be read
  Error,          // the file is missing or the lock could not be made; see ErrorText
};

class DataFileLock {
 public:
  DataFileLock() = default;
  ~DataFileLock();
  DataFileLock(DataFileLock&& other) noexcept;
  DataFileLock& operator=(DataFileLock&& other) noexcept;
  DataFileLock(const DataFileLock&) = delete;
  DataFileLock& operator=(const DataFileLock&) = delete;

  // Takes the lock of dataFilePath; a lock held before is released first.
  LockResult Acquire(const std::string& dataFilePath);
  // Deletes the lock file, when it is still ours. Safe to call at any time.
  void Release();

  bool Held() const { return held_; }
  const std::string& DataFilePath() const { return dataPath_; }
  const std::string& ErrorText() const { return error_; }

  // "." + name + ".lock" in the folder of the data file.
  static std::string LockFilePath(const std::string& dataFilePath);
  // No write permission bit for anyone, or not writable by this user.
  static bool IsReadOnlyFile(const std::string& path);
  // True when a running instance other than this lock's holder has the file
  // (for the save command, which must not write over a file held elsewhere).
  static bool InUseByOther(const std::string& dataFilePath);

 private:
  std::string dataPath_;
  std::string lockPath_;
  std::string error_;
  bool held_ = false;
};

}  // namespace frame
