// Planted runs for the entry skip_report: a skipped test, a failure beside a
// skip and a pass, each run there alone through a CTest file of its own
// (tests/cmake/skip_report_check.cmake), which also runs the passing one
// without asking for disabled tests, as a test renamed DISABLED_ is left
// out. They are disabled, so that no normal run runs them, and their file
// has no entry of its own (ZENK_PLANTED_TEST_FILES in tests/CMakeLists.txt),
// where a disabled test fails the run.

#include <gtest/gtest.h>

namespace {

TEST(SkipReport, DISABLED_Skips) { GTEST_SKIP() << "planted skip"; }

TEST(SkipReport, DISABLED_FailsBesideASkip) { ADD_FAILURE() << "planted failure"; }

TEST(SkipReport, DISABLED_Passes) { SUCCEED(); }

}  // namespace
