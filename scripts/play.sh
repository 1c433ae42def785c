#!/usr/bin/env bash
# Sets up, builds and starts Kelmo. The game reads its pictures and cues from
# the folder it runs in, so it is started there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELMO_TESTS=OFF \
  -DKELMO_BENCHMARKS=OFF >/dev/null
cmake --build "$root/build" --target kelmo kelmo_assets
cd "$root/build/game"
exec ./kelmo
