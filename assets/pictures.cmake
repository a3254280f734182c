# --- Pictures: country flags for the question pictures, category icons for the sprites -----------
# Both are made offline from committed or Debian sources: flags from the flag-icons SVGs in
# assets/third_party (rsvg-convert, cwebp), icons from the Debian Noto Color Emoji font (fontTools).

# Question pictures are read as "<read-only files>/Picture/<name>.webp"; the flags are named "flag/<iso2>".
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(CWEBP cwebp REQUIRED)
set(flag_svg_dir ${CMAKE_CURRENT_SOURCE_DIR}/third_party/flag-icons/4x3)
# Intermediate PNGs stay out of the packaged folder.
set(flag_png_dir ${CMAKE_BINARY_DIR}/pictures-work/flag-png)
set(flag_dir ${QUIZZARO_ASSETS_DIR}/StreamingAssets/Picture/flag)
# Sharp on the question screen's picture area at phone resolutions; about 5 KB a flag, 1 MB in all.
set(flag_width 480)
set(flag_height 360)
set(flag_quality 85)
file(GLOB flag_svgs CONFIGURE_DEPENDS ${flag_svg_dir}/*.svg)
set(flag_files)
foreach(svg ${flag_svgs})
  get_filename_component(code ${svg} NAME_WE)
  set(png ${flag_png_dir}/${code}.png)
  set(webp ${flag_dir}/${code}.webp)
  add_custom_command(OUTPUT ${webp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${flag_png_dir} ${flag_dir}
    COMMAND ${RSVG_CONVERT} -w ${flag_width} -h ${flag_height} -o ${png} ${svg}
    COMMAND ${CWEBP} -quiet -q ${flag_quality} ${png} -o ${webp}
    DEPENDS ${svg}
    BYPRODUCTS ${png}
    VERBATIM)
  list(APPEND flag_files ${webp})
endforeach()
add_custom_target(assets_flags DEPENDS ${flag_files})

# Category icons are sprites "categoryIcon/<Category>": "<assets>/sprites/categoryIcon/<Category>.png".
# FONTTOOLS_PYTHON (the interpreter that carries fontTools) comes from the fonts block.
if(NOT FONTTOOLS_PYTHON)
  message(FATAL_ERROR "pictures.cmake needs FONTTOOLS_PYTHON; include it after the fonts block")
endif()
find_file(NOTO_COLOR_EMOJI NotoColorEmoji.ttf PATHS /usr/share/fonts/truetype/noto REQUIRED)
set(icon_table ${PROJECT_SOURCE_DIR}/tools/assets/category_icons.tsv)
set(icon_script ${PROJECT_SOURCE_DIR}/tools/assets/build_category_icons.py)
set(icon_dir ${QUIZZARO_ASSETS_DIR}/sprites/categoryIcon)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${icon_table})
file(STRINGS ${icon_table} icon_rows REGEX "^[^#]")
set(icon_files)
foreach(row ${icon_rows})
  string(REGEX REPLACE "\t.*$" "" category "${row}")
  list(APPEND icon_files ${icon_dir}/${category}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
  COMMAND ${FONTTOOLS_PYTHON} ${icon_script} ${NOTO_COLOR_EMOJI} ${icon_table} ${icon_dir}
  DEPENDS ${icon_script} ${icon_table} ${NOTO_COLOR_EMOJI}
  COMMENT "Extracting the category icons"
  VERBATIM)
add_custom_target(assets_category_icons DEPENDS ${icon_files})

add_custom_target(quizzaro_pictures)
add_dependencies(quizzaro_pictures assets_flags assets_category_icons)
add_dependencies(quizzaro_assets quizzaro_pictures)
