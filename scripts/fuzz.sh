#!/usr/bin/env bash
# Builds the fuzz target with clang and runs it for a bounded time (seconds,
# default 60) from the corpus kept in the repository. New inputs it finds go
# to a scratch folder, so the repository's corpus stays small.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build="$root/build-fuzz"
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKELMO_FUZZ=ON >/dev/null
cmake --build "$build" -j2 --target form_fuzzer
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$build"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 \
  ./fuzz/form_fuzzer -max_total_time="$seconds" -max_len=512 -print_final_stats=1 \
  "$scratch" "$root/fuzz/corpus"
