#!/usr/bin/env bash
# Sets up, builds and runs every test: a bounded fuzzing run first, then the
# headless backend with its own tests (no display, no sound device), a
# build with AddressSanitizer and UndefinedBehaviorSanitizer (the benchmarks
# included, each run once in the suite), the Windows build's tests under
# Wine, and the suite of that build (unit tests headless, end-to-end runs
# under a virtual X server, the browser version built to WebAssembly and
# played in headless Chromium).
#
# Every stage runs even when an earlier one failed, so that one failure does
# not hide the others' results, except the suite after a failed build: its
# test programs would be stale. The output ends with the suite's own summary
# (the tests that failed or did not run), the stages with their times, and
# one verdict; the script fails if any stage failed.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-asan"
headless="$root/build-headless"
readonly Skipped=77 # the status a stage ends with when it had nothing to do

stages=() results=()
# record <name> <status> <start>: records how a stage that began at
# $SECONDS = start went.
record() {
  stages+=("$1")
  if [ "$2" = 0 ]; then
    results+=("passed in $((SECONDS - $3)) s")
  elif [ "$2" = "$Skipped" ]; then
    results+=("skipped")
  else
    results+=("FAILED (status $2) after $((SECONDS - $3)) s")
  fi
}
# stage <name> <command...>: runs the command and records how it went.
stage() {
  local name=$1 start=$SECONDS
  shift
  echo "=== $name"
  "$@"
  record "$name" $? "$start"
}
# not_run <name> <why>: records a stage that could not run.
not_run() {
  stages+=("$1")
  results+=("NOT RUN: $2")
}

# The tests are switched on whatever an earlier configure left in the cache.
configure() {
  (cd "$root" && cmake --preset sanitizers -B "$build" -DKELMO_TESTS=ON -DKELMO_BENCHMARKS=ON >/dev/null)
}
# Everything that can be built is, even past a target that fails.
build_all() { configure && cmake --build "$build" -j2 -- -k 0; }
# The headless backend, built with the sanitizers, and its tests: the unit
# tests on its pieces and the seeded game played through the whole program.
headless_tests() {
  (cd "$root" && cmake --preset headless -B "$headless" >/dev/null) &&
    cmake --build "$headless" -j2 &&
    ctest --test-dir "$headless" --output-on-failure --no-tests=error -j2 >"$headless/suite.log" ||
    { tail -n 40 "$headless/suite.log" 2>/dev/null; return 1; }
}
# The Windows build and its tests under Wine, with the pictures and cues just drawn.
windows_tests() { KELMO_ASSET_DIR="$build/game" "$root/scripts/windows.sh" test; }
# Two tests at a time where they share nothing (each end-to-end script has a
# display of its own); an empty suite fails.
suite() {
  ctest --test-dir "$build" --output-on-failure --no-tests=error -j2 | tee "$build/suite.log"
  return "${PIPESTATUS[0]}"
}

rm -f "$build/suite.log"
stage "setup" "$root/scripts/setup.sh"
stage "browser setup" "$root/scripts/setup_web.sh"
stage "fuzzing" "$root/scripts/fuzz.sh" "${KELMO_FUZZ_SECONDS:-60}"
stage "headless tests" headless_tests
stage "sanitizer build" build_all
build_passed=${results[-1]}
# The Windows build and its tests come before the suite, not beside it: the
# suite's checks of the game's pace need the machine to themselves.
stage "Windows tests under Wine" windows_tests
if [[ "$build_passed" = passed* ]]; then
  stage "test suite" suite
else
  not_run "test suite" "the sanitizer build failed"
fi

echo
if [ -s "$build/suite.log" ]; then
  echo "Suite:"
  # ctest's summary from its count on: the tests that failed or did not run.
  sed -n '/tests passed\|tests failed/,$p' "$build/suite.log" | grep -v '^Errors while running CTest' |
    sed 's/^/  /'
  # The unit tests run as one program: the names of those that failed.
  grep '^\[  FAILED  \] [^ ]*\.[^ ]*' "$build/suite.log" | sed 's/ (.*//' | sort -u | sed 's/^\[  FAILED  \]/  failed unit test:/'
  skipped=$(grep -c '(Skipped)$' "$build/suite.log")
  [ "$skipped" = 0 ] || echo "  ($skipped of the tests counted as passed above were skipped)"
  echo
fi
echo "Stages:"
failed=0 skipped_stages=0
for i in "${!stages[@]}"; do
  printf '  %-26s %s\n' "${stages[$i]}" "${results[$i]}"
  case "${results[$i]}" in
  FAILED* | NOT\ RUN*) failed=$((failed + 1)) ;;
  skipped) skipped_stages=$((skipped_stages + 1)) ;;
  esac
done
echo
if [ "$failed" -gt 0 ]; then
  echo "test.sh: FAILED ($failed stage(s) failed or did not run)"
else
  echo "test.sh: passed$([ "$skipped_stages" = 0 ] || echo " ($skipped_stages stage(s) skipped)")"
fi
[ "$failed" -eq 0 ]
