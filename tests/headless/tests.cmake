# The headless backend's tests: the unit tests as they are, and the whole
# program playing the seeded game from standard input, no display needed,
# its narration pinned as text.
target_compile_definitions(kelmo_tests PRIVATE KELMO_GAME_DIR="${KELMO_GAME_DIR}")
gtest_discover_tests(kelmo_tests DISCOVERY_MODE PRE_TEST)

add_test(NAME headless_seeded_game COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/headless/seeded_game.sh
         ${KELMO_GAME_DIR} $<TARGET_FILE:seeded_game_script>
                 ${CMAKE_CURRENT_SOURCE_DIR}/headless/seeded_narration.txt)
set_tests_properties(headless_seeded_game PROPERTIES TIMEOUT 600)
