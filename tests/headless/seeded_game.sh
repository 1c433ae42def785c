#!/usr/bin/env bash
# Plays the seeded game through the whole headless program, move by move as
# the game's own code plays it (the seeded_game_script tool), and checks
# what the program did on each: a move the code makes sounds "arrow.wav", a
# move it refuses "hammer.wav", and the full board's "reminder.wav" sounds
# after the move that ends the game and never before; the board on the
# screen, read off a shot of it, is the tool's at the start and after every
# move; and the same input gives the same screens again, with the narration
# switched off (KELMO_NARRATION=off), which says nothing and changes nothing
# else. The narration, each click and the sentences said after it, is pinned
# in <narration>: a change shows as a diff of the sentences. At fixed points
# the keys that read the board (R, C, B, I) are pressed, and heard there. The
# player's language is English there (the C locale); each further <setting>
# <narration> plays the game again with the locale's variables set so
# ("LANG=en_GB.UTF-8 LANGUAGE=fr"), its narration pinned in that file.
#
# Usage: bash seeded_game.sh <game dir> <seeded_game_script> <narration> [<setting> <narration>]...
# (ImageMagick's convert turns the ball pictures into the form pixels.py reads)
set -euo pipefail
game_dir=$1 script=$2 pinned=$3
shift 3
readonly Seed=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "seeded_game: $*" >&2
  exit 1
}

"$script" "$Seed" >"$work/expected.txt" || fail "the seeded game tool failed"
# The middle of field cell (row, col), 1 to 9, in canvas pixels.
click_cell() { echo "click $((56 * ($2 + 1) - 80 + 28)) $((56 * ($1 + 1) - 85 + 28))"; }
pixels() { python3 "$(dirname "$0")/../e2e_lib/pixels.py" "$@"; }
echo "shot $work/board0.ppm" >"$work/input.txt"
steps=0
while read -r kind what fr fc tr tc _; do
  [ "$kind" = step ] || continue
  steps=$((steps + 1))
  click_cell "$fr" "$fc"
  # The board read without moving, at fixed points: the game only redraws.
  case $steps in
  4) echo "key I" ;;
  8) printf 'key R\nkey C\n' ;;
  esac
  click_cell "$tr" "$tc"
  echo "shot $work/board$steps.ppm"
  case $steps in
  3) echo "key B" ;;
  12) printf 'key R\nkey C\nkey B\nkey I\n' ;;
  esac
done <"$work/expected.txt" >>"$work/input.txt"
[ "$steps" -gt 10 ] || fail "the tool played only $steps moves"

# play <output> [<setting>...]: the game in the C locale unless a setting says otherwise.
play() {
  (cd "$game_dir" && env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "${@:2}" KELMO_SEED=$Seed ./kelmo) \
    <"$work/input.txt" >"$1" 2>"$1.err" || fail "kelmo ended with status $?: $(tail -n3 "$1.err")"
}
play "$work/first.txt"
KELMO_NARRATION=off play "$work/again.txt"
[ ! -s "$work/first.txt.err" ] || fail "kelmo reported: $(head -n3 "$work/first.txt.err")"
! grep -q '^say ' "$work/again.txt" || fail "with the narration off, kelmo still said: $(grep -m1 '^say ' "$work/again.txt")"
grep -v '^say ' "$work/first.txt" >"$work/first-unsaid.txt" || true
cmp -s "$work/first-unsaid.txt" "$work/again.txt" ||
  fail "the same input gave other screens or cues the second time, without the narration"

# Each event (its line comes after what it made) loses its digest and is
# followed by what was said; the cues are the check's below, the shots the
# boards'.
narration_of() {
  awk '$1 == "say" { sub(/^say /, ""); said = said "  " $0 "\n"; next }
       $1 == "shot" { next }
       $1 != "cue" { NF--; print; printf "%s", said; said = "" }' "$1"
}
narration_of "$work/first.txt" >"$work/narration.txt"
diff -u "$pinned" "$work/narration.txt" >&2 ||
  fail "the seeded game's narration changed (- as pinned in $pinned, + as now said)"
# The same game in the player's languages, all played at once.
settings=() pins=() plays=()
while [ $# -ge 2 ]; do
  settings+=("$1") pins+=("$2")
  # shellcheck disable=SC2086 # one word a variable
  play "$work/spoken${#plays[@]}.txt" $1 &
  plays+=($!)
  shift 2
done
for k in "${!plays[@]}"; do
  wait "${plays[$k]}" || fail "with ${settings[$k]}, kelmo failed"
  narration_of "$work/spoken$k.txt" >"$work/narration.txt"
  diff -u "${pins[$k]}" "$work/narration.txt" >&2 ||
    fail "with ${settings[$k]}, the seeded game's narration changed (- as pinned in ${pins[$k]}, + as now said)"
done

# Per move: the cue after its second click, and the screens after each click.
step=0
exec 3<"$work/first.txt"
while read -r kind what _ _ _ _ _ over _ <&4; do
  [ "$kind" = step ] || continue
  step=$((step + 1))
  cues=() screens=()
  while [ ${#screens[@]} -lt 2 ] && read -r -a line <&3; do
    case "${line[0]}" in
    cue) cues+=("${line[1]}") ;;
    click) screens+=("${line[3]}") ;;
    esac
  done
  [ ${#screens[@]} = 2 ] || fail "move $step: the program wrote no screen for it"
  case "$what" in
  moved) [[ " ${cues[*]} " = *" arrow.wav "* ]] || fail "move $step was made without arrow.wav (${cues[*]})" ;;
  refused) [[ " ${cues[*]} " = *" hammer.wav "* ]] || fail "move $step was refused without hammer.wav (${cues[*]})" ;;
  esac
  full=0
  [[ " ${cues[*]} " = *" reminder.wav "* ]] && full=1
  [ "$full" = "$over" ] || fail "move $step: the game's code says game over $over, the program's cues (${cues[*]})"
done 4<"$work/expected.txt"

# Board by board: the field on each shot against the tool's.
convert "$game_dir/kelmo00.bmp" -depth 8 "ppm:$work/ball0.ppm"
for k in 2 3 4 5 6 7; do convert "$game_dir/kelmo0$k.bmp" -depth 8 "ppm:$work/ball$k.ppm"; done
shown_rows() { pixels colours "$work"/ball{0,2,3,4,5,6,7}.ppm "$work/board$1.ppm" | tr '\n' ' ' | sed 's/ $//'; }
step=0
while read -r -a words; do
  case "${words[0]}" in
  first) rows="${words[*]:1}" ;;
  step) step=$((step + 1)) rows="${words[*]:8}" ;;
  *) continue ;;
  esac
  shown=$(shown_rows $step)
  [ "$shown" = "$rows" ] || fail "after move $step the screen shows [$shown], the game's code [$rows]"
done <"$work/expected.txt"
echo "seeded_game: $step moves played alike, board by board"
