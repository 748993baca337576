// The main of every test program: GoogleTest's run, except that a run in
// which a test was skipped and none failed ends with the exit code
// ZENK_TEST_SKIPPED_EXIT_CODE, which the CMake of the tests gives every
// entry as its SKIP_RETURN_CODE, so that CTest reports the entry as skipped
// instead of passed. A run with a failure stays a failure, skipped tests or
// not.
//
// Every outside tool a test needs is installed by scripts/install-deps, so
// a skip is a check that did not run; scripts/test fails on any.

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const int failed = RUN_ALL_TESTS();
  if (failed != 0) return failed;
  return ::testing::UnitTest::GetInstance()->skipped_test_count() > 0 ? ZENK_TEST_SKIPPED_EXIT_CODE : 0;
}
