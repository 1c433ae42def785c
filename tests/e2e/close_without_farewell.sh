#!/usr/bin/env bash
# Plays the real game without its farewell cue "voltage.wav". Esc reports the
# missing cue and the game plays on. A close request from the window manager,
# and a termination signal, report it once and then end the game with
# status 0 after the farewell's usual wait: the desktop can always close it.
#
# Usage: bash close_without_farewell.sh <game dir>   (the folder with kelmo, its pictures and cues)
set -u
name=close_without_farewell
# shellcheck source=../e2e_lib/session.sh
source "$(dirname "$0")/../e2e_lib/session.sh"

probe=${KELMO_X_PROBE:-}
[ -x "$probe" ] || fail "KELMO_X_PROBE does not name the x_probe program"

no_farewell() { rm "$1/voltage.wav"; }

start_session "${1:-}" no_farewell
wait_for_board
xdotool windowfocus --sync "$window" 2>/dev/null || true

# Esc: the game's own way out stops at the error and plays on: the next key
# moves the cursor frame from the top-left cell to its right.
picture_pixels "$game_dir/kelmo00.bmp" tile
xdotool key Escape
wait_for_box
answer_box
xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key Right
wait_for_frame 2 3 "255 255 255"
kill -0 "$game_pid" 2>/dev/null || fail "kelmo ended after Esc without its farewell cue"
[ "$(errors_naming voltage.wav)" = 1 ] || fail "Esc did not report voltage.wav once: $(cat "$work/kelmo.log")"

# The window's close button: reported once, then the end.
"$probe" close "$window" || fail "x_probe could not ask the window to close"
wait_for_box
answer_box
wait_for_end 60
[ "$status" = 0 ] || fail "kelmo ended with status $status after the close request"
[ "$(errors_naming voltage.wav)" = 2 ] || fail "the close request did not report voltage.wav once: $(cat "$work/kelmo.log")"

# A termination signal, as at a logout: the same.
start_game
wait_for_board
kill -TERM "$game_pid"
wait_for_box
answer_box
wait_for_end 60
[ "$status" = 0 ] || fail "kelmo ended with status $status after SIGTERM"
[ "$(errors_naming voltage.wav)" = 1 ] || fail "SIGTERM did not report voltage.wav once: $(cat "$work/kelmo.log")"

passed=1
echo "e2e close_without_farewell: PASS: Esc plays on; the close button and SIGTERM report once and end with status 0"
