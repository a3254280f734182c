# --- Settings, rating and shop icons: cog, toggles, entries, stars, video and no-ads offers --------
# Drawn with Pillow into sprites "settings/<name>"; FONTTOOLS_PYTHON (the Debian interpreter, which also
# carries python3-pil) comes from the fonts block.
if(NOT FONTTOOLS_PYTHON)
  message(FATAL_ERROR "settings.cmake needs FONTTOOLS_PYTHON; include it after the fonts block")
endif()
set(settings_script ${PROJECT_SOURCE_DIR}/tools/sprites/settings_icons.py)
set(settings_dir ${QUIZZARO_ASSETS_DIR}/sprites/settings)
set(settings_names gear sound sound_grey music music_grey off language theme privacy contact star star_empty video
  noads)
list(TRANSFORM settings_names PREPEND ${settings_dir}/ OUTPUT_VARIABLE settings_files)
list(TRANSFORM settings_files APPEND .png)
add_custom_command(OUTPUT ${settings_files}
  COMMAND ${FONTTOOLS_PYTHON} ${settings_script} ${settings_dir}
  DEPENDS ${settings_script}
  COMMENT "Drawing the settings, rating and shop icons"
  VERBATIM)
add_custom_target(assets_settings DEPENDS ${settings_files})
add_dependencies(quizzaro_assets assets_settings)
