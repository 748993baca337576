#pragma once
// An output pinned by a golden file: its bytes compared with the file's,
// a difference reported by its first line rather than as two whole files.
// ZENK_WRITE_GOLDEN=1 writes the golden file anew (to be read and checked
// before it is committed).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void ExpectGoldenBytes(const std::filesystem::path& golden, const std::string& bytes) {
  if (std::getenv("ZENK_WRITE_GOLDEN") != nullptr) {
    std::filesystem::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary) << bytes;
  }
  const std::string expected = FileBytes(golden);
  ASSERT_FALSE(expected.empty()) << golden;
  if (bytes == expected) return;
  std::size_t at = 0;
  while (at < bytes.size() && at < expected.size() && bytes[at] == expected[at]) ++at;
  const std::size_t from = expected.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t start = from == std::string::npos ? 0 : from + 1;
  ADD_FAILURE() << golden << " differs at byte " << at << "\n  expected: " << expected.substr(start, 200)
                << "\n  written:  " << bytes.substr(start, 200);
}

}  // namespace testsupport
