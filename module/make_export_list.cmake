# Turns the expanded name tables (IN) and the members of class cxImage95 as
# its header (CLASS_HEADER) declares them into the linker version script
# (MAP), the list of exported C names (NAMES) and the list of exported
# members (MEMBERS_OUT).
include(${CMAKE_CURRENT_LIST_DIR}/class_members.cmake)
file(READ ${IN} text)
string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*;" names "${text}")
set(lines "")
set(map "{\n  global:\n")
foreach(entry IN LISTS names)
  # MATCHALL keeps the ';' inside each match, which a CMake list splits off.
  if(entry STREQUAL "")
    continue()
  endif()
  string(APPEND lines "${entry}\n")
  string(APPEND map "    ${entry};\n")
endforeach()
ti_class_members(members ${CLASS_HEADER} cxImage95)
string(APPEND map "    extern \"C++\" {\n")
set(member_lines "")
foreach(member IN LISTS members)
  string(APPEND map "      \"${member}\";\n")
  string(APPEND member_lines "${member}\n")
endforeach()
string(APPEND map "    };\n  local:\n    *;\n};\n")
file(WRITE ${MAP} "${map}")
file(WRITE ${NAMES} "${lines}")
file(WRITE ${MEMBERS_OUT} "${member_lines}")
