#include "frame/shell/std_color_set.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <limits>
#include <vector>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/text/split_fields.h"
#include "common/textfile/text_file.h"

namespace frame {
namespace {

// Val of the text; a number beyond the range of a double counts as an
// infinity of its sign, so that limiting it below gives 0 or 255.
double ComponentValue(const std::string& text) {
  try {
    return basic::Val(text);
  } catch (const basic::RuntimeError& e) {
    if (e.code() != basic::ErrorCode::Overflow) throw;
    const std::string trimmed = basic::Trim(text);
    const bool negative = !trimmed.empty() && trimmed.front() == '-';
    return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  }
}

}  // namespace

std::int16_t StdColorComponent(const std::string& text) {
  const double limited = std::clamp(ComponentValue(text), 0.0, 255.0);
  return basic::CInt(limited);
}

StdColorSet ReadStdColorSet(const std::string& templateDir) {
  StdColorSet set;
  const std::string path = templateDir + "/StdColorSet.CSV";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return set;

  std::vector<std::string> lines;
  try {
    lines = textfile::ReadLines(path);
  } catch (const std::exception&) {
    return set;  // an unreadable file leaves the list empty, as a missing one
  }
  if (lines.empty()) return set;

  Zenk3D12_Com::SplitFields fields;
  std::string line = lines[0];
  Zenk3D12_Com::SplitToArray(line, ",", fields);
  if (basic::UCase(fields[2]) != "ZENK12") return set;

  // Line 2 is the caption row; the colours follow.
  int k = 0;
  for (std::size_t i = 2; i < lines.size() && k < StdColorSet::kMaxColors; ++i) {
    ++k;
    line = lines[i];
    Zenk3D12_Com::SplitToArray(line, ",", fields);
    set.StdColorNames[k] = fields[1];
    for (int c = 0; c < 3; ++c) {
      set.StdColors[k][static_cast<std::size_t>(c)] = StdColorComponent(fields[2 + c]);
    }
  }
  set.StdColorCount = static_cast<std::int16_t>(k);
  return set;
}

}  // namespace frame
