# Compares the library table of docs/architecture.md with the build (run
# with cmake -P):
#
#   -DDOC=file        the page whose table is read
#   -DMANIFEST=file   library_manifest.txt of the build folder
#
# A row of the table is a line "| `library` | folders | may use | holds |".
# Each library of the build has exactly one row and each row names a library
# of the build; the folders in backquotes are the library's folders; the
# names in backquotes under "may use" that are the project's libraries are
# the libraries it links (Qt and the system's libraries are named without
# backquotes and not compared).

cmake_minimum_required(VERSION 3.20)

if(NOT DOC OR NOT MANIFEST)
  message(FATAL_ERROR "library_table: DOC and MANIFEST must be given")
endif()

# The names written in backquotes in a cell, sorted.
function(quoted_names cell out)
  string(REGEX MATCHALL "`[^`]+`" quoted "${cell}")
  set(names "")
  foreach(q IN LISTS quoted)
    string(REPLACE "`" "" q "${q}")
    list(APPEND names "${q}")
  endforeach()
  list(SORT names)
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

file(STRINGS "${MANIFEST}" manifest_lines)
set(libraries "")
foreach(line IN LISTS manifest_lines)
  string(REGEX MATCH "^([^|]*)\\|([^|]*)\\|(.*)$" _ "${line}")
  set(lib "${CMAKE_MATCH_1}")
  set(folders "${CMAKE_MATCH_2}")
  set(links "${CMAKE_MATCH_3}")
  list(SORT folders)
  list(SORT links)
  list(APPEND libraries ${lib})
  set(folders_${lib} "${folders}")
  set(links_${lib} "${links}")
endforeach()

set(faults "")
set(rows_seen "")
file(STRINGS "${DOC}" doc_lines ENCODING UTF-8)
foreach(line IN LISTS doc_lines)
  if(NOT line MATCHES "^\\| `[a-z0-9_]+` \\|")
    continue()
  endif()
  # A ";" in the prose would split the line as a list: the first three cells
  # hold none.
  string(REGEX MATCH "^\\| `([a-z0-9_]+)` \\|([^|]*)\\|([^|]*)\\|" _ "${line}")
  set(lib "${CMAKE_MATCH_1}")
  set(folder_cell "${CMAKE_MATCH_2}")
  set(use_cell "${CMAKE_MATCH_3}")
  if(NOT lib IN_LIST libraries)
    # The tables of window parts share the shape; their first cell names a
    # class, not a library, and has no folder of a library.
    if(lib MATCHES "^(zenk|platform|frame|beam|section|vibration|vib|launcher)_")
      list(APPEND faults "the table names `${lib}`, which the build does not have")
    endif()
    continue()
  endif()
  if(lib IN_LIST rows_seen)
    list(APPEND faults "`${lib}` has more than one row")
    continue()
  endif()
  list(APPEND rows_seen ${lib})

  quoted_names("${folder_cell}" doc_folders)
  if(NOT doc_folders STREQUAL folders_${lib})
    list(JOIN doc_folders ", " in_doc)
    list(JOIN folders_${lib} ", " in_build)
    list(APPEND faults "`${lib}`: folders ${in_doc} in the table, ${in_build} in the build")
  endif()

  quoted_names("${use_cell}" quoted_uses)
  set(doc_links "")
  foreach(name IN LISTS quoted_uses)
    if(name MATCHES "^(zenk|platform|frame|beam|section|vibration|vib|launcher)_")
      list(APPEND doc_links ${name})
    endif()
  endforeach()
  if(NOT doc_links STREQUAL links_${lib})
    list(JOIN doc_links ", " in_doc)
    list(JOIN links_${lib} ", " in_build)
    list(APPEND faults "`${lib}`: may use ${in_doc} in the table, links ${in_build} in the build")
  endif()
endforeach()

foreach(lib IN LISTS libraries)
  if(NOT lib IN_LIST rows_seen)
    list(APPEND faults "`${lib}` has no row in the table")
  endif()
endforeach()

if(faults)
  list(LENGTH faults count)
  list(JOIN faults "\n  " listed)
  # NOTICE prints the lines as they are; an error's text would be rewrapped.
  message(NOTICE "${count} difference(s) between the library table and the build:\n  ${listed}")
  message(FATAL_ERROR "the library table of ${DOC} does not say what the build does")
endif()
list(LENGTH rows_seen count)
message(STATUS "library table: ${count} libraries as built")
