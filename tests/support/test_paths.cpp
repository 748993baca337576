/*
 * Hands out folder paths that build macros fix at compile time.
 */
#include "tests/support/test_paths.h"

namespace testsupport {

const std::string& SourceDir() {
  static const std::string dir = ZENK_SOURCE_DIR;
  return dir;
}

const std::string& TestDataDir() {
  // Adjacent literals join here, so ZENK_SOURCE_DIR must expand to a string literal.
  static const std::string dir = ZENK_SOURCE_DIR "/tests/data";
  return dir;
}

const std::string& ProgramDir() {
  static const std::string dir = ZENK_PROGRAM_DIR;
  return dir;
}

}  // namespace testsupport
