#include "common/textfile/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(pos));
      break;
    }
    lines.emplace_back(text.substr(pos, end - pos));
    pos = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

std::vector<std::string> ReadLines(const std::string& path) { return SplitLines(ReadTextFile(path)); }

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

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string bytes;
  bytes.reserve(size);
  for (const std::string& line : lines) {
    AppendCp932(line, bytes);
    bytes += "\r\n";
  }
  WriteFileAtomic(path, bytes);
}

}  // namespace textfile
