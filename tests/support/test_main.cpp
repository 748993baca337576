// The main of every test program: GoogleTest's run, except that a run in
// which a test was skipped or left out as disabled (a name that begins with
// DISABLED_) and none failed ends with the exit code
// ZENK_TEST_SKIPPED_EXIT_CODE, which the CMake of the tests gives every
// entry as its SKIP_RETURN_CODE, so that CTest reports the entry as skipped
// instead of passed. A run with a failure stays a failure, skipped tests or
// not. A run asked to run the disabled tests too has left none out, and a
// listing of the tests runs none.
//
// Every outside tool a test needs is installed by scripts/install-deps, so
// a skip is a check that did not run; scripts/test fails on any, and a
// disabled test is a check that does not run either.

#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>

namespace {

bool Disabled(std::string_view name) { return name.starts_with("DISABLED_"); }

// Names on the error output each disabled test of the run's filter, so that
// the log says which checks were left out; gives their number.
int ReportDisabledTests(const ::testing::UnitTest& run) {
  if (GTEST_FLAG_GET(also_run_disabled_tests) || GTEST_FLAG_GET(list_tests)) return 0;
  int count = 0;
  for (int i = 0; i < run.total_test_suite_count(); ++i) {
    const ::testing::TestSuite& suite = *run.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const ::testing::TestInfo& test = *suite.GetTestInfo(j);
      if (!test.is_reportable() || !(Disabled(suite.name()) || Disabled(test.name()))) continue;
      std::fprintf(stderr, "disabled test left out: %s.%s\n", suite.name(), test.name());
      ++count;
    }
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const int failed = RUN_ALL_TESTS();
  if (failed != 0) return failed;
  const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
  const int disabled = ReportDisabledTests(run);
  return run.skipped_test_count() > 0 || disabled > 0 ? ZENK_TEST_SKIPPED_EXIT_CODE : 0;
}
