# --- UI texts and per-language pictures (tools/i18n) ---------------------------------------------
# The UI text files are copied as they are into Localization/<Language>/; the folder is replaced as a
# whole so that a file removed from the sources does not linger in the package. The pictures of the
# level screen ("Timeup", "incorrect", "excellent", "good", "great") are drawn from our own texts with
# the packaged bold fonts into sprites/Language/<Language>/ (sprite names "Language/<Language>/<name>").
set(i18n_tools ${PROJECT_SOURCE_DIR}/tools/i18n)
set(localization_sources ${CMAKE_CURRENT_SOURCE_DIR}/localization)
file(GLOB_RECURSE localization_files CONFIGURE_DEPENDS ${localization_sources}/*.json)
set(localization_stamp ${CMAKE_CURRENT_BINARY_DIR}/localization.stamp)
add_custom_command(OUTPUT ${localization_stamp}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${QUIZZARO_ASSETS_DIR}/Localization
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${localization_sources} ${QUIZZARO_ASSETS_DIR}/Localization
  COMMAND ${CMAKE_COMMAND} -E touch ${localization_stamp}
  DEPENDS ${localization_files}
  COMMENT "Copying the UI texts"
  VERBATIM)
add_custom_target(assets_localization_texts DEPENDS ${localization_stamp})

# The picture script needs Pillow (python3-pil) next to the fontTools the fonts block already uses.
execute_process(COMMAND ${FONTTOOLS_PYTHON} -c "import PIL" RESULT_VARIABLE i18n_pil_missing
  OUTPUT_QUIET ERROR_QUIET)
if(i18n_pil_missing)
  message(FATAL_ERROR "${FONTTOOLS_PYTHON} cannot import PIL: install the Debian package python3-pil")
endif()
find_program(HB_VIEW hb-view REQUIRED)  # Debian libharfbuzz-bin

set(language_picture_names Timeup incorrect excellent good great)
set(language_picture_languages English Spanish German Portuguese French Italian Polish Dutch Hungarian Czech
  Arabic Japanese Korean Hindi Russian Thai Vietnamese)
set(language_picture_files)
foreach(language IN LISTS language_picture_languages)
  foreach(name IN LISTS language_picture_names)
    list(APPEND language_picture_files ${QUIZZARO_ASSETS_DIR}/sprites/Language/${language}/${name}.png)
  endforeach()
endforeach()
add_custom_command(OUTPUT ${language_picture_files}
  COMMAND ${CMAKE_COMMAND} -E env HB_VIEW=${HB_VIEW}
    ${FONTTOOLS_PYTHON} ${i18n_tools}/render_pictures.py ${i18n_tools}/picture_texts.json ${font_dir}
    ${QUIZZARO_ASSETS_DIR}/sprites/Language
  DEPENDS ${i18n_tools}/render_pictures.py ${i18n_tools}/language_fonts.py ${i18n_tools}/languages.py
    ${i18n_tools}/picture_texts.json ${font_files}
  COMMENT "Drawing the per-language pictures"
  VERBATIM)
add_custom_target(assets_language_pictures DEPENDS ${language_picture_files})
add_dependencies(assets_language_pictures assets_fonts)

add_custom_target(quizzaro_localization DEPENDS assets_localization_texts assets_language_pictures)
add_dependencies(quizzaro_assets quizzaro_localization)

if(BUILD_TESTING OR QUIZZARO_TESTS)
  add_test(NAME i18n_keys
    COMMAND ${FONTTOOLS_PYTHON} ${i18n_tools}/check_keys.py ${localization_sources}
      ${i18n_tools}/required_keys.txt ${PROJECT_SOURCE_DIR}/content/classic/categories.tsv)
  add_test(NAME i18n_glyphs
    COMMAND ${FONTTOOLS_PYTHON} ${i18n_tools}/check_glyphs.py ${font_dir} ${localization_sources})
endif()
