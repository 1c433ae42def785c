# The Win32 backend (src/platform/windows), cross-compiled with mingw-w64 on
# Linux through cmake/mingw-w64-x86_64.cmake. Included by CMakeLists.txt when
# the compiler targets Windows.
enable_language(RC)

set(KELMO_BACKEND_LIBRARIES gdi32 user32 winmm)
# The backend reads files with CreateFileW and the time with GetLocalTime
# in place of these shared POSIX pieces.
set(KELMO_BACKEND_REPLACES src/platform/file_access.cpp src/platform/system_clock.cpp)
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)

# The game runs from the build folder itself: kelmo.exe with its pictures and
# cues beside it, as the zip holds them.
set(KELMO_GAME_DIR ${CMAKE_BINARY_DIR})
set(KELMO_EXECUTABLE_KIND WIN32)

# The pictures, cues and icon are drawn on the build machine by
# tools/assetgen, which needs fonts found through fontconfig: a host build
# makes them, and this one takes them from its folder.
set(KELMO_ASSET_DIR "" CACHE PATH "Folder of the pictures, cues and icon from a host build's kelmo_assetgen")
if(NOT EXISTS "${KELMO_ASSET_DIR}/kelmo.ico")
  message(FATAL_ERROR "KELMO_ASSET_DIR ('${KELMO_ASSET_DIR}') holds no kelmo.ico: build kelmo_assets "
                      "for this machine first and name its folder (scripts/windows.sh does both)")
endif()

set(KELMO_ICON_FILE ${KELMO_ASSET_DIR}/kelmo.ico)
set(KELMO_MANIFEST_FILE ${CMAKE_SOURCE_DIR}/src/platform/windows/kelmo.exe.manifest)
configure_file(${CMAKE_SOURCE_DIR}/src/platform/windows/kelmo.rc.in ${CMAKE_BINARY_DIR}/kelmo.rc @ONLY)
set(KELMO_EXECUTABLE_SOURCES ${CMAKE_BINARY_DIR}/kelmo.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/kelmo.rc PROPERTIES
                            OBJECT_DEPENDS "${KELMO_ICON_FILE};${KELMO_MANIFEST_FILE}")

set(KELMO_GAME_FILES)
foreach(number RANGE 0 15)
  string(LENGTH "${number}" digits)
  if(digits EQUAL 1)
    set(number "0${number}")
  endif()
  list(APPEND KELMO_GAME_FILES kelmo${number}.bmp)
endforeach()
foreach(cue online arrow hammer click reminder voltage)
  list(APPEND KELMO_GAME_FILES ${cue}.wav)
endforeach()

# Copies the pictures and cues beside kelmo.exe (target kelmo_assets, as in
# the desktop build) and packs both into kelmo-windows.zip, one folder
# "Kelmo" to unzip anywhere (target kelmo_zip).
function(kelmo_windows_game_folder)
  # Nothing of the build machine in the program: no symbols, no paths.
  target_link_options(kelmo PRIVATE $<$<CONFIG:Release,MinSizeRel>:-s>)

  set(copied)
  foreach(file ${KELMO_GAME_FILES})
    add_custom_command(OUTPUT ${KELMO_GAME_DIR}/${file}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${KELMO_ASSET_DIR}/${file} ${KELMO_GAME_DIR}/${file}
      DEPENDS ${KELMO_ASSET_DIR}/${file} VERBATIM)
    list(APPEND copied ${KELMO_GAME_DIR}/${file})
  endforeach()
  add_custom_target(kelmo_assets ALL DEPENDS ${copied})

  set(stage ${CMAKE_BINARY_DIR}/package)
  set(zip ${CMAKE_BINARY_DIR}/kelmo-windows.zip)
  add_custom_command(OUTPUT ${zip}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${stage}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${stage}/Kelmo
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:kelmo> ${copied} ${stage}/Kelmo
    COMMAND ${CMAKE_COMMAND} -E rm -f ${zip}
    COMMAND ${CMAKE_COMMAND} -E chdir ${stage} ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip Kelmo
    DEPENDS kelmo ${copied}
    COMMENT "Packing kelmo-windows.zip"
    VERBATIM)
  add_custom_target(kelmo_zip ALL DEPENDS ${zip})
endfunction()
