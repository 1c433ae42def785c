# Shared by the end-to-end scripts: a virtual X server, the real game in its
# folder, screenshots of its client area, and readings of the board on them
# (by pixels.py, beside this file, from binary PPM files).
# The sourcing script sets $name (for messages) and calls start_session.
# shellcheck shell=bash

# shellcheck source=../../scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"

readonly ClientWidth=737 ClientHeight=586
# A script that expects the game scaled sets e2e_scale (window pixels a
# canvas pixel takes) and e2e_screen (the virtual screen) before sourcing;
# captures and clicks stay in canvas pixels.
Scale=${e2e_scale:-1}
readonly WindowTimeout=30 BoardTimeout=60 # seconds
# The program in the game folder and what starts it: the Linux build alone,
# or kelmo.exe with KELMO_E2E_PROGRAM=kelmo.exe KELMO_E2E_LAUNCHER=wine.
program=${KELMO_E2E_PROGRAM:-kelmo}
launcher=${KELMO_E2E_LAUNCHER:-}
pixels_tool="$(dirname "${BASH_SOURCE[0]}")/pixels.py"
# Debian's Python where there is one: a version manager's wrapper on the
# PATH can take a second to start.
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3
pixels() { "$python" -S "$pixels_tool" "$@"; }

fail() {
  echo "e2e $name: FAIL: $*" >&2
  exit 1
}

# start_session <game dir> [prepare]: checks the folder, starts Xvfb and the
# game, and waits for its window. With a prepare function the game runs in a
# copy of the folder, which the function may change first (it is called with
# the copy's path). Sets game_dir, work, window, left, top, game_pid.
start_session() {
  game_dir=${1:-}
  [ -n "$game_dir" ] || fail "usage: bash $name.sh <game dir>"
  game_dir=$(cd "$game_dir" 2>/dev/null && pwd) || fail "no game folder '$1'"
  [ -x "$game_dir/$program" ] || fail "no $program program in $game_dir"
  start_display
  if [ -n "${2:-}" ]; then
    cp -a "$game_dir" "$work/game"
    game_dir="$work/game"
    "$2" "$game_dir" || fail "could not prepare the game folder"
  fi
  game_folder=$game_dir game_command=""
  start_game
}

# start_command <game dir> <folder> <command>: as start_session, but runs the
# command (an installed launcher, say) from the given folder; the game dir is
# where its pictures are expected to be.
start_command() {
  game_dir=$1
  start_display
  game_folder=$2 game_command=$3
  start_game
}

# start_display: checks the pictures and the tools, makes a scratch folder and
# starts a virtual X server of its own, both gone at exit. Sets work, DISPLAY.
start_display() {
  for k in $(seq -w 0 15); do
    [ -f "$game_dir/kelmo$k.bmp" ] || fail "picture kelmo$k.bmp missing in $game_dir"
  done
  for tool in Xvfb xdotool import convert python3; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
  done

  work=$(mktemp -d "${TMPDIR:-/tmp}/kelmo-e2e-XXXXXX")
  xvfb_pid="" game_pid="" passed=0
  trap end_session EXIT

  # The screen's size may be set before this file is sourced (e2e_screen).
  start_virtual_display "$work" "${e2e_screen:-1280x1024x24}" ||
    fail "Xvfb did not start: $(cat "$work/xvfb.log")"
}

# launch_game <folder> [command]: starts the command (by default the program,
# through its launcher) in that folder, its output in $work/kelmo.log, without
# waiting. Sets game_pid.
launch_game() {
  if [ -n "${2:-}" ]; then
    (cd "$1" && exec "$2") >"$work/kelmo.log" 2>&1 &
  else
    # shellcheck disable=SC2086 # the launcher is a command, or nothing
    (cd "$1" && exec $launcher ./"$program") >"$work/kelmo.log" 2>&1 &
  fi
  game_pid=$!
}

# start_game: starts the game (again) from $game_folder (with $game_command if
# set) and waits for its window. Sets window, left, top, game_pid.
start_game() {
  launch_game "$game_folder" "$game_command"

  window=""
  for _ in $(seq 1 $((WindowTimeout * 5))); do
    window=$(xdotool search --onlyvisible --name '^Kelmo$' 2>/dev/null | head -n1)
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || fail "kelmo ended before its window opened: $(cat "$work/kelmo.log")"
    sleep 0.2
  done
  [ -n "$window" ] || fail "no window named Kelmo within ${WindowTimeout}s"

  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH" = $((ClientWidth * Scale)) ] && [ "$HEIGHT" = $((ClientHeight * Scale)) ] ||
    fail "client area is ${WIDTH}x${HEIGHT}, not $((ClientWidth * Scale))x$((ClientHeight * Scale))"
  # shellcheck disable=SC2153 # X and Y come from xdotool
  left=$X top=$Y
}

