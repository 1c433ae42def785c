# The browser build's site: a static folder holding the page, the program
# built to WebAssembly (src/backends/web) and the game's pictures and cues.
#
# The pictures and cues come from a host build (tools/assetgen draws them with
# the desktop's text renderer): KELMO_ASSET_DIR names its game folder.

set(KELMO_ASSET_DIR "" CACHE PATH "A host build's game folder holding the pictures and cues")
if(NOT KELMO_ASSET_DIR)
  message(FATAL_ERROR "The browser build needs KELMO_ASSET_DIR, a host build's game folder "
                      "(scripts/web.sh makes one)")
endif()
set(KELMO_SITE_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})

# The page and what makes it an installable app: the manifest and its icons
# (assetgen draws them with the game's ball).
set(KELMO_SITE_FILES)
# The manifest names the release, the same version as the desktop package's.
configure_file(${KELMO_SITE_SOURCE_DIR}/kelmo.webmanifest.in ${CMAKE_BINARY_DIR}/kelmo.webmanifest @ONLY)
add_custom_command(
  OUTPUT ${KELMO_SITE_DIR}/kelmo.webmanifest
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/kelmo.webmanifest
          ${KELMO_SITE_DIR}/kelmo.webmanifest
  DEPENDS ${CMAKE_BINARY_DIR}/kelmo.webmanifest
  VERBATIM)
list(APPEND KELMO_SITE_FILES ${KELMO_SITE_DIR}/kelmo.webmanifest)
# The page, with the Content-Security-Policy that names its inline scripts
# and style sheets by their hashes (page_policy.py).
find_program(KELMO_PYTHON python3 REQUIRED)
add_custom_command(
  OUTPUT ${KELMO_SITE_DIR}/index.html
  COMMAND ${KELMO_PYTHON} ${KELMO_SITE_SOURCE_DIR}/page_policy.py ${KELMO_SITE_SOURCE_DIR}/index.html
          ${KELMO_SITE_DIR}/index.html
  DEPENDS ${KELMO_SITE_SOURCE_DIR}/index.html ${KELMO_SITE_SOURCE_DIR}/page_policy.py
  VERBATIM)
list(APPEND KELMO_SITE_FILES ${KELMO_SITE_DIR}/index.html)
foreach(file ${KELMO_WEB_FILES} kelmo-192.png kelmo-512.png)
  add_custom_command(
    OUTPUT ${KELMO_SITE_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${KELMO_ASSET_DIR}/${file} ${KELMO_SITE_DIR}/${file}
    DEPENDS ${KELMO_ASSET_DIR}/${file}
    VERBATIM)
  list(APPEND KELMO_SITE_FILES ${KELMO_SITE_DIR}/${file})
endforeach()

# Kelmo's licence, and the notices of the Emscripten runtime and the C
# library the program is built with, in the words of the emscripten package
# on this machine (site_notices.cmake).
set(KELMO_EMSCRIPTEN_COPYRIGHT /usr/share/doc/emscripten/copyright CACHE FILEPATH
    "The emscripten package's copyright file, in Debian's machine-readable format")
set(KELMO_MUSL_COPYRIGHT /usr/share/emscripten/system/lib/libc/musl/COPYRIGHT CACHE FILEPATH
    "The COPYRIGHT file of the musl C library that Emscripten builds with")
add_custom_command(
  OUTPUT ${KELMO_SITE_DIR}/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/LICENSE ${KELMO_SITE_DIR}/LICENSE.txt
  DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE
  VERBATIM)
add_custom_command(
  OUTPUT ${KELMO_SITE_DIR}/NOTICES.txt
  COMMAND ${CMAKE_COMMAND} -DCOPYRIGHT=${KELMO_EMSCRIPTEN_COPYRIGHT} -DMUSL=${KELMO_MUSL_COPYRIGHT}
          -DOUTPUT=${KELMO_SITE_DIR}/NOTICES.txt -P ${KELMO_SITE_SOURCE_DIR}/site_notices.cmake
  DEPENDS ${KELMO_SITE_SOURCE_DIR}/site_notices.cmake ${CMAKE_SOURCE_DIR}/packaging/copyright_file.cmake
          ${KELMO_EMSCRIPTEN_COPYRIGHT} ${KELMO_MUSL_COPYRIGHT}
  VERBATIM)
list(APPEND KELMO_SITE_FILES ${KELMO_SITE_DIR}/LICENSE.txt ${KELMO_SITE_DIR}/NOTICES.txt)

# The service worker that keeps every file above for playing offline, under
# a cache named after their content.
set(KELMO_CACHED_FILES index.html kelmo.js kelmo.wasm kelmo.webmanifest kelmo-192.png
                       kelmo-512.png LICENSE.txt NOTICES.txt ${KELMO_WEB_FILES})
list(JOIN KELMO_CACHED_FILES "," KELMO_CACHED_FILE_ARGUMENT)
add_custom_command(
  OUTPUT ${KELMO_SITE_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE_DIR=${KELMO_SITE_DIR} -DFILES=${KELMO_CACHED_FILE_ARGUMENT}
          -DTEMPLATE=${KELMO_SITE_SOURCE_DIR}/service_worker.js.in -DOUTPUT=${KELMO_SITE_DIR}/sw.js
          -P ${KELMO_SITE_SOURCE_DIR}/site_version.cmake
  DEPENDS kelmo ${KELMO_SITE_FILES} ${KELMO_SITE_SOURCE_DIR}/service_worker.js.in
          ${KELMO_SITE_SOURCE_DIR}/site_version.cmake
  VERBATIM)
add_custom_target(kelmo_site ALL DEPENDS kelmo ${KELMO_SITE_FILES} ${KELMO_SITE_DIR}/sw.js)
# Every file readable by all and written by its owner alone, whatever the
# umask the site was built under.
add_custom_command(TARGET kelmo_site POST_BUILD
  COMMAND chmod -R u=rwX,go=rX ${KELMO_SITE_DIR}
  VERBATIM)
