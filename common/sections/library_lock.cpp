#include "common/sections/library_lock.h"

#include "common/textfile/file_error.h"
#include "common/textfile/file_set.h"

namespace sections {

lock::FolderLock LockLibraryForWriting(const std::string& folder, std::chrono::milliseconds wait,
                                       const lock::FolderLockWaiting& waiting) {
  lock::FolderLock held;
  switch (held.Acquire(folder, kLibraryLockName, lock::FolderLockMode::Exclusive, wait, true, waiting)) {
    case lock::FolderLockResult::Locked:
    case lock::FolderLockResult::NoLocks:
      break;
    case lock::FolderLockResult::Busy:
      throw textfile::FileError(folder, 0,
                                "別の登録がこのフォルダに書き込んでいます．" +
                                    std::to_string((wait.count() + 999) / 1000) +
                                    "秒待っても終わらないため，登録をやめました．何も書き込んでいません．"
                                    "その登録が終わってから，もう一度登録してください．");
    case lock::FolderLockResult::Stopped:
      throw textfile::FileError(folder, 0,
                                "別の登録がこのフォルダに書き込み終わるのを待たずに，登録をやめました．何も書き込んでいません．");
    case lock::FolderLockResult::NoLockFile:
      throw textfile::FileError(folder, 0,
                                std::string("登録を一つずつ行うためのファイル ") + kLibraryLockName +
                                    " をこのフォルダに作れないため，登録できません（" + held.ErrorText() +
                                    "）．何も書き込んでいません．フォルダの書き込みの権限を確かめてください．");
  }
  return held;
}

lock::FolderLock LockLibraryForReading(const std::string& folder) {
  lock::FolderLock held;
  held.Acquire(folder, kLibraryLockName, lock::FolderLockMode::Shared, kLibraryReaderWait, false);
  return held;
}

void CompleteInterruptedRegistration(const std::string& folder, const std::vector<std::string>& toWrite) {
  if (!textfile::HasFileSetJournals(folder)) return;
  lock::FolderLock held;
  const lock::FolderLockResult taken =
      held.Acquire(folder, kLibraryLockName, lock::FolderLockMode::Exclusive, kLibraryReaderWait, true);
  // A registration holds the folder: it completes what it finds before it
  // reads anything. Where no lock can be had at all (a folder the user may
  // not write, a file system without locks) nobody registers under one, and
  // the completion goes on as it always did.
  if (taken == lock::FolderLockResult::Busy) return;
  textfile::CompleteInterruptedFileSets(folder, toWrite);
}

}  // namespace sections
