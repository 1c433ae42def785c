#!/usr/bin/env bash
# Builds kelmo-windows.zip a second time, from another build folder, under
# another umask, time zone and locale (scripts/lib/build_settings.sh), from
# the same pictures and cues, and checks that it is the same zip, byte for
# byte, as the one in the build folder.
#
# Usage: bash same_zip.sh <build dir> <asset dir>
set -u
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=../../scripts/lib/second_build_check.sh
source "$root/scripts/lib/second_build_check.sh"
build=${1:-} assets=${2:-}
start_second_build_check "same zip" "$build/kelmo-windows.zip"
second=$scratch/another/build-windows
# shellcheck disable=SC2016 # expanded by the inner shell
in_second_setting bash -c 'cd "$1" && cmake --preset windows -B "$2" -DKELMO_ASSET_DIR="$3" \
  -DKELMO_TESTS=OFF >"$4/build.log" 2>&1 && cmake --build "$2" -j2 --target kelmo_zip >>"$4/build.log" 2>&1' \
  - "$root" "$second" "$assets" "$scratch" || fail "the second build failed: $(tail -n 20 "$scratch/build.log")"
cmp -s "$build/kelmo-windows.zip" "$second/kelmo-windows.zip" ||
  fail "the zip differs between two builds:
$(differing_members "$build/kelmo-windows.zip" "$second/kelmo-windows.zip")"
echo "same zip: PASS: $(stat -c %s "$second/kelmo-windows.zip") bytes, the same from $second under umask $(in_second_setting sh -c umask)"
