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

# find_straight_move: the ball with the longest straight run of empty cells
# beside it, as "row col drow dcol cells" (a straight way is the only
# shortest one, so the ball travels exactly that many cells).
find_straight_move() {
  local r c best="" most=0
  for r in $(seq 2 10); do
    for c in $(seq 2 10); do
      [ "$(at "$r" "$c")" = o ] || continue
      for d in "0 1" "0 -1" "1 0" "-1 0"; do
        set -- $d
        local n=0 nr=$((r + $1)) nc=$((c + $2))
        while [ $nr -ge 2 ] && [ $nr -le 10 ] && [ $nc -ge 2 ] && [ $nc -le 10 ] &&
          [ "$(at $nr $nc)" = . ]; do
          n=$((n + 1)) nr=$((nr + $1)) nc=$((nc + $2))
        done
        [ $n -gt $most ] && most=$n best="$r $c $1 $2 $n"
      done
    done
  done
  [ -n "$best" ] && echo "$best"
}

# pace: moves a ball along a straight run; sets cell_ms to the milliseconds
# a cell took, from the press on the goal until the ball covers its middle.
pace() {
  snap
  local br bc dr dc n
  read -r br bc dr dc n < <(find_straight_move) || fail "no ball can move (see $work/shot$shot.png)"
  [ "$n" -ge 3 ] || fail "no straight way of three cells (see $work/shot$shot.png)"
  click_cell "$br" "$bc"
  local deadline=$((SECONDS + 15))
  until snap && [ "$(pixel "shot$shot" $(($(cell_x "$bc") + 2)) $(($(cell_y "$br") + 2)))" = "255 255 0" ]; do
    [ $SECONDS -lt $deadline ] || fail "no yellow frame on the ball at $br,$bc (see $work/shot$shot.png)"
    sleep 0.2
  done
  local tr=$((br + dr * n)) tc=$((bc + dc * n))
  local started arrival pressed
  started=$(date +%s%3N)
  "$probe" change "$window" $(($(cell_x "$tc") + 28)) $(($(cell_y "$tr") + 22)) >"$work/arrival" &
  local watcher=$!
  sleep 0.3 # the probe has read the empty cell
  pressed=$(date +%s%3N)
  click_cell "$tr" "$tc"
  wait "$watcher" || fail "the ball never reached $tr,$tc"
  arrival=$(cat "$work/arrival")
  # The middle is covered half a cell before the ball arrives.
  cell_ms=$(((arrival - (pressed - started)) * 10 / (n * 10 - 5)))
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
