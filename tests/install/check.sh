#!/usr/bin/env bash
# Installs the built game with `cmake --install --prefix` into a scratch
# folder chosen only now (its name holds a space and a percent sign), checks
# the layout, the desktop entry and the manual page, then starts the installed
# kelmo command from / under a virtual X server, through a symbolic link on
# PATH, and checks that the board shows its five balls and that Esc ends the
# game with status 0.
#
# Usage: bash check.sh <build dir>
set -u
name=install
# shellcheck source=../e2e_lib/session.sh
source "$(dirname "$0")/../e2e_lib/session.sh"

build=${1:-}
[ -d "$build" ] || fail "usage: bash check.sh <build dir>"
build=$(cd "$build" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kelmo-install-XXXXXX")
end_script() { rm -rf "$scratch"; }
trap end_script EXIT
prefix="$scratch/Kelmo 100% Games"

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 ||
  fail "cmake --install: $(cat "$scratch/install.log")"

# --- The layout ---------------------------------------------------------------
data=$prefix/share/games/kelmo
# The game's pictures and cues, as the build lists them.
[ -s "$build/game_files.txt" ] || fail "the build lists no game files (game_files.txt)"
while read -r file; do
  [ -s "$data/$file" ] || fail "share/games/kelmo/$file not installed"
done <"$build/game_files.txt"
[ -x "$prefix/games/kelmo" ] || fail "no kelmo command in games"
[ -x "$prefix/lib/games/kelmo/kelmo" ] || fail "the program is not in lib/games/kelmo"
icon=$prefix/share/icons/hicolor/64x64/apps/kelmo.png
[ -s "$icon" ] || fail "no icon installed"
[ "$(identify -format '%w %h' "$icon")" = "64 64" ] || fail "the icon is not 64 by 64 pixels"
[ -s "$prefix/share/doc/kelmo/copyright" ] || fail "no copyright file in share/doc/kelmo"
[ -s "$prefix/share/doc/kelmo/changelog.gz" ] || fail "no changelog in share/doc/kelmo"

# Nothing installed may point back into the build or the configured prefix.
if grep -l -e "$build" -e "/usr/local" "$prefix/games/kelmo" "$prefix"/share/applications/*; then
  fail "installed text files name the build folder or the configured prefix"
fi

# --- The desktop entry --------------------------------------------------------
entry=$prefix/share/applications/kelmo.desktop
[ -f "$entry" ] || fail "no desktop entry installed"
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"
# The command's absolute path, quoted for its space and with % doubled.
expected_exec="Exec=\"${prefix//%/%%}/games/kelmo\""
grep -qxF "$expected_exec" "$entry" || fail "the entry's Exec is not $expected_exec: $(grep '^Exec' "$entry")"
grep -q '^Path=' "$entry" && fail "the entry sets Path=, which the command does not need"
grep -qx 'Icon=kelmo' "$entry" || fail "the entry does not name the icon"

# --- The manual page ----------------------------------------------------------
page=$prefix/share/man/man6/kelmo.6.gz
[ -s "$page" ] || fail "no manual page in share/man/man6"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" >"$scratch/man.txt" 2>"$scratch/man.log" ||
  fail "man cannot show the page: $(cat "$scratch/man.log")"
[ ! -s "$scratch/man.log" ] || fail "man warns about the page: $(cat "$scratch/man.log")"
for section in NAME SYNOPSIS DESCRIPTION MOUSE KEYS FILES "EXIT STATUS"; do
  grep -qx "$section" "$scratch/man.txt" || fail "the manual page has no $section section"
done
# It names the game's files as the build lists them.
for file in $(sed -n '1p;16,$p' "$build/game_files.txt"); do
  grep -qw "$file" "$scratch/man.txt" || fail "the manual page does not name $file"
done

# --- The installed command, started from / ------------------------------------
mkdir "$scratch/bin"
ln -s "$prefix/games/kelmo" "$scratch/bin/kelmo"
PATH="$scratch/bin:$PATH" start_command "$data" / kelmo
wait_for_board
expect_new_board
if grep -q '^ALSA lib' "$work/kelmo.log"; then
  fail "the sound library's messages reached the terminal: $(grep -c '^ALSA lib' "$work/kelmo.log") lines"
fi
leave_with_esc

passed=1
echo "install check: PASS: installed under '$prefix', started from / through PATH, left with Esc"
