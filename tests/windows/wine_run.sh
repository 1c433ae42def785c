#!/usr/bin/env bash
# Runs a Windows program under Wine with a virtual X server of its own (the
# tests open real windows; its screen has room for the window at twice its
# size), then stops Wine's server for the prefix.
#
# Usage: bash wine_run.sh <program.exe> [arguments]   (WINEPREFIX set)
set -u
: "${WINEPREFIX:?set WINEPREFIX}"
work=$(mktemp -d "${TMPDIR:-/tmp}/kelmo-wine-XXXXXX")
Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
stop() {
  wineserver -k 2>/dev/null
  kill -TERM "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "wine run: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"

wine "$@"
