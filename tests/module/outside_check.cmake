# The outside program against an installed prefix: configured, built and run
# with the prefix's CMake package, then compiled once more with the flags of
# its pkg-config files and run again. Used by check_install.cmake and
# check_packages.cmake, which set SOURCE_DIR, GENERATOR, CXX and SANITIZE.
function(ti_check_outside prefix libdir work)
  set(flags "")
  if(SANITIZE)
    set(flags "-fsanitize=address,undefined")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${work}/build -G ${GENERATOR}
      -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${flags}"
      "-DCMAKE_EXE_LINKER_FLAGS=${flags}"
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "configuring the outside program failed")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${work}/build RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "building the outside program failed")
  endif()
  execute_process(COMMAND ${work}/build/outside RESULT_VARIABLE rc OUTPUT_VARIABLE out)
  message(STATUS "${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the outside program failed: ${rc}")
  endif()

  set(ENV{PKG_CONFIG_PATH} ${prefix}/${libdir}/pkgconfig)
  execute_process(COMMAND pkg-config --cflags --libs typedimage OUTPUT_VARIABLE pc RESULT_VARIABLE rc
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pkg-config does not know typedimage")
  endif()
  separate_arguments(pc_flags UNIX_COMMAND "${pc}")
  separate_arguments(extra UNIX_COMMAND "${flags}")
  execute_process(COMMAND ${CXX} -std=c++20 ${extra} ${SOURCE_DIR}/outside.cpp ${pc_flags}
      -Wl,-rpath,${prefix}/${libdir} -o ${work}/outside_pc
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "building with the pkg-config flags failed")
  endif()
  execute_process(COMMAND ${work}/outside_pc RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the pkg-config build of the outside program failed: ${rc}")
  endif()
endfunction()
