#include "common/textfile/file_set.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <memory>
#include <set>
#include <utility>

#include "common/basic/basic_error.h"
#include "common/textfile/file_error.h"
#include "common/textfile/temp_file_beside.h"
#include "common/textfile/text_file.h"
#include "platform/core/system_error_text.h"

namespace textfile {
namespace {

// The journal: a header line, the number of files, then per file its
// name's and its contents' lengths on a line followed by the name and the
// contents, and an end line.
constexpr std::string_view kJournalHead = "ZENK-FILE-SET 1\n";
constexpr std::string_view kJournalTail = "END\n";
constexpr std::string_view kJournalStem = "file-set";
constexpr std::string_view kJournalEnd = ".journal";

// A name of a file in the folder itself: no folder part, not the folder or
// its parent.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::string InFolder(const std::string& folder, const std::string& name) {
  return (std::filesystem::path(folder.empty() ? "." : folder) / name).string();
}

// Reads "<number><sep>" at the front of rest, the number written as
// FileSetJournalBytes writes it (no leading zero).
bool TakeNumber(std::string_view& rest, char sep, std::size_t& value) {
  if (rest.size() >= 2 && rest[0] == '0' && rest[1] != sep) return false;
  const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
  if (ec != std::errc() || end == rest.data() || end == rest.data() + rest.size() || *end != sep) return false;
  rest.remove_prefix(static_cast<std::size_t>(end - rest.data()) + 1);
  return true;
}

bool TakeText(std::string_view& rest, std::string_view text) {
  if (!rest.starts_with(text)) return false;
  rest.remove_prefix(text.size());
  return true;
}

// The journals in folder made on this machine by the user, oldest first.
std::vector<std::string> JournalsOfThisMachine(const std::string& folder) {
  std::vector<std::pair<std::int64_t, std::string>> found;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return {};
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (!MakerOnThisMachine(entry->d_name, kJournalEnd)) continue;
    struct stat st {};
    // A journal is followed only when it is a file of the user's own: one
    // that another user (or a link) put there could name any of the user's
    // files in the folder.
    if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid()) {
      continue;
    }
    found.emplace_back(static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, entry->d_name);
  }
  ::closedir(dir);
  std::sort(found.begin(), found.end());
  std::vector<std::string> names;
  for (auto& f : found) names.push_back(std::move(f.second));
  return names;
}

