# Reading a copyright file in Debian's machine-readable format, for the
# notices the downloads carry in the words of the libraries' own packages.
#
# read_copyright_file(<file>) reads it for the functions below.
function(read_copyright_file file)
  if(NOT EXISTS "${file}")
    message(FATAL_ERROR "no copyright file at '${file}'")
  endif()
  file(READ "${file}" text)
  string(REPLACE "\r" "" text "\n${text}\n\n")
  set(COPYRIGHT_TEXT "${text}" PARENT_SCOPE)
  set(COPYRIGHT "${file}" PARENT_SCOPE)
endfunction()

# paragraph(<first line> <variable>): the paragraph of the file that begins
# with that line, up to the blank line after it.
function(paragraph first variable)
  string(FIND "${COPYRIGHT_TEXT}" "\n\n${first}\n" start)
  if(start EQUAL -1)
    string(FIND "${COPYRIGHT_TEXT}" "\n${first}\n" start)
  endif()
  if(start EQUAL -1)
    message(FATAL_ERROR "${COPYRIGHT} has no paragraph '${first}'")
  endif()
  string(SUBSTRING "${COPYRIGHT_TEXT}" ${start} -1 rest)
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

