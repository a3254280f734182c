# --- Cross-promotion: the packaged configuration, used before any server has answered ------------
# It promotes nothing (no tile packages ship with the game) and carries the strip's designed geometry.
set(push_config_source ${CMAKE_CURRENT_SOURCE_DIR}/promo/PushConfig.json)
set(push_config ${QUIZZARO_ASSETS_DIR}/Config/PushConfig.txt)
add_custom_command(OUTPUT ${push_config}
  COMMAND ${CMAKE_COMMAND} -E copy ${push_config_source} ${push_config}
  DEPENDS ${push_config_source}
  COMMENT "Copying the packaged promotion configuration"
  VERBATIM)
add_custom_target(assets_promo DEPENDS ${push_config})
add_dependencies(quizzaro_assets assets_promo)
