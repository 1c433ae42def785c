#!/usr/bin/env bash
# Builds Kelmo for Windows on this Debian machine: build-windows/kelmo.exe
# (one static program, no DLLs beside it) with its pictures and cues, packed
# as build-windows/kelmo-windows.zip. With "test", also runs the Windows
# tests under Wine: the unit tests, and the real kelmo.exe end to end under a
# virtual X server.
#
# Usage: scripts/windows.sh [test | figures]
# The pictures and cues are drawn by a build of tools/assetgen for this
# machine (build-windows/host), or taken from KELMO_ASSET_DIR when set.
# "figures" measures the start to the first picture under Wine beside the
# Linux program from that host build, both under a virtual X server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-build}
case "$mode" in
build | test | figures) ;;
*)
  echo "usage: scripts/windows.sh [test | figures]" >&2
  exit 2
  ;;
esac
"$root/scripts/setup.sh"

# The cross compiler and Wine, 64-bit only (no i386 architecture needed):
# Wine's own recommendations (sound servers, fonts, GStreamer) are not.
packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine64 wine)
# shellcheck source=lib/common.sh
source "$root/scripts/lib/common.sh"
install_missing_packages --no-install-recommends -- "${packages[@]}"

build="$root/build-windows"
# The zip's files are dated with the release, unless a date is given.
# shellcheck source=lib/build_settings.sh
source "$root/scripts/lib/build_settings.sh"
SOURCE_DATE_EPOCH=$(release_epoch)
export SOURCE_DATE_EPOCH
assets=${KELMO_ASSET_DIR:-}
host="$build/host"
if [ -z "$assets" ] || [ "$mode" = figures ]; then
  (cd "$root" && cmake --preset release -B "$host" -DKELMO_TESTS=OFF -DKELMO_BENCHMARKS=OFF >/dev/null)
  cmake --build "$host" -j2 --target kelmo_assets kelmo
  assets=${assets:-$host/game}
fi

(cd "$root" && cmake --preset windows -B "$build" -DKELMO_ASSET_DIR="$assets" \
  -DKELMO_TESTS="$([ "$mode" = test ] && echo ON || echo OFF)" >/dev/null)
if [ "$mode" = test ]; then
  cmake --build "$build" -j2
  ctest --test-dir "$build" --output-on-failure --no-tests=error
else
  cmake --build "$build" -j2 --target kelmo_zip
fi
echo "Windows build: $build/kelmo.exe ($(stat -c %s "$build/kelmo.exe") bytes)," \
  "$build/kelmo-windows.zip ($(stat -c %s "$build/kelmo-windows.zip") bytes)"
[ "$mode" = figures ] || exit 0

# first_picture <folder> <command...>: milliseconds from the start of the
# command in the folder until its window shows anything but black, on a
# virtual X server of its own.
first_picture() {
  local folder=$1 work xvfb game window start first
  shift
  work=$(mktemp -d)
  start_virtual_display "$work" || { echo "Xvfb did not start" >&2; return 1; }
  xvfb=$xvfb_pid
  start=$(date +%s.%N)
  (cd "$folder" && exec "$@") >/dev/null 2>&1 &
  game=$!
  local deadline=$((SECONDS + 60))
  until window=$(xdotool search --onlyvisible --name '^Kelmo$' 2>/dev/null | head -n1) &&
    [ -n "$window" ] &&
    [ "$(xwd -silent -id "$window" | convert xwd:- -format '%[fx:maxima]' info: 2>/dev/null)" != 0 ]; do
    [ $SECONDS -lt $deadline ] || break
    sleep 0.01
  done
  first=$(date +%s.%N)
  [ $SECONDS -lt $deadline ] || first=
  kill "$game" 2>/dev/null
  wait "$game" 2>/dev/null || true
  [ -z "${WINEPREFIX:-}" ] || wineserver -k 2>/dev/null || true
  kill "$xvfb" 2>/dev/null
  wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
  if [ -n "$first" ]; then
    echo "$(echo "($first - $start) * 1000" | bc | cut -d. -f1) ms"
  else
    echo "no picture within 60 s"
  fi
}

export WINEPREFIX="$build/wine" WINEDEBUG=-all
WINEPREFIX="$WINEPREFIX" bash "$root/tests/windows/wine_prefix.sh" >/dev/null
for run in 1 2 3; do
  echo "start to first picture, run $run: Linux $(first_picture "$host/game" ./kelmo)," \
    "Windows under Wine $(first_picture "$build" wine ./kelmo.exe)"
done
