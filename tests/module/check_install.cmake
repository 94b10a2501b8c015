# Installs the build into a fresh prefix, then configures, builds and runs
# an outside program against the installed CMake package, and compiles it
# once more with the flags of the pkg-config files.
include(${CMAKE_CURRENT_LIST_DIR}/outside_check.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed")
endif()
foreach(f lib/libtypedimage.so lib/libcsys.so include/typedimage/typedimage.h
          lib/cmake/typedimage/typedimageConfig.cmake lib/pkgconfig/typedimage.pc)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()

ti_check_outside(${prefix} lib ${WORK_DIR})
