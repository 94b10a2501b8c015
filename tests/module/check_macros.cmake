cmake_minimum_required(VERSION 3.25)
# The macros the public headers define (beyond those of <stddef.h> and
# <stdint.h>) carry the prefix of their library: TI_ and TYPEDIMAGE_ (the
# include guards) for the module, STATUS_ for its status codes, CSYS_, CSTD_,
# CMATH_ and CIMG_ for the stand-ins; none is a name reserved to the
# implementation. Run with the C compiler CC over UMBRELLA.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
separate_arguments(includes UNIX_COMMAND "${INCLUDES}")
file(WRITE ${WORK_DIR}/system.c "#include <stddef.h>\n#include <stdint.h>\n")
foreach(unit system umbrella)
  if(unit STREQUAL "system")
    set(source ${WORK_DIR}/system.c)
  else()
    set(source ${UMBRELLA})
  endif()
  execute_process(COMMAND ${CC} -std=c99 -dM -E ${includes} ${source}
    OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "listing the macros of ${source} failed")
  endif()
  string(REGEX MATCHALL "#define [A-Za-z_][A-Za-z0-9_]*" found "${text}")
  string(REPLACE "#define " "" ${unit} "${found}")
endforeach()
set(ours ${umbrella})
list(REMOVE_ITEM ours ${system})
set(stray "")
foreach(name IN LISTS ours)
  if(NOT name MATCHES "^(TI_|TYPEDIMAGE_|STATUS_|CSYS_|CSTD_|CMATH_|CIMG_)[A-Z0-9_]*[A-Z0-9]$"
     OR name MATCHES "__")
    list(APPEND stray ${name})
  endif()
endforeach()
list(LENGTH ours count)
if(stray)
  message(FATAL_ERROR "macros outside the prefixes: ${stray}")
endif()
message(STATUS "${count} macros, all with their library's prefix")
