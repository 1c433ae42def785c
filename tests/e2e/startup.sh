#!/usr/bin/env bash
# Starts the real game under a virtual X server and checks its first screen:
# the window opens, it answers the window manager's pings while the speed
# measurement runs (a handler seconds long), the calibration ends, and the
# board is drawn with its double white frame and a white mark on every empty
# cell.
#
# Usage: bash startup.sh <game dir>   (the folder with kelmo, its pictures and cues)
set -u
name=startup
# shellcheck source=../e2e_lib/session.sh
source "$(dirname "$0")/../e2e_lib/session.sh"

# The window manager's pings go to the desktop's own window; under Wine the
# Windows program's unit tests check that it answers during a long handler.
desktop=0
[ "$program" = kelmo ] && desktop=1
if [ $desktop = 1 ]; then
  probe=${KELMO_X_PROBE:-}
  [ -x "$probe" ] || fail "KELMO_X_PROBE does not name the x_probe program"
fi

start_session "${1:-}"
if [ $desktop = 1 ]; then
  # The measurement takes seconds and hands nothing back to the event loop.
  answered=$("$probe" ping "$window" 5)
  [ "$answered" = 5 ] || fail "the window answered $answered of 5 pings during \"Please wait\""
  capture early || fail "cannot take a screenshot"
  [ "$(frame_gaps "$work/early.ppm")" != 0 ] ||
    fail "the board was drawn before the pings were answered: too late to tell"
fi
wait_for_board
capture board || fail "cannot take a screenshot"

gaps=$(frame_gaps "$work/board.ppm")
[ "$gaps" = 0 ] || fail "$gaps pixels of the double white frame are not white (see $work/board.png)"

picture_pixels "$game_dir/kelmo00.bmp" tile
tile_size=$(convert "$game_dir/kelmo00.bmp" -format '%w %h' info:)
[ "$tile_size" = "56 56" ] || fail "kelmo00.bmp is $tile_size pixels, not 56 56"

# Every cell that shows the empty-cell picture must carry the white mark; at
# least 70 must show it, as at most five balls stand on the new board.
marked=0 unmarked=0 r=2
while read -r row; do
  for c in $(seq 2 10); do
    [ "${row:$((c - 2)):1}" = . ] || continue
    x=$(cell_x "$c") y=$(cell_y "$r")
    if [ "$(pixel board $((x + 27)) $((y + 27)))" = "255 255 255" ] &&
      [ "$(pixel board $((x + 27)) $((y + 28)))" = "255 255 255" ]; then
      marked=$((marked + 1))
    else
      unmarked=$((unmarked + 1))
    fi
  done
  r=$((r + 1))
done < <(read_field board)

[ "$unmarked" = 0 ] || fail "$unmarked empty cells lack the white mark (see $work/board.png)"
[ "$marked" -ge 70 ] || fail "only $marked of 81 cells show the empty-cell mark (see $work/board.png)"

kill -0 "$game_pid" 2>/dev/null || fail "kelmo ended after drawing the board"
if grep -q '^kelmo:' "$work/kelmo.log"; then
  fail "kelmo reported errors at start-up: $(grep '^kelmo:' "$work/kelmo.log")"
fi

passed=1
echo "e2e startup: PASS: window ${WIDTH}x${HEIGHT} at ${left},${top}, frame complete, $marked empty cells marked"
