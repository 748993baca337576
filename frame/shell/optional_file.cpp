#include "frame/shell/optional_file.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "common/text/split_fields.h"

namespace frame {

textfile::LineSource OptionalFile(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) {
    try {
      return textfile::LineSource::Open(path);
    } catch (const std::exception&) {
      // unreadable: read as a file without lines
    }
  }
  return textfile::LineSource(path, {});
}

std::string CommaField(const std::string& line, int n) { return text::SplitToArray(line, ",")[n]; }

}  // namespace frame
