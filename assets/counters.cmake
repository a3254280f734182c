# --- Counter sprites: coin spin, energy, fame stars, level badges, sparkles, drawn with Pillow -----
# Sprites "counters/<name>"; FONTTOOLS_PYTHON (the Debian interpreter, which also carries python3-pil)
# comes from the fonts block.
if(NOT FONTTOOLS_PYTHON)
  message(FATAL_ERROR "counters.cmake needs FONTTOOLS_PYTHON; include it after the fonts block")
endif()
set(counter_script ${PROJECT_SOURCE_DIR}/tools/sprites/counter_icons.py)
set(counter_dir ${QUIZZARO_ASSETS_DIR}/sprites/counters)
set(counter_names energy sparkle)
foreach(k 0 1 2 3 4 5)
  list(APPEND counter_names coin_${k})
endforeach()
foreach(level 0 1 2 3 4 5 6 7)
  list(APPEND counter_names fame_${level} level_${level} sparkle_${level})
endforeach()
list(TRANSFORM counter_names PREPEND ${counter_dir}/ OUTPUT_VARIABLE counter_files)
list(TRANSFORM counter_files APPEND .png)
add_custom_command(OUTPUT ${counter_files}
  COMMAND ${FONTTOOLS_PYTHON} ${counter_script} ${counter_dir}
  DEPENDS ${counter_script}
  COMMENT "Drawing the counter sprites"
  VERBATIM)
add_custom_target(assets_counters DEPENDS ${counter_files})
add_dependencies(quizzaro_assets assets_counters)
