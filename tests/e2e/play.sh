#!/usr/bin/env bash
# Plays the real game under a virtual X server with the mouse and the keys:
# a ball moved by two clicks, the cursor frame moved with the arrows (the
# keypad's among them), a ball moved with Space, the sound switched with S, a
# new game with F2, and the farewell with Esc, which must end the program
# with status 0. The game plays from a fixed seed whose two moves here each
# bring three new balls and complete no run, so every count is known.
#
# Usage: bash play.sh <game dir>   (the folder with kelmo, its pictures and cues)
set -u
name=play
# shellcheck source=../e2e_lib/session.sh
source "$(dirname "$0")/../e2e_lib/session.sh"

readonly SettleTimeout=40 # seconds for a move with its new balls
export KELMO_SEED=${KELMO_PLAY_SEED:-1}

start_session "${1:-}"
picture_pixels "$game_dir/kelmo00.bmp" tile
wait_for_board
xdotool windowfocus --sync "$window" 2>/dev/null || true

is_color() { # is_color <x> <y> <r g b>: on the latest shot
  [ "$(pixel "shot$shot" "$1" "$2")" = "$3" ]
}

# poll <command...>: takes shots until the command holds of the latest one,
# for at most 15 s; false if it never does.
poll() {
  local deadline=$((SECONDS + 15))
  until snap && "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.3
  done
}

# settle_move <row> <col> <to row> <to col> <balls before>: waits until the
# ball has arrived and three new balls stand on the board, and the screen
# is still. With the seed no run is completed, so anything else fails.
settle_move() {
  local deadline=$((SECONDS + SettleTimeout)) count
  until snap && count=$(balls) && [ "$(at "$1" "$2")" = . ] && [ "$(at "$3" "$4")" = o ] &&
    [ "$count" -eq $(($5 + 3)) ]; do
    [ $SECONDS -lt $deadline ] ||
      fail "the move from $1,$2 to $3,$4 did not end with the ball there and three new balls: $count balls, $5 before (see $work/shot$shot.png)"
    sleep 0.3
  done
  wait_for_still
  snap
  [ "$(balls)" -eq $(($5 + 3)) ] || fail "the board changed after the move settled (see $work/shot$shot.png)"
  echo "moved $1,$2 -> $3,$4; three new balls"
}

# --- A move with the mouse ---------------------------------------------------
snap
before=$(balls)
[ "$before" -ge 1 ] || fail "no ball on the new board (see $work/shot$shot.png)"
read -r br bc dr dc < <(find_move) || fail "no ball can move (see $work/shot$shot.png)"
click_cell "$br" "$bc"
poll is_color $(($(cell_x "$bc") + 2)) $(($(cell_y "$br") + 2)) "255 255 0" ||
  fail "no yellow frame on the selected ball at $br,$bc (see $work/shot$shot.png)"
click_cell $((br + dr)) $((bc + dc))
settle_move "$br" "$bc" $((br + dr)) $((bc + dc)) "$before"

# --- The cursor frame with the arrows ------------------------------------------
# After the move the cursor frame stands on the destination.
cr=$((br + dr)) cc=$((bc + dc))
press Up
ur=$((cr == 2 ? 10 : cr - 1))
poll is_color $(($(cell_x "$cc") + 2)) $(($(cell_y "$ur") + 2)) "255 255 255" ||
  fail "Up did not move the white frame to $ur,$cc (see $work/shot$shot.png)"
is_color $(($(cell_x "$cc") + 2)) $(($(cell_y "$cr") + 2)) "255 255 255" &&
  fail "the white frame stayed on $cr,$cc after Up (see $work/shot$shot.png)"
cr=$ur
# The keypad's 2 with NumLock off, as a fresh X server has it, is Down too.
press KP_Down
kr=$((cr == 10 ? 2 : cr + 1))
poll is_color $(($(cell_x "$cc") + 2)) $(($(cell_y "$kr") + 2)) "255 255 255" ||
  fail "the keypad's Down did not move the white frame to $kr,$cc (see $work/shot$shot.png)"
cr=$kr

# --- A move with Space ---------------------------------------------------------
before=$(balls)
read -r br bc dr dc < <(find_move) || fail "no ball can move (see $work/shot$shot.png)"
walk() { # walk <key> <times>
  local i
  for ((i = 0; i < $2; i++)); do press "$1"; done
}
walk Down $(((br - cr + 9) % 9))
walk Right $(((bc - cc + 9) % 9))
press space
poll is_color $(($(cell_x "$bc") + 2)) $(($(cell_y "$br") + 2)) "255 255 0" ||
  fail "Space did not select the ball at $br,$bc (see $work/shot$shot.png)"
case "$dr $dc" in
"0 1") press Right ;; "0 -1") press Left ;; "1 0") press Down ;; "-1 0") press Up ;;
esac
press space
settle_move "$br" "$bc" $((br + dr)) $((bc + dc)) "$before"

# --- S switches the sound picture ----------------------------------------------
sound_off=kelmo14.bmp sound_on=kelmo15.bmp
# matches <picture>: the sound button on the latest shot shows that picture.
matches() { shows_picture "shot$shot" "$game_dir/$1" 568 295; }
matches "$sound_on" || fail "the sound-on picture is not shown at start (see $work/shot$shot.png)"
press s
poll matches "$sound_off" || fail "S did not show the sound-off picture (see $work/shot$shot.png)"

# --- F2 brings a fresh board of five balls -------------------------------------
press F2
deadline=$((SECONDS + 20))
until snap && [ "$(balls)" -eq 5 ]; do
  [ $SECONDS -lt $deadline ] || fail "F2 gave $(balls) balls, not 5 (see $work/shot$shot.png)"
  sleep 0.5
done
matches "$sound_off" || fail "a new game switched the sound back on (see $work/shot$shot.png)"

# --- Esc: the farewell and the end -------------------------------------------------
leave_with_esc

passed=1
echo "e2e play: PASS"
