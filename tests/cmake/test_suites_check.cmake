# Checks that the CTest entries of a test program run all of it (run with
# cmake -P):
#
#   -DPROGRAM=test program  -DSUITES=file of the suites its test files define
#
# Each test file's entry runs the suites the file defines, found by reading
# the file. A suite the reading missed (made by a macro of the tests' own,
# say) would run in no entry, and a suite found in a file but not compiled
# into the program would run nowhere while its entry passes: both fail here.

cmake_minimum_required(VERSION 3.25)

file(STRINGS ${SUITES} known)
execute_process(COMMAND ${PROGRAM} --gtest_list_tests
  RESULT_VARIABLE code OUTPUT_VARIABLE listing ERROR_VARIABLE errors)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${code}):\n${errors}")
endif()

# The listing names each suite on a line of its own ("Suite." or, for an
# instantiation of a parameterised suite, "Prefix/Suite."), its tests
# indented below it.
string(REPLACE "\n" ";" lines "${listing}")
set(listed "")
set(unclaimed "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([^ ]+)\\.")
    continue()
  endif()
  set(suite ${CMAKE_MATCH_1})
  string(REGEX REPLACE "^[^/]+/" "" base "${suite}")
  if(suite IN_LIST known)
    list(APPEND listed ${suite})
  elseif(NOT base STREQUAL suite AND base IN_LIST known)
    list(APPEND listed ${base})
  else()
    list(APPEND unclaimed ${suite})
  endif()
endforeach()
if(unclaimed)
  list(JOIN unclaimed ", " names)
  message(FATAL_ERROR "No test file's entry runs these suites of ${PROGRAM}: ${names}. "
    "Define them with TEST, TEST_F or TEST_P at the start of a line of the file that holds them.")
endif()

set(missing ${known})
list(REMOVE_ITEM missing ${listed})
if(missing)
  list(JOIN missing ", " names)
  message(FATAL_ERROR "These suites are defined in a test file but not in ${PROGRAM}: ${names}")
endif()
list(LENGTH known count)
message(STATUS "Every one of the ${count} suites of ${PROGRAM} runs in the entry of its file")
