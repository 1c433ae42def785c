# The Windows build's tests, run on this machine under Wine: the unit tests
# as one program, and the real kelmo.exe end to end under a virtual X server.
# Every run shares one Wine prefix in the build folder, made by the first
# test, and runs alone, since Wine's server belongs to the prefix.
find_program(KELMO_WINE wine REQUIRED)
set(KELMO_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
set(KELMO_WINE_ENVIRONMENT "WINEPREFIX=${KELMO_WINE_PREFIX};WINEDEBUG=-all")

# The asset checks read the pictures, cues and icons where the host's
# kelmo_assetgen drew them (the game folder holds copies of the pictures and
# cues alone); Wine shows this machine's files on drive Z:.
target_compile_definitions(kelmo_tests PRIVATE KELMO_GAME_DIR="Z:${KELMO_ASSET_DIR}")
# GCC 12 warns falsely of overlapping copies when it inlines a short string's
# assignment at -O2 (its bug 105329), as in draw_screen_test.cpp.
target_compile_options(kelmo_tests PRIVATE -Wno-restrict)

# A program that only waits, started under a screen reader's name.
add_executable(idle_program windows/e2e_tools/idle_program.cpp)
target_compile_definitions(kelmo_tests PRIVATE
  KELMO_IDLE_PROGRAM=L"Z:$<TARGET_FILE:idle_program>")
add_dependencies(kelmo_tests idle_program)

add_test(NAME wine_prefix COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_prefix.sh)
set_tests_properties(wine_prefix PROPERTIES FIXTURES_SETUP wine TIMEOUT 300
  ENVIRONMENT "${KELMO_WINE_ENVIRONMENT}")

add_test(NAME kelmo_tests COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_run.sh
         $<TARGET_FILE:kelmo_tests>)
set_tests_properties(kelmo_tests PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK wine TIMEOUT 900
  ENVIRONMENT "${KELMO_WINE_ENVIRONMENT}")

# The desktop build's end-to-end scripts drive kelmo.exe just as they drive
# the Linux program; the Windows-only ones sit in windows/e2e.
# (The desktop's checks of its X11 error box, signals and window surface are
# its own.)
# A listener for the window's live region, as a screen reader reads it.
add_executable(uia_listener windows/e2e_tools/uia_listener.cpp)
target_link_libraries(uia_listener PRIVATE user32 oleaut32)
# The seeded game is compared with the game's code as built for Windows.
target_compile_options(seeded_game_script PRIVATE -Wno-restrict)
file(GLOB KELMO_E2E_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/windows/e2e/*.sh)
list(APPEND KELMO_E2E_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/e2e/startup.sh
     ${CMAKE_CURRENT_SOURCE_DIR}/e2e/play.sh ${CMAKE_CURRENT_SOURCE_DIR}/e2e/seeded_game.sh
     ${CMAKE_CURRENT_SOURCE_DIR}/e2e/hidpi.sh)
foreach(script ${KELMO_E2E_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME e2e_wine_${name} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_e2e.sh
           ${script} ${KELMO_GAME_DIR})
  set_tests_properties(e2e_wine_${name} PROPERTIES FIXTURES_REQUIRED wine RESOURCE_LOCK wine
    TIMEOUT 300 LABELS e2e ENVIRONMENT
    "${KELMO_WINE_ENVIRONMENT};KELMO_SEEDED_GAME_SCRIPT=$<TARGET_FILE:seeded_game_script>")
  if(name STREQUAL seeded_game) # with its narration read from the live region
    set_property(TEST e2e_wine_${name} APPEND PROPERTY ENVIRONMENT
      "KELMO_LIVE_REGION_LISTENER=$<TARGET_FILE:uia_listener>;KELMO_HEADLESS_NARRATION=${CMAKE_CURRENT_SOURCE_DIR}/headless/seeded_narration.txt")
  endif()
endforeach()
set_tests_properties(e2e_wine_seeded_game PROPERTIES TIMEOUT 900)

# The zip built again elsewhere, in another setting, is the same zip.
add_test(NAME windows_same_zip COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/windows/same_zip.sh
         ${CMAKE_BINARY_DIR} ${KELMO_ASSET_DIR})
set_tests_properties(windows_same_zip PROPERTIES TIMEOUT 600)
