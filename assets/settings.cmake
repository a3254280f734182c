# Settings, rating and shop icons "settings/<name>": cog, toggles, entries, stars, video and no-ads.
quizzaro_pillow_sprites(NAME settings SCRIPT settings_icons.py FOLDER settings
  FILES gear sound sound_grey music music_grey off language theme privacy contact star star_empty video video_1 noads
  COMMENT "Drawing the settings, rating and shop icons")
