#!/usr/bin/env bash
# Builds the Debian source and binary packages with scripts/package.sh
# (dpkg-buildpackage on a copy of the tree in <build dir>/deb), checks the
# .deb's files, its control fields, its desktop entry and manual page, runs
# lintian on the source package, the .deb and its -dbgsym package, and builds
# the binary packages a second time from the source package alone (unpacked
# in another folder), under another umask, time zone and locale, which must
# give the same bytes. As root it then installs
# the package with apt-get, plays it with the package's own autopkgtest
# (debian/tests/play: kelmo started from / under a virtual X server, the
# board checked, Esc), purges the package and checks that none of its files
# is left. Not as root, that last part cannot run, and the check ends with
# status 77, which ctest reports as skipped.
#
# Usage: bash check.sh <build dir>
set -u
name=package
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../e2e_lib/session.sh
source "$here/../e2e_lib/session.sh"
# shellcheck source=../../scripts/lib/build_settings.sh
source "$here/../../scripts/lib/build_settings.sh"

build=${1:-}
[ -d "$build" ] || fail "usage: bash check.sh <build dir>"
build=$(cd "$build" && pwd)
root=$(cd "$here/../.." && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kelmo-package-XXXXXX")
installed=0
end_script() {
  if [ "$installed" = 1 ]; then
    echo "package: purging the package after a failure" >&2
    DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=300 kelmo >/dev/null 2>&1
  fi
  rm -rf "$scratch"
}
trap end_script EXIT

# A package not for publishing: it names no addresses.
unset KELMO_HOMEPAGE_URL KELMO_SCREENSHOT_URL
deb=$(in_first_setting bash "$root/scripts/package.sh" "$build/deb") || fail "scripts/package.sh could not build the package"
[ -f "$deb" ] || fail "scripts/package.sh named no package: '$deb'"
case "$(basename "$deb")" in
kelmo_*_"$(dpkg --print-architecture)".deb) ;;
*) fail "the package is named $(basename "$deb"), not kelmo_<version>_<architecture>.deb" ;;
esac
version=$(dpkg-deb -f "$deb" Version)
changes=$build/deb/kelmo_${version}_$(dpkg --print-architecture).changes
dbgsym=$build/deb/kelmo-dbgsym_${version}_$(dpkg --print-architecture).deb
for file in "$changes" "$dbgsym" "$build/deb/kelmo_$version.dsc" "$build/deb/kelmo_$version.tar.xz"; do
  [ -f "$file" ] || fail "dpkg-buildpackage made no $(basename "$file")"
done

# --- Files, their owners and modes ------------------------------------------------
expected="$scratch/expected" actual="$scratch/actual"
{
  echo "-rwxr-xr-x root/root ./usr/games/kelmo"
  echo "-rwxr-xr-x root/root ./usr/lib/games/kelmo/kelmo"
  for k in $(seq -w 0 15); do echo "-rw-r--r-- root/root ./usr/share/games/kelmo/kelmo$k.bmp"; done
  for cue in arrow click hammer online reminder voltage; do
    echo "-rw-r--r-- root/root ./usr/share/games/kelmo/$cue.wav"
  done
  echo "-rw-r--r-- root/root ./usr/share/applications/kelmo.desktop"
  for side in 48 64 128 256; do echo "-rw-r--r-- root/root ./usr/share/icons/hicolor/${side}x$side/apps/kelmo.png"; done
  echo "-rw-r--r-- root/root ./usr/share/metainfo/org.example.kelmo.metainfo.xml"
  echo "-rw-r--r-- root/root ./usr/share/man/man6/kelmo.6.gz"
  echo "-rw-r--r-- root/root ./usr/share/doc/kelmo/copyright"
  echo "-rw-r--r-- root/root ./usr/share/doc/kelmo/changelog.gz"
} | sort -k3 >"$expected"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort -k3 >"$actual"
diff -u "$expected" "$actual" >"$scratch/files.diff" ||
  fail "the package's files differ from those expected:
$(cat "$scratch/files.diff")"
if dpkg-deb -c "$deb" | awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { bad = 1 } END { exit !bad }'; then
  fail "a folder in the package is not drwxr-xr-x"
fi

