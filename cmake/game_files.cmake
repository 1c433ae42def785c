# The game's pictures and cues as the game opens them from its folder: the
# one list that the asset tool's rule, the site and the Windows folder use.
# The tests hold it against the names the game itself opens.
set(KELMO_PICTURE_FILES)
foreach(number RANGE 0 15)
  string(LENGTH "${number}" digits)
  if(digits EQUAL 1)
    set(number "0${number}")
  endif()
  list(APPEND KELMO_PICTURE_FILES kelmo${number}.bmp)
endforeach()

# The cues are named once, in the game's list of them; their names are read
# from there, in its order.
set(KELMO_CUE_LIST ${CMAKE_CURRENT_LIST_DIR}/../src/sound/cue_files.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KELMO_CUE_LIST})
file(STRINGS ${KELMO_CUE_LIST} KELMO_CUE_LINES REGEX "\"[a-z]+\\.wav\"")
set(KELMO_CUE_FILES)
foreach(line IN LISTS KELMO_CUE_LINES)
  string(REGEX MATCH "[a-z]+\\.wav" cue "${line}")
  list(APPEND KELMO_CUE_FILES ${cue})
endforeach()
set(KELMO_GAME_FILES ${KELMO_PICTURE_FILES} ${KELMO_CUE_FILES})
