# The game's pictures and cues as the game opens them from its folder: the
# one list that the asset tool's rule, the site, the Windows folder, the
# manual page and the install check use. The names are written once, in the
# game's own lists of them, and read from there in their order; the tests
# hold them against the names the game itself opens.
function(kelmo_read_file_names header pattern out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
  file(READ ${header} text)
  string(REGEX MATCHALL "\"${pattern}\"" quoted "${text}")
  list(TRANSFORM quoted REPLACE "\"" "")
  set(${out} ${quoted} PARENT_SCOPE)
endfunction()

kelmo_read_file_names(${CMAKE_CURRENT_LIST_DIR}/../src/app/picture_files.h
                      "kelmo[0-9][0-9]\\.bmp" KELMO_PICTURE_FILES)
kelmo_read_file_names(${CMAKE_CURRENT_LIST_DIR}/../src/sound/cue_files.h "[a-z]+\\.wav"
                      KELMO_CUE_FILES)
set(KELMO_GAME_FILES ${KELMO_PICTURE_FILES} ${KELMO_CUE_FILES})

# For the scripts that check an installed game: one name a line.
list(JOIN KELMO_GAME_FILES "\n" KELMO_GAME_FILE_LINES)
file(WRITE ${CMAKE_BINARY_DIR}/game_files.txt "${KELMO_GAME_FILE_LINES}\n")
