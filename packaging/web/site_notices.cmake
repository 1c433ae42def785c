# Writes the notices of what the site holds besides Kelmo's own code: the
# Emscripten runtime in kelmo.js and kelmo.wasm (under the MIT licence, one
# of the two it is offered under) and musl, the C library compiled into
# kelmo.wasm (MIT). The words come from the emscripten package on the build
# machine: its copyright file and the musl COPYRIGHT file it ships. (The C++
# library and the compiler's run-time, under Apache 2.0 with the LLVM
# exception, ask for no notice in a program built with them.)
#
# Usage: cmake -DCOPYRIGHT=<emscripten's copyright file> -DMUSL=<musl's COPYRIGHT>
#              -DOUTPUT=<file> -P site_notices.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../copyright_file.cmake)
read_copyright_file("${COPYRIGHT}")

paragraph("Files:\n *" runtime)
string(REGEX MATCH "Copyright:\n +([^\n]+)" found "${runtime}")
string(REGEX REPLACE " +" " " runtime_copyright "${CMAKE_MATCH_1}")
if(NOT runtime MATCHES "\nLicense: Expat or ")
  message(FATAL_ERROR "the Emscripten runtime is not offered under the Expat licence in ${COPYRIGHT}")
endif()
paragraph("License: Expat" expat)
licence_text("${expat}" expat)

if(NOT EXISTS "${MUSL}")
  message(FATAL_ERROR "no musl COPYRIGHT file at '${MUSL}'")
endif()
file(READ "${MUSL}" musl)
# The licence between the two dashed lines.
string(REGEX MATCH "\n-+\n(.*Copyright[^\n]*\n.*)\n-+\n" found "${musl}")
if(NOT found)
  message(FATAL_ERROR "${MUSL} holds no licence between dashed lines")
endif()
string(STRIP "${CMAKE_MATCH_1}" musl_licence)

file(WRITE "${OUTPUT}" "Kelmo's page holds, besides Kelmo's own code (LICENSE.txt), the
Emscripten runtime in kelmo.js and kelmo.wasm, and the musl C library
compiled into kelmo.wasm.

Emscripten
Copyright: ${runtime_copyright}

${expat}

musl
${musl_licence}
")
