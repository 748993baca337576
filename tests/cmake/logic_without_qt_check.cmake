# Refuses a Qt header included by logic (run with cmake -P):
#
#   -DSOURCE_DIR=the project's folder  -DWORK_DIR=a folder of the build
#
# Logic is every source but the forms (a folder named ui), the platform layer,
# the programs' entry points and shot tools (apps), the tests, fuzz targets
# and benchmarks: it is tested without a window, and a Qt header there would
# tie it to one. Qt's headers are the ones named Q... or Qt.../...
#
# The check first reads a sample of its own that includes Qt, so that it
# cannot pass because its pattern finds nothing.

cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/project_sources.cmake)

set(pattern "^[ \t]*#[ \t]*include[ \t]*<(Q[A-Za-z]*|Qt[A-Za-z]*/[^>]*)>")

file(MAKE_DIRECTORY ${WORK_DIR}/sample)
file(WRITE ${WORK_DIR}/sample/logic.cpp
  "#include <QString>\n#include <QtCore/qglobal.h>\n#include <queue>\n#include \"QLocal.h\"\n")
find_matching_lines(sample_found ${WORK_DIR}/sample "${pattern}" logic.cpp)
list(LENGTH sample_found sample_count)
if(NOT sample_count EQUAL 2)
  message(FATAL_ERROR "The check finds ${sample_count} of the 2 Qt includes in its own sample: ${sample_found}")
endif()

project_sources(sources ${SOURCE_DIR})
list(FILTER sources EXCLUDE REGEX "(^|/)ui/")
list(FILTER sources EXCLUDE REGEX "^(platform|apps|tests|fuzz|bench)/")
list(LENGTH sources source_count)
if(source_count EQUAL 0)
  message(FATAL_ERROR "No logic sources found below ${SOURCE_DIR}")
endif()
find_matching_lines(found ${SOURCE_DIR} "${pattern}" ${sources})
if(found)
  list(JOIN found "\n" listing)
  message(FATAL_ERROR "Logic that includes Qt: move the form into a ui/ folder of its program, "
    "or the Qt part into platform/qt:\n${listing}")
endif()
message(STATUS "None of the ${source_count} logic sources includes Qt")
