// Planted runs for the entry skip_report: a skipped test, a failure beside a
// skip and a pass, each run there alone through a CTest file of its own
// (tests/cmake/skip_report_check.cmake). They are disabled, so that no
// normal run runs them.

#include <gtest/gtest.h>

namespace {

TEST(SkipReport, DISABLED_Skips) { GTEST_SKIP() << "planted skip"; }

TEST(SkipReport, DISABLED_FailsBesideASkip) { ADD_FAILURE() << "planted failure"; }

TEST(SkipReport, DISABLED_Passes) { SUCCEED(); }

}  // namespace
