# Installs the build into a fresh prefix, then configures, builds and runs
# an outside program against the installed CMake package, and compiles it
# once more with the flags of the pkg-config files. When the build has the
# Python module (PYTHON_CHECKS sets PYTHON, its interpreter, PYTHON_SITE,
# its directory under the prefix, and PYTHON_TESTS, its pytest suite), the
# installed package is imported from the prefix and passes the suite
# (python_check.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/outside_check.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/python_check.cmake)
if(PYTHON_CHECKS)
  include(${PYTHON_CHECKS} OPTIONAL)
endif()
file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install failed")
endif()
foreach(f lib/libtypedimage.so lib/libcsys.so include/typedimage/typedimage.h include/csys/test.h
          include/typedimage/typedimage.hpp include/typedimage/cxx/status.hpp include/typedimage/views.def
          include/typedimage/cxx/vectors.hpp include/typedimage/vectors.def
          include/typedimage/export.h include/csys/export.h include/cimg/export.h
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

# The C++ layer compiles from the installed headers alone (the name tables
# go with them): every vector container, as C++17.
execute_process(COMMAND ${CXX} -std=c++17 -fsyntax-only -I${prefix}/include
                        ${CMAKE_CURRENT_LIST_DIR}/vectors_layer.cpp
  RESULT_VARIABLE rc ERROR_VARIABLE layer_errors)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the C++ layer does not compile from the installed headers:\n${layer_errors}")
endif()

ti_check_outside(${prefix} lib ${WORK_DIR})

if(PYTHON)
  file(GLOB module ${prefix}/${PYTHON_SITE}/typedimage*.so ${prefix}/${PYTHON_SITE}/typedimage/_core*.so)
  if(NOT module)
    message(FATAL_ERROR "the Python module is not installed in ${PYTHON_SITE}")
  endif()
  ti_check_python(${prefix}/${PYTHON_SITE} ${prefix}/lib "${PYTHON_TESTS}")
endif()
