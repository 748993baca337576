# Refuses an include written with "..", such as #include "../document/frame_doc.h"
# (run with cmake -P):
#
#   -DSOURCE_DIR=the project's folder  -DWORK_DIR=a folder of the build
#
# An include names a header by its path in the project ("frame/document/...")
# so that the include roots of the libraries decide what a source may see; a
# path that climbs with ".." walks around them. Every folder of the project is
# read but hidden ones and build folders (those with a CMakeCache.txt).
#
# The check first reads a source of its own that climbs, so that it cannot
# pass because its pattern finds nothing.

cmake_minimum_required(VERSION 3.25)

set(pattern "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*/)?\\.\\.[/>\"]")

include(${CMAKE_CURRENT_LIST_DIR}/project_sources.cmake)

file(MAKE_DIRECTORY ${WORK_DIR}/sample)
file(WRITE ${WORK_DIR}/sample/climbs.cpp
  "#include \"frame/document/frame_doc.h\"\n#include \"../document/frame_doc.h\"\n  # include <a/../b.h>\n")
find_matching_lines(sample_found ${WORK_DIR}/sample "${pattern}" climbs.cpp)
list(LENGTH sample_found sample_count)
if(NOT sample_count EQUAL 2)
  message(FATAL_ERROR "The check finds ${sample_count} of the 2 includes with \"..\" in its own sample: ${sample_found}")
endif()

project_sources(sources ${SOURCE_DIR})
list(LENGTH sources source_count)
if(source_count EQUAL 0)
  message(FATAL_ERROR "No sources found below ${SOURCE_DIR}")
endif()
find_matching_lines(found ${SOURCE_DIR} "${pattern}" ${sources})
if(found)
  list(JOIN found "\n" listing)
  message(FATAL_ERROR "Includes written with \"..\": name the header by its path in the project "
    "(\"frame/document/frame_doc.h\"), not relative to the including file:\n${listing}")
endif()
message(STATUS "No include of the ${source_count} sources climbs with \"..\"")
