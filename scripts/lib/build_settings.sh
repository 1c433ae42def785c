# Two settings to build the downloads in, for the checks that two builds
# give the same bytes: the first as a packager's machine has it, the second
# with everything a build should not depend on changed (the umask, the time
# zone, the locale), both with the release's SOURCE_DATE_EPOCH. The folder
# each builds in is the caller's to choose, and should differ too.
# shellcheck shell=bash

# The release's date: the latest entry of the Debian changelog, as
# dpkg-buildpackage takes it, unless one is set already.
release_epoch() {
  local changelog
  changelog="$(dirname "${BASH_SOURCE[0]}")/../../debian/changelog"
  echo "${SOURCE_DATE_EPOCH:-$(dpkg-parsechangelog -l "$changelog" -S Timestamp)}"
}

# in_first_setting <command...>: umask 0022, UTC, a UTF-8 locale.
readonly FirstSettingUmask=0022
in_first_setting() {
  (umask "$FirstSettingUmask" && SOURCE_DATE_EPOCH=$(release_epoch) TZ=UTC LC_ALL=C.UTF-8 LANG=C.UTF-8 exec "$@")
}
# in_second_setting <command...>: the other umask than the first build's
# ($first_umask, by default the caller's; FirstSettingUmask after
# in_first_setting): 0002, folders and files
# group-writable, after 0022; fourteen hours east of UTC; the plain C locale.
in_second_setting() {
  local mask=0002
  [ "${first_umask:-$(umask)}" != 0002 ] || mask=0022
  (umask "$mask" && SOURCE_DATE_EPOCH=$(release_epoch) TZ=Pacific/Kiritimati LC_ALL=C LANG=C exec "$@")
}

# tree_listing <folder>: each file and folder under it with its mode and
# checksum, sorted, for a diff to show what differs.
tree_listing() {
  (cd "$1" && find . -printf '%M %p\n' | LC_ALL=C sort -k2 &&
    find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
}

# differing_members <file> <file>: what differs between two .deb or .zip
# files, as a diff of their listings and of the checksums of what they hold.
differing_members() {
  local scratch side
  scratch=$(mktemp -d)
  for side in 1 2; do
    mkdir "$scratch/$side"
    case "$1" in
    *.deb)
      dpkg-deb -R "$([ $side = 1 ] && echo "$1" || echo "$2")" "$scratch/$side/tree"
      dpkg-deb -c "$([ $side = 1 ] && echo "$1" || echo "$2")" >"$scratch/$side/listing"
      ;;
    *.zip)
      unzip -q "$([ $side = 1 ] && echo "$1" || echo "$2")" -d "$scratch/$side/tree"
      zipinfo -v "$([ $side = 1 ] && echo "$1" || echo "$2")" | grep -v '^Archive:' >"$scratch/$side/listing"
      ;;
    esac
    tree_listing "$scratch/$side/tree" >>"$scratch/$side/listing"
  done
  diff "$scratch/1/listing" "$scratch/2/listing" | head -n 40
  rm -rf "$scratch"
}
