// Whole-file writes that never leave half a file: the bytes go to a new file
// beside the target, are flushed to disk, and the new file is renamed over
// the target in one step.
//
// The temporary file's name tells who made it: the target's name, this
// program's mark, the machine and the process id. A save killed half way
// leaves its temporary file behind; the next save into that folder (and the
// start of a program in its work folder) removes those whose process no
// longer runs on this machine, and no other file.

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "common/basic/basic_error.h"
#include "common/textfile/file_error.h"
#include "common/textfile/sync_calls.h"
#include "common/textfile/temp_file_beside.h"
#include "common/textfile/text_file.h"
#include "platform/core/environment.h"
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

// Between the target's name and the maker: ".NAME" + kTempMark + "HOST-PID-RANDOM" + kTempEnd.
constexpr std::string_view kTempMark = ".zenk-";
constexpr std::string_view kTempEnd = ".tmp";
constexpr std::size_t kMaxHostInName = 32;
constexpr int kRandomDigits = 16;
// Links followed from the name given to the file written, as the system
// follows them when it opens a path.
constexpr int kMaxLinks = 40;

// The machine as it goes into a temporary name: no "." or "-" (they
// separate the parts) and no "/".
std::string HostInName() {
  char buf[256] = {};
  if (::gethostname(buf, sizeof buf - 1) != 0) buf[0] = 0;
  std::string host(buf);
  if (host.size() > kMaxHostInName) host.resize(kMaxHostInName);
  for (char& c : host) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (!((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'))) c = '_';
  }
  return host.empty() ? std::string("_") : host;
}

struct TempMaker {
  std::string Host;
  std::uint64_t Pid = 0;
};

// The maker of a file named by this module's rule with the given end, from
// its name; false for any other name.
bool ParseTempName(std::string_view name, TempMaker& maker, std::string_view nameEnd = kTempEnd) {
  if (name.size() < 2 || name.front() != '.' || name.size() < nameEnd.size() ||
      name.substr(name.size() - nameEnd.size()) != nameEnd) {
    return false;
  }
  name.remove_suffix(nameEnd.size());
  const std::size_t mark = name.rfind(kTempMark);
  if (mark == std::string_view::npos || mark == 0) return false;
  std::string_view rest = name.substr(mark + kTempMark.size());  // HOST-PID-RANDOM
  const std::size_t dash2 = rest.rfind('-');
  if (dash2 == std::string_view::npos || rest.size() - dash2 - 1 != static_cast<std::size_t>(kRandomDigits)) return false;
  for (const char c : rest.substr(dash2 + 1)) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  rest = rest.substr(0, dash2);
  const std::size_t dash1 = rest.rfind('-');
  if (dash1 == std::string_view::npos || dash1 == 0) return false;
  const std::string_view pid = rest.substr(dash1 + 1);
  const auto [end, ec] = std::from_chars(pid.data(), pid.data() + pid.size(), maker.Pid);
  if (pid.empty() || ec != std::errc() || end != pid.data() + pid.size()) return false;
  maker.Host = std::string(rest.substr(0, dash1));
  return true;
}

// The file a name stands for once the links of its last part are followed
// (a link to a link included): writing to the link writes that file, and the
// link stays a link. The folders on the way need no resolving, as the
// temporary file goes into the same folder as the file it replaces.
std::filesystem::path FollowLinks(const std::string& path) {
  std::filesystem::path at(path);
  for (int hop = 0;; ++hop) {
    struct stat st {};
    if (::lstat(at.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return at;
    if (hop == kMaxLinks) Fail(path, ELOOP);
    std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
    const ssize_t n = ::readlink(at.c_str(), target.data(), target.size());
    if (n < 0) Fail(path, errno);
    if (static_cast<std::size_t>(n) >= target.size()) Fail(path, ENAMETOOLONG);
    target.resize(static_cast<std::size_t>(n));
    const std::filesystem::path next(target);
    at = next.is_absolute() ? next : (at.has_parent_path() ? at.parent_path() : ".") / next;
  }
}

// "." + stem + ".zenk-HOST-PID-RANDOM" + end, a new random part each time.
std::string MakerName(const std::string& stem, std::string_view end) {
  std::random_device random;
  char digits[kRandomDigits + 1];
  std::snprintf(digits, sizeof digits, "%08x%08x", random(), random());
  return "." + stem + std::string(kTempMark) + HostInName() + "-" + std::to_string(::getpid()) + "-" + digits +
         std::string(end);
}

// The temporary file beside the target: removed again unless Commit renamed
// it over the target.
class TempFile {
 public:
  TempFile(const std::filesystem::path& folder, const std::string& target_name, const std::string& path) {
    // A long target name is shortened so that the temporary name still fits
    // the file system's limit on names.
    const std::string stem = target_name.substr(0, 64);
    for (int attempt = 0; attempt < 100; ++attempt) {
      name_ = (folder / MakerName(stem, kTempEnd)).string();
      fd_ = ::open(name_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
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
  // Keeps the file, closed, under its name.
  std::string Keep() {
    ::close(fd_);
    fd_ = -1;
    committed_ = true;
    return name_;
  }
  // Keeps the file under its name and hands over its open descriptor.
  OpenTempFile Release() {
    OpenTempFile kept{name_, fd_};
    fd_ = -1;
    committed_ = true;
    return kept;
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

}  // namespace

std::string NameOfThisProcess(const std::string& stem, std::string_view end) { return MakerName(stem, end); }

std::optional<std::uint32_t> MakerOnThisMachine(std::string_view name, std::string_view end) {
  TempMaker maker;
  if (!ParseTempName(name, maker, end) || maker.Host != HostInName() || maker.Pid > 0x7FFFFFFF) return std::nullopt;
  return static_cast<std::uint32_t>(maker.Pid);
}

bool MadeByEndedProcess(std::string_view name, std::string_view end) {
  const std::optional<std::uint32_t> pid = MakerOnThisMachine(name, end);
  return pid && !platform::ProcessRuns(*pid);
}

bool IsTempFileOfEndedProcess(std::string_view name) { return MadeByEndedProcess(name, kTempEnd); }

void RemoveStaleTempFiles(const std::string& folder) {
  const std::string at = folder.empty() ? std::string(".") : folder;
  DIR* dir = ::opendir(at.c_str());
  if (dir == nullptr) return;
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsTempFileOfEndedProcess(entry->d_name)) continue;
    struct stat st {};
    // Only a file of this module's making: never a folder, never through a link.
    if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)) {
      ::unlinkat(dirFd, entry->d_name, 0);
    }
  }
  ::closedir(dir);
}

struct AtomicFileWriter::Impl {
  std::string Path;
  std::filesystem::path Target, Folder;
  bool ReplacesFile = false;
  bool Prepared = false;
  bool Flush = true;
  mode_t Mode = 0;
  std::optional<TempFile> Temp;
};

AtomicFileWriter::AtomicFileWriter(const std::string& path, Durability durability) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  m.Path = path;
  m.Flush = durability == Durability::Flushed;
  if (path.empty() || !std::filesystem::path(path).has_filename()) Fail(path, "ファイル名がありません");
  // Through a link, the file the link names is replaced and the link kept.
  m.Target = FollowLinks(path);
  if (!m.Target.has_filename()) Fail(path, "ファイル名がありません");
  m.Folder = m.Target.has_parent_path() ? m.Target.parent_path() : ".";

  // An existing file; a folder in its place is refused before anything is
  // made, as the rename over it could only fail.
  struct stat existing {};
  const bool exists = ::stat(m.Target.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) Fail(path, EISDIR);
  m.ReplacesFile = exists;
  if (m.ReplacesFile && ((existing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
                         ::access(m.Target.c_str(), W_OK) != 0)) {
    Fail(path, "読み取り専用のファイルです");
  }
  m.Mode = existing.st_mode & 07777;
  RemoveStaleTempFiles(m.Folder.string());
  m.Temp.emplace(m.Folder, m.Target.filename().string(), path);
}

AtomicFileWriter::~AtomicFileWriter() = default;

void AtomicFileWriter::Write(std::string_view bytes) { WriteAll(impl_->Temp->fd(), bytes, impl_->Path); }

void AtomicFileWriter::Prepare() {
  Impl& m = *impl_;
  if (m.Prepared) return;
  TempFile& temp = *m.Temp;
  if (m.ReplacesFile && ::fchmod(temp.fd(), m.Mode) != 0) Fail(m.Path, errno);
  if (m.Flush && SyncFileData(temp.fd()) != 0) Fail(m.Path, errno);
  if (temp.Close() != 0) Fail(m.Path, errno);
  m.Prepared = true;
}

void AtomicFileWriter::Commit() {
  Impl& m = *impl_;
  Prepare();
  if (m.Temp->RenameTo(m.Target.string()) != 0) Fail(m.Path, errno);
  if (m.Flush) SyncFolder(m.Folder);
}

OpenTempFile OpenTempFileBeside(const std::string& path) {
  if (path.empty() || !std::filesystem::path(path).has_filename()) Fail(path, "ファイル名がありません");
  const std::filesystem::path target = FollowLinks(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  RemoveStaleTempFiles(folder.string());
  TempFile temp(folder, target.filename().string(), path);
  return temp.Release();
}

std::string CreateTempFileBeside(const std::string& path) {
  const OpenTempFile temp = OpenTempFileBeside(path);
  ::close(temp.Fd);
  return temp.Name;
}

void WriteFileAtomic(const std::string& path, std::string_view bytes, Durability durability) {
  AtomicFileWriter file(path, durability);
  file.Write(bytes);
  file.Commit();
}

}  // namespace textfile
