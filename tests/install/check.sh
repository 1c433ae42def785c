#!/usr/bin/env bash
# Installs the built game into a scratch prefix and checks what a desktop
# needs: the program, its pictures and cues together in share/kelmo, a kelmo
# command that starts it there, a valid desktop entry and the icon.
#
# Usage: bash check.sh <build dir>
set -u
fail() {
  echo "install check: FAIL: $*" >&2
  exit 1
}
build=${1:-}
[ -d "$build" ] || fail "usage: bash check.sh <build dir>"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || fail "cmake --install: $(cat "$prefix.log")"
rm -f "$prefix.log"
# The paths baked into the launcher and the entry are those of the configured
# prefix; the layout below it must match.
data=$prefix/share/kelmo
for k in $(seq -w 0 15); do
  [ -s "$data/kelmo$k.bmp" ] || fail "share/kelmo/kelmo$k.bmp not installed"
done
for cue in online arrow hammer click reminder voltage; do
  [ -s "$data/$cue.wav" ] || fail "share/kelmo/$cue.wav not installed"
done
[ -x "$prefix/libexec/kelmo/kelmo" ] || fail "the program is not in libexec/kelmo"
[ -x "$prefix/bin/kelmo" ] || fail "no kelmo command in bin"
grep -q '^cd "' "$prefix/bin/kelmo" || fail "the kelmo command does not change to the game folder"
[ -s "$prefix/share/icons/hicolor/64x64/apps/kelmo.png" ] || fail "no icon installed"

entry=$prefix/share/applications/kelmo.desktop
[ -f "$entry" ] || fail "no desktop entry installed"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
fi
grep -q '^Path=.*/share/kelmo$' "$entry" || fail "the entry does not start the game in share/kelmo"
grep -q '^Icon=kelmo$' "$entry" || fail "the entry does not name the icon"
echo "install check: PASS"
