# The project's own sources for the checks that read them (include with
# include()).

# Every source and header below root, but in hidden and build folders and
# the test fixtures (tests/data), which hold such includes on purpose.
function(project_sources out root)
  file(GLOB_RECURSE caches RELATIVE ${root} ${root}/*/CMakeCache.txt)
  file(GLOB_RECURSE sources RELATIVE ${root}
    ${root}/*.cpp ${root}/*.h ${root}/*.hpp ${root}/*.cxx ${root}/*.h.in ${root}/*.cpp.in)
  list(FILTER sources EXCLUDE REGEX "(^|/)\\.")
  list(FILTER sources EXCLUDE REGEX "^tests/data/")
  set(build_dirs "")
  foreach(cache IN LISTS caches)
    get_filename_component(build_dir ${cache} DIRECTORY)
    list(APPEND build_dirs ${build_dir}/)
  endforeach()
  set(kept "")
  foreach(source IN LISTS sources)
    set(in_build FALSE)
    foreach(build_dir IN LISTS build_dirs)
      string(FIND "${source}" "${build_dir}" at)
      if(at EQUAL 0)
        set(in_build TRUE)
      endif()
    endforeach()
    if(NOT in_build)
      list(APPEND kept ${source})
    endif()
  endforeach()
  set(sources ${kept})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
