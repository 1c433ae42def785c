# The headless backend's tests: the unit tests as they are, and the whole
# program playing the seeded game from standard input, no display needed,
# its narration pinned as text.
target_compile_definitions(kelmo_tests PRIVATE KELMO_GAME_DIR="${KELMO_GAME_DIR}")
gtest_discover_tests(kelmo_tests DISCOVERY_MODE PRE_TEST)

# The same game in each language the game speaks, chosen as gettext does, and
# in one it does not speak, which is English.
set(pinned ${CMAKE_CURRENT_SOURCE_DIR}/headless/seeded_narration)
add_test(NAME headless_seeded_game COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/headless/seeded_game.sh
         ${KELMO_GAME_DIR} $<TARGET_FILE:seeded_game_script> ${pinned}.txt
         "LANG=en_GB.UTF-8 LANGUAGE=fr:de" ${pinned}.fr.txt
         LANG=de_DE.UTF-8 ${pinned}.de.txt
         LC_ALL=es_ES.UTF-8 ${pinned}.es.txt
         "LANG=it_IT.UTF-8 LANGUAGE=it:ja" ${pinned}.txt)
set_tests_properties(headless_seeded_game PROPERTIES TIMEOUT 600)
