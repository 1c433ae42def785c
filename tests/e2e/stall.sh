#!/usr/bin/env bash
# Stops the real game for three seconds in the middle of its count of the
# machine's speed ("Please wait"), as a suspended laptop or a debugger
# would, and checks that the ball then travels at the pace of an
# undisturbed game: the measurement must notice the stall and count again.
#
# Both games start their count on the turn of a minute's tenth second (the
# measurement waits for the digit 0 when it first reads 7, 8 or 9), so both
# count for the same four seconds and their paces can be compared closely.
#
# Usage: bash stall.sh <game dir>   (the folder with kelmo, its pictures and cues)
set -u
name=stall
# shellcheck source=../e2e_lib/session.sh
source "$(dirname "$0")/../e2e_lib/session.sh"

probe=${KELMO_X_PROBE:-}
[ -x "$probe" ] || fail "KELMO_X_PROBE does not name the x_probe program"
# The stopped game's cell takes at least this share of an undisturbed one's.
readonly LeastShare=50 # per cent

# wait_for_digit <d>: returns once the wall clock's seconds end in <d>.
wait_for_digit() {
  until [ "$(($(date +%s) % 10))" = "$1" ]; do sleep 0.02; done
}

game_dir=$(cd "${1:-.}" && pwd) || fail "usage: bash $name.sh <game dir>"
start_display
game_folder=$game_dir game_command=""
picture_pixels "$game_dir/kelmo00.bmp" tile

# undisturbed_pace, stalled_pace: one game each; set calm and stalled.
undisturbed_pace() {
  wait_for_digit 7
  start_game
  wait_for_board
  pace
  calm=$cell_ms
  echo "undisturbed: $calm ms a cell"
  kill -KILL "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
}

# Stopped for three seconds while the count runs, then continued at the
# turn of a tenth second, so that a count taken again starts as the
# undisturbed one did. The count starts on the seconds digit at which
# "Please wait" shows, or on 0 when that is 7, 8 or 9 (it waits through
# them), and the game is stopped once the digit has moved one past that:
# a second into the count.
stalled_pace() {
  wait_for_digit 7
  start_game
  "$probe" shown "$window" || fail "no \"Please wait\" (see $work/kelmo.log)"
  local start=$(($(date +%s) % 10))
  case $start in 7 | 8 | 9) start=0 ;; esac
  wait_for_digit $((start + 1))
  kill -STOP "$game_pid"
  echo "stopped on the digit $((start + 1)), the count having started on $start"
  sleep 3
  # Continued on a digit at which the count would have ended (it counts up
  # to four digits on, up to 9 from 6), and on 7 at the least, so that the
  # count taken again waits for the next 0 as an undisturbed game's does.
  local end=$((start <= 5 ? start + 4 : 9))
  wait_for_digit $((end > 7 ? end : 7))
  kill -CONT "$game_pid"
  wait_for_board
  pace
  stalled=$cell_ms
  echo "stopped 3 s while measuring: $stalled ms a cell"
  kill -KILL "$game_pid" 2>/dev/null
  wait "$game_pid" 2>/dev/null
}

# A count cut short by the stop makes the ball three to eight times too
# fast. Two undisturbed games' paces came out up to half apart (199 and 383
# ms a cell in one run), so the check bounds the pace after a stop from
# below only, as the page's does, and a pair that falls short is measured
# once more before it fails.
for attempt in 1 2; do
  undisturbed_pace
  stalled_pace
  [ "$calm" -gt 0 ] || fail "the undisturbed pace is $calm ms a cell"
  difference=$(((stalled - calm) * 100 / calm))
  [ $((stalled * 100)) -ge $((calm * LeastShare)) ] && break
  [ $attempt = 2 ] &&
    fail "after the stall a cell takes $stalled ms against $calm ms undisturbed (${difference} %)"
  echo "${difference} %: measuring once more"
done
game_pid=""

passed=1
echo "e2e stall: PASS: $stalled ms a cell after a stall, $calm ms undisturbed (${difference} %)"
