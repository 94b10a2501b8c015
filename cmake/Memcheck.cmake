# Tests that run a built program under valgrind's memcheck (Debian's
# `valgrind`): memcheck.<name>, label `memcheck`. Any memcheck error (a read
# of undefined memory that decides a branch or an address, an invalid access,
# a bad free) and any leaked block, definitely or indirectly lost, fails the
# test, as does the program's own failure. No suppression is used.
#
# The longest of them (test_legacy) takes about 15 s under memcheck, 30
# times its plain run; the limit leaves room for a small, busy machine.
# They run by label (`ctest --preset memcheck`, `memcheck-clang`), not in
# the workflows' test runs, which they would make three times longer.
#
# Builds whose programs memcheck cannot run (AddressSanitizer and
# ThreadSanitizer keep shadow memory of their own; the coverage counters are
# not worth the time) and machines without valgrind add no such test.
find_program(TI_VALGRIND NAMES valgrind)
set(TYPEDIMAGE_MEMCHECK_TEST_TIMEOUT 120 CACHE STRING
    "Seconds a program may run under valgrind's memcheck before its test fails")
if(TYPEDIMAGE_SANITIZE OR TYPEDIMAGE_TSAN OR TYPEDIMAGE_COVERAGE)
  set(TI_MEMCHECK OFF)
elseif(TI_VALGRIND)
  set(TI_MEMCHECK ON)
else()
  set(TI_MEMCHECK OFF)
  message(STATUS "valgrind not found: no memcheck tests")
endif()

# ti_memcheck_test(name target [args...]): target's program with args under
# memcheck, in the calling directory.
function(ti_memcheck_test name target)
  if(NOT TI_MEMCHECK OR NOT TARGET ${target})
    return()
  endif()
  add_test(NAME memcheck.${name}
    COMMAND ${TI_VALGRIND} --tool=memcheck --quiet --error-exitcode=99 --track-origins=yes
            --leak-check=full --show-leak-kinds=definite,indirect --errors-for-leak-kinds=definite,indirect
            --num-callers=30 $<TARGET_FILE:${target}> ${ARGN})
  set_tests_properties(memcheck.${name} PROPERTIES LABELS memcheck TIMEOUT ${TYPEDIMAGE_MEMCHECK_TEST_TIMEOUT})
endfunction()

# ti_memcheck_python_test(name python test_file env): the pytest file under
# memcheck, interpreter and children (the API walk runs in child
# interpreters) alike, as memcheck.python.<name>. Python allocates through
# malloc (PYTHONMALLOC=malloc) so that memcheck sees every block; the
# Hypothesis profile `memcheck` and a shorter API walk keep each file to
# about 20 s (the walk about 40 s) on this machine. --fair-sched keeps the
# GIL tests' threads taking turns as they do outside valgrind. Leaks are
# not checked here: the interpreter keeps memory to its exit on purpose, and
# the lifetime tests count the module's live blocks instead. No suppression
# is used.
function(ti_memcheck_python_test name python file env)
  if(NOT TI_MEMCHECK)
    return()
  endif()
  add_test(NAME memcheck.python.${name}
    COMMAND ${TI_VALGRIND} --tool=memcheck --quiet --error-exitcode=99 --leak-check=no --fair-sched=yes
            --trace-children=yes --num-callers=30
            ${python} -m pytest -q -p no:cacheprovider ${file})
  set_tests_properties(memcheck.python.${name} PROPERTIES LABELS memcheck TIMEOUT ${TYPEDIMAGE_MEMCHECK_TEST_TIMEOUT}
    ENVIRONMENT "${env};PYTHONMALLOC=malloc;TI_HYPOTHESIS_PROFILE=memcheck;TI_WALK_CALLS=3")
endfunction()
