#!/usr/bin/env bash
# The Windows download as a player gets it: kelmo-windows.zip unzipped into a
# folder of its own holds Kelmo's licence and the notices of the winpthreads
# library linked into kelmo.exe, both in CR LF lines for Notepad; and the
# README's command prompt line that sets a seed, run by Wine's cmd in that
# folder, deals the seeded game: the first board is the one the game's own
# code deals from that seed (the seeded_game_script tool).
#
# Usage: bash zip.sh <game dir>   (run through wine_e2e.sh; the zip lies in the build folder)
set -u -o pipefail
name=zip
# shellcheck source=../../e2e_lib/session.sh
source "$(dirname "$0")/../../e2e_lib/session.sh"
root=$(cd "$(dirname "$0")/../../.." && pwd)

game_dir=${1:-}
[ -n "$game_dir" ] || fail "usage: bash $name.sh <game dir>"
game_dir=$(cd "$game_dir" 2>/dev/null && pwd) || fail "no game folder '$1'"
zip=$game_dir/kelmo-windows.zip
[ -f "$zip" ] || fail "no kelmo-windows.zip in $game_dir"
replay=${KELMO_SEEDED_GAME_SCRIPT:-}
[ -x "$replay" ] || fail "KELMO_SEEDED_GAME_SCRIPT does not name the seeded_game_script program"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kelmo-zip-XXXXXX")
end_script() { rm -rf "$scratch"; }
trap end_script EXIT
unzip -q "$zip" -d "$scratch" || fail "cannot unzip $zip"
folder=$scratch/Kelmo
[ -f "$folder/kelmo.exe" ] || fail "the zip holds no Kelmo/kelmo.exe"

# --- The licences ----------------------------------------------------------------
# words <file>: the file's words on one line, however its lines are broken.
words() { tr -s ' \r\n' ' ' <"$1"; }
crlf_only() { [ "$(grep -c $'\r$' "$1")" = "$(wc -l <"$1")" ]; }
for file in LICENSE.txt NOTICES.txt; do
  [ -s "$folder/$file" ] || fail "the zip holds no Kelmo/$file"
  crlf_only "$folder/$file" || fail "not every line of $file ends in CR LF"
done
tr -d '\r' <"$folder/LICENSE.txt" | cmp -s - "$root/LICENSE" || fail "LICENSE.txt is not Kelmo's LICENSE"
notices=$(words "$folder/NOTICES.txt")
for sentence in "winpthreads" "Copyright: 2011-2016 mingw-w64 project" \
  "Permission is hereby granted, free of charge, to any person obtaining a copy of this software" \
  "The above copyright notice and this permission notice shall be included in all copies or substantial portions of the Software." \
  'THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND' \
  "Copyright: 2010 Lockless Inc." \
  "Redistributions in binary form must reproduce the above copyright notice"; do
  case "$notices" in
  *"$sentence"*) ;;
  *) fail "NOTICES.txt does not say: $sentence" ;;
  esac
done

# --- The README's seed, set at a command prompt ------------------------------------
line=$(grep -o 'set "KELMO_SEED=[0-9]*" & kelmo.exe' "$root/README.md" | head -n1)
[ -n "$line" ] || fail "the README gives no cmd line that sets KELMO_SEED"
seed=$(echo "$line" | sed 's/.*KELMO_SEED=\([0-9]*\).*/\1/')
# A prompt parses what is typed as cmd parses a line of a batch file; Wine
# given the line as arguments would quote its quotes again.
printf '@%s\r\n' "$line" >"$folder/seeded.bat"
printf '#!/bin/sh\nunset KELMO_SEED\nexec wine cmd /c seeded.bat\n' >"$scratch/prompt.sh"
chmod +x "$scratch/prompt.sh"

game_dir=$folder
start_command "$folder" "$folder" "$scratch/prompt.sh"
# The tool runs under Wine once the display is there: Wine's desktop, started
# with the first program, keeps the display it was started with.
# shellcheck disable=SC2086 # the launcher is a command, or nothing
$launcher "$replay" "$seed" | tr -d '\r' >"$scratch/expected.txt" || fail "the seeded game tool failed"
read -r kind rows < <(grep '^first ' "$scratch/expected.txt")
[ "$kind" = first ] || fail "the tool printed no first board"
wait_for_board
shown=$(read_colours still_b | tr '\n' ' ' | sed 's/ $//')
[ "$shown" = "$rows" ] ||
  fail "after '$line' the first board is [$shown], seed $seed deals [$rows] (see $work/still_b.png)"
leave_with_esc
passed=1
echo "e2e $name: PASS: the zip holds LICENSE.txt and NOTICES.txt; '$line' dealt seed $seed's first board"