// An open journal, closed (and its lock given up) when the object goes.
class JournalFile {
 public:
  explicit JournalFile(int fd) : fd_(fd) {}
  ~JournalFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  JournalFile(const JournalFile&) = delete;
  JournalFile& operator=(const JournalFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// The writer holds the lock of its journal from before the journal bears
// its name until it has removed it, and the system gives the lock up when
// the writer ends, however it ends: a journal whose lock can be taken is
// one its writer left. Where the file system keeps no locks, the process
// named in the journal's name tells.
bool WriterEnded(int fd, const std::string& name) {
  if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
  if (errno == EWOULDBLOCK || errno == EINTR) return false;
  return MadeByEndedProcess(name, kJournalEnd);
}

// The names of the files of a set, as a message lists them.
std::string NamesText(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& n : names) text += (text.empty() ? "" : "、") + n;
  return text;
}

// A journal that cannot be read: its change cannot be completed, and no
// set is written into the folder over it, until the user has looked at the
// files and taken the journal away.
[[noreturn]] void RefuseUnreadableJournal(const std::string& folder, const std::string& journal,
                                          const std::vector<std::string>& toWrite) {
  const std::string files = toWrite.empty() ? "このフォルダのファイル" : "このフォルダのファイル（" + NamesText(toWrite) + "）";
  throw FileError(folder.empty() ? "." : folder, 0,
                  "以前に中断された書き込みの記録ファイル " + journal + " を読めないため，" + files +
                      "を書き込めません．中断された書き込みは完了できません．フォルダのファイルが正しいか確かめてから，"
                      "記録ファイル " + journal + " を削除し，もう一度やり直してください．");
}

void CompleteJournal(const std::string& folder, const std::string& name, const std::vector<std::string>& toWrite) {
  const std::string path = InFolder(folder, name);
  const JournalFile journal(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (journal.fd() < 0 || !WriterEnded(journal.fd(), name)) return;
  // Still the journal of that name: a writer that ended well removed it
  // before it gave up the lock.
  struct stat open {}, named {};
  if (::fstat(journal.fd(), &open) != 0 || ::lstat(path.c_str(), &named) != 0 || open.st_ino != named.st_ino ||
      open.st_dev != named.st_dev) {
    return;
  }
  std::optional<std::vector<FileSetEntry>> files;
  try {
    files = ReadFileSetJournal(ReadFileBytes(path));
  } catch (const FileError&) {
    files.reset();
  }
  if (!files) RefuseUnreadableJournal(folder, name, toWrite);
  for (const FileSetEntry& f : *files) WriteFileAtomic(InFolder(folder, f.Name), f.Bytes);
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    throw FileError(basic::ErrorCode::FileAccess, path, "ファイルを削除できません", platform::SystemErrorText(errno));
  }
  SyncFolder(folder);
}

// Puts the journal of a set into the folder: written whole beside its name
// and renamed, its lock taken before it bears the name and held until the
// object goes.
class HeldJournal {
 public:
  HeldJournal(const std::string& folder, const std::vector<FileSetEntry>& files)
      : path_(InFolder(folder, NameOfThisProcess(std::string(kJournalStem), kJournalEnd))) {
    const OpenTempFile made = OpenTempFileBeside(path_);
    const std::string& temp = made.Name;
    fd_ = made.Fd;
    ::flock(fd_, LOCK_EX | LOCK_NB);  // a file system without locks: the name tells
    const std::string bytes = FileSetJournalBytes(files);
    std::string_view rest = bytes;
    while (!rest.empty()) {
      const ssize_t n = ::write(fd_, rest.data(), rest.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) FailRemoving(temp);
      rest.remove_prefix(static_cast<std::size_t>(n));
    }
    if (SyncFileData(fd_) != 0 || ::rename(temp.c_str(), path_.c_str()) != 0) FailRemoving(temp);
    SyncFolder(folder);
  }
  ~HeldJournal() {
    if (fd_ >= 0) ::close(fd_);
  }
  HeldJournal(const HeldJournal&) = delete;
  HeldJournal& operator=(const HeldJournal&) = delete;

  const std::string& Path() const { return path_; }
  // The set is in place (or put back): the journal goes.
  void Remove() const { ::unlink(path_.c_str()); }

 private:
  [[noreturn]] void Fail(int error) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    throw FileError(basic::ErrorCode::FileAccess, path_, "ファイルに書き込めません", platform::SystemErrorText(error));
  }
  [[noreturn]] void FailRemoving(const std::string& temp) {
    const int error = errno;
    ::unlink(temp.c_str());
    Fail(error);
  }

  std::string path_;
  int fd_ = -1;
};

// The journal put in place. It is a hidden file of the program's own: a
// failure names the folder and the set's files, none of which has changed.
std::unique_ptr<HeldJournal> PutJournal(const std::string& folder, const std::vector<FileSetEntry>& files,
                                        const std::vector<std::string>& names) {
  try {
    return std::make_unique<HeldJournal>(folder, files);
  } catch (const FileError& e) {
    throw FileError(e.code(), folder.empty() ? "." : folder,
                    "ファイル（" + NamesText(names) +
                        "）を書き込む前の記録をこのフォルダに置けないため，書き込みを止めました．どのファイルも変更していません．"
                        "フォルダの空き容量と書き込みの権限を確かめてから，もう一度やり直してください．",
                    e.Reason().empty() ? e.Cause() : e.Reason());
  }
}

// One file of a set on its way: its writer, and what it held before.
struct StagedFile {
  std::string Path;
  std::optional<std::string> Old;  // nullopt: there was no file
  std::unique_ptr<AtomicFileWriter> Writer;
};

