#include "common/picture_settings/std_color_set.h"

#include <algorithm>
#include <limits>

#include "common/basic/basic_error.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/text/split_fields.h"
#include "common/textfile/line_source.h"

namespace picture_settings {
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
  textfile::LineSource in = textfile::LineSource::OpenOptional(templateDir + "/StdColorSet.CSV");
  if (in.Eof() || basic::UCase(text::SplitToArray(in.Next(), ",")[2]) != "ZENK12") return set;

  // Line 2 is the caption row; the colours follow.
  if (!in.Eof()) in.Next();
  int k = 0;
  while (!in.Eof() && k < StdColorSet::kMaxColors) {
    ++k;
    const text::SplitFields fields = text::SplitToArray(in.Next(), ",");
    set.StdColorNames[k] = fields[1];
    for (int c = 0; c < 3; ++c) {
      set.StdColors[k][static_cast<std::size_t>(c)] = StdColorComponent(fields[2 + c]);
    }
  }
  set.StdColorCount = static_cast<std::int16_t>(k);
  return set;
}

}  // namespace picture_settings
