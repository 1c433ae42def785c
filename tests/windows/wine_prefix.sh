#!/usr/bin/env bash
# Makes the Wine prefix that the Windows tests share ($WINEPREFIX), once:
# Wine's first start in a new prefix sets up a whole Windows folder tree,
# which takes several seconds.
set -eu
: "${WINEPREFIX:?set WINEPREFIX to the prefix to make}"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot -i >/dev/null 2>&1
  wineserver -w
fi
[ -f "$WINEPREFIX/system.reg" ] || { echo "wine prefix: $WINEPREFIX was not made" >&2; exit 1; }
echo "wine prefix: $WINEPREFIX ready ($(wine --version 2>/dev/null))"
