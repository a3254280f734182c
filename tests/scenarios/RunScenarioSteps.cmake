# Runs the quizzaro program several times in a row on one data folder, as a player who comes back,
# and stops at the first run whose exit status is not 0.
#   cmake -DFRESH_DIR=dir -DSTEPS=N -DSTEP_1="exe;arg;..." ... -DSTEP_N="..." -P RunScenarioSteps.cmake
file(REMOVE_RECURSE ${FRESH_DIR})
file(MAKE_DIRECTORY ${FRESH_DIR})
foreach(i RANGE 1 ${STEPS})
  execute_process(COMMAND ${STEP_${i}} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
  message("--- run ${i}\n${out}${err}")
  if(NOT "${status}" STREQUAL "0")
    message(FATAL_ERROR "run ${i}: exit status ${status}, expected 0")
  endif()
endforeach()
