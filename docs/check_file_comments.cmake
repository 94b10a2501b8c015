# Doxygen lists (and warns about) the functions, macros and constants of a
# header only when the header itself carries a file comment: a public header
# without one would hide its undocumented declarations from the reference.
# Fails when a header of HEADERS (a ;-list) has no "@file" comment.
set(missing "")
foreach(header IN LISTS HEADERS)
  file(STRINGS ${header} lines REGEX "[@\\]file")
  if(NOT lines)
    list(APPEND missing ${header})
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " text)
  message(FATAL_ERROR "public headers without a @file comment:\n  ${text}")
endif()
