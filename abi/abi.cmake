# One library against its ABI baseline. MODE=check dumps the built library
# to OUT and compares it with BASELINE, failing with abidiff's report on any
# difference; MODE=update writes the dump to BASELINE.
#
# The dump leaves out what depends on the machine or the checkout: the path
# of the library, the compilation directories and source locations
# (--no-corpus-path, --no-comp-dir-path, --no-show-locs), and types that
# no public header defines (--headers-dir, --drop-private-types). Type ids
# are hashes, so that a change shows up in the dump's diff as the lines it
# touches.
string(REPLACE "|" ";" headers "${HEADERS}")
set(dump_args --no-corpus-path --no-comp-dir-path --no-show-locs --type-id-style hash --drop-private-types)
foreach(dir ${headers})
  list(APPEND dump_args --headers-dir ${dir})
endforeach()

if(MODE STREQUAL "update")
  set(OUT ${BASELINE})
endif()
execute_process(COMMAND ${ABIDW} ${dump_args} --out-file ${OUT} ${LIB}
  RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "abidw failed on ${LIB} (${rc}):\n${err}")
endif()
if(MODE STREQUAL "update")
  get_filename_component(name ${BASELINE} NAME)
  message(STATUS "abi/${name} rewritten")
  return()
endif()

if(NOT EXISTS ${BASELINE})
  message(FATAL_ERROR "no ABI baseline ${BASELINE}; write it with the abi_update target")
endif()
# Any difference fails: harmful and harmless changes, added and removed
# symbols alike (--harmless; added symbols count by default). The report
# names each changed type once (--leaf-changes-only), not every interface it reaches,
# and goes to the test's output as abidiff writes it.
execute_process(COMMAND ${ABIDIFF} --harmless --leaf-changes-only ${BASELINE} ${OUT}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the binary interface of ${LIB} differs from its baseline (abidiff ${rc}, report above).\n"
    "If the change is deliberate, rewrite the baseline: cmake --workflow --preset abi-update")
endif()
message(STATUS "${LIB}: binary interface unchanged")
