cmake_minimum_required(VERSION 3.25)
# The module's own sources (DIRS below SOURCE_DIR) include no header of the
# C++ layer (typedimage/typedimage.hpp, typedimage/cxx/): they take the
# tables as C++ types from typedimage/tables.hpp, so that the layer can
# change without touching the library's build.
set(found "")
foreach(dir IN LISTS DIRS)
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${dir}/*.cpp ${SOURCE_DIR}/${dir}/*.hpp ${SOURCE_DIR}/${dir}/*.h)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]typedimage/(typedimage\\.hpp|cxx/)")
    if(lines)
      list(APPEND found "${source}: ${lines}")
    endif()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n  " found)
  message(FATAL_ERROR "the module's sources include the C++ layer:\n  ${found}")
endif()
message(STATUS "no source of ${DIRS} includes the C++ layer")
