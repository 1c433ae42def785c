# The game's pictures and cues as the game opens them from its folder: the
# one list that the asset tool's rule, the site and the Windows folder use.
set(KELMO_PICTURE_FILES)
foreach(number RANGE 0 15)
  string(LENGTH "${number}" digits)
  if(digits EQUAL 1)
    set(number "0${number}")
  endif()
  list(APPEND KELMO_PICTURE_FILES kelmo${number}.bmp)
endforeach()
set(KELMO_CUE_FILES online.wav arrow.wav hammer.wav click.wav reminder.wav voltage.wav)
set(KELMO_GAME_FILES ${KELMO_PICTURE_FILES} ${KELMO_CUE_FILES})
