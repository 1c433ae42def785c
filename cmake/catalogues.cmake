# The narration's translations, from the gettext catalogues in po/ (one
# <language>.po a language, each named in po/LINGUAS). Every build compiles
# them with msgfmt --check and builds the compiled bytes into the program
# (embed_catalogues.cmake), so the desktop, the page and Windows read the same
# catalogues the same way and no backend needs libintl or reads a file for
# them. A build for this machine also writes the template afresh from the
# sentence table, the desktop entry and the metainfo (target kelmo_pot), and
# kelmo_update_po brings po/ up to it.
find_program(KELMO_MSGFMT msgfmt REQUIRED)
set(KELMO_PO_DIR ${CMAKE_SOURCE_DIR}/po)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KELMO_PO_DIR}/LINGUAS)
file(STRINGS ${KELMO_PO_DIR}/LINGUAS KELMO_LANGUAGES REGEX "^[^#]")
list(TRANSFORM KELMO_LANGUAGES STRIP)

set(KELMO_CATALOGUE_DIR ${CMAKE_BINARY_DIR}/po)
set(compiled)
foreach(language IN LISTS KELMO_LANGUAGES)
  add_custom_command(
    OUTPUT ${KELMO_CATALOGUE_DIR}/${language}.mo
    COMMAND ${CMAKE_COMMAND} -E make_directory ${KELMO_CATALOGUE_DIR}
    COMMAND ${KELMO_MSGFMT} --check -o ${KELMO_CATALOGUE_DIR}/${language}.mo
            ${KELMO_PO_DIR}/${language}.po
    DEPENDS ${KELMO_PO_DIR}/${language}.po
    COMMENT "Compiling the ${language} catalogue"
    VERBATIM)
  list(APPEND compiled ${KELMO_CATALOGUE_DIR}/${language}.mo)
endforeach()
set(KELMO_EMBEDDED_CATALOGUES ${KELMO_CATALOGUE_DIR}/embedded_catalogues.cpp)
add_custom_command(
  OUTPUT ${KELMO_EMBEDDED_CATALOGUES}
  COMMAND ${CMAKE_COMMAND} "-DLANGUAGES=${KELMO_LANGUAGES}" -DFOLDER=${KELMO_CATALOGUE_DIR}
          -DOUTPUT=${KELMO_EMBEDDED_CATALOGUES} -P ${CMAKE_SOURCE_DIR}/cmake/embed_catalogues.cmake
  DEPENDS ${compiled} ${CMAKE_SOURCE_DIR}/cmake/embed_catalogues.cmake
  COMMENT "Building the catalogues into the program"
  VERBATIM)
target_sources(kelmo_core PRIVATE ${KELMO_EMBEDDED_CATALOGUES})

if(CMAKE_CROSSCOMPILING)
  return()
endif()

# The template: the sentence table's entries (tools/potgen), then the desktop
# entry's and the metainfo's words, which xgettext finds by gettext's rules
# for those files; the game's name is not translated.
find_program(KELMO_XGETTEXT xgettext REQUIRED)
find_program(KELMO_MSGCAT msgcat REQUIRED)
find_program(KELMO_MSGMERGE msgmerge REQUIRED)
add_subdirectory(${CMAKE_SOURCE_DIR}/tools/potgen ${CMAKE_BINARY_DIR}/tools/potgen)
set(KELMO_POT ${KELMO_CATALOGUE_DIR}/kelmo.pot)
# The desktop entry's words to translate: not the game's name.
set(KELMO_DESKTOP_KEYWORDS -k -kGenericName -kComment -kKeywords)
set(KELMO_METAINFO_ITS /usr/share/gettext/its/metainfo.its)
add_custom_command(
  OUTPUT ${KELMO_POT}
  COMMAND kelmo_potgen ${CMAKE_SOURCE_DIR}/src/narration/sentences.h
          ${KELMO_CATALOGUE_DIR}/narration.pot
  COMMAND ${KELMO_XGETTEXT} --omit-header --add-location=file --add-comments -L Desktop ${KELMO_DESKTOP_KEYWORDS}
          -o ${KELMO_CATALOGUE_DIR}/desktop.pot packaging/kelmo.desktop.in
  COMMAND ${KELMO_XGETTEXT} --omit-header --add-location=file --its=${KELMO_METAINFO_ITS}
          -o ${KELMO_CATALOGUE_DIR}/metainfo.pot packaging/kelmo.metainfo.xml.in
  COMMAND ${KELMO_MSGCAT} --use-first -o ${KELMO_POT} ${KELMO_CATALOGUE_DIR}/narration.pot
          ${KELMO_CATALOGUE_DIR}/desktop.pot ${KELMO_CATALOGUE_DIR}/metainfo.pot
  DEPENDS kelmo_potgen ${CMAKE_SOURCE_DIR}/src/narration/sentences.h
          ${CMAKE_SOURCE_DIR}/packaging/kelmo.desktop.in
          ${CMAKE_SOURCE_DIR}/packaging/kelmo.metainfo.xml.in
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Writing the translation template"
  VERBATIM)
# Written with every build that runs the tests, which hold it against po/.
if(KELMO_RUNS_TESTS AND KELMO_TESTS)
  set(KELMO_POT_ALWAYS ALL)
endif()
add_custom_target(kelmo_pot ${KELMO_POT_ALWAYS} DEPENDS ${KELMO_POT})

# po/ brought up to the template: it copied there, and each catalogue merged
# with it (new entries empty, changed ones fuzzy, for a translator to do).
set(merges)
foreach(language IN LISTS KELMO_LANGUAGES)
  list(APPEND merges COMMAND ${KELMO_MSGMERGE} --quiet --update --backup=none --no-location
       ${KELMO_PO_DIR}/${language}.po ${KELMO_POT})
endforeach()
add_custom_target(kelmo_update_po
  COMMAND ${CMAKE_COMMAND} -E copy ${KELMO_POT} ${KELMO_PO_DIR}/kelmo.pot
  ${merges}
  DEPENDS ${KELMO_POT}
  COMMENT "Bringing po/ up to the template"
  VERBATIM)
