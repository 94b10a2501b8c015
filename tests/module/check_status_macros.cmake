cmake_minimum_required(VERSION 3.25)
# Compiles the C++ umbrella unit and a unit that uses every status macro of
# the public headers (every macro whose name holds STATUS_) with CXX and the
# strictest warnings: the macros must be plain integer constants.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
separate_arguments(includes UNIX_COMMAND "${INCLUDES}")
set(flags -std=c++20 -Wall -Wextra -Wpedantic -Wold-style-cast -Wconversion -Wsign-conversion -Wshadow -Werror
    -fsyntax-only ${includes})
execute_process(COMMAND ${CXX} ${flags} ${UMBRELLA} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the public headers do not compile as C++ with the strict warnings")
endif()
execute_process(COMMAND ${CXX} -std=c++20 -dM -E -x c++ ${includes} ${UMBRELLA}
  OUTPUT_VARIABLE macros RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "listing the macros failed")
endif()
# Macros with a value (not include guards).
string(REGEX MATCHALL "#define [A-Z0-9_]*STATUS_[A-Z0-9_]* [^ \n]" found "${macros}")
set(uses "")
set(count 0)
foreach(entry IN LISTS found)
  string(REGEX REPLACE "#define ([A-Z0-9_]+) .*" "\\1" name "${entry}")
  string(APPEND uses "    ${name},\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count LESS 2)
  message(FATAL_ERROR "found ${count} status macros")
endif()
file(WRITE ${WORK_DIR}/statuses.cpp "#include \"typedimage/typedimage.h\"\n\n"
  "int32_t worstStatus();\n"
  "int32_t worstStatus() {\n"
  "  const ti_status statuses[] = {\n${uses}  };\n"
  "  int32_t worst = 0;\n"
  "  for (const ti_status status : statuses) {\n"
  "    if (status < worst) worst = status;\n"
  "  }\n"
  "  return worst;\n"
  "}\n")
execute_process(COMMAND ${CXX} ${flags} ${WORK_DIR}/statuses.cpp RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the status macros are not plain integer constants (${WORK_DIR}/statuses.cpp)")
endif()
message(STATUS "${count} status macros compile as plain constants")
