# --- Experts: portraits drawn from Noto Color Emoji, display names checked against their source ----
# The sprites "ExpertIcon/<name>", "ExpertIcon/<name>_shadow" and "ExpertIcon/<name>_outline" are
# "<assets>/sprites/ExpertIcon/<name>[_shadow|_outline].png", one set per expert of content/experts/.
# The lists and records are packed with the rest of the content (quizzaro_content).
# FONTTOOLS_PYTHON (the interpreter that carries fontTools) comes from the fonts block.
if(NOT FONTTOOLS_PYTHON)
  message(FATAL_ERROR "experts.cmake needs FONTTOOLS_PYTHON; include it after the fonts block")
endif()
find_file(NOTO_COLOR_EMOJI NotoColorEmoji.ttf PATHS /usr/share/fonts/truetype/noto REQUIRED)
set(expert_sources ${PROJECT_SOURCE_DIR}/content/experts)
set(expert_tools ${PROJECT_SOURCE_DIR}/tools/experts)
set(expert_icon_dir ${QUIZZARO_ASSETS_DIR}/sprites/ExpertIcon)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${expert_sources}/experts.tsv)
file(STRINGS ${expert_sources}/experts.tsv expert_rows REGEX "^[^#]")
set(expert_icon_files)
foreach(row ${expert_rows})
  string(REGEX REPLACE "\t.*$" "" expert "${row}")
  foreach(suffix "" _shadow _outline)
    list(APPEND expert_icon_files ${expert_icon_dir}/${expert}${suffix}.png)
  endforeach()
endforeach()
add_custom_command(OUTPUT ${expert_icon_files}
  COMMAND ${FONTTOOLS_PYTHON} ${expert_tools}/build_portraits.py ${NOTO_COLOR_EMOJI}
    ${expert_sources}/experts.tsv ${expert_sources}/portraits.tsv ${expert_icon_dir}
  DEPENDS ${expert_tools}/build_portraits.py ${PROJECT_SOURCE_DIR}/tools/assets/build_category_icons.py
    ${expert_sources}/experts.tsv ${expert_sources}/portraits.tsv ${NOTO_COLOR_EMOJI}
  COMMENT "Drawing the expert portraits"
  VERBATIM)
add_custom_target(assets_expert_portraits DEPENDS ${expert_icon_files})

add_custom_target(quizzaro_experts)
add_dependencies(quizzaro_experts assets_expert_portraits quizzaro_content)
add_dependencies(quizzaro_assets quizzaro_experts)

if(BUILD_TESTING OR QUIZZARO_TESTS)
  # The committed UI texts Localization/<Language>/experts.json are made from names.tsv.
  add_test(NAME experts_ui_names
    COMMAND ${FONTTOOLS_PYTHON} ${expert_tools}/ui_names.py --check ${expert_sources}/names.tsv
      ${CMAKE_CURRENT_SOURCE_DIR}/localization)
endif()
