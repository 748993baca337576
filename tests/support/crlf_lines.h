#pragma once
// The lines of a tab-separated copy or page text, whose every line, the
// last one too, ends in CR LF; a text that does not is a test failure.

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testsupport {

inline std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "text does not end in CR LF: " << text.substr(start);
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace testsupport