// After a failure part way through putting the files in place: the first
// `placed` files get their old contents back (or go, when they are new),
// and the journal goes. When that fails too, the journal stays, so that
// the change is completed later rather than left half done.
void PutBack(const std::vector<StagedFile>& staged, std::size_t placed, const HeldJournal& journal) noexcept {
  bool whole = true;
  for (std::size_t i = 0; i < placed; ++i) {
    const StagedFile& f = staged[i];
    try {
      if (f.Old) {
        WriteFileAtomic(f.Path, *f.Old);
      } else if (::unlink(f.Path.c_str()) != 0 && errno != ENOENT) {
        whole = false;
      }
    } catch (...) {
      whole = false;
    }
  }
  if (whole) journal.Remove();
}

}  // namespace

std::string FileSetJournalBytes(const std::vector<FileSetEntry>& files) {
  std::string out(kJournalHead);
  out += std::to_string(files.size()) + "\n";
  for (const FileSetEntry& f : files) {
    out += std::to_string(f.Name.size()) + " " + std::to_string(f.Bytes.size()) + "\n";
    out += f.Name;
    out += f.Bytes;
  }
  out += kJournalTail;
  return out;
}

std::optional<std::vector<FileSetEntry>> ReadFileSetJournal(std::string_view bytes) {
  std::string_view rest = bytes;
  std::size_t count = 0;
  if (!TakeText(rest, kJournalHead) || !TakeNumber(rest, '\n', count)) return std::nullopt;
  std::vector<FileSetEntry> files;
  for (std::size_t i = 0; i < count; ++i) {
    std::size_t nameLength = 0, byteLength = 0;
    if (!TakeNumber(rest, ' ', nameLength) || !TakeNumber(rest, '\n', byteLength)) return std::nullopt;
    if (nameLength > rest.size() || byteLength > rest.size() - nameLength) return std::nullopt;
    FileSetEntry f{std::string(rest.substr(0, nameLength)), std::string(rest.substr(nameLength, byteLength))};
    rest.remove_prefix(nameLength + byteLength);
    if (!IsPlainFileName(f.Name)) return std::nullopt;
    files.push_back(std::move(f));
  }
  if (rest != kJournalTail) return std::nullopt;
  return files;
}

bool HasFileSetJournals(const std::string& folder) { return !JournalsOfThisMachine(folder).empty(); }

void CompleteInterruptedFileSets(const std::string& folder, const std::vector<std::string>& toWrite) {
  for (const std::string& name : JournalsOfThisMachine(folder)) CompleteJournal(folder, name, toWrite);
}

void WriteFileSet(const std::string& folder, const std::vector<FileSetEntry>& files, const FileSetStep& afterStep) {
  const auto step = [&afterStep] {
    if (afterStep) afterStep();
  };
  std::vector<std::string> names;
  for (const FileSetEntry& f : files) names.push_back(f.Name);
  // A set left half done would otherwise be completed later, over this one.
  CompleteInterruptedFileSets(folder, names);
  std::set<std::string> distinct;
  for (const FileSetEntry& f : files) {
    if (!IsPlainFileName(f.Name) || !distinct.insert(f.Name).second) {
      throw FileError(InFolder(folder, f.Name), 0, "ファイル名が正しくありません");
    }
  }
  // Every target checked, and its old contents kept, before anything is
  // written: the writers refuse a read-only file or a folder.
  std::vector<StagedFile> staged;
  for (const FileSetEntry& f : files) {
    StagedFile s;
    s.Path = InFolder(folder, f.Name);
    s.Writer = std::make_unique<AtomicFileWriter>(s.Path);
    struct stat st {};
    if (::stat(s.Path.c_str(), &st) == 0) s.Old = ReadFileBytes(s.Path);
    staged.push_back(std::move(s));
  }
  for (std::size_t i = 0; i < files.size(); ++i) {
    staged[i].Writer->Write(files[i].Bytes);
    staged[i].Writer->Prepare();
    step();
  }
  const std::unique_ptr<HeldJournal> held = PutJournal(folder, files, names);
  const HeldJournal& journal = *held;
  step();
  for (std::size_t i = 0; i < staged.size(); ++i) {
    try {
      staged[i].Writer->Commit();
    } catch (...) {
      PutBack(staged, i, journal);
      throw;
    }
    step();
  }
  journal.Remove();
  SyncFolder(folder);
  step();
}

}  // namespace textfile
