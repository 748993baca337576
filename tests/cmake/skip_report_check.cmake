# Checks that a skipped test fails the test run, naming its entry, and that a
# failure beside a skip stays a failure (run with cmake -P):
#
#   -DPROGRAM=a test program holding the planted suite SkipReport
#   -DPROPERTIES=the skip properties every test entry has (ZENK_TEST_SKIP_PROPERTIES,
#                separated by blanks)
#   -DCTEST=ctest  -DSKIPS=scripts/ctest-skips  -DWORK_DIR=a folder of its own
#
# Four planted entries with the test entries' skip properties run in a
# CTest file of their own: a run that skipped a test, one that also failed
# one, one that passed, and one whose only test is disabled and so left out
# (a test renamed DISABLED_ to silence it). CTest must list the first and
# the fourth as skipped, the second as failed and the third as passed, and
# scripts/ctest-skips, which scripts/test runs over its ctest output, must
# fail naming the first and the fourth alone.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(entries "")
# Each entry: its name, the planted tests it runs, and whether the run is
# asked to run disabled tests too (all) or not (enabled only).
foreach(entry IN ITEMS "skipped|Skips:SkipReport.DISABLED_Passes|all"
                       "failed_beside_a_skip|Skips:SkipReport.DISABLED_FailsBesideASkip|all" "passed|Passes|all"
                       "disabled|Passes|enabled")
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 test)
  list(GET parts 2 which)
  set(also "")
  if(which STREQUAL "all")
    set(also "--gtest_also_run_disabled_tests")
  endif()
  string(APPEND entries "add_test(planted/${name} \"${PROGRAM}\" ${also} \"--gtest_filter=SkipReport.DISABLED_${test}\")\n"
    "set_tests_properties(planted/${name} PROPERTIES ${PROPERTIES})\n")
endforeach()
file(WRITE ${WORK_DIR}/CTestTestfile.cmake "${entries}")

execute_process(COMMAND ${CTEST} --test-dir ${WORK_DIR} OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(WRITE ${WORK_DIR}/ctest-run.log "${out}${err}")
set(faults "")
foreach(expected IN ITEMS "planted/skipped [.]+[*]+Skipped" "planted/failed_beside_a_skip [.]+[*]+Failed"
                          "planted/passed [.]+ +Passed" "planted/disabled [.]+[*]+Skipped")
  if(NOT out MATCHES "${expected}")
    string(APPEND faults "  ctest did not report ${expected}\n")
  endif()
endforeach()

execute_process(COMMAND ${SKIPS} ${WORK_DIR}/ctest-run.log RESULT_VARIABLE code OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(code EQUAL 0)
  string(APPEND faults "  scripts/ctest-skips passed a run that skipped a test\n")
endif()
if(NOT said MATCHES "\n  planted/skipped\n" OR NOT said MATCHES "\n  planted/disabled\n" OR
   said MATCHES "failed_beside_a_skip|planted/passed")
  string(APPEND faults "  scripts/ctest-skips must name planted/skipped and planted/disabled alone:\n${said}\n")
endif()
if(faults)
  message(FATAL_ERROR "A skipped test must fail the run:\n${faults}ctest said:\n${out}${err}")
endif()
