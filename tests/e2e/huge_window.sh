#!/usr/bin/env bash
# Stretches the real game's window to 20000 x 20000 pixels: the game's memory
# must not grow with the window (the canvas stays the size of what the game
# draws), the board must stay where it is, and the rest of the window must be
# black. KELMO_X_PROBE names the x_probe tool.
#
# Usage: bash huge_window.sh <game dir>   (the folder with kelmo, its pictures and cues)
set -u
name=huge_window
# shellcheck source=../e2e_lib/session.sh
source "$(dirname "$0")/../e2e_lib/session.sh"

readonly AllowedGrowthKb=20000 # the window's surface alone would be 1.6 GB

resident() { awk '/VmRSS/ { print $2 }' "/proc/$game_pid/status"; }

start_session "${1:-}"
wait_for_board
before=$(resident)

probe=${KELMO_X_PROBE:-}
[ -x "$probe" ] || fail "KELMO_X_PROBE does not name the x_probe program"

# beyond_is_black: on a screenshot of the screen, the window shows black
# below the board and its caption and to the right of the client area's width.
beyond_is_black() {
  local spot colour
  import -window root -depth 8 "ppm:$work/root.ppm" 2>>"$work/import.log" || return 1
  for spot in "$((left + 900)) $((top + 300))" "$((left + 300)) $((top + 700))"; do
    # shellcheck disable=SC2086 # the spot is two numbers
    colour=$(pixels pixel "$work/root.ppm" $spot)
    [ "$colour" = "0 0 0" ] || {
      echo "$colour at $spot"
      return 1
    }
  done
}

# The memory is read once the game has drawn the resized window. The X server
# keeps the old picture and blacks the grown area at once, so a window passes
# over the game's after the resize: once the board shows again as before,
# with black beyond it, the game itself has painted since the resize.
capture board || fail "cannot take a screenshot"
xdotool windowsize "$window" 20000 20000
"$probe" cover "$window" 300 || fail "x_probe could not cover the window"
deadline=$((SECONDS + 30))
until beyond="" && capture huge && cmp -s "$work/board.ppm" "$work/huge.ppm" && beyond=$(beyond_is_black); do
  kill -0 "$game_pid" 2>/dev/null || fail "kelmo ended when its window grew: $(tail -n3 "$work/kelmo.log")"
  [ $SECONDS -lt $deadline ] ||
    fail "the resized window does not show the board in place with black beyond it: ${beyond:-not the board} (see $work/huge.png, $work/root.png)"
  sleep 0.3
done
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 20000 ] || fail "the window is $WIDTH pixels wide, not 20000"
after=$(resident)
[ $((after - before)) -le $AllowedGrowthKb ] ||
  fail "the game grew from $before kB to $after kB with its window"

passed=1
echo "e2e huge_window: PASS: $before kB before, $after kB with a 20000 x 20000 window"
