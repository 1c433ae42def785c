# The browser build: a static folder holding the page, the program built to
# WebAssembly and the game's pictures and cues, fetched with the page and laid
# into the virtual file system's current directory before the game starts.
#
# The pictures and cues come from a host build (tools/assetgen draws them with
# the desktop's text renderer): KELMO_ASSET_DIR names its game folder.

set(KELMO_ASSET_DIR "" CACHE PATH "A host build's game folder holding the pictures and cues")
if(NOT KELMO_ASSET_DIR)
  message(FATAL_ERROR "The browser build needs KELMO_ASSET_DIR, a host build's game folder "
                      "(scripts/web.sh makes one)")
endif()

set(KELMO_SITE_DIR ${CMAKE_BINARY_DIR}/site)
set(KELMO_WEB_DIR ${CMAKE_CURRENT_LIST_DIR})

# The game's files, as the host build names them.
set(KELMO_WEB_FILES ${KELMO_GAME_FILES})

# The loader that fetches them learns their names here.
list(JOIN KELMO_WEB_FILES "\", \"" KELMO_WEB_FILE_LIST)
set(KELMO_WEB_FILE_LIST "\"${KELMO_WEB_FILE_LIST}\"")
configure_file(${KELMO_WEB_DIR}/kelmo_pre.js.in ${CMAKE_BINARY_DIR}/kelmo_pre.js @ONLY)

# Exceptions carry a bad file's error out of the game code, as on the
# desktop; Asyncify lets the game's busy loops yield to the page. SIMD (in
# every current browser) speeds up the pixel copies.
target_compile_options(kelmo_core PUBLIC -fexceptions -msimd128)
target_link_options(
  kelmo PRIVATE
  -fexceptions
  -sASYNCIFY
  "-sASYNCIFY_IMPORTS=['kelmo_wait_for_input','kelmo_wait_forever']"
  -sASYNCIFY_STACK_SIZE=65536
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sMAXIMUM_MEMORY=1GB
  -sFORCE_FILESYSTEM=1
  -sEXIT_RUNTIME=0
  # The page hands the program its presses (window.cpp).
  "-sEXPORTED_FUNCTIONS=['_main','_kelmo_press']"
  --js-library ${KELMO_WEB_DIR}/kelmo_library.js
  "SHELL:--js-library ${KELMO_WEB_DIR}/kelmo_news.js"
  --pre-js ${CMAKE_BINARY_DIR}/kelmo_pre.js)
set_property(TARGET kelmo APPEND PROPERTY LINK_DEPENDS ${KELMO_WEB_DIR}/kelmo_library.js
                                                       ${KELMO_WEB_DIR}/kelmo_news.js
                                                       ${CMAKE_BINARY_DIR}/kelmo_pre.js)
set_target_properties(kelmo PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KELMO_SITE_DIR})

# The page and what makes it an installable app: the manifest and its icons
# (assetgen draws them with the game's ball).
set(KELMO_SITE_FILES)
# The manifest names the release, the same version as the desktop package's.
configure_file(${KELMO_WEB_DIR}/kelmo.webmanifest.in ${CMAKE_BINARY_DIR}/kelmo.webmanifest @ONLY)
add_custom_command(
  OUTPUT ${KELMO_SITE_DIR}/kelmo.webmanifest
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/kelmo.webmanifest
          ${KELMO_SITE_DIR}/kelmo.webmanifest
  DEPENDS ${CMAKE_BINARY_DIR}/kelmo.webmanifest
  VERBATIM)
list(APPEND KELMO_SITE_FILES ${KELMO_SITE_DIR}/kelmo.webmanifest)
foreach(file index.html)
  add_custom_command(
    OUTPUT ${KELMO_SITE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${KELMO_WEB_DIR}/${file} ${KELMO_SITE_DIR}/${file}
    DEPENDS ${KELMO_WEB_DIR}/${file}
    VERBATIM)
  list(APPEND KELMO_SITE_FILES ${KELMO_SITE_DIR}/${file})
endforeach()
foreach(file ${KELMO_WEB_FILES} kelmo-192.png kelmo-512.png)
  add_custom_command(
    OUTPUT ${KELMO_SITE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${KELMO_ASSET_DIR}/${file} ${KELMO_SITE_DIR}/${file}
    DEPENDS ${KELMO_ASSET_DIR}/${file}
    VERBATIM)
  list(APPEND KELMO_SITE_FILES ${KELMO_SITE_DIR}/${file})
endforeach()

# The service worker that keeps every file above for playing offline, under
# a cache named after their content.
set(KELMO_CACHED_FILES index.html kelmo.js kelmo.wasm kelmo.webmanifest kelmo-192.png
                       kelmo-512.png ${KELMO_WEB_FILES})
list(JOIN KELMO_CACHED_FILES "," KELMO_CACHED_FILE_ARGUMENT)
add_custom_command(
  OUTPUT ${KELMO_SITE_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE_DIR=${KELMO_SITE_DIR} -DFILES=${KELMO_CACHED_FILE_ARGUMENT}
          -DTEMPLATE=${KELMO_WEB_DIR}/service_worker.js.in -DOUTPUT=${KELMO_SITE_DIR}/sw.js
          -P ${KELMO_WEB_DIR}/site_version.cmake
  DEPENDS kelmo ${KELMO_SITE_FILES} ${KELMO_WEB_DIR}/service_worker.js.in
          ${KELMO_WEB_DIR}/site_version.cmake
  VERBATIM)
add_custom_target(kelmo_site ALL DEPENDS kelmo ${KELMO_SITE_FILES} ${KELMO_SITE_DIR}/sw.js)
