#!/usr/bin/env bash
# Measures what a player notices of the running game, with public tools only:
# the time from start to the first picture on screen, the CPU used while the
# game sits idle, and the game's peak memory. Runs the Release build under a
# virtual X server; the benchmarks (cmake --build build-release --target bench)
# give the costs of a redraw, a move decision and a run check.
#
# "pace" measures instead how long a cell of a ball's travel takes on every
# backend in one run (the desktop, the page, the page with its CPU slowed
# down four times, Wine, the desktop again), in rounds, with the ratios and
# their medians (lib/pace_figures.sh).
#
# Usage: scripts/figures.sh [build dir]   (default build-release)
#        scripts/figures.sh pace [rounds]   (default 5)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=lib/common.sh
source "$root/scripts/lib/common.sh"

if [ "${1:-}" = pace ]; then
  build=$root/build-release
  # The ball's arrival is watched by the end-to-end tests' X probe.
  (cd "$root" && cmake --preset release -B "$build" -DKELMO_TESTS=ON >/dev/null)
  cmake --build "$build" --target kelmo kelmo_assets x_probe >/dev/null
  KELMO_ASSET_DIR="$build/game" "$root/scripts/web.sh" --no-serve >/dev/null
  KELMO_ASSET_DIR="$build/game" "$root/scripts/windows.sh" >/dev/null
  # shellcheck source=lib/pace_figures.sh
  source "$root/scripts/lib/pace_figures.sh"
  pace_figures "${2:-5}" "$build/game" "$root/build-web/site" "$root/build-windows" \
    "$build/tests/x_probe"
  exit
fi

build=${1:-$root/build-release}
(cd "$root" && cmake --preset release -B "$build" >/dev/null)
cmake --build "$build" --target kelmo kelmo_assets >/dev/null

work=$(mktemp -d)
start_virtual_display "$work" || { echo "Xvfb did not start" >&2; exit 1; }
xvfb=$xvfb_pid
game=""
trap 'kill $game $xvfb 2>/dev/null; rm -rf "$work"' EXIT

# Start to first picture: until the client area shows anything but black
# (the start-up message comes first; the calibration that follows is apart).
start=$(date +%s.%N)
(cd "$build/game" && exec ./kelmo) >/dev/null 2>&1 &
game=$!
until window=$(xdotool search --onlyvisible --name '^Kelmo$' 2>/dev/null | head -n1) &&
  [ -n "$window" ]; do sleep 0.01; done
until [ "$(xwd -silent -id "$window" | convert xwd:- -format '%[fx:maxima]' info: 2>/dev/null)" != 0 ]; do
  sleep 0.01
done
first=$(date +%s.%N)
echo "start to first picture: $(echo "($first - $start) * 1000" | bc | cut -d. -f1) ms"

# Idle: after the start-up, the CPU time the process takes in 10 s.
sleep 15
ticks() { awk '{ print $14 + $15 }' "/proc/$game/stat"; }
before=$(ticks)
sleep 10
after=$(ticks)
hz=$(getconf CLK_TCK)
echo "CPU while idle: $(echo "scale=2; ($after - $before) * 100 / $hz / 10" | bc) % of one core"

# Peak memory: the high-water mark of resident memory, after a few moves.
for _ in 1 2 3; do
  xdotool mousemove --window "$window" 100 100 click 1 mousemove --window "$window" 300 300 click 1
  sleep 3
done
echo "peak resident memory: $(awk '/VmHWM/ { print $2, $3 }' "/proc/$game/status")"
