# Installation, laid out the way Debian lays out games, under any prefix:
#
#   games/kelmo                   the command
#   lib/games/kelmo/kelmo         the program
#   share/games/kelmo/            its pictures and cues
#   share/applications, share/icons/hicolor, share/man/man6, share/doc/kelmo
#
# The game reads its pictures and cues from the folder it runs in, so the
# command changes into share/games/kelmo first. It finds that folder, and the
# program, relative to where it lies itself: `cmake --install --prefix DIR`
# may choose DIR at install time, and the tree may be moved afterwards.
include(GNUInstallDirs)

# The name software centres know the game by, in reverse-DNS form.
set(KELMO_APPSTREAM_ID org.example.kelmo)

set(KELMO_INSTALL_GAMESDIR games CACHE STRING
    "Folder of the kelmo command, relative to the prefix")
set(KELMO_INSTALL_PROGRAMDIR lib/games/kelmo CACHE STRING
    "Folder of the program the command starts, relative to the prefix")
set(KELMO_INSTALL_GAMEDATADIR share/games/kelmo CACHE STRING
    "Folder of the pictures and cues, relative to the prefix")
foreach(folder KELMO_INSTALL_GAMESDIR KELMO_INSTALL_PROGRAMDIR KELMO_INSTALL_GAMEDATADIR)
  if(IS_ABSOLUTE "${${folder}}")
    message(FATAL_ERROR "${folder} must be relative to the prefix, not ${${folder}}")
  endif()
endforeach()

file(RELATIVE_PATH KELMO_COMMAND_TO_DATA /${KELMO_INSTALL_GAMESDIR} /${KELMO_INSTALL_GAMEDATADIR})
file(RELATIVE_PATH KELMO_COMMAND_TO_PROGRAM /${KELMO_INSTALL_GAMESDIR}
     /${KELMO_INSTALL_PROGRAMDIR}/kelmo)
configure_file(${CMAKE_SOURCE_DIR}/packaging/kelmo.in ${CMAKE_BINARY_DIR}/packaging/kelmo @ONLY)

install(TARGETS kelmo RUNTIME DESTINATION ${KELMO_INSTALL_PROGRAMDIR})
install(PROGRAMS ${CMAKE_BINARY_DIR}/packaging/kelmo DESTINATION ${KELMO_INSTALL_GAMESDIR})
install(DIRECTORY ${KELMO_GAME_DIR}/ DESTINATION ${KELMO_INSTALL_GAMEDATADIR}
        FILES_MATCHING PATTERN "kelmo[0-9][0-9].bmp" PATTERN "*.wav")
# The icon at each size the icon theme holds; kelmo.png is the 64-pixel one.
install(FILES ${KELMO_GAME_DIR}/kelmo.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/64x64/apps)
foreach(side 48 128 256)
  install(FILES ${KELMO_GAME_DIR}/kelmo-${side}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps RENAME kelmo.png)
endforeach()

# What software centres show of the game, its release named as the package's.
# The addresses are given only for a package to publish.
set(KELMO_HOMEPAGE_URL "" CACHE STRING "The game's home page, for software centres (https; empty: none)")
set(KELMO_SCREENSHOT_URL "" CACHE STRING "A screenshot of the game, for software centres (https; empty: none)")
set(KELMO_METAINFO_TEMPLATE ${CMAKE_SOURCE_DIR}/packaging/kelmo.metainfo.xml.in)
set(KELMO_METAINFO_FILE ${CMAKE_BINARY_DIR}/packaging/${KELMO_APPSTREAM_ID}.metainfo.xml)
include(${CMAKE_SOURCE_DIR}/packaging/write_metainfo.cmake)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${KELMO_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The desktop entry names the command by its absolute path, which only the
# install step knows.
configure_file(${CMAKE_SOURCE_DIR}/packaging/install_desktop_entry.cmake.in
               ${CMAKE_BINARY_DIR}/packaging/install_desktop_entry.cmake @ONLY)
install(SCRIPT ${CMAKE_BINARY_DIR}/packaging/install_desktop_entry.cmake)

# The manual page and the changelog, compressed as Debian keeps them; -n
# leaves the name and time out, so the same sources give the same bytes. The
# changelog and the copyright file are the Debian package's own (debian/).
# The manual page names the game's files from the build's list of them:
# "kelmo00.bmp to kelmo15.bmp", "online.wav, arrow.wav, ... and voltage.wav",
# each name in italics.
list(GET KELMO_PICTURE_FILES 0 first)
list(GET KELMO_PICTURE_FILES -1 last)
set(KELMO_MAN_PICTURES "${first} \" to \" ${last}")
list(GET KELMO_CUE_FILES -1 lastCue)
set(otherCues ${KELMO_CUE_FILES})
list(REMOVE_AT otherCues -1)
list(JOIN otherCues " \", \" " KELMO_MAN_CUES)
string(APPEND KELMO_MAN_CUES " \" and \" ${lastCue}")
configure_file(${CMAKE_SOURCE_DIR}/packaging/kelmo.6 ${CMAKE_BINARY_DIR}/packaging/kelmo.6.page
               @ONLY)
set(KELMO_COMPRESSED_DOCS)
foreach(doc ${CMAKE_BINARY_DIR}/packaging/kelmo.6.page ${CMAKE_SOURCE_DIR}/debian/changelog)
  get_filename_component(name ${doc} NAME)
  string(REPLACE ".page" "" name ${name})
  set(copy ${CMAKE_BINARY_DIR}/packaging/${name})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${doc} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${doc}
    VERBATIM)
  list(APPEND KELMO_COMPRESSED_DOCS ${copy}.gz)
endforeach()
add_custom_target(kelmo_docs ALL DEPENDS ${KELMO_COMPRESSED_DOCS})
install(FILES ${CMAKE_BINARY_DIR}/packaging/kelmo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/debian/copyright ${CMAKE_BINARY_DIR}/packaging/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/kelmo)
