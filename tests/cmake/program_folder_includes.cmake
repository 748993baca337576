# Lists every include that crosses from one program's folder into another's,
# and every include from the suite layer (common/, platform/) into any
# program's folder; fails when there is one (run with cmake -P):
#
#   -DROOT=folder   the tree to look at (the project, or a test's own tree)
#
# A program's folder may include its own folders, common/ and platform/;
# what two programs share belongs in common/. An include is read as written
# ("frame/files/x.h" or <frame/files/x.h>); one written relative to the
# including file ("../../frame/x.h") is resolved first, so that it cannot slip
# past the check.

cmake_minimum_required(VERSION 3.20)

set(program_folders frame beam section vibration launcher)
set(suite_folders common platform)

if(NOT ROOT)
  message(FATAL_ERROR "program_folder_includes: ROOT not given")
endif()
get_filename_component(root "${ROOT}" ABSOLUTE)

# The top folder an include names, as seen from the file at source.
function(included_top_folder source include out)
  if(include MATCHES "^\\.")
    get_filename_component(dir "${source}" DIRECTORY)
    get_filename_component(target "${include}" ABSOLUTE BASE_DIR "${dir}")
    file(RELATIVE_PATH include "${root}" "${target}")
  endif()
  string(REGEX MATCH "^[^/]+" top "${include}")
  set(${out} "${top}" PARENT_SCOPE)
endfunction()

set(violations "")
set(checked 0)
foreach(folder IN LISTS program_folders suite_folders)
  if(NOT IS_DIRECTORY "${root}/${folder}")
    continue()
  endif()
  if(folder IN_LIST program_folders)
    set(refused ${program_folders})
    list(REMOVE_ITEM refused ${folder})
  else()
    set(refused ${program_folders})
  endif()
  file(GLOB_RECURSE sources "${root}/${folder}/*.h" "${root}/${folder}/*.cpp"
    "${root}/${folder}/*.hpp" "${root}/${folder}/*.cc" "${root}/${folder}/*.inc")
  list(SORT sources)
  foreach(source IN LISTS sources)
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*$" "\\1" include "${line}")
      included_top_folder("${source}" "${include}" top)
      if(top IN_LIST refused)
        file(RELATIVE_PATH rel "${root}" "${source}")
        list(APPEND violations "${folder}: ${rel} includes ${include}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "program_folder_includes: no source found under ${root}")
endif()
if(violations)
  list(LENGTH violations count)
  string(REPLACE ";" "\n  " listed "${violations}")
  message(FATAL_ERROR "${count} include(s) into another program's folder:\n  ${listed}")
endif()
message(STATUS "program_folder_includes: ${checked} files, no include into another program's folder")
