#!/usr/bin/env bash
# Plays the real game without its farewell cue "voltage.wav". Esc reports the
# missing cue and the game plays on. A close request from the window manager,
# and a termination signal, report it once and then end the game with
# status 0 after the farewell's usual wait: the desktop can always close it.
# That wait is 170 of the game's pauses, and a cell of a ball's travel 56
# (a pause a pixel), so a move times it in the same game: the end must come
# no sooner than half the wait and no later than three times it, as the
# machine's own slow spells spread a game's pace.
#
# Usage: bash close_without_farewell.sh <game dir>   (the folder with kelmo, its pictures and cues)
set -u
name=close_without_farewell
# shellcheck source=../e2e_lib/session.sh
source "$(dirname "$0")/../e2e_lib/session.sh"

probe=${KELMO_X_PROBE:-}
[ -x "$probe" ] || fail "KELMO_X_PROBE does not name the x_probe program"

no_farewell() { rm "$1/voltage.wav"; }

readonly FarewellPauses=170 PausesPerCell=56

# farewell_wait: moves a ball and sets farewell_ms to how long the
# farewell's pauses last at that pace.
farewell_wait() {
  pace
  farewell_ms=$((cell_ms * FarewellPauses / PausesPerCell))
  echo "a cell took $cell_ms ms: the farewell waits about $farewell_ms ms"
}

# answer_box_until_end <what>: answers the error box and checks that the
# game ends with status 0 after the farewell's wait.
answer_box_until_end() {
  local answered ended
  answered=$(date +%s%3N)
  xdotool key --window "$box" Return
  while kill -0 "$game_pid" 2>/dev/null; do
    [ $(($(date +%s%3N) - answered)) -lt $((farewell_ms * 3 + 1000)) ] || break
    sleep 0.02
  done
  ended=$(date +%s%3N)
  wait_for_end 60
  [ "$status" = 0 ] || fail "kelmo ended with status $status after $1"
  local took=$((ended - answered))
  echo "$1: ended $took ms after the error box was answered"
  [ $((took * 2)) -ge "$farewell_ms" ] ||
    fail "$1 ended $took ms after the error box, sooner than the farewell's $farewell_ms ms"
  [ "$took" -le $((farewell_ms * 3)) ] ||
    fail "$1 ended $took ms after the error box, past three times the farewell's $farewell_ms ms"
}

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
farewell_wait
"$probe" close "$window" || fail "x_probe could not ask the window to close"
wait_for_box
answer_box_until_end "the close request"
[ "$(errors_naming voltage.wav)" = 2 ] || fail "the close request did not report voltage.wav once: $(cat "$work/kelmo.log")"

# A termination signal, as at a logout: the same.
start_game
wait_for_board
farewell_wait
kill -TERM "$game_pid"
wait_for_box
answer_box_until_end SIGTERM
[ "$(errors_naming voltage.wav)" = 1 ] || fail "SIGTERM did not report voltage.wav once: $(cat "$work/kelmo.log")"

passed=1
echo "e2e close_without_farewell: PASS: Esc plays on; the close button and SIGTERM report once and end with status 0 after the farewell's wait"
