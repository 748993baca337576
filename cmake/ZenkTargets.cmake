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

function(zenk_collect_sources out)
  set(files "")
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${dir}/*.cpp ${dir}/*.h)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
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
  add_library(${name} STATIC ${sources} ${header_check})
  target_include_directories(${name} PUBLIC ${root})
  if(ARG_LINKS)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  endif()
  set_property(GLOBAL APPEND PROPERTY ZENK_LOGIC_LIBRARIES ${name})
endfunction()

function(zenk_qt_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
  zenk_collect_sources(sources ${ARG_DIRS})
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS})
  zenk_precompile_qt(${name})
endfunction()

# The headers that most compilations of forms and tests parse: precompiled
# once per target. Logic libraries get none (they must not see Qt).
option(ZENK_PCH "Precompile the heavy headers of forms and tests" ON)
set(ZENK_STD_PCH <algorithm> <array> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <stdexcept> <string> <string_view> <vector>)
set(ZENK_QT_PCH <QAbstractButton> <QApplication> <QCheckBox> <QComboBox> <QGroupBox> <QLabel> <QLineEdit>
  <QPushButton> <QRadioButton> <QString> <QTabWidget> <QWidget>)

function(zenk_precompile_qt target)
  if(ZENK_PCH)
    target_precompile_headers(${target} PRIVATE ${ZENK_STD_PCH} ${ZENK_QT_PCH})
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

# zenk_test(name DIRS dir... LINKS lib...) builds one GoogleTest program from
# every source below the given folders and registers it with CTest.
function(zenk_test name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINKS;PCH" ${ARGN})
  zenk_collect_sources(sources ${ARG_DIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LINKS} zenk_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  # Tests may include any header of the project.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  if(ZENK_PCH)
    target_precompile_headers(${name} PRIVATE <gtest/gtest.h> <gmock/gmock.h> ${ZENK_STD_PCH} ${ARG_PCH})
  endif()
  # Test bodies are long runs of assertions that optimising and full debug
  # information make slow to compile and barely faster to run; the code under
  # test keeps the build's own options. Line tables stay for the sanitizers'
  # reports.
  target_compile_options(${name} PRIVATE $<$<CONFIG:Debug>:-O0 -g1>)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
