#include "common/textfile/file_error.h"

#include <utility>

namespace textfile {
namespace {

// "file (12行目): cause"; the line is left out for line 0, the place for a
// refusal without a file.
std::string Message(const std::string& file, int line, const std::string& cause) {
  std::string place = file;
  if (line > 0) place += (place.empty() ? "(" : " (") + std::to_string(line) + "行目)";
  return place.empty() ? cause : place + ": " + cause;
}

}  // namespace

FileError::FileError(std::string file, int line, std::string cause)
    : std::runtime_error(Message(file, line, cause)), file_(std::move(file)), line_(line), cause_(std::move(cause)) {}

}  // namespace textfile
