# Helpers that keep the layers honest.
#
# zenk_logic_library(name DIRS dir... LINKS lib...) builds a static library
# from every source below the given folders. Logic libraries must not link
# Qt: the Qt headers are not on their include path, so a stray include fails
# to build, and zenk_check_logic_libraries() fails the configure step when a
# logic library reaches Qt through its link libraries.
#
# A logic library sees only its own headers and those of the libraries it
# links. Its include root, a folder of the build tree, holds one symbolic
# link per source folder under that folder's path in the project (for
# frame/files: <root>/frame/files -> the source folder); the root, not the
# project folder, is on the include path of the library and of those that
# link it. An include of a library that is not declared fails with "No such
# file or directory". A generated source of the library includes each of its
# headers, so that a header no source includes is held to the same rule.

set_property(GLOBAL PROPERTY ZENK_LOGIC_LIBRARIES "")
set_property(GLOBAL PROPERTY ZENK_LIBRARIES "")

# Every library of the project with its folders, for the manifest that the
# check of docs/architecture.md's library table reads.
function(zenk_record_library name)
  set(folders "")
  foreach(dir IN LISTS ARGN)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
    list(APPEND folders ${rel})
  endforeach()
  set_property(GLOBAL APPEND PROPERTY ZENK_LIBRARIES ${name})
  set_property(GLOBAL PROPERTY ZENK_LIBRARY_FOLDERS_${name} "${folders}")
endfunction()

# The sources and headers below the given folders, in out; with FLAT first,
# those of the folders themselves only.
function(zenk_collect_sources out)
  set(glob GLOB_RECURSE)
  set(dirs ${ARGN})
  if(dirs AND "${ARGV1}" STREQUAL "FLAT")
    set(glob GLOB)
    list(REMOVE_AT dirs 0)
  endif()
  set(files "")
  foreach(dir IN LISTS dirs)
    file(${glob} found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# A library's sources are compiled in batches as the test programs are (see
# zenk_test below): each batch is one compilation of up to
# ZENK_LIBRARY_BATCH sources of one folder, so that the headers the files
# share and the templates they instantiate are compiled once a batch, not
# once a file: the libraries took two fifths less processor time to compile
# (measured with 15 jobs on an empty cache). The programs are built
# from the same batches as their tests. A source whose own helpers (its
# anonymous namespace) share a name with another's of its folder is named in
# cmake/ZenkLibraryAlone.cmake and compiled alone.
# -DZENK_LIBRARY_BATCH=1 compiles every source alone.
set(ZENK_LIBRARY_BATCH 16 CACHE STRING "Library sources compiled together in one compilation (1: each alone)")
include(${CMAKE_CURRENT_LIST_DIR}/ZenkLibraryAlone.cmake)

# The sources of library name as the library compiles them, in out: its
# headers and the sources that compile alone as they are, the others in
# batches.
function(zenk_library_sources name out)
  set(listed "")
  set(batched "")
  foreach(source IN LISTS ARGN)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${source})
    if(source MATCHES "\\.cpp$" AND NOT rel IN_LIST ZENK_LIBRARY_ALONE)
      list(APPEND batched ${source})
    else()
      list(APPEND listed ${source})
    endif()
  endforeach()
  list(SORT batched)
  zenk_batches(${name} ${ZENK_LIBRARY_BATCH} batches ${batched})
  set(${out} ${listed} ${batches} PARENT_SCOPE)
endfunction()

