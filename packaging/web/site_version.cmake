# Writes the site's service worker with the list of the site's files and a
# version made of their content, so that any change to any file makes a new
# worker and a new cache.
#
#   cmake -DSITE_DIR=... -DFILES=a,b,c -DTEMPLATE=... -DOUTPUT=... -P site_version.cmake
string(REPLACE "," ";" names "${FILES}")
set(digests "")
set(quoted "")
foreach(name ${names})
  file(SHA256 "${SITE_DIR}/${name}" digest)
  string(APPEND digests "${name} ${digest}\n")
  list(APPEND quoted "'${name}'")
endforeach()
string(SHA256 whole "${digests}")
string(SUBSTRING "${whole}" 0 16 KELMO_SITE_VERSION)
list(JOIN quoted ", " KELMO_SITE_FILE_LIST)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
