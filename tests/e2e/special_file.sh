#!/usr/bin/env bash
# Plays the real game with a named pipe in place of "arrow.wav", as a player
# might leave one: a move must report the file at once, without waiting for
# a writer, in a box centred over the game's window. While the box is open the
# game's window keeps answering the window manager's pings and repaints what
# another window uncovered, and the game's input waits; once the box is
# answered the game plays on. A close request made while the box is open ends
# the game once the box is answered. Killed while a box is open, the game
# takes the box with it.
#
# Usage: bash special_file.sh <game dir>   (the folder with kelmo, its pictures and cues)
set -u
name=special_file
# shellcheck source=../e2e_lib/session.sh
source "$(dirname "$0")/../e2e_lib/session.sh"

probe=${KELMO_X_PROBE:-}
[ -x "$probe" ] || fail "KELMO_X_PROBE does not name the x_probe program"

pipe_for_arrow() { rm "$1/arrow.wav" && mkfifo "$1/arrow.wav"; }

start_session "${1:-}" pipe_for_arrow
picture_pixels "$game_dir/kelmo00.bmp" tile
wait_for_board
xdotool windowfocus --sync "$window" 2>/dev/null || true

# try_move: clicks a ball and then an empty neighbour, which opens "arrow.wav".
try_move() {
  snap
  read -r br bc dr dc < <(find_move) || fail "no ball can move (see $work/shot$shot.png)"
  click_cell "$br" "$bc"
  wait_for_frame "$br" "$bc" "255 255 0"
  click_cell $((br + dr)) $((bc + dc))
}

# outside_box <capture>: the capture with the box's area blacked out.
outside_box() {
  convert "$work/$1.ppm" -fill black -draw "rectangle $box_left,$box_top $box_right,$box_bottom" \
    "ppm:$work/$1-outside.ppm"
}
# count_differing <capture> <capture>: sets differ to the number of pixels
# that differ outside the box; fails unless compare gives a number.
count_differing() {
  local out
  out=$(compare -metric AE "$work/$1-outside.ppm" "$work/$2-outside.ppm" null: 2>&1)
  differ=${out%% *}
  [[ "$differ" =~ ^[0-9]+(\.[0-9]+)?(e\+?[0-9]+)?$ ]] ||
    fail "compare could not compare $1 with $2: $out"
}

try_move
wait_for_box
[ "$(errors_naming arrow.wav)" = 1 ] || fail "no single error naming arrow.wav: $(cat "$work/kelmo.log")"
grep -q "arrow.wav: not a regular file (a named pipe)" "$work/kelmo.log" ||
  fail "the error does not say what arrow.wav is: $(cat "$work/kelmo.log")"
eval "$(xdotool getwindowgeometry --shell "$box")"
# shellcheck disable=SC2153 # X, Y, WIDTH and HEIGHT come from xdotool
box_left=$((X - left)) box_top=$((Y - top)) box_right=$((X - left + WIDTH)) box_bottom=$((Y - top + HEIGHT))
# Over the game's window: centred across it, a third of the height to spare
# above it.
[ "$box_left" = $(((ClientWidth * Scale - WIDTH) / 2)) ] &&
  [ "$box_top" = $(((ClientHeight * Scale - HEIGHT) / 3)) ] ||
  fail "the box is at $box_left,$box_top of the game's window, not centred over it"
wait_for_still
capture open
outside_box open

# The window manager's pings are answered while the box waits.
answered=$("$probe" ping "$window" 10)
[ "$answered" = 10 ] || fail "the game's window answered $answered of 10 pings while the box was open"

# A window passing over the game's leaves no trace once it is gone.
"$probe" cover "$window" 300 || fail "x_probe could not cover the window"
deadline=$((SECONDS + 10))
until capture uncovered && outside_box uncovered && count_differing open uncovered && [ "$differ" = 0 ]; do
  [ $SECONDS -lt $deadline ] ||
    fail "the game's window was not repainted after being covered: $differ pixels differ (see $work/uncovered.png)"
  sleep 0.2
done

# Input to the game waits while the box is open. A key, then a window
# passing over the game's: the game reads its events in order, so once it
# has painted the field again it has read the key, and a key acted on at
# once would show (the cursor frame moved)...
# (Asking for the focus after the key returns once the X server has taken the
# key, before the cover comes.)
xdotool key --delay 60 Right getwindowfocus >/dev/null
"$probe" cover "$window" 300 || fail "x_probe could not cover the window"
deadline=$((SECONDS + 10))
until capture waiting && [ "$(read_field waiting)" = "$(read_field open)" ]; do
  [ $SECONDS -lt $deadline ] ||
    fail "the game's window was not repainted after the key and the cover (see $work/waiting.png)"
  sleep 0.2
done
wait_for_still
cp "$work/still_b.ppm" "$work/waiting.ppm"
outside_box waiting
count_differing open waiting
[ "$differ" = 0 ] || fail "the game handled a key while the box was open (see $work/waiting.png)"

# ...and is handled once the box is answered.
answer_box
deadline=$((SECONDS + 10))
until capture answered && outside_box answered && count_differing open answered && [ "$differ" != 0 ]; do
  [ $SECONDS -lt $deadline ] || fail "the key pressed during the box was never handled"
  sleep 0.3
done
kill -0 "$game_pid" 2>/dev/null || fail "kelmo ended after the box was answered"

# A close request while the box waits ends the game once the box is
# answered, after the farewell.
click_cell "$br" "$bc" # the ball is still selected: its neighbour again
wait_for_frame "$br" "$bc" "255 255 0"
click_cell $((br + dr)) $((bc + dc))
wait_for_box
[ "$(errors_naming arrow.wav)" = 2 ] || fail "the second move did not report arrow.wav again"
"$probe" close "$window" || fail "x_probe could not ask the window to close"
sleep 1 # the game must not end before the box is answered: give it the chance
kill -0 "$game_pid" 2>/dev/null || fail "kelmo ended before its box was answered"
answer_box
wait_for_end 60
[ "$status" = 0 ] || fail "kelmo ended with status $status after the close request"

# Killed while a box is open, the game takes the box with it.
start_game
wait_for_board
xdotool windowfocus --sync "$window" 2>/dev/null || true
try_move
wait_for_box
kill -KILL "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=""
deadline=$((SECONDS + 5))
while [ -n "$(xdotool search --name '^Kelmo$' 2>/dev/null)" ]; do
  [ $SECONDS -lt $deadline ] || fail "the error box outlived the game"
  sleep 0.2
done

passed=1
echo "e2e special_file: PASS: reported at once, pings answered, window repainted, input waited, closed after the box, box gone with the game"
