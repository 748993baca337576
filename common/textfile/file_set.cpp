#include "common/textfile/file_set.h"

#include <dirent.h>
#include <fcntl.h>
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

void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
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

// The journals in folder whose writers ended, oldest first.
std::vector<std::string> InterruptedJournals(const std::string& folder) {
  std::vector<std::pair<std::int64_t, std::string>> found;
  DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
  if (dir == nullptr) return {};
  const int dirFd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    if (!MadeByEndedProcess(entry->d_name, kJournalEnd)) continue;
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

void CompleteJournal(const std::string& folder, const std::string& name) {
  const std::string path = InFolder(folder, name);
  const std::optional<std::vector<FileSetEntry>> files = ReadFileSetJournal(ReadFileBytes(path));
  if (!files) throw FileError(path, 0, "中断された書き込みの記録を読めません");
  for (const FileSetEntry& f : *files) WriteFileAtomic(InFolder(folder, f.Name), f.Bytes);
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    throw FileError(basic::ErrorCode::FileAccess, path, "ファイルを削除できません", platform::SystemErrorText(errno));
  }
  SyncFolder(folder);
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
void PutBack(const std::vector<StagedFile>& staged, std::size_t placed, const std::string& journal) noexcept {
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
  if (whole) ::unlink(journal.c_str());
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

void CompleteInterruptedFileSets(const std::string& folder) {
  for (const std::string& name : InterruptedJournals(folder)) CompleteJournal(folder, name);
}

void WriteFileSet(const std::string& folder, const std::vector<FileSetEntry>& files, const FileSetStep& afterStep) {
  const auto step = [&afterStep] {
    if (afterStep) afterStep();
  };
  // A set left half done would otherwise be completed later, over this one.
  CompleteInterruptedFileSets(folder);
  std::set<std::string> names;
  for (const FileSetEntry& f : files) {
    if (!IsPlainFileName(f.Name) || !names.insert(f.Name).second) {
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
  const std::string journal = InFolder(folder, NameOfThisProcess(std::string(kJournalStem), kJournalEnd));
  WriteFileAtomic(journal, FileSetJournalBytes(files));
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
  ::unlink(journal.c_str());
  SyncFolder(folder);
  step();
}

}  // namespace textfile
