# quizzaro_pillow_sprites(NAME <target suffix> SCRIPT <tools/sprites script> FOLDER <sprites sub-folder>
#                         FILES <names without .png> [FONT <font file>] COMMENT <text>)
# One build step per art family that our Pillow scripts draw: the script is run as
# `script [font] <folder>` and must write every listed PNG there. FONTTOOLS_PYTHON (the Debian
# interpreter, which also carries python3-pil) comes from the fonts block.
if(NOT FONTTOOLS_PYTHON)
  message(FATAL_ERROR "pillow_sprites.cmake needs FONTTOOLS_PYTHON; include it after the fonts block")
endif()
function(quizzaro_pillow_sprites)
  cmake_parse_arguments(P "" "NAME;SCRIPT;FOLDER;FONT;COMMENT" "FILES" ${ARGN})
  set(script ${PROJECT_SOURCE_DIR}/tools/sprites/${P_SCRIPT})
  # The helpers every script imports.
  set(helpers ${PROJECT_SOURCE_DIR}/tools/sprites/pillow_art.py)
  set(dir ${QUIZZARO_ASSETS_DIR}/sprites/${P_FOLDER})
  list(TRANSFORM P_FILES PREPEND ${dir}/ OUTPUT_VARIABLE files)
  list(TRANSFORM files APPEND .png)
  add_custom_command(OUTPUT ${files}
    COMMAND ${FONTTOOLS_PYTHON} ${script} ${P_FONT} ${dir}
    DEPENDS ${script} ${helpers} ${P_FONT}
    COMMENT "${P_COMMENT}"
    VERBATIM)
  add_custom_target(assets_${P_NAME} DEPENDS ${files})
  add_dependencies(quizzaro_assets assets_${P_NAME})
endfunction()
