# The pace of a travelling ball on every backend in one run, for
# scripts/figures.sh pace: the desktop (the Release build under Xvfb), the
# page in headless Chromium (fresh, and with the CPU slowed down four times
# as DevTools does), and the Windows build under Wine. Each game is started
# at the turn of a tenth second with the same seed and makes the same move,
# so each counts the machine's speed for the same four seconds.
# shellcheck shell=bash

readonly PaceSeed=1

# wait_for_digit <d>: returns once the wall clock's seconds end in <d>.
wait_for_digit() {
  until [ "$(($(date +%s) % 10))" = "$1" ]; do sleep 0.02; done
}

# page_pace <slow-down> <digit>: one fresh page opened on that seconds
# digit; sets page_move (from row, col, to row, col, cells), page_cell_ms
# and page_count_s (how long its count took, to a quarter second).
page_pace() {
  local line
  line=$(KELMO_SITE_DIR="$site" node "$root/tests/web/pace_figures.js" "$PaceSeed" "$1" "$2") ||
    return 1
  page_move=$(node -e 'const m = JSON.parse(process.argv[1]).move;
    console.log(m.from.row, m.from.col, m.to.row, m.to.col, m.cells)' "$line")
  page_cell_ms=$(node -e 'console.log(Math.round(JSON.parse(process.argv[1]).cellMs))' "$line")
  page_count_s=$(node -e 'console.log(JSON.parse(process.argv[1]).countSeconds)' "$line")
}

# window_pace <digit> <folder> <command...>: the same move in a window of
# the desktop's under a virtual X server of its own, the game started on
# that seconds digit; sets cell_ms.
window_pace() {
  local digit=$1 folder=$2 work window fr fc tr tc cells started arrival
  shift 2
  read -r fr fc tr tc cells <<<"$page_move"
  work=$(mktemp -d)
  start_virtual_display "$work" || { echo "Xvfb did not start" >&2; return 1; }
  wait_for_digit "$digit"
  (cd "$folder" && KELMO_SEED=$PaceSeed exec "$@") >"$work/game.log" 2>&1 &
  local game=$!
  until window=$(xdotool search --onlyvisible --name '^Kelmo$' 2>/dev/null | head -n1) &&
    [ -n "$window" ]; do sleep 0.05; done
  "$x_probe" shown "$window"
  # The count ends on the digit 4 at the latest, the board follows at once.
  wait_for_digit 6
  local x=$((56 * (tc + 1) - 80 + 28)) y=$((56 * (tr + 1) - 85 + 22))
  xdotool mousemove --window "$window" $((56 * (fc + 1) - 80 + 28)) $((56 * (fr + 1) - 85 + 20)) click 1
  sleep 0.5
  started=$(date +%s%3N)
  "$x_probe" change "$window" "$x" "$y" >"$work/arrival" &
  local watcher=$!
  sleep 0.3 # the probe has read the empty cell
  local pressed
  pressed=$(date +%s%3N)
  xdotool mousemove --window "$window" "$x" $((y - 2)) click 1
  wait "$watcher" || { echo "the ball never arrived" >&2; return 1; }
  arrival=$(cat "$work/arrival")
  cell_ms=$(((arrival - (pressed - started)) * 10 / (cells * 10 - 5)))
  kill "$game" 2>/dev/null
  wait "$game" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}

# per_cent <a> <b>: a as a per cent of b.
per_cent() { echo $(($1 * 100 / $2)); }

# pace_figures <rounds> <desktop game folder> <site> <Windows folder> <x_probe>
pace_figures() {
  local rounds=$1 desktop=$2 windows=$4 round
  site=$3 x_probe=$5
  # Each starts early enough to reach its count between the turns to 7 and
  # to 0 (Wine and a slowed page take seconds to start), so each counts
  # from 0 to 4.
  for round in $(seq 1 "$rounds"); do
    page_pace 1 7 || return 1
    local page=$page_cell_ms page_s=$page_count_s
    page_pace 4 5 || return 1
    local slow=$page_cell_ms slow_s=$page_count_s
    window_pace 7 "$desktop" ./kelmo || return 1
    local linux=$cell_ms
    window_pace 4 "$windows" wine ./kelmo.exe || return 1
    local wine=$cell_ms
    echo "round $round, ms a cell: desktop $linux, page $page ($(per_cent "$page" "$linux") %;" \
      "counted ${page_s} s), page with the CPU 4x slower $slow ($(per_cent "$slow" "$page") %" \
      "of the page; counted ${slow_s} s), Wine $wine ($(per_cent "$wine" "$linux") %)"
  done
}
