#!/usr/bin/env bash
# The desktop game beside the real Orca, started as a player starts it from a
# terminal (the desktop's setting and the accessibility bus's flag both off):
# one game, its narration left to the desktop. Before Orca runs, a press says
# nothing; once Orca runs, presses are heard through the speech server Orca
# uses; once Orca has stopped, nothing more is heard. Each turn is bounded by
# the README's few seconds (the desktop is asked every two), with a margin.
#
# Usage: bash screen_reader_desktop.sh <game dir>
set -u -o pipefail
name=screen_reader_desktop
# shellcheck source=../e2e_lib/session.sh
source "$(dirname "$0")/../e2e_lib/session.sh"
# shellcheck source=../e2e_lib/screen_reader_session.sh
source "$(dirname "$0")/../e2e_lib/screen_reader_session.sh"

readonly FollowTimeout=10 # seconds for the game to follow Orca's start or stop
end_script() { end_screen_reader_session; }

game_dir=${1:-}
[ -n "$game_dir" ] || fail "usage: bash $name.sh <game dir>"
game_dir=$(cd "$game_dir" 2>/dev/null && pwd) || fail "no game folder '$1'"
start_display
start_reader_desktop "$work/reader"
picture_pixels "$game_dir/kelmo00.bmp" tile
unset KELMO_NARRATION
export KELMO_SEED=1
game_folder=$game_dir game_command=""
start_game
wait_for_board

# heard_cell <row> <column>: whether the game's sentence for that cell (the
# narration's rows and columns count from 1) was said since the mark: whole,
# or as a step along the row names it, by its column.
heard_cell() { speech_since_mark | grep -Eq "(Row $1, column $2|Column $2): "; }
column=2 # the cursor frame's column on the screen (2: the first)
# step_right: one press, the frame seen on its new cell; sets column.
step_right() {
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  press Right
  column=$((column == 10 ? 2 : column + 1))
  wait_for_frame 2 "$column" "255 255 255"
}

# --- No reader: silent ---------------------------------------------------------
mark_speech
step_right
step_right
sleep 3 # longer than the desktop's question takes to come round
heard_cell 1 $((column - 1)) && fail "the game spoke with no screen reader running: $(speech_since_mark)"

# --- Orca started during the game: heard within a few seconds ---------------------
start_orca
deadline=$((SECONDS + FollowTimeout))
heard=0
until [ "$heard" = 1 ]; do
  [ $SECONDS -lt $deadline ] || fail "no press heard ${FollowTimeout}s after Orca started: $(speech_since_mark | tail -n5)"
  mark_speech
  step_right
  sleep 1
  heard_cell 1 $((column - 1)) && heard=1
done
kill -0 "$game_pid" 2>/dev/null || fail "kelmo ended beside Orca: $(tail -n3 "$work/kelmo.log")"

# --- Orca stopped: silent again ---------------------------------------------------
stop_orca
sleep 4 # two questions of the desktop
mark_speech
step_right
sleep 3
heard_cell 1 $((column - 1)) && fail "the game still spoke after Orca stopped: $(speech_since_mark)"

leave_with_esc
passed=1
echo "e2e $name: PASS: silent without a reader, heard within ${FollowTimeout}s of Orca's start from a terminal, silent again once Orca stopped"
