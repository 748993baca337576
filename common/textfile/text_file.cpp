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

std::string ReadFileBytes(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail(basic::ErrorCode::FileNotFound, path, kCannotOpen, errno);
  const ReadDescriptor file(fd);
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) Fail(basic::ErrorCode::FileNotFound, path, kCannotOpen, EISDIR);
  std::string bytes;
  if (info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(basic::ErrorCode::FileAccess, path, "ファイルを読めません", errno);
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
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

// The lines a text will have at most, for the room of the list.
std::size_t LineCountAtMost(std::string_view text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') +
                                  std::count(text.begin(), text.end(), '\r')) + 1;
}

}  // namespace

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  lines.reserve(LineCountAtMost(text));
  ForEachLine(text, [&lines](std::string_view line, bool) { lines.emplace_back(line); });
  return lines;
}

// The bytes cut into lines first and each line converted on its own: a
// large report is never held a second time as one text.
namespace {

std::vector<std::string> LinesOfFileBytes(const std::string& path, const std::string& bytes) {
  std::vector<std::string> lines;
  lines.reserve(LineCountAtMost(bytes));
  try {
    ForEachLine(bytes, [&lines](std::string_view line, bool ascii) {
      // ASCII is the same in both encodings.
      if (ascii) {
        lines.emplace_back(line);
      } else {
        AppendFromCp932(line, lines.emplace_back());
      }
    });
  } catch (const basic::RuntimeError& e) {
    throw FileError(path, 0, std::string("ファイルを読めません (") + e.what() + ")");
  }
  return lines;
}

}  // namespace

std::vector<std::string> ReadLines(const std::string& path) { return LinesOfFileBytes(path, ReadFileBytes(path)); }

bool EndsWithLineEnd(std::string_view bytes) { return bytes.empty() || bytes.back() == '\n' || bytes.back() == '\r'; }

FileLines ReadFileLines(const std::string& path) {
  const std::string bytes = ReadFileBytes(path);
  return {LinesOfFileBytes(path, bytes), EndsWithLineEnd(bytes)};
}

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