# wait_for_end <seconds>: waits for the game to end by itself; sets status
# to its exit status.
wait_for_end() {
  local deadline=$((SECONDS + $1))
  while kill -0 "$game_pid" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "kelmo still runs after $1 s"
    sleep 0.2
  done
  wait "$game_pid"
  status=$?
  game_pid=""
}

# The error box: a visible window named Kelmo that is not the game's.
find_box() {
  xdotool search --onlyvisible --name '^Kelmo$' 2>/dev/null | grep -vx "$window" | head -n1
}

# wait_for_box: waits until the error box is shown; sets box.
wait_for_box() {
  local deadline=$((SECONDS + 15))
  box=""
  until box=$(find_box) && [ -n "$box" ]; do
    [ $SECONDS -lt $deadline ] || fail "no error box within 15 s: $(tail -n3 "$work/kelmo.log")"
    sleep 0.2
  done
}

# answer_box: presses Return in the error box and waits until it is gone.
answer_box() {
  xdotool key --window "$box" Return
  local deadline=$((SECONDS + 15))
  while [ -n "$(find_box)" ]; do
    [ $SECONDS -lt $deadline ] || fail "the error box is still open 15 s after Return"
    sleep 0.2
  done
}

# errors_naming <file>: how many error lines the game wrote about a file.
errors_naming() { grep -c "^kelmo: .*/$1: " "$work/kelmo.log"; }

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
    # The captures as pictures to look at.
    local shot_file
    for shot_file in "$work"/*.ppm; do
      [ -e "$shot_file" ] && convert "$shot_file" "${shot_file%.ppm}.png" 2>/dev/null
    done
    echo "e2e $name: screenshots and logs in $work" >&2
  fi
  # A script with more to undo (an installation, say) defines end_script.
  if declare -F end_script >/dev/null; then
    end_script
  fi
}

# leave_with_esc: presses Esc and waits for the farewell to end the game;
# fails unless it ends with status 0 and without reporting an error.
leave_with_esc() {
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key Escape
  local deadline=$((SECONDS + 30)) status
  while kill -0 "$game_pid" 2>/dev/null; do
    [ $SECONDS -lt $deadline ] || fail "kelmo still runs 30 s after Esc"
    sleep 0.2
  done
  wait "$game_pid"
  status=$?
  game_pid=""
  [ "$status" = 0 ] || fail "kelmo ended with status $status after Esc: $(tail -n5 "$work/kelmo.log")"
  if grep -q '^kelmo:' "$work/kelmo.log"; then
    fail "kelmo reported errors: $(grep '^kelmo:' "$work/kelmo.log")"
  fi
}

# expect_new_board: after wait_for_board, checks that the field shows the
# five balls of a new game, which only loaded pictures can show.
expect_new_board() {
  picture_pixels "$game_dir/kelmo00.bmp" tile
  capture board || fail "cannot take a screenshot"
  local balls
  balls=$(read_field board | tr -cd o | wc -c)
  [ "$balls" -eq 5 ] || fail "the new board shows $balls balls, not 5 (see $work/board.png)"
}

# capture <name>: the game's client area, from its own window, as
# $work/<name>.ppm; scaled, the client area as shown is $work/<name>-shown.ppm
# and <name>.ppm holds one pixel a block. (Pictures of every capture are made
# when a script fails.)
capture() {
  local shown="$work/$1.ppm"
  [ "$Scale" = 1 ] || shown="$work/$1-shown.ppm"
  import -window "$window" -crop "$((ClientWidth * Scale))x$((ClientHeight * Scale))+0+0" +repage -depth 8 \
    "ppm:$shown" 2>>"$work/import.log" || return 1
  [ "$Scale" = 1 ] || convert "$shown" -sample "${ClientWidth}x${ClientHeight}!" -depth 8 "ppm:$work/$1.ppm"
}

# picture_pixels <file> <name>: a picture in the same form, as $work/<name>.ppm.
picture_pixels() { convert "$1" -depth 8 "ppm:$work/$2.ppm"; }

# frame_gaps <capture file>: counts the pixels of the double frame around the
# field that are not white.
frame_gaps() { pixels gaps "$1"; }

# wait_for_board: waits past the start-up calibration, until the first paint
# has drawn the frame around the field.
wait_for_board() {
  local deadline=$((SECONDS + BoardTimeout))
  until capture poll && [ "$(frame_gaps "$work/poll.ppm")" = 0 ]; do
    kill -0 "$game_pid" 2>/dev/null || fail "kelmo ended during start-up: $(cat "$work/kelmo.log")"
    [ $SECONDS -lt $deadline ] || fail "no board frame within ${BoardTimeout}s (see $work/poll.png)"
    sleep 1
  done
  wait_for_still
}

# wait_for_still: takes screenshots until two in a row are the same, so that
# a paint under way has finished; fails if the screen keeps changing.
wait_for_still() {
  local deadline=$((SECONDS + 15))
  capture still_a || fail "cannot take a screenshot"
  until capture still_b && cmp -s "$work/still_a.ppm" "$work/still_b.ppm"; do
    [ $SECONDS -lt $deadline ] || fail "the screen is still changing after 15 s (see $work/still_b.png)"
    mv "$work/still_b.ppm" "$work/still_a.ppm"
    sleep 0.2
  done
}

# cell_x <column>, cell_y <row>: the corner of a board cell (indices 2 to 10).
cell_x() { echo $((56 * $1 - 80)); }
cell_y() { echo $((56 * $1 - 85)); }

# read_field <capture name>: prints the field as nine rows of nine characters,
# '.' for a cell whose middle shows the empty-cell picture (the mark's two
# pixels left out), 'o' for anything else (a ball). Needs $work/tile.ppm.
read_field() { pixels field "$work/tile.ppm" "$work/$1.ppm"; }

# read_colours <capture name>: the field as nine rows of nine characters,
# '.' for the empty-cell picture and 2 to 7 for the ball of that colour
# (pictures kelmo02.bmp to kelmo07.bmp), '?' for anything else. Compares the
# middle of each cell, the empty cell's mark left out.
read_colours() {
  local k
  if ! [ -s "$work/ball7.ppm" ]; then
    picture_pixels "$game_dir/kelmo00.bmp" ball0
    for k in 2 3 4 5 6 7; do picture_pixels "$game_dir/kelmo0$k.bmp" "ball$k"; done
  fi
  pixels colours "$work"/ball{0,2,3,4,5,6,7}.ppm "$work/$1.ppm"
}

# shows_picture <capture name> <picture file> <x> <y>: whether the capture
# shows the picture with its top-left corner at (x, y).
shows_picture() {
  local picture
  picture="picture-$(basename "$2" .bmp)"
  [ -s "$work/$picture.ppm" ] || picture_pixels "$2" "$picture" || return 2
  pixels shows "$work/$1.ppm" "$work/$picture.ppm" "$3" "$4"
}

# pixel <capture name> <x> <y>: "r g b" of one client pixel.
pixel() { pixels pixel "$work/$1.ppm" "$2" "$3"; }

# Reading and playing the board, shot by shot (needs $work/tile.ppm).
shot=0
# snap: captures the screen as shotN and loads the field into field[0..8].
snap() {
  shot=$((shot + 1))
  capture "shot$shot" || fail "cannot take a screenshot"
  mapfile -t field < <(read_field "shot$shot")
}
at() { echo "${field[$(($1 - 2))]:$(($2 - 2)):1}"; } # at <row> <col>, board indices
balls() { printf '%s' "${field[@]}" | tr -cd o | wc -c; }

# wait_for_frame <row> <col> <r g b>: takes shots until the frame on the
# cell's left side shows that colour (255 255 0: selected, 255 255 255: the
# cursor), for at most 15 s.
wait_for_frame() {
  local deadline=$((SECONDS + 15))
  until snap && [ "$(pixel "shot$shot" $(($(cell_x "$2") + 2)) $(($(cell_y "$1") + 2)))" = "$3" ]; do
    [ $SECONDS -lt $deadline ] || fail "no frame of colour $3 on $1,$2 within 15 s (see $work/shot$shot.png)"
    sleep 0.2
  done
}

click_cell() { # click_cell <row> <col>
  xdotool mousemove --window "$window" $((($(cell_x "$2") + 28) * Scale)) \
    $((($(cell_y "$1") + 28) * Scale)) click 1
}
press() { xdotool key --delay 60 "$@"; }

# find_move: a ball with an empty side neighbour, as "row col drow dcol".
find_move() {
  local r c
  for r in $(seq 2 10); do
    for c in $(seq 2 10); do
      [ "$(at "$r" "$c")" = o ] || continue
      for d in "0 1" "0 -1" "1 0" "-1 0"; do
        set -- $d
        local nr=$((r + $1)) nc=$((c + $2))
        [ $nr -ge 2 ] && [ $nr -le 10 ] && [ $nc -ge 2 ] && [ $nc -le 10 ] || continue
        [ "$(at $nr $nc)" = . ] && { echo "$r $c $1 $2"; return 0; }
      done
    done
  done
  return 1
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
# a cell took, from the press on the goal until the ball covers its middle
# (probe: the x_probe program).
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
