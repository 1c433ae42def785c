#!/usr/bin/env bash
# Builds the Debian package: a Release build with the compiler and linker
# flags Debian builds its own packages with (hardening included), then
# `cpack -G DEB`. Prints the path of the package.
#
# Usage: scripts/package.sh [build dir]   (default: build-deb)
# For a package to publish, KELMO_HOMEPAGE_URL and KELMO_SCREENSHOT_URL give
# the addresses software centres show; without them the package names none.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-deb}
"$root/scripts/setup.sh"

# CMake reads CXXFLAGS and LDFLAGS when it first configures a build folder;
# it has no CPPFLAGS, so the preprocessor flags join the compiler's.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS

# Each step speaks only when it fails.
mkdir -p "$build"
build=$(cd "$build" && pwd)
log="$build/package.log"
quietly() {
  "$@" >"$log" 2>&1 || {
    cat "$log" >&2
    echo "package: FAIL: $*" >&2
    exit 1
  }
}
quietly cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELMO_TESTS=OFF \
  -DKELMO_BENCHMARKS=OFF -DKELMO_HOMEPAGE_URL="${KELMO_HOMEPAGE_URL:-}" \
  -DKELMO_SCREENSHOT_URL="${KELMO_SCREENSHOT_URL:-}"
quietly cmake --build "$build" -j2
rm -f "$build"/kelmo_*.deb
cd "$build"
quietly cpack -G DEB
ls "$build"/kelmo_*.deb
