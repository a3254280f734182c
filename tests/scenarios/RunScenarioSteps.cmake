# Runs the quizzaro program several times in a row (on one data folder, as a player who comes back,
# or on two, to compare runs), stops at the first run whose exit status is not 0 and, with SAME_FILES,
# checks that the runs wrote the same two files. STATUS_i names another ending of run i than 0
# ("Subprocess killed" for a run its script kills).
#   cmake -DFRESH_DIR=dir -DSTEPS=N -DSTEP_1="exe;arg;..." ... -DSTEP_N="..." [-DSTATUS_i=...]
#         [-DSAME_FILES="a;b"] -P RunScenarioSteps.cmake
file(REMOVE_RECURSE ${FRESH_DIR})
file(MAKE_DIRECTORY ${FRESH_DIR})
foreach(i RANGE 1 ${STEPS})
  execute_process(COMMAND ${STEP_${i}} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
  message("--- run ${i}\n${out}${err}")
  set(expected 0)
  if(DEFINED STATUS_${i})
    set(expected "${STATUS_${i}}")
  endif()
  if(NOT "${status}" STREQUAL "${expected}")
    message(FATAL_ERROR "run ${i}: exit status ${status}, expected ${expected}")
  endif()
endforeach()
if(SAME_FILES)
  list(GET SAME_FILES 0 first)
  list(GET SAME_FILES 1 second)
  file(READ ${first} a)
  file(READ ${second} b)
  if(NOT a STREQUAL b)
    message(FATAL_ERROR "${first} and ${second} differ")
  endif()
endif()
