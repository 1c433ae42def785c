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
  settle
  line=$(KELMO_SITE_DIR="$site" node "$root/tests/web/pace_figures.js" "$PaceSeed" "$1" "$2") ||
    return 1
  page_move=$(node -e 'const m = JSON.parse(process.argv[1]).move;
    console.log(m.from.row, m.from.col, m.to.row, m.to.col, m.cells)' "$line")
  page_cell_ms=$(node -e 'console.log(Math.round(JSON.parse(process.argv[1]).cellMs))' "$line")
  page_count_s=$(node -e 'console.log(JSON.parse(process.argv[1]).countSeconds)' "$line")
}

# window_pace <digit> <folder> <command...>: the same move in a window of
# the desktop's under a virtual X server of its own, the game started on
# that seconds digit; sets cell_ms, shown_digit and board_digit (the
# seconds digits on which "Please wait" and the board came: 7 to 9 and 4
# after a count from 0 to 4).
window_pace() {
  local digit=$1 folder=$2 work window fr fc tr tc cells started arrival
  shift 2
  read -r fr fc tr tc cells <<<"$page_move"
  work=$(mktemp -d)
  start_virtual_display "$work" || { echo "Xvfb did not start" >&2; return 1; }
  settle
  wait_for_digit "$digit"
  (cd "$folder" && KELMO_SEED=$PaceSeed exec "$@") >"$work/game.log" 2>&1 &
  local game=$!
  until window=$(xdotool search --onlyvisible --name '^Kelmo$' 2>/dev/null | head -n1) &&
    [ -n "$window" ]; do sleep 0.05; done
  "$x_probe" shown "$window"
  shown_digit=$(($(date +%s) % 10))
  # The board comes once the count has ended: the ball's cell changes from
  # the black of "Please wait". A press made before would wait for the count
  # and be timed with it.
  local bx=$((56 * (fc + 1) - 80 + 28)) by=$((56 * (fr + 1) - 85 + 20))
  "$x_probe" change "$window" "$bx" "$by" >/dev/null || { echo "no board" >&2; return 1; }
  # A count that began at the turn to 0 ends at the turn to 4.
  board_digit=$(($(date +%s) % 10))
  sleep 0.5
  local x=$((56 * (tc + 1) - 80 + 28)) y=$((56 * (tr + 1) - 85 + 22))
  xdotool mousemove --window "$window" "$bx" "$by" click 1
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
  # Wine's services end with its last program; the next game waits for them.
  if [ "$1" = wine ]; then
    wineserver -k 2>/dev/null
    wineserver -w
  fi
  kill "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}

# settle: returns once the processors the games may run on (all, unless
# the script runs under taskset) were at most a tenth busy for half a
# second (at most 20 s).
settle() {
  local _ before after busy idle cpus
  cpus=$(awk '/^Cpus_allowed_list/ { print $2 }' /proc/self/status)
  for _ in $(seq 1 40); do
    before=$(cpu_ticks "$cpus")
    sleep 0.5
    after=$(cpu_ticks "$cpus")
    read -r busy idle <<<"$(echo "$before $after" | awk '{ print $3 - $1, $4 - $2 }')"
    [ $((busy * 10)) -le $((busy + idle)) ] && return 0
  done
}

# cpu_ticks <list>: the busy and the idle ticks of the processors in a list
# such as 0-3,8 since the machine started.
cpu_ticks() {
  awk -v list="$1" 'BEGIN {
      n = split(list, parts, ",")
      for (i = 1; i <= n; i++) {
        m = split(parts[i], ends, "-")
        for (c = ends[1]; c <= ends[m]; c++) wanted["cpu" c] = 1
      }
    }
    $1 in wanted { busy += $2 + $3 + $4 + $7 + $8; idle += $5 + $6 }
    END { print busy, idle }' /proc/stat
}

# four_seconds <game...>: plays the game (page_pace or window_pace
# with its arguments) up to three times, until its count ran from 0 to 4:
# one that reached its count late counted for less, and its ball travels
# faster by the game's rule, which is no figure of the backend's.
four_seconds() {
  local _
  for _ in 1 2 3; do
    "$@" || return 1
    if [ "$1" = page_pace ]; then
      [ "$page_count_s" = 4 ] && return 0
    else
      [ "$shown_digit" -ge 7 ] && [ "$board_digit" = 4 ] && return 0
    fi
    echo "(a game counted for less than four seconds; played again)" >&2
  done
  echo "three games of $* counted for less than four seconds" >&2
  return 1
}

# per_cent <a> <b>: a as a per cent of b.
per_cent() { echo $(($1 * 100 / $2)); }

# median <numbers...>: the middle one (the lower of the two in the middle).
median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }

# pace_figures <rounds> <desktop game folder> <site> <Windows folder> <x_probe>
pace_figures() {
  local rounds=$1 desktop=$2 windows=$4 round
  site=$3 x_probe=$5
  local pages=() slows=() slow_desktops=() wines=() agains=()
  # Each starts early enough to reach its count between the turns to 7 and
  # to 0 (Wine, started cold as a player starts it, shows its first picture
  # within the second, a page after a quarter second and its second of
  # warm-up, slowed down or not), so each counts from 0 to 4; one that does
  # not is played again. Wine started on 6 shows "Please wait" on 6 and, by
  # the game's rule, counts only to 9.
  for round in $(seq 1 "$rounds"); do
    four_seconds page_pace 1 7 || return 1
    local page=$page_cell_ms page_s=$page_count_s
    four_seconds page_pace 4 7 || return 1
    local slow=$page_cell_ms slow_s=$page_count_s
    four_seconds window_pace 7 "$desktop" ./kelmo || return 1
    local linux=$cell_ms
    four_seconds window_pace 7 "$windows" wine ./kelmo.exe || return 1
    local wine=$cell_ms
    four_seconds window_pace 7 "$desktop" ./kelmo || return 1
    local again=$cell_ms
    pages+=("$(per_cent "$page" "$linux")") slows+=("$(per_cent "$slow" "$page")")
    slow_desktops+=("$(per_cent "$slow" "$linux")")
    wines+=("$(per_cent "$wine" $(((linux + again) / 2)))") agains+=("$(per_cent "$again" "$linux")")
    echo "round $round, ms a cell: desktop $linux, page $page (${pages[-1]} %;" \
      "counted ${page_s} s), page with the CPU 4x slower $slow (${slows[-1]} %" \
      "of the page, ${slow_desktops[-1]} % of the desktop; counted ${slow_s} s), Wine $wine (${wines[-1]} % of the" \
      "desktop's two), desktop again $again (${agains[-1]} %)"
  done
  echo "medians: page $(median "${pages[@]}") % of the desktop, slowed page" \
    "$(median "${slows[@]}") % of the page and $(median "${slow_desktops[@]}") % of the desktop, Wine $(median "${wines[@]}") % of the desktop's two," \
    "desktop again $(median "${agains[@]}") % of the desktop"
}
