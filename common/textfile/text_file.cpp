#include "common/textfile/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "common/basic/basic_error.h"
#include "common/textfile/file_error.h"
#include "platform/core/system_error_text.h"

namespace textfile {
namespace {

constexpr const char* kCannotOpen = "ファイルを開けません";

[[noreturn]] void Fail(basic::ErrorCode code, const std::string& path, const std::string& failure, int error) {
  throw FileError(code, path, failure, platform::SystemErrorText(error));
}

// Closes the descriptor when reading ends, however it ends.
class ReadDescriptor {
 public:
  explicit ReadDescriptor(int fd) : fd_(fd) {}
  ~ReadDescriptor() { ::close(fd_); }
  ReadDescriptor(const ReadDescriptor&) = delete;
  ReadDescriptor& operator=(const ReadDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

namespace {

// The open descriptor of a file to read, and its size (0 when unknown); a
// file that cannot be opened, or a folder, raises FileError.
int OpenToRead(const std::string& path, std::size_t& size) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(basic::ErrorCode::FileNotFound, path, kCannotOpen, errno);
  struct stat info {};
  const bool known = ::fstat(fd, &info) == 0;
  if (known && S_ISDIR(info.st_mode)) {
    ::close(fd);
    Fail(basic::ErrorCode::FileNotFound, path, kCannotOpen, EISDIR);
  }
  size = known && info.st_size > 0 ? static_cast<std::size_t>(info.st_size) : 0;
  return fd;
}

// Reads up to n bytes into to; 0 at the end of the file.
std::size_t ReadSome(int fd, const std::string& path, char* to, std::size_t n) {
  for (;;) {
    const ssize_t got = ::read(fd, to, n);
    if (got >= 0) return static_cast<std::size_t>(got);
    if (errno != EINTR) Fail(basic::ErrorCode::FileAccess, path, "ファイルを読めません", errno);
  }
}

}  // namespace

std::string ReadFileBytes(const std::string& path) {
  std::size_t size = 0;
  const ReadDescriptor file(OpenToRead(path, size));
  std::string bytes;
  if (size > 0) bytes.reserve(size);
  char buffer[65536];
  while (const std::size_t n = ReadSome(file.get(), path, buffer, sizeof buffer)) bytes.append(buffer, n);
  return bytes;
}

std::string ReadTextFile(const std::string& path) {
  const std::string bytes = ReadFileBytes(path);
  try {
    return FromCp932(bytes);
  } catch (const basic::RuntimeError& e) {
    throw FileError(path, 0, std::string("ファイルを読めません (") + e.what() + ")");
  }
}

namespace {

// Calls take(line, ascii) for every line of text, as SplitLines cuts them:
// CR LF, LF or CR end a line, and a final line end adds no empty line;
// ascii tells that the line holds no byte above 0x7F. The same cut serves
// code page 932 bytes, whose trail bytes are never CR or LF.
bool IsAscii(const char* p, const char* end) {
  std::uint64_t high = 0;
  for (; end - p >= 8; p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    high |= word;
  }
  for (; p < end; ++p) high |= static_cast<unsigned char>(*p);
  return (high & 0x8080808080808080ull) == 0;
}

template <class Take>
void ForEachLine(std::string_view text, const Take& take) {
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    if (lf == nullptr) lf = end;
    const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>(lf - p)));
    const char* q = cr != nullptr ? cr : lf;
    take(std::string_view(p, static_cast<std::size_t>(q - p)), IsAscii(p, q));
    if (q == end) break;
    p = q + (*q == '\r' && q + 1 < end && q[1] == '\n' ? 2 : 1);
  }
}

// The lines of a text ended by line feeds, for the room of the list (a
// text whose lines end in CR alone makes the list grow as it is filled).
// The bytes are searched, not counted one by one: a report of a million
// lines is read at the speed of the search.
std::size_t LineCountOf(std::string_view text) {
  std::size_t count = 1;
  const char* p = text.data();
  const char* const end = p + text.size();
  while (p < end) {
    const void* lf = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
    if (lf == nullptr) break;
    ++count;
    p = static_cast<const char*>(lf) + 1;
  }
  return count;
}

}  // namespace

bool IsAscii(std::string_view text) { return IsAscii(text.data(), text.data() + text.size()); }

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  lines.reserve(LineCountOf(text));
  ForEachLine(text, [&lines](std::string_view line, bool) { lines.emplace_back(line); });
  return lines;
}

