/*
 * Syncs descriptors with fsync and, while a recorder is installed in the shared atomic pointer,
 * notes the call first. A new recorder swaps itself in and keeps the previous one, which its
 * destructor puts back, so nested recorders must end in reverse order.
 */
#include "common/textfile/sync_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>

namespace textfile {
namespace {

std::atomic<SyncCallRecorder*> recorder{nullptr};

void NoteSync(SyncKind kind, int fd) {
  SyncCallRecorder* r = recorder.load();
  if (r == nullptr) return;
  struct stat st {};
  if (::fstat(fd, &st) != 0) return;
  r->Note(SyncCall{kind, st.st_dev, st.st_ino});
}

}  // namespace

int SyncFileData(int fd) {
  // Noted before the fsync, so a record shows that a sync was attempted, not that it succeeded.
  NoteSync(SyncKind::FileData, fd);
  return ::fsync(fd);
}

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  NoteSync(SyncKind::FolderEntries, fd);
  ::fsync(fd);
  ::close(fd);
}

SyncCallRecorder::SyncCallRecorder() : previous_(recorder.exchange(this)) {}

SyncCallRecorder::~SyncCallRecorder() { recorder.store(previous_); }

std::vector<SyncCall> SyncCallRecorder::Calls() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}

void SyncCallRecorder::Note(const SyncCall& call) {
  const std::lock_guard<std::mutex> lock(mutex_);
  calls_.push_back(call);
}

}  // namespace textfile
