// Whole-file writes that never leave half a file: the bytes go to a new file
// beside the target, are flushed to disk, and the new file is renamed over
// the target in one step.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "common/basic/basic_error.h"
#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "platform/core/system_error_text.h"

namespace textfile {
namespace {

constexpr const char* kCannotWrite = "ファイルに書き込めません";

[[noreturn]] void Fail(const std::string& path, int error) {
  const basic::ErrorCode code = (error == ENOENT || error == ENOTDIR) ? basic::ErrorCode::PathNotFound
                                                                      : basic::ErrorCode::FileAccess;
  throw FileError(code, path, kCannotWrite, platform::SystemErrorText(error));
}

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw FileError(basic::ErrorCode::FileAccess, path, kCannotWrite, reason);
}

// The temporary file beside the target: removed again unless Commit renamed
// it over the target.
class TempFile {
 public:
  TempFile(const std::filesystem::path& folder, const std::string& target_name, const std::string& path) {
    std::random_device random;
    // A long target name is shortened so that the temporary name still fits
    // the file system's limit on names.
    const std::string stem = target_name.substr(0, 64);
    for (int attempt = 0; attempt < 100; ++attempt) {
      char suffix[32];
      std::snprintf(suffix, sizeof suffix, ".%08x%08x.tmp", random(), random());
      name_ = (folder / ("." + stem + suffix)).string();
      fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0) return;
      if (errno != EEXIST) Fail(path, errno);
    }
    Fail(path, "フォルダに一時ファイルを作れません");
  }
  ~TempFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!committed_) ::unlink(name_.c_str());
  }
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int fd() const { return fd_; }
  // Closes the file; the close of a network or full disk can report a
  // failed write only here.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }
  int RenameTo(const std::string& target) {
    const int result = ::rename(name_.c_str(), target.c_str());
    if (result == 0) committed_ = true;
    return result;
  }

 private:
  std::string name_;
  int fd_ = -1;
  bool committed_ = false;
};

void WriteAll(int fd, std::string_view bytes, const std::string& path) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(path, errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// Makes the rename itself durable. A folder that cannot be synced (some file
// systems refuse) leaves the file written all the same.
void SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void WriteFileAtomic(const std::string& path, std::string_view bytes) {
  const std::filesystem::path target(path);
  if (path.empty() || !target.has_filename()) Fail(path, "ファイル名がありません");
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";

  // An existing file (a folder in its place makes the rename fail below).
  struct stat existing {};
  const bool replaces_file = ::stat(path.c_str(), &existing) == 0 && !S_ISDIR(existing.st_mode);
  if (replaces_file && ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                        ::access(path.c_str(), W_OK) != 0)) {
    Fail(path, "読み取り専用のファイルです");
  }

  TempFile temp(folder, target.filename().string(), path);
  WriteAll(temp.fd(), bytes, path);
  if (replaces_file && ::fchmod(temp.fd(), existing.st_mode & 07777) != 0) Fail(path, errno);
  if (::fsync(temp.fd()) != 0) Fail(path, errno);
  if (temp.Close() != 0) Fail(path, errno);
  if (temp.RenameTo(path) != 0) Fail(path, errno);
  SyncFolder(folder);
}

}  // namespace textfile
