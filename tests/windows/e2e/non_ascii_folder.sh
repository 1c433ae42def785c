#!/usr/bin/env bash
# Plays kelmo.exe from a game folder whose path holds a character outside
# ASCII, as a German player's C:\Spiele\Kelmö would: the pictures load (the
# new board shows its five balls), a move sounds its cues, and the farewell
# cue plays before the game ends with status 0, all without an error.
#
# Usage: bash non_ascii_folder.sh <game dir>   (run through wine_e2e.sh)
set -u
name=non_ascii_folder
# shellcheck source=../../e2e_lib/session.sh
source "$(dirname "$0")/../../e2e_lib/session.sh"

readonly Folder="Spiele/Kelmö"
# A fixed seed: new balls could otherwise land on the cell the move leaves.
export KELMO_SEED=1
# Wine reads the names of this machine's files as UTF-8 only in a UTF-8 locale.
export LC_ALL=C.UTF-8

game_dir=${1:-}
[ -n "$game_dir" ] || fail "usage: bash $name.sh <game dir>"
game_dir=$(cd "$game_dir" 2>/dev/null && pwd) || fail "no game folder '$1'"
[ -x "$game_dir/$program" ] || fail "no $program program in $game_dir"
start_display
if ! mkdir -p "$work/Spiele" || ! cp -a "$game_dir" "$work/$Folder"; then
  fail "cannot copy the game folder"
fi
game_dir="$work/$Folder" game_folder="$work/$Folder" game_command=""
start_game
wait_for_board
expect_new_board

xdotool windowfocus --sync "$window" 2>/dev/null || true
snap
before=$(balls)
read -r br bc dr dc < <(find_move) || fail "no ball can move (see $work/shot$shot.png)"
click_cell "$br" "$bc"
wait_for_frame "$br" "$bc" "255 255 0"
click_cell $((br + dr)) $((bc + dc))
deadline=$((SECONDS + 40))
until snap && [ "$(at "$br" "$bc")" = . ] && [ "$(balls)" -ne "$before" ]; do
  [ $SECONDS -lt $deadline ] || fail "the move from $br,$bc did not happen (see $work/shot$shot.png)"
  sleep 0.3
done
leave_with_esc

passed=1
echo "e2e $name: PASS: pictures, a move and the farewell from $Folder"
