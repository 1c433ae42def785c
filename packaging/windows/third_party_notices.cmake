# Writes the notices of what kelmo.exe holds besides Kelmo's own code: the
# winpthreads library that mingw-w64 links into every threaded program (its
# Expat licence asks for its notice in every copy), with the BSD licence of
# its pthread.h, whose inline functions are compiled in too. The words are
# taken from the mingw-w64 package's copyright file on the build machine
# (Debian's machine-readable format), so they are the real ones for the
# library linked. Lines end in CR LF, as Notepad expects.
#
# Usage: cmake -DCOPYRIGHT=<copyright file> -DOUTPUT=<file> -P third_party_notices.cmake
if(NOT EXISTS "${COPYRIGHT}")
  message(FATAL_ERROR "no mingw-w64 copyright file at '${COPYRIGHT}'")
endif()
file(READ "${COPYRIGHT}" text)
string(REPLACE "\r" "" text "\n${text}\n\n")

# paragraph(<first line> <variable>): the paragraph of the file that begins
# with that line, up to the blank line after it.
function(paragraph first variable)
  string(FIND "${text}" "\n\n${first}\n" start)
  if(start EQUAL -1)
    string(FIND "${text}" "\n${first}\n" start)
  endif()
  if(start EQUAL -1)
    message(FATAL_ERROR "${COPYRIGHT} has no paragraph '${first}'")
  endif()
  string(SUBSTRING "${text}" ${start} -1 rest)
  string(REGEX REPLACE "^\n+" "" rest "${rest}")
  string(FIND "${rest}" "\n\n" end)
  string(SUBSTRING "${rest}" 0 ${end} found)
  set(${variable} "${found}" PARENT_SCOPE)
endfunction()

# licence_text(<paragraph> <variable>): the text after the "License:" line,
# unindented, the lone dots of the format as the blank lines they stand for.
function(licence_text body variable)
  string(REGEX REPLACE "^([^\n]*\n)*License:[^\n]*\n" "" body "${body}")
  string(REPLACE "\n " "\n" body "\n${body}\n")
  string(REPLACE "\n.\n" "\n\n" body "${body}")
  string(REPLACE "\n.\n" "\n\n" body "${body}")
  string(STRIP "${body}" body)
  set(${variable} "${body}" PARENT_SCOPE)
endfunction()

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
