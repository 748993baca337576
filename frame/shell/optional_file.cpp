#include "frame/shell/optional_file.h"

#include <exception>
#include <filesystem>
#include <system_error>

#include "common/text/split_fields.h"
#include "common/textfile/text_file.h"

namespace frame {

std::vector<std::string> OptionalFileLines(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return {};
  try {
    return textfile::ReadLines(path);
  } catch (const std::exception&) {
    return {};
  }
}

std::string CommaField(const std::string& line, int n) {
  text::SplitFields fields;
  std::string rest = line;
  text::SplitToArray(rest, ",", fields);
  return fields[n];
}

}  // namespace frame