function(zenk_logic_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
  zenk_collect_sources(sources ${ARG_DIRS})
  set(root ${CMAKE_BINARY_DIR}/include_roots/${name})
  set(header_includes "")
  foreach(dir IN LISTS ARG_DIRS)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
    get_filename_component(parent ${root}/${rel} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${dir} ${root}/${rel} SYMBOLIC)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${dir}/*.h)
    list(SORT headers)
    foreach(header IN LISTS headers)
      string(APPEND header_includes "#include \"${header}\"\n")
    endforeach()
  endforeach()
  set(header_check ${CMAKE_CURRENT_BINARY_DIR}/${name}_headers.cpp)
  file(CONFIGURE OUTPUT ${header_check} CONTENT "${header_includes}" @ONLY)
  zenk_library_sources(${name} sources ${sources})
  add_library(${name} STATIC ${sources} ${header_check})
  target_include_directories(${name} PUBLIC ${root})
  if(ZENK_PCH)
    zenk_pch_holder(zenk_pch_std HEADERS ${ZENK_STD_PCH})
    target_precompile_headers(${name} REUSE_FROM zenk_pch_std)
    # The check of the headers sees only what they include themselves.
    set_source_files_properties(${header_check} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  endif()
  if(ARG_LINKS)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  endif()
  set_property(GLOBAL APPEND PROPERTY ZENK_LOGIC_LIBRARIES ${name})
  zenk_record_library(${name} ${ARG_DIRS})
endfunction()

# zenk_qt_library(name [FLAT] DIRS dir... LINKS lib...): a library of forms
# from every source below the given folders, or with FLAT of the folders
# themselves, their subfolders being libraries of their own.
function(zenk_qt_library name)
  cmake_parse_arguments(ARG "FLAT" "" "DIRS;LINKS" ${ARGN})
  set(flat "")
  if(ARG_FLAT)
    set(flat FLAT)
  endif()
  zenk_collect_sources(sources ${flat} ${ARG_DIRS})
  zenk_library_sources(${name} sources ${sources})
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  zenk_precompile_qt(${name})
  zenk_record_library(${name} ${ARG_DIRS})
endfunction()

# The headers that most compilations parse, precompiled: the standard
# library's for every library and test program, Qt's besides for forms and
# the tests of forms (logic libraries must not see Qt). The libraries share
# one precompiled header of each kind, built once by a holder target, instead
# of one per library: each is some 100 MB and takes as long to build as a
# few sources, and the libraries number a hundred. A library whose options
# do not match the holder's still builds, from the headers themselves.
option(ZENK_PCH "Precompile the heavy headers of every target" ON)
set(ZENK_STD_PCH <algorithm> <array> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <stdexcept> <string> <string_view> <vector>)
set(ZENK_QT_PCH <QAbstractButton> <QApplication> <QCheckBox> <QComboBox> <QGroupBox> <QLabel> <QLineEdit>
  <QPushButton> <QRadioButton> <QString> <QTabWidget> <QWidget>)

# zenk_pch_holder(holder HEADERS header... [LINKS lib...] [OPTIONS option...]):
# the target that builds one shared precompiled header, once.
function(zenk_pch_holder holder)
  if(TARGET ${holder})
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "HEADERS;LINKS;OPTIONS" ${ARGN})
  set(source ${CMAKE_BINARY_DIR}/${holder}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Holds a precompiled header that several targets share.\n")
  add_library(${holder} STATIC ${source})
  if(ARG_LINKS)
    target_link_libraries(${holder} PUBLIC ${ARG_LINKS})
  endif()
  if(ARG_OPTIONS)
    target_compile_options(${holder} PRIVATE ${ARG_OPTIONS})
  endif()
  target_precompile_headers(${holder} PRIVATE ${ARG_HEADERS})
endfunction()

function(zenk_precompile_qt target)
  if(ZENK_PCH)
    zenk_pch_holder(zenk_pch_qt HEADERS ${ZENK_STD_PCH} ${ZENK_QT_PCH} LINKS Qt6::Widgets)
    target_precompile_headers(${target} REUSE_FROM zenk_pch_qt)
  endif()
endfunction()

function(zenk_reaches_qt target out)
  set(result FALSE)
  get_target_property(links ${target} LINK_LIBRARIES)
  if(links)
    foreach(lib IN LISTS links)
      if(lib MATCHES "Qt")
        set(result TRUE)
      elseif(TARGET ${lib})
        zenk_reaches_qt(${lib} sub)
        if(sub)
          set(result TRUE)
        endif()
      endif()
    endforeach()
  endif()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

function(zenk_check_logic_libraries)
  get_property(libs GLOBAL PROPERTY ZENK_LOGIC_LIBRARIES)
  foreach(lib IN LISTS libs)
    zenk_reaches_qt(${lib} reaches)
    if(reaches)
      message(FATAL_ERROR "Logic library ${lib} links Qt; logic must stay free of Qt")
    endif()
  endforeach()
endfunction()

# zenk_test(name DIRS dir... LINKS lib...) builds one GoogleTest
# program from every source below the given folders and registers each test
# file as a CTest entry of its own (see zenk_register_test_files).
#
# The program is compiled in batches: each batch is one compilation that
# includes up to ZENK_TEST_BATCH test files of one folder, so that the
# headers and the templates the files share are compiled once a batch, not
# once a file. The files of a batch share one translation unit: what a file
# defines in its anonymous namespace must not be defined by another file of
# its folder. -DZENK_TEST_BATCH=1 compiles every file alone.
set(ZENK_TEST_BATCH 8 CACHE STRING "Test files compiled together in one compilation (1: each alone)")

# The exit code of a test program whose run skipped a test, or left a
# disabled one out, and failed none (tests/support/test_main.cpp): every
# entry takes it as its
# SKIP_RETURN_CODE, so that CTest lists a skipped check as skipped, never as
# passed, and scripts/test fails on it.
set(ZENK_TEST_SKIPPED_EXIT_CODE 77)
set(ZENK_TEST_SKIP_PROPERTIES SKIP_RETURN_CODE ${ZENK_TEST_SKIPPED_EXIT_CODE})

function(zenk_test name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
  zenk_collect_sources(sources ${ARG_DIRS})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    return()
  endif()
  list(SORT sources)
  zenk_batches(${name} ${ZENK_TEST_BATCH} batches ${sources})
  add_executable(${name} ${batches} ${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp)
  set_source_files_properties(${PROJECT_SOURCE_DIR}/tests/support/test_main.cpp PROPERTIES COMPILE_DEFINITIONS ZENK_TEST_SKIPPED_EXIT_CODE=${ZENK_TEST_SKIPPED_EXIT_CODE})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  # Every test program links Qt's test library: the windows' tests give
  # their commands through it, and the shared precompiled header is built
  # with its definitions.
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} zenk_test_support GTest::gtest GTest::gmock Qt6::Test)
  # Tests may include any header of the project.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(ZENK_PCH)
    # The test programs share one precompiled header too (GoogleTest, the
    # standard library's and Qt's forms' headers), compiled with the test
    # bodies' options (below): one build of it instead of one a test
    # program. Only system headers go into it: one of the project's would
    # carry the absolute path of the checkout that compiled it, and a
    # compiler cache shared between checkouts would then hand it to another
    # checkout, where every header it includes is defined twice.
    zenk_pch_holder(zenk_pch_tests HEADERS <gtest/gtest.h> <gmock/gmock.h> ${ZENK_STD_PCH} ${ZENK_QT_PCH}
      LINKS GTest::gtest GTest::gmock Qt6::Widgets Qt6::Test OPTIONS $<$<CONFIG:Debug>:-O0 -g0>)
    target_precompile_headers(${name} REUSE_FROM zenk_pch_tests)
  endif()
  # Test bodies are long runs of assertions that optimising and debug
  # information make slow to compile and barely faster to run; the code under
  # test keeps the build's own options and its line tables, so that a
  # sanitizer's report names its file and line (in a test body, its
  # function; a failed assertion names its own file and line).
  target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O0 -g0>)
  # Each test file's entry starts the whole test program. Linked at a fixed
  # address, the program's millions of pointers in the sanitizers' data are
  # set by the linker, not by the loader at every start (0.7 s of processor
  # time a start for the frame's tests, 0.25 s so).
  target_link_options(${name} PRIVATE -no-pie)
  zenk_register_test_files(${name} ${sources})
endfunction()

# Writes the batch sources of program or library name, of up to size files
# each, into the build tree and gives them in out. A batch holds files of one
# folder only, so that a file added or removed changes the batches of its
# own folder and the compiler cache keeps serving the others. A batch includes its files by their path in the
# project, not by an absolute one, so that the batches of every checkout are
# the same text and the compiler cache serves them all.
function(zenk_batches name size out)
  if(size LESS_EQUAL 1)
    set(${out} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  # The files by folder: a folder's files and those of its subfolders do not
  # come one after the other in the sorted list.
  set(folders "")
  foreach(source IN LISTS ARGN)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${source})
    get_filename_component(folder ${rel} DIRECTORY)
    string(MAKE_C_IDENTIFIER "${folder}" stem)
    list(APPEND folders ${stem})
    list(APPEND files_${stem} ${rel})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(batch_dir ${CMAKE_CURRENT_BINARY_DIR}/${name}_batches)
  set(batches "")
  foreach(stem IN LISTS folders)
    set(index 0)
    set(count 0)
    set(content "")
    list(LENGTH files_${stem} left)
    foreach(rel IN LISTS files_${stem})
      string(APPEND content "#include \"${rel}\"\n")
      math(EXPR count "${count} + 1")
      math(EXPR left "${left} - 1")
      if(count EQUAL size OR left EQUAL 0)
        set(batch ${batch_dir}/${stem}_${index}.cpp)
        file(CONFIGURE OUTPUT ${batch} CONTENT "${content}" @ONLY)
        list(APPEND batches ${batch})
        math(EXPR index "${index} + 1")
        set(count 0)
        set(content "")
      endif()
    endforeach()
  endforeach()
  # A batch of a folder that lost files would still lie there: remove it.
  file(GLOB stale ${batch_dir}/*.cpp)
  list(REMOVE_ITEM stale ${batches})
  if(stale)
    file(REMOVE ${stale})
  endif()
  set(${out} ${batches} PARENT_SCOPE)
endfunction()

# Registers each test file of test program name as a CTest entry that runs
# the program on the suites the file defines (a filter of the suites of its
# TEST, TEST_F and TEST_P and of their instantiations), so that a crash stops
# only its own file and ctest -j spreads the files over the processors. The
# entry is named after the file's path below tests/ and labelled with the
# program's name (ctest -L frame_tests runs them all); a run that skipped a
# test or left a disabled one out and failed none is reported as skipped. A
# file named in ZENK_PLANTED_TEST_FILES holds disabled tests that another
# entry runs one by one as planted runs: it gets no entry of its own, where
# its disabled tests would fail the run. A suite defined in two files
# fails the configure step, since its entry would run both; the entry
# <name>_suites_have_files checks that every suite of the program belongs to
# a file and every file's suite is in the program.
function(zenk_register_test_files name)
  set(all_suites "")
  foreach(source IN LISTS ARGN)
    file(READ ${source} text)
    string(REGEX MATCHALL "\n[ \t]*(TEST|TEST_F|TEST_P)[ \t]*\\([ \t\n]*[A-Za-z_0-9]+" definitions "\n${text}")
    set(suites "")
    foreach(definition IN LISTS definitions)
      string(REGEX REPLACE ".*\\([ \t\n]*" "" suite "${definition}")
      list(APPEND suites ${suite})
    endforeach()
    list(REMOVE_DUPLICATES suites)
    if(NOT suites)
      continue()
    endif()
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${source})
    foreach(suite IN LISTS suites)
      get_property(owner GLOBAL PROPERTY ZENK_TEST_SUITE_${name}_${suite})
      if(owner)
        message(FATAL_ERROR "The test suite ${suite} is defined in ${owner} and in ${rel}: "
          "each file's CTest entry runs the suites it defines, so a suite belongs to one file. Rename one.")
      endif()
      set_property(GLOBAL PROPERTY ZENK_TEST_SUITE_${name}_${suite} ${rel})
    endforeach()
    list(APPEND all_suites ${suites})
    # The planted runs of another entry have no entry of their own.
    if(source IN_LIST ZENK_PLANTED_TEST_FILES)
      continue()
    endif()
    # A suite's tests, its parameterised instantiations (Prefix/Suite.Test/N).
    list(TRANSFORM suites REPLACE "(.+)" "\\1.*:*/\\1.*" OUTPUT_VARIABLE patterns)
    list(JOIN patterns ":" filter)
    string(REGEX REPLACE "\\.cpp$" "" entry ${rel})
    add_test(NAME ${entry} COMMAND ${name} --gtest_filter=${filter})
    set_tests_properties(${entry} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS ${name}
      ${ZENK_TEST_SKIP_PROPERTIES})
  endforeach()
  list(JOIN all_suites "\n" suite_lines)
  set(suite_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_suites.txt)
  file(CONFIGURE OUTPUT ${suite_file} CONTENT "${suite_lines}\n" @ONLY)
  add_test(NAME ${name}_suites_have_files
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${name}> -DSUITES=${suite_file}
      -P ${PROJECT_SOURCE_DIR}/tests/cmake/test_suites_check.cmake)
  set_tests_properties(${name}_suites_have_files PROPERTIES LABELS ${name})
endfunction()

# Writes library_manifest.txt into the build folder: one line per library of
# the project, "name|folder;folder|library;library", with the libraries of the
# project it links (imported ones, Qt and the system's, are left out). The
# test library_table compares it with the table of docs/architecture.md.
function(zenk_write_library_manifest)
  get_property(libs GLOBAL PROPERTY ZENK_LIBRARIES)
  set(lines "")
  foreach(lib IN LISTS libs)
    get_property(folders GLOBAL PROPERTY ZENK_LIBRARY_FOLDERS_${lib})
    get_target_property(links ${lib} LINK_LIBRARIES)
    set(own "")
    foreach(link IN LISTS links)
      if(TARGET ${link})
        get_target_property(imported ${link} IMPORTED)
        if(NOT imported)
          list(APPEND own ${link})
        endif()
      endif()
    endforeach()
    list(REMOVE_DUPLICATES own)
    string(APPEND lines "${lib}|${folders}|${own}\n")
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/library_manifest.txt "${lines}")
endfunction()
