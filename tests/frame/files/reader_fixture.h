#pragma once
// The hand-written data files of the reader tests
// (tests/data/model_files/reader, UTF-8 with LF for the reader's eye) as
// lines, and the read of a set of lines into a fresh model.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "common/textfile/text_file.h"
#include "frame/files/loaded_model.h"
#include "frame/files/record_io.h"
#include "tests/support/test_paths.h"

namespace reader_fixture {

inline std::vector<std::string> Lines(const std::string& fixture) {
  const std::string path = testsupport::TestDataDir() + "/model_files/reader/" + fixture;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return textfile::SplitLines(bytes);
}

// 1-based number of the first line at or after from that equals text.
inline int LineOf(const std::vector<std::string>& lines, std::string_view text, int from = 1) {
  for (std::size_t i = static_cast<std::size_t>(from - 1); i < lines.size(); ++i) {
    if (lines[i] == text) return static_cast<int>(i) + 1;
  }
  ADD_FAILURE() << "no line " << text;
  return 0;
}

// The fixture's steel group: the grades are display texts that hold the
// grade names the fixtures use, in the list's units (kgf, mm).
inline frame::GradeGroups SteelGroups() {
  frame::GradeGroups g;
  frame::GradeGroup other{"ＲＣ", "", {{"Fc21", 2100, {}, 2.4, 0.2}}, ""};
  frame::GradeGroup steel{"鉄骨", "", {}, ""};
  steel.Grades.push_back({"SS400     一般構造用", 21000, {24, 24, 24, 13.8, 13.8}, 7.85, 0.3});
  steel.Grades.push_back({"SN490B    建築構造用", 21000, {33, 33, 33, 19, 19}, 7.85, 0.3});
  g.Groups = {other, steel};
  g.Current = 0;
  return g;
}

}  // namespace reader_fixture
