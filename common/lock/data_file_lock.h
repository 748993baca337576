#pragma once
// The in-use mark of the data file the program holds open. Several instances
// may run at once; the one that opens a file first holds it, and the others
// may only read it. The mark is a lock file beside the data file,
// "." + name + ".lock", on which the holder keeps an advisory lock of the
// system for as long as it holds the file: taking that lock is one atomic
// step, so of any number of instances started at once exactly one holds the
// file, and the system lets go of it when the holder ends in any way, so a
// killed instance leaves nothing that blocks the next one. The file holds
// the holder's process id, machine name and program, for the message that
// names who has the file. The user's file itself is never changed.
//
// A lock file of another machine whose lock this machine cannot see (a
// share that does not pass locks on) is respected; so is the text of a
// running process where the file system offers no locks at all.

#include <cstdint>
#include <string>

namespace lock {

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
  // Deletes the lock file, when it is still ours, and lets go of the lock.
  // Safe to call at any time.
  void Release();

  bool Held() const { return fd_ >= 0; }
  const std::string& DataFilePath() const { return dataPath_; }
  const std::string& ErrorText() const { return error_; }
  // After LockedByOther: who holds the file, as its lock file names it
  // ("Zenk3D12、プロセスID 1234、マシン host"; a holder of an older edition
  // names no program); empty when the holder has not named itself.
  const std::string& HolderText() const { return holder_; }

  // "." + name + ".lock" in the folder of the data file.
  static std::string LockFilePath(const std::string& dataFilePath);
  // No write permission bit for anyone, or not writable by this user.
  static bool IsReadOnlyFile(const std::string& path);
  // True when a running instance other than this process holds the file
  // (for the save command, which must not write over a file held
  // elsewhere). Only looks: it takes no lock, so it never gets in the way
  // of an instance that is starting.
  static bool InUseByOther(const std::string& dataFilePath);

 private:
  std::string dataPath_;
  std::string lockPath_;
  std::string error_;
  std::string holder_;
  int fd_ = -1;  // the open lock file whose lock is ours
};

// After a save to dataFilePath: held takes the lock of the file written
// unless it holds it already. True when the file is then held read-only:
// another instance took it since the save checked it.
bool HoldSavedFile(DataFileLock& held, const std::string& dataFilePath);

}  // namespace lock
