#!/usr/bin/env bash
# The real game with its narration on, against speech servers that misbehave
# (the fake server of tests/e2e_tools, one way a row): a reply whose code is
# not a number or is below 100, a line that never ends, a server that closes
# after its first line, one that never answers, one that drops every
# connection. In each the game plays on: the arrows move the cursor frame
# (each press a sentence for the server), its memory at its peak stays
# within 32 MB of what it holds with the board shown (a reply read without
# bound swells it by hundreds of MB within a second), Esc ends it with
# status 0 and no error line.
#
# Usage: bash speech_server_faults.sh <game dir>
# KELMO_FAKE_SPEECH_SERVER names the fake server.
set -u -o pipefail
name=speech_server_faults
# shellcheck source=../e2e_lib/session.sh
source "$(dirname "$0")/../e2e_lib/session.sh"

readonly Behaviours="code-not-a-number code-below-100 endless-line closes-after-first-line held drops-connections"
readonly GrowthLimitKb=$((32 * 1024))
server=${KELMO_FAKE_SPEECH_SERVER:-} server_pid=""
[ -x "$server" ] || fail "KELMO_FAKE_SPEECH_SERVER does not name the fake speech server"
end_script() {
  [ -z "$server_pid" ] || { kill -TERM "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null; }
}
# memory_kb <field>: VmRSS (now) or VmHWM (the peak so far) of the game.
memory_kb() { awk -v field="$1:" '$1 == field { print $2 }' "/proc/$game_pid/status"; }

game_dir=${1:-}
[ -n "$game_dir" ] || fail "usage: bash $name.sh <game dir>"
game_dir=$(cd "$game_dir" 2>/dev/null && pwd) || fail "no game folder '$1'"
start_display
picture_pixels "$game_dir/kelmo00.bmp" tile
export KELMO_NARRATION=on KELMO_SEED=1
game_folder=$game_dir game_command=""
for behaviour in $Behaviours; do
  "$server" "$work/speechd-$behaviour.sock" "$behaviour" >/dev/null 2>"$work/server.log" &
  server_pid=$!
  for _ in $(seq 1 100); do
    grep -q listening "$work/server.log" 2>/dev/null && break
    sleep 0.1
  done
  export SPEECHD_ADDRESS="unix_socket:$work/speechd-$behaviour.sock"
  start_game
  wait_for_board
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  before=$(memory_kb VmRSS)
  # The cursor frame starts on the top left cell; each press says its cell.
  for column in 3 4 5 6 7 8; do
    press Right
    wait_for_frame 2 "$column" "255 255 255"
    kill -0 "$game_pid" 2>/dev/null || fail "$behaviour: kelmo ended: $(tail -n3 "$work/kelmo.log")"
  done
  sleep 2 # past the speaker's first pause: it tries the server again
  press Left
  wait_for_frame 2 7 "255 255 255"
  peak=$(memory_kb VmHWM)
  [ $((peak - before)) -lt $GrowthLimitKb ] ||
    fail "$behaviour: the game's memory rose from $before to a peak of $peak kB"
  leave_with_esc
  kill -TERM "$server_pid" 2>/dev/null
  wait "$server_pid" 2>/dev/null
  server_pid=""
  echo "$behaviour: played on, $before kB with the board shown, at most $peak kB, closed with status 0"
done
passed=1
echo "e2e $name: PASS: the game played on and closed with status 0 against each misbehaving speech server ($Behaviours)"
