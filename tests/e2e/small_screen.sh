#!/usr/bin/env bash
# The game at scale 2 on a screen of 1600 x 1200 with no window manager to
# place it: at twice its place (432, 278) the 1474 x 1172 window would end
# past the screen's right and bottom edges. It opens wholly on the screen
# instead, moved in as little as it takes (at 126, 28), at the scale it was
# asked for, since that size fits; and the board is drawn there.
#
# Usage: bash small_screen.sh <game dir>   (the folder with kelmo, its pictures and cues)
set -u
name=small_screen
e2e_scale=2 e2e_screen=1600x1200x24
export KELMO_SCALE=2
# shellcheck source=../e2e_lib/session.sh
source "$(dirname "$0")/../e2e_lib/session.sh"

start_session "${1:-}" # checks the client area: 1474x1172
[ "$left $top" = "126 28" ] || fail "the window is at $left,$top, not 126,28"
[ $((left + WIDTH)) -le 1600 ] && [ $((top + HEIGHT)) -le 1200 ] ||
  fail "the window at $left,$top, ${WIDTH}x${HEIGHT}, ends off the 1600x1200 screen"
wait_for_board
leave_with_esc

passed=1
echo "e2e small_screen: PASS: 1474x1172 at 126,28 on a 1600x1200 screen"
