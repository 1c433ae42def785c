#!/usr/bin/env bash
# The page with a real screen reader, as a blind player meets it: Orca in
# its default mode (browse mode, the mode a web page opens in) beside
# Chromium on the page's seeded game, keys pressed as a player presses them
# and what Orca says read from its speech server's file. The load says no
# run of empty cells and only a few lines before "Ready."; then arrow
# presses, Space and S, with no mode switch, are heard as the game's
# sentences; Orca's table keys read the grid, and the game has its keys back
# after, F2 and Esc among them.
# Only the route is proven here: the sentences themselves are tested by the
# page's other tests.
#
#   bash screen_reader.sh        (KELMO_SITE_DIR: the built site)
set -uo pipefail
name=web_screen_reader
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../e2e_lib/screen_reader_session.sh
source "$here/../e2e_lib/screen_reader_session.sh"

readonly LoadTimeout=45 # seconds
KeyTimeout=10          # seconds, for the game to answer a key
# How many lines Orca may say for the whole load before the game's "Ready.":
# its own (the window's title, "Loading.", "Please wait.", "Finished
# loading", "Focus mode"), the game's name and keys with its role, the
# status line, "Please wait." and the new board, some of them twice as
# Orca's timing goes; a few sentences, not a line for each cell.
readonly MostLoadLines=24

site=${KELMO_SITE_DIR:?KELMO_SITE_DIR names the built site}
[ -f "$site/index.html" ] || reader_fail "no built site in $site"
command -v chromium >/dev/null || reader_fail "chromium is not installed"
python=python3
[ -x /usr/bin/python3 ] && python=/usr/bin/python3

work=$(mktemp -d "${TMPDIR:-/tmp}/kelmo-reader-XXXXXX")
server_pid="" browser_pid="" passed=0
finish() {
  local pid
  [ "$passed" = 1 ] || import -window root "$work/screen.png" 2>/dev/null
  for pid in $browser_pid $server_pid; do
    kill -TERM "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  end_screen_reader_session
  if [ "$passed" = 1 ] && [ -z "${KELMO_E2E_KEEP:-}" ]; then
    rm -rf "$work"
  else
    echo "e2e $name: what Orca said, logs and a screenshot in $work" >&2
  fi
}
trap finish EXIT

start_screen_reader_session "$work"

# The site on a port the server picks, which it names when it listens.
"$python" -u -m http.server --bind 127.0.0.1 --directory "$site" 0 >"$work/server.log" 2>&1 &
server_pid=$!
port=""
for _ in $(seq 1 50); do
  port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$work/server.log" | head -n1)
  [ -n "$port" ] && break
  sleep 0.1
done
[ -n "$port" ] || reader_fail "the site's server did not start: $(cat "$work/server.log")"

# A browser as a player has it: a window on the desktop (Orca reads what it
# shows through the accessibility bus), not a headless one.
sandbox=()
[ "$(id -u)" = 0 ] && sandbox=(--no-sandbox)
mark_speech
chromium "${sandbox[@]}" --force-renderer-accessibility --no-first-run --no-default-browser-check \
  --disable-gpu --disable-background-networking --disable-component-update --disable-sync \
  --password-store=basic --user-data-dir="$work/chromium" --window-position=0,0 --window-size=1200,900 \
  "http://127.0.0.1:$port/?seed=1" >"$work/chromium.log" 2>&1 &
browser_pid=$!

wait_for_speech '(^| )Ready\.' "$LoadTimeout" ||
  reader_fail "no \"Ready.\" within ${LoadTimeout}s; Orca said: $(speech_since_mark | tr '\n' '|')"
load=$(speech_since_mark | sed '/Ready\./q')
if grep -Eiq '(^|[^a-z])blank([^a-z].*)?$' <<<"$load"; then
  reader_fail "the load read empty cells: $(grep -Eic 'blank' <<<"$load") lines with \"blank\": $(tr '\n' '|' <<<"$load")"
fi
lines=$(grep -c . <<<"$load")
[ "$lines" -le "$MostLoadLines" ] ||
  reader_fail "the load said $lines lines before \"Ready.\", more than $MostLoadLines: $(tr '\n' '|' <<<"$load")"

window=$(xdotool search --onlyvisible --pid "$browser_pid" --name 'Kelmo' 2>/dev/null | head -n1)
[ -n "$window" ] || window=$(xdotool search --onlyvisible --name 'Kelmo' 2>/dev/null | head -n1)
[ -n "$window" ] || reader_fail "no browser window named Kelmo"
xdotool windowactivate --sync "$window" 2>/dev/null || true
import -window root "$work/page.png" 2>/dev/null

# press_and_hear <pattern> <key>...: presses the keys as a player does (the
# X server's own input, which Orca sees first) and waits for a line of the
# game's that matches.
press_and_hear() {
  local pattern=$1
  shift
  mark_speech
  xdotool key --delay 150 "$@"
  wait_for_speech "$pattern" "$KeyTimeout" ||
    reader_fail "after $* Orca did not say /$pattern/ within ${KeyTimeout}s; it said: $(speech_since_mark | tr '\n' '|')"
}

# The cursor frame starts on the first cell: two steps right are the third
# of the first row (a step along the row names its column); then to the
# seeded game's blue ball at row 3, column 4, Space selects it, and S, a
# letter Orca's browse mode would keep for itself, switches the sound.
press_and_hear '^ *Column 3: ' Right Right
press_and_hear '^ *Column 4: blue\.' Down Down Right
press_and_hear '^ *Blue selected\.' space
press_and_hear '^ *Sound off\.' s
# The grid by Orca's own table keys: browse mode (Orca+A, Orca being Insert),
# the next table, the cell below; then the keys go back to the game, whose
# cursor frame has stayed where it was.
press_and_hear '^Browse mode' Insert+a
press_and_hear 'table with 9 rows 9 columns' t
press_and_hear '^ *Row 2, column 1\b' alt+shift+Down
press_and_hear '^Focus mode' Insert+a
press_and_hear '^ *Column 5: ' Right
# F2 deals a new game; Esc, which a reader might keep to leave a mode, plays
# the farewell and ends the page's game.
press_and_hear '(^| )New game\.' F2
FarewellTimeout=20 # seconds
KeyTimeout=$FarewellTimeout press_and_hear '(^| )The game has ended\.' Escape
passed=1
echo "e2e $name: passed"
