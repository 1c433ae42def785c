#!/usr/bin/env bash
# Stretches the real game's window to 20000 x 20000 pixels: the game's memory
# must not grow with the window (the canvas stays the size of what the game
# draws), the board must stay where it is, and the rest of the window must be
# black.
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

# beyond_is_black: on the latest root screenshot, the window shows black
# below the board and its caption and to the right of the client area's width.
beyond_is_black() {
  local spot colour
  for spot in "$((left + 900)),$((top + 300))" "$((left + 300)),$((top + 700))"; do
    colour=$(convert "$work/root.png" -format "%[pixel:p{$spot}]" info:)
    case "$colour" in
    black | "srgb(0,0,0)" | "#000000") ;;
    *)
      echo "$colour at $spot"
      return 1
      ;;
    esac
  done
}

# The memory is read once the game has drawn the resized window: the board's
# frame in place and black beyond it, where the X server shows the screen's
# background until the game paints.
xdotool windowsize "$window" 20000 20000
deadline=$((SECONDS + 30))
until beyond="" && capture huge && [ "$(frame_gaps "$work/huge.txt")" = 0 ] && beyond=$(beyond_is_black); do
  kill -0 "$game_pid" 2>/dev/null || fail "kelmo ended when its window grew: $(tail -n3 "$work/kelmo.log")"
  [ $SECONDS -lt $deadline ] ||
    fail "the resized window does not show the board in place with black beyond it: ${beyond:-no frame} (see $work/huge.png, $work/root.png)"
  sleep 0.3
done
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 20000 ] || fail "the window is $WIDTH pixels wide, not 20000"
after=$(resident)
[ $((after - before)) -le $AllowedGrowthKb ] ||
  fail "the game grew from $before kB to $after kB with its window"

passed=1
echo "e2e huge_window: PASS: $before kB before, $after kB with a 20000 x 20000 window"
