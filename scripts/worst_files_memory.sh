#!/usr/bin/env bash
# Measures the game's peak memory with the worst pictures and cues its limits
# still admit: all 16 pictures at the decoded budget (1024 x 512, 32 bits a
# pixel, 2 MB each, the format that costs most while loading) and all six cues
# at the largest file and the longest sound allowed (16 MB, 30 s of 8-channel
# 16-bit sound). Runs the Release build under a virtual X server, with the
# sound going nowhere, through start-up and one move.
#
# Usage: scripts/worst_files_memory.sh [build dir]   (default build-release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-release}
(cd "$root" && cmake --preset release -B "$build" >/dev/null)
cmake --build "$build" --target kelmo kelmo_assets >/dev/null

work=$(mktemp -d)
xvfb="" game=""
trap 'kill $game $xvfb 2>/dev/null; rm -rf "$work"' EXIT

le16() { printf "\\x$(printf %02x $(($1 & 255)))\\x$(printf %02x $(($1 >> 8 & 255)))"; }
le32() { le16 $(($1 & 65535)); le16 $(($1 >> 16 & 65535)); }

# A 32-bit uncompressed picture of 1024 x 512 pixels.
picture() {
  local pixels=$((1024 * 512 * 4))
  { printf BM; le32 $((54 + pixels)); le32 0; le32 54
    le32 40; le32 1024; le32 512; le16 1; le16 32; le32 0; le32 "$pixels"
    le32 2835; le32 2835; le32 0; le32 0
    head -c "$pixels" /dev/urandom; } >"$1"
}

# 30 s of 8-channel 16-bit sound at 34,952 Hz: just under 16 MB.
cue() {
  local rate=34952 frames=$((34952 * 30)) frame=16
  local data=$((frames * frame))
  { printf RIFF; le32 $((36 + data)); printf 'WAVEfmt '; le32 16
    le16 1; le16 8; le32 "$rate"; le32 $((rate * frame)); le16 "$frame"; le16 16
    printf data; le32 "$data"
    head -c "$data" /dev/urandom; } >"$1"
}

mkdir "$work/game"
cp "$build/game/kelmo" "$work/game/"
# The same names as the game's own files, which the build just laid out.
for file in "$build"/game/kelmo[0-9][0-9].bmp; do picture "$work/game/${file##*/}"; done
for file in "$build"/game/*.wav; do cue "$work/game/${file##*/}"; done

# shellcheck source=lib/common.sh
source "$root/scripts/lib/common.sh"
start_virtual_display "$work" || { echo "Xvfb did not start" >&2; exit 1; }
xvfb=$xvfb_pid

(cd "$work/game" && SDL_AUDIODRIVER=dummy exec ./kelmo) >"$work/kelmo.log" 2>&1 &
game=$!
until window=$(xdotool search --onlyvisible --name '^Kelmo$' 2>/dev/null | head -n1) &&
  [ -n "$window" ]; do sleep 0.05; done
sleep 15 # the start-up: pictures, "click.wav" and "online.wav"
# Press every cell of one row: one of them holds a ball or an empty cell
# next to one, so that "arrow.wav" or "hammer.wav" is read too.
for c in 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove --window "$window" $((56 * c - 52)) $((56 * 6 - 57)) click 1
  sleep 1
done
sleep 5
if grep -q '^kelmo:' "$work/kelmo.log"; then
  echo "the game refused a file: $(grep '^kelmo:' "$work/kelmo.log")" >&2
  exit 1
fi
echo "peak resident memory with the worst files: $(awk '/VmHWM/ { print $2, $3 }' "/proc/$game/status")"
