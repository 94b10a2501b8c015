# The checks that need the Python package, set up once python/ is
# configured (tests/ comes first): PYTHON_CHECKS of module.install and
# module.packages (the interpreter, the package's directory under the install
# prefix and its pytest suite; empty without the package), and the test
# docs.figures, which draws the guide's pictures through the package into the
# build tree so that the script keeps working (skipped, status 77, without
# matplotlib). A sanitized extension needs its runtime loaded first.
if(NOT TYPEDIMAGE_BUILD_TESTS)
  return()
endif()
set(ti_python_checks_file ${PROJECT_BINARY_DIR}/tests/python_checks.cmake)
if(NOT TARGET typedimage_python)
  file(WRITE ${ti_python_checks_file} "# No Python package in this build.\n")
  return()
endif()
file(WRITE ${ti_python_checks_file} "set(PYTHON ${Python3_EXECUTABLE})
set(PYTHON_SITE ${TYPEDIMAGE_PYTHON_INSTALL_DIR})
set(PYTHON_TESTS ${PROJECT_SOURCE_DIR}/python/tests)
")

add_test(NAME docs.figures
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/docs/figures/draw.py --out ${PROJECT_BINARY_DIR}/docs/figures)
set(ti_figures_env PYTHONPATH=${PROJECT_BINARY_DIR}/python PYTHONDONTWRITEBYTECODE=1 MPLBACKEND=Agg)
if(TYPEDIMAGE_SANITIZE)
  include(${PROJECT_SOURCE_DIR}/tests/module/python_check.cmake)
  ti_python_sanitizer_env(${CMAKE_CXX_COMPILER} ti_figures_env)
endif()
set_tests_properties(docs.figures PROPERTIES ENVIRONMENT "${ti_figures_env}" SKIP_RETURN_CODE 77
  TIMEOUT ${TYPEDIMAGE_TEST_TIMEOUT})
