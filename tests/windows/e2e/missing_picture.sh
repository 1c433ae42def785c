#!/usr/bin/env bash
# Starts kelmo.exe under Wine in a copy of its folder without kelmo03.bmp:
# the missing picture is reported once, in a message box owned by the game
# and on stderr; once the box is answered the window opens, the board is
# drawn without the pictures from kelmo03.bmp on, and Esc still ends the
# game with status 0.
#
# Usage: bash missing_picture.sh <game dir>   (via wine_e2e.sh)
set -u
name=missing_picture
# shellcheck source=../../e2e_lib/session.sh
source "$(dirname "$0")/../../e2e_lib/session.sh"

game_dir=$(cd "${1:-}" 2>/dev/null && pwd) || fail "usage: bash $name.sh <game dir>"
[ -x "$game_dir/$program" ] || fail "no $program program in $game_dir"
start_display
folder="$work/game"
mkdir "$folder"
cp "$game_dir/$program" "$game_dir"/kelmo[0-9][0-9].bmp "$game_dir"/*.wav "$folder"/ ||
  fail "cannot copy the game folder"
rm "$folder/kelmo03.bmp"
launch_game "$folder"

# visible_windows: the visible windows named Kelmo, one "id width height" a line.
visible_windows() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Kelmo$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    echo "$id $WIDTH $HEIGHT"
  done
}

# The report comes while the game starts, before its window is shown: the
# one window is the message box.
box=""
for _ in $(seq 1 $((WindowTimeout * 5))); do
  read -r box box_width box_height < <(visible_windows | head -n1) || true
  [ -n "$box" ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "kelmo ended before reporting: $(cat "$work/kelmo.log")"
  sleep 0.2
done
[ -n "$box" ] || fail "no message box within ${WindowTimeout}s"
[ "$box_width x $box_height" != "$ClientWidth x $ClientHeight" ] ||
  fail "the game's window showed before the report"
import -window root "$work/report.png" 2>>"$work/import.log"
# The line on stderr may come a moment after the box.
deadline=$((SECONDS + 15))
until grep -q '^kelmo: ' "$work/kelmo.log"; do
  [ $SECONDS -lt $deadline ] || fail "no error line on stderr within 15 s of the box"
  sleep 0.2
done
reports=$(grep -c '^kelmo: ' "$work/kelmo.log")
[ "$reports" = 1 ] || fail "$reports error lines on stderr, not 1: $(cat "$work/kelmo.log")"
grep -q '^kelmo: kelmo03\.bmp: ' "$work/kelmo.log" ||
  fail "the error line does not name kelmo03.bmp: $(grep '^kelmo: ' "$work/kelmo.log")"

# Answering the box lets the start-up go on.
xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus "$box" 2>/dev/null
xdotool key --window "$box" Return
window=""
for _ in $(seq 1 $((WindowTimeout * 5))); do
  window=$(visible_windows | awk -v w="$ClientWidth" -v h="$ClientHeight" '$2 == w && $3 == h { print $1; exit }')
  [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "kelmo ended after the report: $(cat "$work/kelmo.log")"
  sleep 0.2
done
[ -n "$window" ] || fail "the game's window did not open after the report (see $work/report.png)"
eval "$(xdotool getwindowgeometry --shell "$window")"
# shellcheck disable=SC2153 # X and Y come from xdotool
left=$X top=$Y

wait_for_board
capture board || fail "cannot take a screenshot"
# Picture 0 (the empty cell) loaded; the new-game picture (8) did not: black.
picture_pixels "$game_dir/kelmo00.bmp" tile
empty=$(read_field board | tr -cd . | wc -c)
[ "$empty" -ge 70 ] || fail "only $empty cells show the empty-cell picture (see $work/board.png)"
[ "$(pixel board 600 250)" = "0 0 0" ] ||
  fail "the new-game picture shows though it comes after the missing file (see $work/board.png)"
[ "$(grep -c '^kelmo: ' "$work/kelmo.log")" = 1 ] || fail "more errors: $(cat "$work/kelmo.log")"

xdotool key --window "$window" Escape
deadline=$((SECONDS + 30))
while kill -0 "$game_pid" 2>/dev/null; do
  [ $SECONDS -lt $deadline ] || fail "kelmo still runs 30 s after Esc"
  sleep 0.2
done
wait "$game_pid"
status=$?
game_pid=""
[ "$status" = 0 ] || fail "kelmo ended with status $status after Esc"

passed=1
echo "e2e $name: PASS: one report naming kelmo03.bmp, then the board without pictures 3 to 15"
