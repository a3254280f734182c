# Counter sprites "counters/<name>": coin spin, energy, fame stars, level badges, sparkles.
set(counter_names energy sparkle)
foreach(k 0 1 2 3 4 5)
  list(APPEND counter_names coin_${k})
endforeach()
foreach(level 0 1 2 3 4 5 6 7)
  list(APPEND counter_names fame_${level} level_${level} sparkle_${level})
endforeach()
quizzaro_pillow_sprites(NAME counters SCRIPT counter_icons.py FOLDER counters FILES ${counter_names}
  COMMENT "Drawing the counter sprites")
