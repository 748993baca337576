#pragma once
// One registration at a time into a folder of the section library. A
// registration reads the shape file, adds its row and replaces the files;
// two at once would each add their row to the file as it was before the
// other, and one row would be lost while both report success. Every writer
// of the library (the section program's registration, the build tool of
// the rolled library) holds the folder's lock exclusively from the reading
// of the shape file to the last file put in place; a reader holds it shared
// while it reads, and completes what a stopped registration left only under
// the exclusive lock. The lock is the system's on the hidden file
// kLibraryLockName in the folder, which a crashed holder never keeps.

#include <chrono>
#include <string>
#include <vector>

#include "common/lock/folder_lock.h"

namespace sections {

inline constexpr char kLibraryLockName[] = ".section-library.lock";

// How long a registration waits for another registration or a reader of
// the same folder before it gives up (each holds the folder for the few
// milliseconds its files take).
inline constexpr std::chrono::milliseconds kRegistrationWait{15000};
// How long a reader waits for a registration before it reads the folder as
// it stands, which is safe: every file of a registration is put in place
// by one rename, the shape file last.
inline constexpr std::chrono::milliseconds kLibraryReaderWait{2000};

// The folder held for a registration, until the lock goes. Throws
// textfile::FileError naming the folder, with nothing written, when another
// holder kept it for the whole wait, when waiting stopped the wait, or when
// the lock file cannot be made (a folder that may not be written). On a
// file system that keeps no locks the registration goes on without one.
lock::FolderLock LockLibraryForWriting(const std::string& folder, std::chrono::milliseconds wait = kRegistrationWait,
                                       const lock::FolderLockWaiting& waiting = {});

// The folder held for a reading: shared with other readers, after a
// registration going on has ended. Not held when the folder has no lock
// file (no registration has run there) or a registration keeps it longer
// than kLibraryReaderWait: the folder is then read as it stands.
lock::FolderLock LockLibraryForReading(const std::string& folder);

// Completes what registrations into folder that were stopped part way left
// half done (textfile::CompleteInterruptedFileSets), under the folder's
// lock; when a registration holds the folder, it completes them itself and
// nothing is done here. toWrite as CompleteInterruptedFileSets takes it.
// Throws textfile::FileError as CompleteInterruptedFileSets does.
void CompleteInterruptedRegistration(const std::string& folder, const std::vector<std::string>& toWrite = {});

}  // namespace sections