namespace {

// The lines of text that are complete, cut as ForEachLine cuts them, while
// more text may follow: a line without its end yet, or ended by a CR that
// may be the first half of a CR LF, waits. Returns the bytes taken.
template <class Take>
std::size_t ForEachCompleteLine(std::string_view text, const Take& take) {
  const char* const begin = text.data();
  const char* p = begin;
  const char* const end = p + text.size();
  while (p < end) {
    const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
    const char* cr = static_cast<const char*>(std::memchr(p, '\r', static_cast<std::size_t>((lf ? lf : end) - p)));
    const char* q = cr != nullptr ? cr : lf;
    if (q == nullptr || (*q == '\r' && q + 1 == end)) break;
    take(std::string_view(p, static_cast<std::size_t>(q - p)), IsAscii(p, q));
    p = q + (*q == '\r' && q[1] == '\n' ? 2 : 1);
  }
  return static_cast<std::size_t>(p - begin);
}

// How a file ends its lines, from the first line end in it: a last CR
// without its LF closes the last line of a file whose lines end in CR
// alone, and cuts that of a file of CR LF ends between the two.
enum class LineEnds : std::uint8_t { Unknown, CrLf, Other };

void NoteLineEnds(std::string_view held, bool atEnd, LineEnds& ends) {
  if (ends != LineEnds::Unknown) return;
  const std::size_t at = held.find_first_of("\r\n");
  if (at == std::string_view::npos) return;
  if (held[at] == '\n') ends = LineEnds::Other;
  else if (at + 1 < held.size()) ends = held[at + 1] == '\n' ? LineEnds::CrLf : LineEnds::Other;
  // A file of one line ended by a CR alone shows no line end of its own
  // kind: it is taken for one of CR LF ends cut between the two, as every
  // writer of the programs ends its lines.
  else if (atEnd) ends = LineEnds::CrLf;
}

}  // namespace

// The file read a piece at a time and cut into lines as it comes, each line
// converted on its own: a large report is never held a second time as one
// text, and the one piece read into is used again and again.
FileLines ReadFileLines(const std::string& path) {
  std::size_t size = 0;
  const ReadDescriptor file(OpenToRead(path, size));
  std::vector<std::string> lines;
  const auto take = [&lines](std::string_view line, bool ascii) {
    // ASCII is the same in both encodings.
    if (ascii) {
      lines.emplace_back(line);
    } else {
      AppendFromCp932(line, lines.emplace_back());
    }
  };
  // The whole of a small file (with room to see its end), else a piece of
  // 1 MiB.
  std::vector<char> piece(std::clamp<std::size_t>(size + 1, 4096, std::size_t{1} << 20));
  std::size_t held = 0, read = 0;  // bytes in the piece, bytes of the file read
  char lastByte = '\n';           // the file's last byte: an empty file has no line cut short
  LineEnds ends = LineEnds::Unknown;
  try {
    for (;;) {
      if (held == piece.size()) piece.resize(2 * piece.size());  // one line longer than the piece
      const std::size_t n = ReadSome(file.get(), path, piece.data() + held, piece.size() - held);
      if (n == 0) {
        NoteLineEnds(std::string_view(piece.data(), held), true, ends);
        ForEachLine(std::string_view(piece.data(), held), take);
        break;
      }
      lastByte = piece[held + n - 1];
      held += n;
      NoteLineEnds(std::string_view(piece.data(), held), false, ends);
      const bool first = read == 0;
      read += n;
      const std::size_t taken = ForEachCompleteLine(std::string_view(piece.data(), held), take);
      // The room of the list from the lines of the first piece.
      if (first && size > read && taken > 0) lines.reserve(lines.size() * (size / taken) + lines.size() / 8 + 16);
      std::memmove(piece.data(), piece.data() + taken, held - taken);
      held -= taken;
    }
  } catch (const basic::RuntimeError& e) {
    throw FileError(path, 0, std::string("ファイルを読めません (") + e.what() + ")");
  }
  return {std::move(lines), lastByte == '\n' || (lastByte == '\r' && ends != LineEnds::CrLf)};
}

std::vector<std::string> ReadLines(const std::string& path) { return ReadFileLines(path).Lines; }

bool EndsWithLineEnd(std::string_view bytes) { return bytes.empty() || bytes.back() == '\n' || bytes.back() == '\r'; }

void WriteTextFile(const std::string& path, std::string_view utf8) {
  WriteFileAtomic(path, ToCp932(utf8));
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  text.reserve(size);
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines, Durability durability) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const std::string& line : lines) {
    AppendCp932(line, bytes);
    bytes += "\r\n";
  }
  WriteFileAtomic(path, bytes, durability);
}

}  // namespace textfile
