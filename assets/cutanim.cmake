# Scene transition pieces: sprites "CutAnim/<theme>/<n>".
find_file(CUT_PIECES_FONT NotoSans-Bold.ttf PATHS /usr/share/fonts/truetype/noto REQUIRED)
set(cut_names)
foreach(theme 0 1)
  foreach(n 1 2 3 4 5)
    list(APPEND cut_names ${theme}/${n})
  endforeach()
endforeach()
quizzaro_pillow_sprites(NAME cutanim SCRIPT cut_pieces.py FOLDER CutAnim FONT ${CUT_PIECES_FONT} FILES ${cut_names}
  COMMENT "Drawing the scene transition pieces")
