#!/usr/bin/env bash
# Builds Kelmo for Windows on this Debian machine: build-windows/kelmo.exe
# (one static program, no DLLs beside it) with its pictures and cues, packed
# as build-windows/kelmo-windows.zip. With "test", also runs the Windows
# tests under Wine: the unit tests, and the real kelmo.exe end to end under a
# virtual X server.
#
# Usage: scripts/windows.sh [test]
# The pictures and cues are drawn by a build of tools/assetgen for this
# machine (build-windows/host), or taken from KELMO_ASSET_DIR when set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-build}
case "$mode" in build | test) ;; *) echo "usage: scripts/windows.sh [test]" >&2; exit 2 ;; esac
"$root/scripts/setup.sh"

# The cross compiler and Wine, 64-bit only (no i386 architecture needed):
# Wine's own recommendations (sound servers, fonts, GStreamer) are not.
packages=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 googletest wine64 wine)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
fi

build="$root/build-windows"
assets=${KELMO_ASSET_DIR:-}
if [ -z "$assets" ]; then
  host="$build/host"
  cmake -S "$root" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELMO_TESTS=OFF \
    -DKELMO_BENCHMARKS=OFF >/dev/null
  cmake --build "$host" -j2 --target kelmo_assets
  assets="$host/game"
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" -DKELMO_ASSET_DIR="$assets" \
  -DKELMO_TESTS="$([ "$mode" = test ] && echo ON || echo OFF)" >/dev/null
if [ "$mode" = test ]; then
  cmake --build "$build" -j2
  ctest --test-dir "$build" --output-on-failure
else
  cmake --build "$build" -j2 --target kelmo_zip
fi
echo "Windows build: $build/kelmo.exe ($(stat -c %s "$build/kelmo.exe") bytes)," \
  "$build/kelmo-windows.zip"
