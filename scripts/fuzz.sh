#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time
# (seconds, default 60; 0 skips fuzzing altogether, with status 77) from the corpus kept in
# the repository: random keys and mouse presses against a headless game, then
# arbitrary bytes as picture and cue files. New inputs they find go to a
# scratch folder, so the repository's corpora stay small. One input that runs
# longer than a few seconds is a hang, and fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
case "$seconds" in
'' | *[!0-9]*)
  echo "fuzz.sh: the fuzzing time must be a whole number of seconds, not '$seconds'" >&2
  exit 2
  ;;
esac
# libFuzzer reads -max_total_time=0 as "no limit"; here 0 means none at all.
if [ "$((10#$seconds))" -eq 0 ]; then
  echo "fuzz.sh: 0 seconds asked for, fuzzing skipped"
  exit 77
fi
readonly InputSeconds=5 # per input; a game's whole turn takes well under one
build="$root/build-fuzz"
# On the headless backend: the fuzzers link no display or sound library.
CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKELMO_FUZZ=ON -DKELMO_BACKEND=headless >/dev/null
cmake --build "$build" -j2 --target form_fuzzer file_fuzzer
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$build"
export ASAN_OPTIONS=detect_leaks=0
mkdir "$scratch/form" "$scratch/file"
# The two targets run at once, each on a core; each one's output is shown
# when both have ended, and either failing fails the run.
./fuzz/form_fuzzer -max_total_time="$seconds" -timeout="$InputSeconds" -max_len=512 \
  -print_final_stats=1 "$scratch/form" "$root/fuzz/corpus" >"$scratch/form.log" 2>&1 &
form=$!
# A picture may take 2 MB decoded and a converted cue 5.3 MB: any single
# allocation past 32 MB means a bound was not kept.
./fuzz/file_fuzzer -max_total_time="$seconds" -timeout="$InputSeconds" -max_len=16384 \
  -malloc_limit_mb=32 -print_final_stats=1 "$scratch/file" "$root/fuzz/file_corpus" \
  >"$scratch/file.log" 2>&1 &
file=$!
status=0
wait "$form" || status=1
echo "--- form_fuzzer"
cat "$scratch/form.log"
wait "$file" || status=1
echo "--- file_fuzzer"
cat "$scratch/file.log"
exit "$status"
