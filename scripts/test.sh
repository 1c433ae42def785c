#!/usr/bin/env bash
# Sets up, builds and runs every test: a bounded fuzzing run first, then a
# build with AddressSanitizer and UndefinedBehaviorSanitizer (the benchmarks
# included, built but not run), the Windows build's tests under Wine, and the
# suite of that build (unit tests headless, end-to-end runs under a virtual X
# server, the browser version built to WebAssembly and played in headless
# Chromium), whose summary closes the test output.
#
# Every stage runs even when an earlier one failed, so that one failure does
# not hide the others' results; a summary of the stages comes last, and the
# script fails if any stage failed.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-asan"

stages=() results=()
# stage <name> <command...>: runs the command and records how it went.
stage() {
  local name=$1 start=$SECONDS status
  shift
  echo "=== $name"
  "$@"
  status=$?
  stages+=("$name")
  if [ "$status" = 0 ]; then
    results+=("passed in $((SECONDS - start)) s")
  else
    results+=("FAILED (status $status) after $((SECONDS - start)) s")
  fi
  return 0
}

configure() { (cd "$root" && cmake --preset sanitizers -B "$build" -DKELMO_BENCHMARKS=ON >/dev/null); }
# Everything that can be built is, even past a target that fails.
build_all() { configure && cmake --build "$build" -j2 -- -k 0; }
# The benchmarks are built with the rest; this names them when they fail.
build_benchmarks() { cmake --build "$build" -j2 --target kelmo_bench; }
# The Windows build and its tests under Wine, with the pictures and cues just drawn.
windows_tests() { KELMO_ASSET_DIR="$build/game" "$root/scripts/windows.sh" test; }
# The suite's own summary is kept, to close the output after the stages'.
suite() {
  ctest --test-dir "$build" --output-on-failure -j2 | tee "$build/suite.log"
  return "${PIPESTATUS[0]}"
}

stage "setup" "$root/scripts/setup.sh"
stage "browser setup" "$root/scripts/setup_web.sh"
stage "fuzzing" "$root/scripts/fuzz.sh" "${KELMO_FUZZ_SECONDS:-60}"
stage "sanitizer build" build_all
stage "benchmarks build" build_benchmarks
stage "Windows tests under Wine" windows_tests
stage "test suite" suite

echo
echo "Stages:"
failed=0
for i in "${!stages[@]}"; do
  printf '  %-26s %s\n' "${stages[$i]}" "${results[$i]}"
  case "${results[$i]}" in FAILED*) failed=$((failed + 1)) ;; esac
done
if [ "$failed" -gt 0 ]; then
  echo "test.sh: $failed stage(s) FAILED"
else
  echo "test.sh: all stages passed"
fi
echo
grep -E "tests passed|tests failed|^Total Test time" "$build/suite.log" 2>/dev/null
[ "$failed" -eq 0 ]
