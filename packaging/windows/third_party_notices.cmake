# Writes the notices of what kelmo.exe holds besides Kelmo's own code: the
# winpthreads library that mingw-w64 links into every threaded program (its
# Expat licence asks for its notice in every copy), with the BSD licence of
# its pthread.h, whose inline functions are compiled in too. The words are
# taken from the mingw-w64 package's copyright file on the build machine
# (Debian's machine-readable format), so they are the real ones for the
# library linked. Lines end in CR LF, as Notepad expects.
#
# Usage: cmake -DCOPYRIGHT=<copyright file> -DOUTPUT=<file> -P third_party_notices.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../copyright_file.cmake)
read_copyright_file("${COPYRIGHT}")

paragraph("Files: mingw-w64-libraries/winpthreads/*" library)
string(REGEX MATCH "Copyright:[^\n]*" library_copyright "${library}")
if(NOT library MATCHES "\nLicense: expat")
  message(FATAL_ERROR "winpthreads is not under the Expat licence in ${COPYRIGHT}: ${library}")
endif()
paragraph("License: expat" expat)
licence_text("${expat}" expat)
paragraph("Files: mingw-w64-libraries/winpthreads/include/pthread.h" header)
string(REGEX MATCH "Copyright:[^\n]*" header_copyright "${header}")
licence_text("${header}" header_licence)

set(notices "Kelmo for Windows holds, besides Kelmo's own code (LICENSE.txt), the
winpthreads library of the mingw-w64 project, linked into kelmo.exe.

winpthreads
${library_copyright}

${expat}

winpthreads' pthread.h
${header_copyright}

${header_licence}
")
string(REPLACE "\n" "\r\n" notices "${notices}")
file(WRITE "${OUTPUT}" "${notices}")
