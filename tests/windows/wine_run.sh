#!/usr/bin/env bash
# Runs a Windows program under Wine with a virtual X server of its own (the
# tests open real windows; its screen has room for the window at twice its
# size), then stops Wine's server for the prefix.
#
# Usage: bash wine_run.sh <program.exe> [arguments]   (WINEPREFIX set)
set -u
: "${WINEPREFIX:?set WINEPREFIX}"
work=$(mktemp -d "${TMPDIR:-/tmp}/kelmo-wine-XXXXXX")
# shellcheck source=../../scripts/lib/common.sh
source "$(dirname "$0")/../../scripts/lib/common.sh"
xvfb_pid=""
stop() {
  wineserver -k 2>/dev/null
  kill -TERM "$xvfb_pid" 2>/dev/null
  wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap stop EXIT
start_virtual_display "$work" 2560x1600x24 || { echo "wine run: Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }

wine "$@"
