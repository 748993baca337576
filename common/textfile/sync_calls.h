#pragma once
// The one way the file writers make what they wrote durable: a file's data
// (its descriptor synced) and a folder's entries (after a rename into it).
// While a SyncCallRecorder lives, every such call is noted with the file or
// folder it was made on (device and inode, which stay with a file through
// its renames), so that a test can see that each written file and its
// folder were synced, and in which order.

#include <sys/types.h>

#include <mutex>
#include <string>
#include <vector>

namespace textfile {

enum class SyncKind { FileData, FolderEntries };

struct SyncCall {
  SyncKind Kind = SyncKind::FileData;
  dev_t Device = 0;
  ino_t Inode = 0;
  bool operator==(const SyncCall&) const = default;
};

// fsync of an open file; 0 or -1 with errno as fsync gives them.
int SyncFileData(int fd);
// The entries of folder ("" the current folder) made durable; a folder
// that cannot be synced (some file systems refuse) is left as it is.
void SyncFolder(const std::string& folder);

class SyncCallRecorder {
 public:
  SyncCallRecorder();
  ~SyncCallRecorder();
  SyncCallRecorder(const SyncCallRecorder&) = delete;
  SyncCallRecorder& operator=(const SyncCallRecorder&) = delete;

  std::vector<SyncCall> Calls() const;
  void Note(const SyncCall& call);

 private:
  mutable std::mutex mutex_;
  std::vector<SyncCall> calls_;
  SyncCallRecorder* previous_;
};

}  // namespace textfile
