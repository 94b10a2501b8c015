# Installs the build into a fresh prefix, then configures, builds and runs
# an outside program against the installed CMake package, and compiles it
# once more with the flags of the pkg-config files.
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed")
endif()
foreach(f lib/libtypedimage.so lib/libcsys.so include/typedimage/typedimage.h include/csys/test.h
          lib/cmake/typedimage/typedimageConfig.cmake lib/pkgconfig/typedimage.pc)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
foreach(f include/csys/internal.h include/cmath/internal.h)
  if(EXISTS ${prefix}/${f})
    message(FATAL_ERROR "installed, though only the stand-ins use it: ${f}")
  endif()
endforeach()
# The reference goes along when it has been built (the docs target).
if(EXISTS ${BUILD_DIR}/docs/html/index.html AND NOT EXISTS ${prefix}/share/doc/typedimage/index.html)
  message(FATAL_ERROR "the reference was built but not installed under share/doc/typedimage")
endif()

set(flags "")
if(SANITIZE)
  set(flags "-fsanitize=address,undefined")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${flags}"
    "-DCMAKE_EXE_LINKER_FLAGS=${flags}"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "configuring the outside program failed")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "building the outside program failed")
endif()
execute_process(COMMAND ${WORK_DIR}/build/outside RESULT_VARIABLE rc OUTPUT_VARIABLE out)
message(STATUS "${out}")
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the outside program failed: ${rc}")
endif()

set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
execute_process(COMMAND pkg-config --cflags --libs typedimage OUTPUT_VARIABLE pc RESULT_VARIABLE rc
  OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pkg-config does not know typedimage")
endif()
separate_arguments(pc_flags UNIX_COMMAND "${pc}")
separate_arguments(extra UNIX_COMMAND "${flags}")
execute_process(COMMAND ${CXX} -std=c++20 ${extra} ${SOURCE_DIR}/outside.cpp ${pc_flags}
    -Wl,-rpath,${prefix}/lib -o ${WORK_DIR}/outside_pc
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "building with the pkg-config flags failed")
endif()
execute_process(COMMAND ${WORK_DIR}/outside_pc RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the pkg-config build of the outside program failed: ${rc}")
endif()
