# Category grid and unlock panel pictures "category/<name>": lock, arrow, grid, done, cross.
quizzaro_pillow_sprites(NAME category SCRIPT category_art.py FOLDER category
  FILES lock arrow grid done cross
  COMMENT "Drawing the category grid's pictures")
