# --- Start screen art: title letters, emblem, ribbon, buttons, decorations, theme previews ---------
# Drawn with Pillow into sprites "start/<theme>/<name>" and "start/<name>"; FONTTOOLS_PYTHON (the Debian
# interpreter, which also carries python3-pil) comes from the fonts block.
if(NOT FONTTOOLS_PYTHON)
  message(FATAL_ERROR "start.cmake needs FONTTOOLS_PYTHON; include it after the fonts block")
endif()
find_file(START_ART_FONT Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED)
set(start_script ${PROJECT_SOURCE_DIR}/tools/sprites/start_art.py)
set(start_dir ${QUIZZARO_ASSETS_DIR}/sprites/start)
set(start_names preview_0 preview_1 tick)
foreach(theme 0 1)
  set(theme_names bg ribbon play theme_btn)
  foreach(i 0 1 2 3 4 5 6 7)
    list(APPEND theme_names letter_${i})
  endforeach()
  foreach(i 0 1 2 3 4 5)
    list(APPEND theme_names deco_${i})
  endforeach()
  if(theme EQUAL 0)
    list(APPEND theme_names round book spark)
  else()
    list(APPEND theme_names line linestar_0 linestar_1 linestar_2 star bgstar)
  endif()
  list(TRANSFORM theme_names PREPEND ${theme}/)
  list(APPEND start_names ${theme_names})
endforeach()
list(TRANSFORM start_names PREPEND ${start_dir}/ OUTPUT_VARIABLE start_files)
list(TRANSFORM start_files APPEND .png)
add_custom_command(OUTPUT ${start_files}
  COMMAND ${FONTTOOLS_PYTHON} ${start_script} ${START_ART_FONT} ${start_dir}
  DEPENDS ${start_script} ${START_ART_FONT}
  COMMENT "Drawing the start screen art"
  VERBATIM)
add_custom_target(assets_start DEPENDS ${start_files})
add_dependencies(quizzaro_assets assets_start)
