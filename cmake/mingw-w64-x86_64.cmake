# Cross-compiles the Windows build on Debian with mingw-w64 (its POSIX-threads
# flavour, which std::thread and std::mutex need). Everything is linked
# statically, so kelmo.exe runs on Windows with nothing installed beside it.
#
#   cmake -S . -B build-windows -G Ninja \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DKELMO_ASSET_DIR=<host-built assets>
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KELMO_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KELMO_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KELMO_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${KELMO_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KELMO_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Test programs run on this machine under Wine.
find_program(KELMO_WINE wine)
if(KELMO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${KELMO_WINE})
endif()
