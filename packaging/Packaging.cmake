# The Debian package, built with `cpack -G DEB` in the build folder from what
# Install.cmake lays out under /usr: the command in /usr/games, the pictures
# and cues in /usr/share/games/kelmo, as Debian's games are packaged.
set(KELMO_PACKAGE_MAINTAINER "The Kelmo team <kelmo@example.org>" CACHE STRING
    "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kelmo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kelmo team")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_KELMO_STRIP "${CMAKE_STRIP}")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/strip_notes.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KELMO_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from the program itself; the font is looked up by name
# at run time, so it is named here: Liberation Mono stands in for the
# "Courier New" the game asks for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation | fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "ball game: line up five of a colour on a 9 by 9 board
Kelmo is a game for one player. Balls of six colours stand on a board of
9 by 9 cells. Move a ball to any empty cell it can reach over empty cells;
five or more balls of one colour in a row, a column or a diagonal vanish
and score. A move that clears nothing brings three new balls, and the game
ends when the board is full.
.
It is played with the mouse or the keyboard alone and has sound cues.")

include(CPack)
