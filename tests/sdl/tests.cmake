# The Linux desktop's tests: the unit tests with SDL on its dummy drivers,
# the real program end to end under a virtual X server, its installation, its
# Debian package, and the browser version, built from this build's pictures
# and cues.
target_compile_definitions(kelmo_tests PRIVATE KELMO_GAME_DIR="${KELMO_GAME_DIR}")

# The unit tests run as one program, as on Windows: one start of a sanitizer
# build with its fonts and SDL takes longer than most tests, and 320 starts
# cost the suite three minutes of its two cores. A failure lists the failed
# tests by name at the end of the program's output. SDL runs on its dummy
# drivers; leaks inside system libraries are listed in lsan.supp, whose
# suppressions name functions, which only a stack unwound in full shows.
set(KELMO_LSAN_OPTIONS "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_SOURCE_DIR}/lsan.supp"
                       "ASAN_OPTIONS=fast_unwind_on_malloc=0")
add_test(NAME kelmo_tests COMMAND kelmo_tests)
set_tests_properties(kelmo_tests PROPERTIES TIMEOUT 600 ENVIRONMENT
  "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy;${KELMO_LSAN_OPTIONS}")

# End-to-end checks of the real program under a virtual X server, with a
# small X client for what xdotool cannot do (a window manager's ping and
# close request, a window passing over the game's).
add_executable(x_probe e2e_tools/x_probe.cpp)
target_link_libraries(x_probe PRIVATE PkgConfig::X11)
# The desktop's screen reader setting as the game reads it, one run for each
# settings database a test lays out.
add_executable(desktop_setting_probe e2e_tools/desktop_setting_probe.cpp
                                     ${CMAKE_SOURCE_DIR}/src/backends/sdl/screen_reader_setting.cpp)
target_include_directories(desktop_setting_probe PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(desktop_setting_probe PRIVATE PkgConfig::DCONF)
target_compile_definitions(kelmo_tests PRIVATE
  KELMO_DESKTOP_SETTING_PROBE="$<TARGET_FILE:desktop_setting_probe>")
add_dependencies(kelmo_tests desktop_setting_probe)
# A speech server of our own that prints what the game asks it to say.
add_executable(fake_speech_server e2e_tools/fake_speech_server.cpp sdl/fake_speech_server.cpp)
target_include_directories(fake_speech_server PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
# The real speech-dispatcher, which the desktop's seeded game speaks to.
find_program(KELMO_SPEECH_DISPATCHER speech-dispatcher REQUIRED)
file(GLOB KELMO_E2E_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/e2e/*.sh)
# Each script starts an X server of its own on a display the server picks,
# so two may run at once.
foreach(script ${KELMO_E2E_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME e2e_${name} COMMAND bash ${script} ${KELMO_GAME_DIR})
  set_tests_properties(e2e_${name} PROPERTIES TIMEOUT 300 LABELS e2e
    ENVIRONMENT "${KELMO_LSAN_OPTIONS};KELMO_X_PROBE=$<TARGET_FILE:x_probe>;KELMO_SEEDED_GAME_SCRIPT=$<TARGET_FILE:seeded_game_script>;KELMO_FAKE_SPEECH_SERVER=$<TARGET_FILE:fake_speech_server>;KELMO_SPEECH_DISPATCHER=${KELMO_SPEECH_DISPATCHER};KELMO_HEADLESS_NARRATION=${CMAKE_CURRENT_SOURCE_DIR}/headless/seeded_narration.txt")
endforeach()
# A whole game, move by move.
set_tests_properties(e2e_seeded_game PROPERTIES TIMEOUT 900)
# Alone too: the stall check compares the game's pace with and without a
# stop, the start-up check wants each ping answered within 2 s while the
# game counts, and the scaled game paints four times the pixels.
set_tests_properties(e2e_stall e2e_startup e2e_hidpi PROPERTIES RUN_SERIAL TRUE)

# What `cmake --install` lays out under a prefix chosen at install time, and
# the installed command started from elsewhere under a virtual X server.
add_test(NAME install_layout COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/check.sh ${CMAKE_BINARY_DIR})
set_tests_properties(install_layout PROPERTIES TIMEOUT 300 LABELS e2e
  ENVIRONMENT "${KELMO_LSAN_OPTIONS}")

# The Debian package, from a Release build of its own in deb/: its contents,
# lintian, and as root the install, a game and the purge; not as root it is
# skipped, since the install, the game and the purge could not run. It runs
# beside other tests, none of which uses apt or dpkg.
add_test(NAME debian_package COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/package/check.sh ${CMAKE_BINARY_DIR})
set_tests_properties(debian_package PROPERTIES TIMEOUT 1800 LABELS e2e RESOURCE_LOCK dpkg
  SKIP_RETURN_CODE 77)

# The browser version, built and played in headless Chromium.
add_subdirectory(web)
