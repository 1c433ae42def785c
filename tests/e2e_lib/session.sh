# Shared by the end-to-end scripts: a virtual X server, the real game in its
# folder, screenshots of its client area, and readings of the board on them.
# The sourcing script sets $name (for messages) and calls start_session.
# shellcheck shell=bash

readonly ClientWidth=737 ClientHeight=586
readonly WindowTimeout=30 BoardTimeout=60 # seconds
# The program in the game folder and what starts it: the Linux build alone,
# or kelmo.exe with KELMO_E2E_PROGRAM=kelmo.exe KELMO_E2E_LAUNCHER=wine.
program=${KELMO_E2E_PROGRAM:-kelmo}
launcher=${KELMO_E2E_LAUNCHER:-}

fail() {
  echo "e2e $name: FAIL: $*" >&2
  exit 1
}

# start_session <game dir>: checks the folder, starts Xvfb and the game, and
# waits for its window. Sets game_dir, work, window, left, top, game_pid.
start_session() {
  game_dir=${1:-}
  [ -n "$game_dir" ] || fail "usage: bash $name.sh <game dir>"
  game_dir=$(cd "$game_dir" 2>/dev/null && pwd) || fail "no game folder '$1'"
  [ -x "$game_dir/$program" ] || fail "no $program program in $game_dir"
  for k in $(seq -w 0 15); do
    [ -f "$game_dir/kelmo$k.bmp" ] || fail "picture kelmo$k.bmp missing in $game_dir"
  done
  for tool in Xvfb xdotool import convert od awk; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
  done

  start_display
  start_game "$game_dir"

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
}

# start_display: a scratch folder and a virtual X server of its own, both
# gone at exit. Sets work, DISPLAY.
start_display() {
  work=$(mktemp -d "${TMPDIR:-/tmp}/kelmo-e2e-XXXXXX")
  xvfb_pid="" game_pid="" passed=0
  trap end_session EXIT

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
}

# start_game <folder>: the program, started in that folder, its output in
# $work/kelmo.log. Sets game_pid.
start_game() {
  # shellcheck disable=SC2086 # the launcher is a command, or nothing
  (cd "$1" && exec $launcher ./"$program") >"$work/kelmo.log" 2>&1 &
  game_pid=$!
}

end_session() {
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
    kill -KILL "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
  fi
  if [ -n "$xvfb_pid" ]; then
    kill -TERM "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
  fi
  if [ "$passed" = 1 ] && [ -z "${KELMO_E2E_KEEP:-}" ]; then
    rm -rf "$work"
  else
    echo "e2e $name: screenshots and logs in $work" >&2
  fi
}

# capture <name>: the client area as $work/<name>.png, and as one "r g b"
# line per pixel, row by row, in $work/<name>.txt.
capture() {
  import -window root "$work/root.png" 2>>"$work/import.log" || return 1
  convert "$work/root.png" -crop "${ClientWidth}x${ClientHeight}+${left}+${top}" +repage \
    "$work/$1.png" || return 1
  convert "$work/$1.png" -depth 8 rgb:- | od -An -v -tu1 -w3 >"$work/$1.txt"
}

# picture_pixels <file> <name>: a picture's pixels in the same form.
picture_pixels() {
  convert "$1" -depth 8 rgb:- | od -An -v -tu1 -w3 >"$work/$2.txt"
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

# wait_for_board: waits past the start-up calibration, until the first paint
# has drawn the frame around the field.
wait_for_board() {
  local deadline=$((SECONDS + BoardTimeout))
  until capture poll && [ "$(frame_gaps "$work/poll.txt")" = 0 ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "kelmo ended during start-up: $(cat "$work/kelmo.log")"
    [ $SECONDS -lt $deadline ] || fail "no board frame within ${BoardTimeout}s (see $work/poll.png)"
    sleep 1
  done
  sleep 0.5 # let the paint that drew the frame finish
}

# cell_x <column>, cell_y <row>: the corner of a board cell (indices 2 to 10).
cell_x() { echo $((56 * $1 - 80)); }
cell_y() { echo $((56 * $1 - 85)); }

# read_field <capture name>: prints the field as nine rows of nine characters,
# '.' for a cell whose middle shows the empty-cell picture (the mark's two
# pixels left out), 'o' for anything else (a ball). Needs $work/tile.txt.
read_field() {
  awk -v W="$ClientWidth" '
    FNR == NR { tile[NR - 1] = $1 " " $2 " " $3; next }
    { pixel[FNR - 1] = $1 " " $2 " " $3 }
    function is_mark(dx, dy) { return dx == 27 && (dy == 27 || dy == 28) }
    END {
      for (r = 2; r <= 10; r++) {
        row = ""
        for (c = 2; c <= 10; c++) {
          x = 56 * c - 80; y = 56 * r - 85; same = 1
          for (dy = 20; dy <= 35 && same; dy++)
            for (dx = 20; dx <= 35; dx++)
              if (!is_mark(dx, dy) && pixel[(y + dy) * W + x + dx] != tile[dy * 56 + dx]) { same = 0; break }
          row = row (same ? "." : "o")
        }
        print row
      }
    }
  ' "$work/tile.txt" "$work/$1.txt"
}

# pixel <capture name> <x> <y>: "r g b" of one client pixel.
pixel() { sed -n "$(($3 * ClientWidth + $2 + 1))p" "$work/$1.txt" | awk '{ print $1, $2, $3 }'; }
