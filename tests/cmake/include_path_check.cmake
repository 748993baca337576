# Checks the include path of one logic library (run with cmake -P):
#
#   -DCOMPILER=c++ -DSTANDARD=20 -DINCLUDES=dir|dir... -DWORK_DIR=folder
#   -DALLOWED=header   a header of the library or of one it links: must compile
#   -DFORBIDDEN=header a header of a library it does not link: must not be found
#
# The allowed header keeps the check from passing for a wrong reason: the
# same compiler call that refuses the forbidden header builds the allowed
# one, and the refusal must name the missing header.

string(REPLACE "|" ";" include_dirs "${INCLUDES}")
set(flags -std=c++${STANDARD} -fsyntax-only)
foreach(dir IN LISTS include_dirs)
  list(APPEND flags -I${dir})
endforeach()
file(MAKE_DIRECTORY ${WORK_DIR})

# Compiles a source that includes header; gives the exit code and the
# compiler's messages.
function(compile_include header out_code out_messages)
  string(MAKE_C_IDENTIFIER ${header} stem)
  set(source ${WORK_DIR}/${stem}.cpp)
  file(WRITE ${source} "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} ${flags} ${source}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${out_code} ${code} PARENT_SCOPE)
  set(${out_messages} "${out}${err}" PARENT_SCOPE)
endfunction()

compile_include(${ALLOWED} code messages)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${ALLOWED} does not compile with this include path:\n${messages}")
endif()

compile_include(${FORBIDDEN} code messages)
if(code EQUAL 0)
  message(FATAL_ERROR "${FORBIDDEN} compiles with this include path: the library sees a layer it does not link")
endif()
string(FIND "${messages}" "${FORBIDDEN}: No such file or directory" gcc_refusal)
string(FIND "${messages}" "'${FORBIDDEN}' file not found" clang_refusal)
if(gcc_refusal EQUAL -1 AND clang_refusal EQUAL -1)
  message(FATAL_ERROR "${FORBIDDEN} failed for another reason than a header not found:\n${messages}")
endif()
