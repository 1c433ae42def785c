#!/usr/bin/env bash
# Runs one end-to-end script against kelmo.exe under Wine instead of the
# Linux program, then stops Wine's server for the prefix.
#
# Usage: bash wine_e2e.sh <e2e script> <game dir>   (WINEPREFIX set)
set -u
: "${WINEPREFIX:?set WINEPREFIX}"
export KELMO_E2E_PROGRAM=kelmo.exe KELMO_E2E_LAUNCHER=wine
bash "$1" "$2"
status=$?
wineserver -k 2>/dev/null
exit $status
