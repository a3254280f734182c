# --- Question content: content/ packed by content_tool into enciphered text resources ------------
# Any changed source or a rebuilt content_tool repacks, so a changed question reaches the game with
# one build. Unchanged resources keep their files.
file(GLOB_RECURSE content_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*)
set(content_stamp ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/content.stamp)
add_custom_command(OUTPUT ${content_stamp}
  COMMAND content_tool pack ${PROJECT_SOURCE_DIR}/content ${QUIZZARO_ASSETS_DIR}
  COMMAND ${CMAKE_COMMAND} -E touch ${content_stamp}
  DEPENDS content_tool ${content_sources}
  COMMENT "Packing the question content"
  VERBATIM)
add_custom_target(quizzaro_content DEPENDS ${content_stamp})
add_dependencies(quizzaro_assets quizzaro_content)
