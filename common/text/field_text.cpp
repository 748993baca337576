/*
 * Searches typed text for whole substrings, as the full-width comma takes several bytes, and
 * leaves the code page test to the textfile module.
 */
#include "common/text/field_text.h"

#include "common/textfile/text_file.h"

namespace text {

bool HasFieldSeparator(std::string_view text) {
  for (std::string_view separator : {",", "，", "\r", "\n", "\t"}) {
    if (text.find(separator) != std::string_view::npos) return true;
  }
  return false;
}

bool DataFilesKeepText(std::string_view text) {
  if (text.find_first_of("\r\n") != std::string_view::npos) return false;
  return textfile::Cp932Keeps(text);
}

}  // namespace text
