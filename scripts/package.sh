#!/usr/bin/env bash
# Builds the Debian source package and the binary packages from debian/ with
# dpkg-buildpackage, in a copy of the source tree (dpkg-buildpackage writes
# its results beside the tree it builds): <build dir>/kelmo holds the copy,
# <build dir> the .dsc, the source tarball, the .changes, kelmo_*.deb and
# its -dbgsym package. Prints the path of the .deb.
#
# Usage: scripts/package.sh [build dir]   (default: build-deb)
# For a package to publish, KELMO_HOMEPAGE_URL and KELMO_SCREENSHOT_URL give
# the addresses software centres show; without them the package names none.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-deb}
"$root/scripts/setup.sh"

mkdir -p "$build"
build=$(cd "$build" && pwd)
log="$build/package.log"
# Each step speaks only when it fails.
quietly() {
  "$@" >"$log" 2>&1 || {
    cat "$log" >&2
    echo "package: FAIL: $*" >&2
    exit 1
  }
}

# The copy holds the files of the source tree and nothing a build left: in
# a Git checkout those Git keeps or would keep, elsewhere all but build*/.
tree="$build/kelmo"
rm -rf "$tree" "$build"/kelmo_* "$build"/kelmo-dbgsym_*
mkdir "$tree"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$root" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$root/$file" ] && printf '%s\0' "$file"; done |
    tar -C "$root" --null -T - -cf - | tar -C "$tree" -xf -
else
  tar -C "$root" --exclude='./build*' -cf - . | tar -C "$tree" -xf -
fi

cd "$tree"
quietly dpkg-buildpackage -us -uc -J2
ls "$build"/kelmo_*_"$(dpkg --print-architecture)".deb
