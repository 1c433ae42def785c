#!/usr/bin/env bash
# Sets up, builds and runs every test: a bounded fuzzing run first, the
# Windows build's tests under Wine, then the suite under AddressSanitizer and
# UndefinedBehaviorSanitizer (unit tests headless, end-to-end runs under a
# virtual X server, the browser version built to WebAssembly and played in
# headless Chromium), whose summary closes the output.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/setup_web.sh"

"$root/scripts/fuzz.sh" "${KELMO_FUZZ_SECONDS:-60}"

build="$root/build-asan"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELMO_SANITIZE=ON \
  -DKELMO_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j2
# The Windows build and its tests under Wine, with the pictures and cues just drawn.
KELMO_ASSET_DIR="$build/game" "$root/scripts/windows.sh" test
ctest --test-dir "$build" --output-on-failure -j2
