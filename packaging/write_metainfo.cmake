# Writes what software centres read of the game (AppStream metainfo) from
# kelmo.metainfo.xml.in. A home page and a screenshot are named only when the
# package is built for publishing (KELMO_HOMEPAGE_URL, KELMO_SCREENSHOT_URL);
# without them the file leaves both out and still validates.
#
# In: KELMO_METAINFO_TEMPLATE, KELMO_METAINFO_FILE, KELMO_APPSTREAM_ID,
# PROJECT_VERSION, KELMO_HOMEPAGE_URL, KELMO_SCREENSHOT_URL. Included by
# Install.cmake, or run with cmake -P.

function(kelmo_metainfo_address variable)
  set(address "${${variable}}")
  if(NOT address MATCHES "^https://[^ <>\"']+$")
    message(FATAL_ERROR "${variable} ('${address}') is not an https address")
  endif()
  string(REPLACE "&" "&amp;" address "${address}")
  set(${variable} "${address}" PARENT_SCOPE)
endfunction()

set(KELMO_METAINFO_LINKS "")
if(KELMO_SCREENSHOT_URL)
  kelmo_metainfo_address(KELMO_SCREENSHOT_URL)
  string(APPEND KELMO_METAINFO_LINKS
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The board with balls of six colours, the score and the buttons</caption>\n"
    "      <image>${KELMO_SCREENSHOT_URL}</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n")
endif()
if(KELMO_HOMEPAGE_URL)
  kelmo_metainfo_address(KELMO_HOMEPAGE_URL)
  string(APPEND KELMO_METAINFO_LINKS "  <url type=\"homepage\">${KELMO_HOMEPAGE_URL}</url>\n")
endif()
configure_file(${KELMO_METAINFO_TEMPLATE} ${KELMO_METAINFO_FILE} @ONLY)
