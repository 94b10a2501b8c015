cmake_minimum_required(VERSION 3.25)
# Writes the public headers afresh from the name tables into WORK_DIR and
# holds each against the checked-in one in SOURCE_DIR/include/typedimage.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(generator ${SOURCE_DIR}/module/headers)
execute_process(COMMAND ${CXX} -E -P -x c++ -I${SOURCE_DIR}/include ${generator}/stamps.in
    -o ${WORK_DIR}/header_rows.i
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "expanding the name tables failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -DROWS=${WORK_DIR}/header_rows.i -DTEMPLATES=${generator}
    -DOUT=${WORK_DIR} -DHEADERS=${HEADERS} -P ${generator}/write_headers.cmake
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "writing the headers failed")
endif()
string(REPLACE "," ";" HEADERS "${HEADERS}")
set(stale "")
foreach(header IN LISTS HEADERS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
      ${WORK_DIR}/${header}.h ${SOURCE_DIR}/include/typedimage/${header}.h
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    list(APPEND stale include/typedimage/${header}.h)
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "not what the name tables and templates give: ${stale}\n"
    "Rewrite them with: cmake --build <build dir> --target regen_headers")
endif()
message(STATUS "the checked-in headers match the name tables")
