#pragma once
// A vibration program's settings file read with each picture size beyond
// its range, below it and far beyond a double: the size takes the range's
// end that the image settings dialog's box holds it to (0 to 32767, the
// section figure from 1).

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "common/textfile/line_source.h"

namespace testsupport {

template <class Settings, class Lines, class Read>
void ExpectImageSizesHeldWhereRead(const Settings& defaults, std::initializer_list<std::string Settings::*> sizes,
                                   std::string Settings::*figure, Lines lines, Read read) {
  for (std::string Settings::*size : sizes) {
    // The size's line: the one that changes when the size does.
    Settings marked = defaults;
    marked.*size = "4321";
    const std::vector<std::string> plain = lines(defaults), mark = lines(marked);
    std::size_t at = plain.size();
    for (std::size_t i = 0; i < plain.size(); ++i)
      if (plain[i] != mark[i]) at = i;
    ASSERT_LT(at, plain.size());
    const char* low = size == figure ? "1" : "0";
    const std::pair<const char*, const char*> cases[] = {
        {"99999", "32767"}, {"1E+400", "32767"}, {"-4", low}, {"0", low}, {"250", "250"}};
    for (const auto& [text, expected] : cases) {
      std::vector<std::string> file = plain;
      file[at] = text;
      textfile::LineSource in("settings", file);
      Settings back = defaults;
      read(in, back);
      EXPECT_EQ(back.*size, expected) << "line " << at + 1 << " read as " << text;
    }
  }
}

}  // namespace testsupport
