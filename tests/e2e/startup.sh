#!/usr/bin/env bash
# Starts the real game under a virtual X server and checks its first screen:
# the window opens, the calibration ends, and the board is drawn with its
# double white frame and a white mark on every empty cell.
#
# Usage: bash startup.sh <game dir>   (the folder with kelmo, its pictures and cues)
set -u

readonly ClientWidth=737 ClientHeight=586
readonly WindowTimeout=30 BoardTimeout=60 # seconds

fail() {
  echo "e2e startup: FAIL: $*" >&2
  exit 1
}

game_dir=${1:-}
[ -n "$game_dir" ] || fail "usage: bash startup.sh <game dir>"
game_dir=$(cd "$game_dir" 2>/dev/null && pwd) || fail "no game folder '$1'"
[ -x "$game_dir/kelmo" ] || fail "no kelmo program in $game_dir"
for k in $(seq -w 0 15); do
  [ -f "$game_dir/kelmo$k.bmp" ] || fail "picture kelmo$k.bmp missing in $game_dir"
done
for tool in Xvfb xdotool import convert od awk; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done

work=$(mktemp -d "${TMPDIR:-/tmp}/kelmo-e2e-XXXXXX")
xvfb_pid="" game_pid="" passed=0
cleanup() {
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
    kill -KILL "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
  fi
  if [ -n "$xvfb_pid" ]; then
    kill -TERM "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  if [ "$passed" = 1 ]; then
    rm -rf "$work"
  else
    echo "e2e startup: screenshots and logs kept in $work" >&2
  fi
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n1 "$work/display")"

(cd "$game_dir" && exec ./kelmo) >"$work/kelmo.log" 2>&1 &
game_pid=$!

window=""
for _ in $(seq 1 $((WindowTimeout * 5))); do
  window=$(xdotool search --onlyvisible --name '^Kelmo$' 2>/dev/null | head -n1)
  [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || fail "kelmo ended before its window opened: $(cat "$work/kelmo.log")"
  sleep 0.2
done
[ -n "$window" ] || fail "no window named Kelmo within ${WindowTimeout}s"

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = "$ClientWidth" ] && [ "$HEIGHT" = "$ClientHeight" ] ||
  fail "client area is ${WIDTH}x${HEIGHT}, not ${ClientWidth}x${ClientHeight}"
# shellcheck disable=SC2153 # X and Y come from xdotool
left=$X top=$Y

# The client area as $work/<name>.png, and as one "r g b" line per pixel,
# row by row, in $work/<name>.txt.
capture() {
  import -window root "$work/root.png" 2>>"$work/import.log" || return 1
  convert "$work/root.png" -crop "${ClientWidth}x${ClientHeight}+${left}+${top}" +repage \
    "$work/$1.png" || return 1
  convert "$work/$1.png" -depth 8 rgb:- | od -An -v -tu1 -w3 >"$work/$1.txt"
}

# Counts the pixels of the double frame around the field that are not white.
frame_gaps() {
  awk -v W="$ClientWidth" '
    { pixel[NR - 1] = $1 " " $2 " " $3 }
    function check(x, y) { if (pixel[y * W + x] != "255 255 255") gaps++ }
    function outline(x1, y1, x2, y2,   x, y) {
      for (x = x1; x <= x2; x++) { check(x, y1); check(x, y2) }
      for (y = y1; y <= y2; y++) { check(x1, y); check(x2, y) }
    }
    END { gaps = 0; outline(20, 15, 547, 543); outline(19, 14, 548, 544); print gaps }
  ' "$1"
}

# Wait past the calibration: the frame is drawn by the first paint after it.
deadline=$((SECONDS + BoardTimeout))
until capture poll && [ "$(frame_gaps "$work/poll.txt")" = 0 ]; do
  kill -0 "$game_pid" 2>/dev/null || fail "kelmo ended during start-up: $(cat "$work/kelmo.log")"
  [ $SECONDS -lt $deadline ] || fail "no board frame within ${BoardTimeout}s (see $work/poll.png)"
  sleep 1
done
sleep 0.5 # let the paint that drew the frame finish
capture board || fail "cannot take a screenshot"

gaps=$(frame_gaps "$work/board.txt")
[ "$gaps" = 0 ] || fail "$gaps pixels of the double white frame are not white (see $work/board.png)"

# The empty-cell picture, to tell empty cells from balls by their middle.
convert "$game_dir/kelmo00.bmp" -depth 8 rgb:- | od -An -v -tu1 -w3 >"$work/tile.txt"
tile_size=$(convert "$game_dir/kelmo00.bmp" -format '%w %h' info:)
[ "$tile_size" = "56 56" ] || fail "kelmo00.bmp is $tile_size pixels, not 56 56"

# For each field cell whose middle (offsets 20 to 35, the mark's two pixels
# left out) shows the empty-cell picture, the mark must be white; at least 70
# cells must show it, as at most five balls stand on the new board.
read -r empty marked unmarked < <(awk -v W="$ClientWidth" '
  FNR == NR { tile[NR - 1] = $1 " " $2 " " $3; next }
  { pixel[FNR - 1] = $1 " " $2 " " $3 }
  function at(x, y) { return pixel[y * W + x] }
  function is_mark(dx, dy) { return dx == 27 && (dy == 27 || dy == 28) }
  END {
    for (r = 2; r <= 10; r++)
      for (c = 2; c <= 10; c++) {
        x = 56 * c - 80; y = 56 * r - 85; same = 1
        for (dy = 20; dy <= 35 && same; dy++)
          for (dx = 20; dx <= 35; dx++)
            if (!is_mark(dx, dy) && at(x + dx, y + dy) != tile[dy * 56 + dx]) { same = 0; break }
        if (!same) continue
        empty++
        if (at(x + 27, y + 27) == "255 255 255" && at(x + 27, y + 28) == "255 255 255") marked++
        else unmarked++
      }
    print empty + 0, marked + 0, unmarked + 0
  }
' "$work/tile.txt" "$work/board.txt")

[ "$unmarked" = 0 ] || fail "$unmarked empty cells lack the white mark (see $work/board.png)"
[ "$marked" -ge 70 ] || fail "only $marked of 81 cells show the empty-cell mark (see $work/board.png)"

kill -0 "$game_pid" 2>/dev/null || fail "kelmo ended after drawing the board"
if grep -q '^kelmo:' "$work/kelmo.log"; then
  fail "kelmo reported errors at start-up: $(grep '^kelmo:' "$work/kelmo.log")"
fi

passed=1
echo "e2e startup: PASS: window ${WIDTH}x${HEIGHT} at ${left},${top}, frame complete, $marked empty cells marked"