# --- Control fields ----------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kelmo ] || fail "Package is '$(field Package)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)', not games"
[ "$(field Priority)" = optional ] || fail "Priority is '$(field Priority)', not optional"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is '$(field Architecture)'"
depends=$(field Depends)
# Computed from the program's libraries (the desktop reader
# setting's library and D-Bus among them), and the font it asks for by name.
for dependency in 'libc6 (>= ' 'libstdc++6 (>= ' 'libsdl2-2.0-0 (>= ' 'libsdl2-ttf-2.0-0 (>= ' \
  'libfontconfig1 (>= ' 'libdconf1 (>= ' 'libdbus-1-3 (>= ' 'fonts-liberation | fonts-liberation2'; do
  case ", $depends," in
  *", $dependency"*) ;;
  *) fail "Depends lacks '$dependency': $depends" ;;
  esac
done

mkdir "$scratch/tree"
dpkg-deb -x "$deb" "$scratch/tree"
changelog_version=$(zcat "$scratch/tree/usr/share/doc/kelmo/changelog.gz" | sed -n '1s/^kelmo (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$version" ] ||
  fail "the changelog's latest entry is for '$changelog_version', the package is $version"

entry=$scratch/tree/usr/share/applications/kelmo.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
grep -q '^Keywords=.' "$entry" || fail "the entry names no keywords for a search to find it by"
for side in 48 64 128 256; do
  icon=$scratch/tree/usr/share/icons/hicolor/${side}x$side/apps/kelmo.png
  [ "$(identify -format '%w %h %m' "$icon")" = "$side $side PNG" ] ||
    fail "the ${side}x$side icon is $(identify -format '%w by %h, %m' "$icon")"
done

# --- What software centres read --------------------------------------------------
metainfo=$scratch/tree/usr/share/metainfo/org.example.kelmo.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >"$scratch/appstream.log" 2>&1 ||
  fail "appstreamcli rejects the metainfo: $(cat "$scratch/appstream.log")"
# It starts the game through the desktop entry in the package, and names
# the package's version as its latest release.
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")
[ -f "$scratch/tree/usr/share/applications/$launchable" ] ||
  fail "the metainfo launches '$launchable', which the package does not hold"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$release" = "$version" ] || fail "the metainfo's latest release is '$release', the package is $version"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "the metainfo has no content rating"
# Software centres learn that every control plays the game on its own, the
# keyboard alone too.
for control in keyboard pointing touch; do
  sed -n '/<supports>/,/<\/supports>/p' "$metainfo" | grep -q "<control>$control</control>" ||
    fail "the metainfo does not say the game supports $control control"
done
# Unpublished, it names no address (and no made-up one); published, it names
# the ones given, and validates either way.
if grep -Eq '<url|<screenshot|example\.(org|com)/' "$metainfo"; then
  fail "the metainfo of a package not for publishing names an address: $(grep -E '<url|<image' "$metainfo")"
fi
published=$scratch/published.metainfo.xml
cmake -DKELMO_METAINFO_TEMPLATE="$root/packaging/kelmo.metainfo.xml.in" -DKELMO_METAINFO_FILE="$published" \
  -DKELMO_APPSTREAM_ID=org.example.kelmo -DPROJECT_VERSION="$version" \
  -DKELMO_HOMEPAGE_URL=https://kelmo.invalid/ -DKELMO_SCREENSHOT_URL='https://kelmo.invalid/board.png?size=1&dpi=2' \
  -P "$root/packaging/write_metainfo.cmake" >"$scratch/published.log" 2>&1 ||
  fail "the published metainfo cannot be written: $(cat "$scratch/published.log")"
appstreamcli validate --no-net --pedantic "$published" >"$scratch/appstream.log" 2>&1 ||
  fail "appstreamcli rejects the published metainfo: $(cat "$scratch/appstream.log")"
grep -q '<url type="homepage">https://kelmo.invalid/</url>' "$published" ||
  fail "the published metainfo names no home page"
grep -q '<image>https://kelmo.invalid/board.png?size=1&amp;dpi=2</image>' "$published" ||
  fail "the published metainfo names no screenshot, or names it unescaped"
grep -qx 'License: Expat' "$scratch/tree/usr/share/doc/kelmo/copyright" ||
  fail "the copyright file does not license the files under Expat (MIT)"
grep -qx 'Exec=/usr/games/kelmo' "$entry" || fail "the entry's Exec is not /usr/games/kelmo: $(grep '^Exec' "$entry")"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$scratch/tree/usr/share/man/man6/kelmo.6.gz" \
  >"$scratch/man.txt" 2>"$scratch/man.log" || fail "man cannot show the page: $(cat "$scratch/man.log")"
[ ! -s "$scratch/man.log" ] || fail "man warns about the page: $(cat "$scratch/man.log")"
grep -q '/usr/share/games/kelmo' "$scratch/man.txt" || fail "the manual page does not say where the pictures are"

# --- lintian -------------------------------------------------------------------------
# On the .changes: the source package, the .deb and the -dbgsym package. Every
# tag fails, down to the pedantic and informational ones, but those overridden
# in debian/ with a comment that says why.
lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$changes" >"$scratch/lintian.log" 2>&1 ||
  fail "lintian: $(grep -v 'running with root privileges' "$scratch/lintian.log")"

# --- The same bytes from another build ------------------------------------------------
# From the source package alone, unpacked in another folder, under another
# umask, time zone and locale. (A folder whose path holds a space would split
# the prefix map that dpkg-buildflags gives the compiler.)
second=$scratch/second-build
mkdir "$second"
first_umask=$FirstSettingUmask
# shellcheck disable=SC2016 # expanded by the inner shell
in_second_setting bash -c 'dpkg-source -x "$1" "$2/kelmo" && cd "$2/kelmo" && dpkg-buildpackage -us -uc -b -J2' \
  - "$build/deb/kelmo_$version.dsc" "$second" >"$scratch/second.log" 2>&1 ||
  fail "the source package does not build by itself: $(tail -n 30 "$scratch/second.log")"
for package in "$deb" "$dbgsym"; do
  other="$second/$(basename "$package")"
  [ -f "$other" ] || fail "the second build made no $(basename "$package")"
  cmp -s "$package" "$other" || fail "$(basename "$package") differs between two builds:
$(differing_members "$package" "$other")"
done

size=$(stat -c %s "$deb")
echo "package: $(basename "$deb"), $size bytes, installs $(field Installed-Size) KiB; Depends: $depends"

# --- Install, play, purge ---------------------------------------------------------
# Not as root the check is reported as skipped (ctest's SKIP_RETURN_CODE),
# not as a pass: the package was never installed, played or purged.
readonly SkippedStatus=77
if [ "$(id -u)" != 0 ]; then
  passed=1
  echo "package: SKIPPED: the files and lintian passed, but install, run and purge need root"
  exit "$SkippedStatus"
fi
if dpkg-query -W -f '${Status}' kelmo 2>/dev/null | grep -q 'install ok installed'; then
  fail "a kelmo package is installed on this machine already; this check will not replace it"
fi

DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=300 \
  --no-install-recommends "$deb" >"$scratch/apt.log" 2>&1 || fail "apt-get install: $(cat "$scratch/apt.log")"
installed=1
mapfile -t package_files < <(dpkg -L kelmo)

# The package's autopkgtest, run from the source tree as autopkgtest runs it.
(cd "$root" && bash debian/tests/play) || fail "debian/tests/play failed on the installed package"

DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=300 kelmo \
  >"$scratch/purge.log" 2>&1 || fail "apt-get purge: $(cat "$scratch/purge.log")"
installed=0
if dpkg-query -W kelmo >/dev/null 2>&1; then
  fail "dpkg still knows kelmo after the purge: $(dpkg-query -W -f '${Status}' kelmo)"
fi
left=()
for path in "${package_files[@]}"; do
  case "$path" in
  # Folders that other packages share stay, as they should.
  /. | /usr | /usr/games | /usr/lib | /usr/lib/games | /usr/share | /usr/share/games | \
    /usr/share/applications | /usr/share/doc | /usr/share/man | /usr/share/man/man6 | \
    /usr/share/icons | /usr/share/icons/hicolor | /usr/share/icons/hicolor/*x* | \
    /usr/share/icons/hicolor/*x*/apps | /usr/share/metainfo) ;;
  *) if [ -e "$path" ] || [ -L "$path" ]; then left+=("$path"); fi ;;
  esac
done
[ ${#left[@]} -eq 0 ] || fail "the purge left ${left[*]}"

passed=1
echo "package: PASS: the same bytes twice, installed with apt-get, played by debian/tests/play, purged, no file of it left"
