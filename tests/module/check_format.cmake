cmake_minimum_required(VERSION 3.25)
# Holds every C and C++ source of the tree against .clang-format. The
# headers written out from the name tables (one per template in
# module/headers) keep the generator's layout and are left out, as are the
# .def tables, which are laid out by hand.
set(dirs bench bridges examples foundations fuzz include legacy module python siblings tests vectors views)
set(files "")
foreach(dir IN LISTS dirs)
  file(GLOB_RECURSE found ${SOURCE_DIR}/${dir}/*.c ${SOURCE_DIR}/${dir}/*.h
       ${SOURCE_DIR}/${dir}/*.cpp ${SOURCE_DIR}/${dir}/*.hpp)
  list(APPEND files ${found})
endforeach()
file(GLOB templates RELATIVE ${SOURCE_DIR}/module/headers ${SOURCE_DIR}/module/headers/*.h.in)
foreach(template IN LISTS templates)
  string(REGEX REPLACE "\\.in$" "" header ${template})
  list(REMOVE_ITEM files ${SOURCE_DIR}/include/typedimage/${header})
endforeach()
list(SORT files)
execute_process(COMMAND ${CLANG_FORMAT} --dry-run --Werror ${files}
  WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE rc ERROR_VARIABLE report)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${report}\nnot laid out as .clang-format says; "
                      "`clang-format -i FILE` rewrites a file")
endif()
list(LENGTH files count)
message(STATUS "${count} sources follow .clang-format")
