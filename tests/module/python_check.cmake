# The installed Python package: imported from SITE_DIR (the directory under
# an installed prefix or an unpacked package root that holds it), which
# finds the shared libraries in LIB_DIR by its own run path, by
# python_smoke.py and then, when given, by the pytest suite in TEST_DIR (the
# stand-in system library's test support reached in LIB_DIR). Used by
# check_install.cmake and check_packages.cmake, which set PYTHON, CXX and
# SANITIZE. A sanitized build's extension needs the sanitizer runtime loaded
# first and leaves leak checks to the C++ suites (the interpreter keeps
# memory to its exit).

# The environment a sanitized extension needs in the interpreter, appended
# to the list `var`: the AddressSanitizer runtime first, and libstdc++, so
# that the runtime finds the C++ exception functions it intercepts (the
# interpreter itself does not load them); a request of a size no block can
# have fails as it does outside the sanitizer. Also used by python_checks.cmake.
function(ti_python_sanitizer_env cxx var)
  set(preload "")
  foreach(lib libasan.so libstdc++.so)
    execute_process(COMMAND ${cxx} -print-file-name=${lib} OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    list(APPEND preload ${path})
  endforeach()
  list(JOIN preload ":" preload)
  set(${var} ${${var}} LD_PRELOAD=${preload} ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 PARENT_SCOPE)
endfunction()

function(ti_check_python site_dir lib_dir test_dir)
  set(env PYTHONPATH=${site_dir} TI_CSYS_LIBRARY=${lib_dir}/libcsys.so.1 PYTHONDONTWRITEBYTECODE=1)
  if(SANITIZE)
    ti_python_sanitizer_env(${CXX} env)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env}
      ${PYTHON} -s ${CMAKE_CURRENT_LIST_DIR}/python_smoke.py ${site_dir}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message(STATUS "${out}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the installed Python package failed its smoke test: ${rc}")
  endif()
  if(test_dir)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env}
        ${PYTHON} -s -m pytest -q -p no:cacheprovider ${test_dir}
      RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    message(STATUS "${out}")
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "the Python tests failed against the installed package: ${rc}")
    endif()
  endif()
endfunction()
