# Writes the compiled catalogues <FOLDER>/<language>.mo, for each of
# LANGUAGES, into a C++ source file (OUTPUT) as the table
# narration/embedded_catalogues.h declares. Run with cmake -P.
set(arrays "")
set(entries "")
foreach(language IN LISTS LANGUAGES)
  file(READ ${FOLDER}/${language}.mo hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
  string(MAKE_C_IDENTIFIER "${language}" name)
  string(APPEND arrays "constexpr std::uint8_t Catalogue_${name}[] = {\n    ${bytes}\n};\n")
  string(APPEND entries "    {\"${language}\", Catalogue_${name}},\n")
endforeach()
file(WRITE ${OUTPUT}.new
  "// Written by cmake/embed_catalogues.cmake from po/*.po: do not edit.\n"
  "#include \"narration/embedded_catalogues.h\"\n\n"
  "namespace kelmo {\n\nnamespace {\n${arrays}\n"
  "constexpr EmbeddedCatalogue Catalogues[] = {\n${entries}};\n} // namespace\n\n"
  "std::span<const EmbeddedCatalogue> EmbeddedCatalogues() {\n  return Catalogues;\n}\n\n"
  "} // namespace kelmo\n")
file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.new)
