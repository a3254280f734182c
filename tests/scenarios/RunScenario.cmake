# Runs the quizzaro program once and checks its exit status (and optionally its output).
#   cmake -DCOMMAND="exe;arg;..." -DEXPECT_STATUS=N [-DEXPECT_OUTPUT=regex] [-DFRESH_DIR=dir]
#         [-DDAMAGE=relative/file] [-DASSETS_FROM=dir] -P RunScenario.cmake
if(FRESH_DIR)
  file(REMOVE_RECURSE ${FRESH_DIR})
  file(MAKE_DIRECTORY ${FRESH_DIR})
endif()
if(DAMAGE)
  # A copy of the packaged assets with one resource overwritten by text that does not decipher.
  file(COPY ${ASSETS_FROM}/ DESTINATION ${FRESH_DIR}/assets FOLLOW_SYMLINK_CHAIN)
  file(WRITE ${FRESH_DIR}/assets/${DAMAGE} "not enciphered content")
endif()
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
message("${out}${err}")
if(NOT "${status}" STREQUAL "${EXPECT_STATUS}")
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT_STATUS}")
endif()
if(EXPECT_OUTPUT AND NOT "${out}${err}" MATCHES "${EXPECT_OUTPUT}")
  message(FATAL_ERROR "output does not match \"${EXPECT_OUTPUT}\"")
endif()
if(EXPECT_FILE AND NOT EXISTS ${EXPECT_FILE})
  message(FATAL_ERROR "${EXPECT_FILE} was not written")
endif()
