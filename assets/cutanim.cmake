# --- Scene transition pieces: drawn with Pillow into sprites "CutAnim/<theme>/<n>" -----------------
# FONTTOOLS_PYTHON (the Debian interpreter, which also carries python3-pil) comes from the fonts block.
if(NOT FONTTOOLS_PYTHON)
  message(FATAL_ERROR "cutanim.cmake needs FONTTOOLS_PYTHON; include it after the fonts block")
endif()
find_file(CUT_PIECES_FONT NotoSans-Bold.ttf PATHS /usr/share/fonts/truetype/noto REQUIRED)
set(cut_script ${PROJECT_SOURCE_DIR}/tools/sprites/cut_pieces.py)
set(cut_dir ${QUIZZARO_ASSETS_DIR}/sprites/CutAnim)
set(cut_files)
foreach(theme 0 1)
  foreach(n 1 2 3 4 5)
    list(APPEND cut_files ${cut_dir}/${theme}/${n}.png)
  endforeach()
endforeach()
add_custom_command(OUTPUT ${cut_files}
  COMMAND ${FONTTOOLS_PYTHON} ${cut_script} ${CUT_PIECES_FONT} ${cut_dir}
  DEPENDS ${cut_script} ${CUT_PIECES_FONT}
  COMMENT "Drawing the scene transition pieces"
  VERBATIM)
add_custom_target(assets_cutanim DEPENDS ${cut_files})
add_dependencies(quizzaro_assets assets_cutanim)
