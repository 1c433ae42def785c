#!/usr/bin/env bash
# The game on a screen at 200 %: Xft.dpi 192 in the X resources, as GNOME and
# KDE set it (under Wine, 192 DPI in a Wine prefix of its own). The client
# area is twice the canvas, every canvas pixel a sharp 2x2 block; a press on
# a ball selects it; the sound picture switches from canvas column 569 on
# and not at 568. On the desktop, the window stands at twice its place, and
# KELMO_SCALE=1 gives the canvas's own size again.
#
# Usage: bash hidpi.sh <game dir>   (the folder with kelmo, its pictures and cues)
set -u
name=hidpi
e2e_scale=2 e2e_screen=2560x1600x24
# shellcheck source=../e2e_lib/session.sh
source "$(dirname "$0")/../e2e_lib/session.sh"

game_dir=$(cd "${1:-}" 2>/dev/null && pwd) || fail "usage: bash hidpi.sh <game dir>"
[ -x "$game_dir/$program" ] || fail "no $program program in $game_dir"
command -v xrdb >/dev/null || fail "xrdb is not installed"

# Under Wine the scale comes from the prefix's DPI: a copy of the shared
# prefix, so that the other tests keep 96 DPI.
prefix=""
trap end_script EXIT # until the session takes over
end_script() {
  if [ -n "$prefix" ]; then
    WINEPREFIX="$prefix/wine" wineserver -k 2>/dev/null
    rm -rf "$prefix"
  fi
}
if [ "$launcher" = wine ]; then
  : "${WINEPREFIX:?set WINEPREFIX}"
  prefix=$(mktemp -d "${TMPDIR:-/tmp}/kelmo-e2e-prefix-XXXXXX")
  cp -a "$WINEPREFIX" "$prefix/wine" || fail "cannot copy the Wine prefix"
  export WINEPREFIX="$prefix/wine"
fi

start_display
if [ -n "$prefix" ]; then
  # The user's setting, and the machine's that Wine falls back on; Wine's
  # desktop, started here, takes the virtual screen's size, and is gone
  # before the game starts.
  for key in 'HKCU\Control Panel\Desktop' \
    'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts'; do
    wine reg add "$key" /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1 ||
      fail "cannot set 192 DPI in the Wine prefix ($key)"
  done
  wineserver -w
fi
# No C preprocessor needed for one line.
echo "Xft.dpi: 192" | xrdb -nocpp -merge - || fail "xrdb could not load Xft.dpi"
[ "$(xrdb -query | grep -c "^Xft.dpi:\s*192$")" = 1 ] || fail "Xft.dpi did not reach the X resources"
game_folder=$game_dir game_command=""
start_game # checks the client area: 1474x1172
if [ -z "$launcher" ]; then
  [ "$left $top" = "432 278" ] || fail "the window is at $left,$top, not 432,278"
fi
picture_pixels "$game_dir/kelmo00.bmp" tile
wait_for_board
xdotool windowfocus --sync "$window" 2>/dev/null || true

# --- Every canvas pixel a sharp 2x2 block --------------------------------------
capture board || fail "cannot take a screenshot"
convert "$work/board.ppm" -sample 1474x1172! "ppm:$work/board-blocks.ppm"
differing=$(compare -metric AE "$work/board-shown.ppm" "$work/board-blocks.ppm" null: 2>&1)
[ "$differing" = 0 ] ||
  fail "$differing window pixels differ from their canvas pixel's 2x2 block (see $work/board-shown.png)"
echo "client 1474x1172, canvas pixels as sharp 2x2 blocks"

is_color() { [ "$(pixel "shot$shot" "$1" "$2")" = "$3" ]; }
poll() { # poll <command...>: shots until the command holds, for at most 15 s
  local deadline=$((SECONDS + 15))
  until snap && "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.3
  done
}
# click_canvas <x> <y>: a press at the middle of that canvas pixel's block.
click_canvas() {
  xdotool mousemove --window "$window" $(($1 * Scale + Scale / 2)) $(($2 * Scale + Scale / 2)) click 1
}

# --- The sound picture's left edge ---------------------------------------------
sound_off=kelmo14.bmp sound_on=kelmo15.bmp
matches() { shows_picture "shot$shot" "$game_dir/$1" 568 295; }
snap
matches "$sound_on" || fail "the sound-on picture is not shown at start (see $work/shot$shot.png)"
# A press at column 568, then one on an empty cell: once the cursor frame
# stands there, the first press was handled too, and must have left the sound.
read -r er ec < <(for r in $(seq 2 10); do for c in $(seq 2 10); do
  [ "$(at "$r" "$c")" = . ] && echo "$r $c"; done; done | tail -n1)
click_canvas 568 300
click_cell "$er" "$ec"
poll is_color $(($(cell_x "$ec") + 2)) $(($(cell_y "$er") + 2)) "255 255 255" ||
  fail "a press on the empty cell $er,$ec did not move the cursor frame (see $work/shot$shot.png)"
matches "$sound_on" || fail "a press at canvas column 568 switched the sound (see $work/shot$shot.png)"
click_canvas 569 300
poll matches "$sound_off" ||
  fail "a press at canvas column 569 did not switch the sound (see $work/shot$shot.png)"
echo "sound picture: 568 leaves it, 569 switches it"

# --- A press on a scaled ball selects it -------------------------------------------
snap
read -r br bc _ < <(find_move) || fail "no ball can move (see $work/shot$shot.png)"
click_cell "$br" "$bc"
poll is_color $(($(cell_x "$bc") + 2)) $(($(cell_y "$br") + 2)) "255 255 0" ||
  fail "no yellow frame on the selected ball at $br,$bc (see $work/shot$shot.png)"
echo "a press on the ball at $br,$bc framed it in yellow"
leave_with_esc

# --- KELMO_SCALE=1 overrides the desktop's setting ------------------------------------
if [ -z "$launcher" ]; then
  export KELMO_SCALE=1
  Scale=1
  start_game # checks the client area: 737x586
  wait_for_board
  leave_with_esc
  echo "KELMO_SCALE=1: client 737x586"
fi

passed=1
echo "e2e hidpi: PASS"
