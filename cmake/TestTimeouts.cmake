# Per-test time limits, so that a test that hangs fails within seconds.
#
# The slowest test case of the suite takes about 3 s in the sanitize build
# and the slowest check command about 1 s; the limits leave room for a
# sanitize build on a small, busy machine. The install and package checks,
# which install or package the whole build, get their own limit.
set(TYPEDIMAGE_TEST_TIMEOUT 20 CACHE STRING "Seconds a test case or check may run before it fails")
set(TYPEDIMAGE_INSTALL_TEST_TIMEOUT 120 CACHE STRING "Seconds the install and package checks may run")

# Gives every test of the calling directory that has no TIMEOUT of its own
# the default limit. Call it at the end of a directory that adds tests.
function(ti_limit_test_times)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} TIMEOUT timeout)
    if(NOT timeout)
      set_tests_properties(${test} PROPERTIES TIMEOUT ${TYPEDIMAGE_TEST_TIMEOUT})
    endif()
  endforeach()
endfunction()
