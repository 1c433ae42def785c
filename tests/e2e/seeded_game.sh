#!/usr/bin/env bash
# Plays one whole game from a fixed seed (KELMO_SEED) on the real screen and
# compares it, board by board, with the same game played by the game's own
# code (the seeded_game_script tool, which the unit tests check): the first
# board, a move that clears its run of five (no new balls after it, the
# score shown anew), a move the game refuses (nothing changes), and play on
# to the full board and the game-over picture.
#
# With KELMO_SPEECH_DISPATCHER (the desktop's tests: the real speech-dispatcher,
# run by e2e_lib/speech_dispatcher.sh with a configuration of the test's own
# whose generic module writes each message to a file) the game plays with its
# narration on, spoken to that server, and what it said must be what the
# headless program says of the same game (KELMO_HEADLESS_NARRATION, the
# sentences pinned there), each in English as the server was told: nothing of
# the game changes for it, and the desktop's speaker loses no sentence and
# adds none. With KELMO_LIVE_REGION_LISTENER
# (under Wine, which has no UI Automation notifications) that program reads
# the window's live region as a screen reader would, and each sentence it
# read must be the headless program's, in its order, to the last one.
#
# Usage: bash seeded_game.sh <game dir>   (the folder with kelmo, its pictures and cues)
# KELMO_SEEDED_GAME_SCRIPT names the tool.
set -u -o pipefail # a tool failing inside a pipe fails the script
name=seeded_game
# shellcheck source=../e2e_lib/session.sh
source "$(dirname "$0")/../e2e_lib/session.sh"
# shellcheck source=../e2e_lib/speech_dispatcher.sh
source "$(dirname "$0")/../e2e_lib/speech_dispatcher.sh"

readonly Seed=1 StepTimeout=60 # seconds for a move and its new balls
replay=${KELMO_SEEDED_GAME_SCRIPT:-}
[ -x "$replay" ] || fail "KELMO_SEEDED_GAME_SCRIPT does not name the seeded_game_script program"

export KELMO_SEED=$Seed
# The narration's listener, if any: a speech server on the desktop, a
# reader of the window's live region under Wine.
speech_server=${KELMO_SPEECH_DISPATCHER:-} live_listener=${KELMO_LIVE_REGION_LISTENER:-} listener_pid=""
end_script() {
  stop_speech_dispatcher
  [ -z "$listener_pid" ] || { kill -TERM "$listener_pid" 2>/dev/null; wait "$listener_pid" 2>/dev/null; }
}
# start_listener <game dir>: starts it (once the display is there) and turns
# the narration on.
start_listener() {
  [ -f "${KELMO_HEADLESS_NARRATION:-}" ] || fail "KELMO_HEADLESS_NARRATION names no file"
  if [ -n "$speech_server" ]; then
    start_speech_dispatcher "$work" || fail "speech-dispatcher did not start: $(cat "$work/speechd.log")"
    ln -s spoken.txt "$work/heard.raw"
  else
    # shellcheck disable=SC2086 # the launcher is a command, or nothing
    $launcher "$live_listener" >"$work/heard.raw" 2>"$work/listener.log" &
    listener_pid=$!
    for _ in $(seq 1 150); do
      grep -q listening "$work/listener.log" 2>/dev/null && break
      sleep 0.2
    done
    grep -q listening "$work/listener.log" || fail "the narration's listener did not start: $(cat "$work/listener.log")"
  fi
  export KELMO_NARRATION=on
}
if [ -n "$speech_server$live_listener" ]; then
  start_session "${1:-}" start_listener
else
  start_session "${1:-}"
fi
# The tool is built with the game: under Wine it runs through the launcher too.
# shellcheck disable=SC2086 # the launcher is a command, or nothing
$launcher "$replay" "$Seed" | tr -d '\r' >"$work/expected.txt" || fail "the seeded game tool failed"
picture_pixels "$game_dir/kelmo00.bmp" tile
wait_for_board
xdotool windowfocus --sync "$window" 2>/dev/null || true

# The score on the latest shot, as a picture: a checksum of its area.
score_picture() { pixels digest "$work/shot$shot.ppm" 575 143 715 200; }
# shown_rows: the field on the latest shot, its rows on one line.
shown_rows() { read_colours "shot$shot" | tr '\n' ' ' | sed 's/ $//'; }
white_at() { # white_at <field row> <field col>: the cursor frame there on the latest shot
  [ "$(pixel "shot$shot" $(($(cell_x $(($2 + 1))) + 2)) $(($(cell_y $(($1 + 1))) + 2)))" = "255 255 255" ]
}
# expect_board <rows> <what> [<row> <col>]: waits until the screen shows the
# field and (if given) the cursor frame on that cell, then for a still
# screen, and checks the field once more.
expect_board() {
  local deadline=$((SECONDS + StepTimeout))
  until shot=$((shot + 1)) && capture "shot$shot" && [ "$(shown_rows)" = "$1" ] &&
    { [ -z "${3:-}" ] || white_at "$3" "$4"; }; do
    kill -0 "$game_pid" 2>/dev/null || fail "kelmo ended during $2: $(tail -n3 "$work/kelmo.log")"
    [ $SECONDS -lt $deadline ] ||
      fail "after $2 the screen shows [$(shown_rows)], the game's code [$1] (see $work/shot$shot.png)"
    sleep 0.3
  done
  wait_for_still
  shot=$((shot + 1))
  cp "$work/still_b.ppm" "$work/shot$shot.ppm"
  [ "$(shown_rows)" = "$1" ] || fail "after $2 the board changed to [$(shown_rows)] (see $work/shot$shot.png)"
}

read -r kind rows < <(grep '^first ' "$work/expected.txt")
[ "$kind" = first ] || fail "the tool printed no first board"
expect_board "$rows" "the start"
shows_picture "shot$shot" "$game_dir/kelmo13.bmp" 574 420 &&
  fail "the game-over picture shows at the start (see $work/shot$shot.png)"
score=0 score_shown=$(score_picture)

step=0 cleared=0 refused=0 over=0
while read -r kind what fr fc tr tc new_score new_over rows; do
  [ "$kind" = step ] || continue
  step=$((step + 1))
  [ "$over" = 0 ] || fail "the tool plays on after the end"
  click_cell $((fr + 1)) $((fc + 1))
  wait_for_frame $((fr + 1)) $((fc + 1)) "255 255 0"
  click_cell $((tr + 1)) $((tc + 1))
  expect_board "$rows" "move $step ($what, $fr,$fc to $tr,$tc)" "$tr" "$tc"
  # The score's picture changes exactly when the score does.
  shown=$(score_picture)
  if [ "$new_score" = "$score" ]; then
    [ "$shown" = "$score_shown" ] || fail "move $step changed the score's picture, not the score (see $work/shot$shot.png)"
  else
    [ "$shown" != "$score_shown" ] || fail "move $step scored $((new_score - score)) but the score shows as before (see $work/shot$shot.png)"
  fi
  [ "$what" = refused ] && refused=$((refused + 1))
  [ "$what" = moved ] && [ $((new_score - score)) = 10 ] && cleared=$((cleared + 1))
  score=$new_score score_shown=$shown over=$new_over
  if [ "$over" = 0 ]; then
    shows_picture "shot$shot" "$game_dir/kelmo13.bmp" 574 420 &&
      fail "the game-over picture shows after move $step, before the board is full (see $work/shot$shot.png)"
  fi
done <"$work/expected.txt"

[ "$over" = 1 ] || fail "the seeded game did not end"
if [ "$cleared" = 0 ] || [ "$refused" = 0 ]; then
  fail "the seeded game clears no run or refuses no move"
fi
shows_picture "shot$shot" "$game_dir/kelmo13.bmp" 574 420 ||
  fail "no game-over picture on the full board (see $work/shot$shot.png)"

leave_with_esc
spoken=""
if [ -n "$speech_server$live_listener" ]; then
  # What the headless program said, but for the keys it was also given to
  # read the board (this game presses none), then at most the farewell
  # (which it never reaches: its input ends first).
  awk '/^key /{said = 0; next} /^[^ ]/{said = 1; next} said && sub(/^  /, "")' \
    "$KELMO_HEADLESS_NARRATION" | tr -d '\r' >"$work/told.txt"
  told=$(wc -l <"$work/told.txt")
  [ "$told" -gt 0 ] || fail "the headless narration holds no sentence"
  last=$(tail -n 1 "$work/told.txt")
  # The listener may still be reading the last of them.
  for _ in $(seq 1 50); do
    grep -qxF "$last" "$work/heard.raw" && break
    sleep 0.2
  done
  if [ -n "$speech_server" ]; then
    # Every sentence, in order, each as the server got it, in English. The
    # last one, the end of the game, cuts in: the server may break off the
    # sentence it is saying when it comes (said at the same moment as the
    # last move and its new balls) and say the rest after it.
    cut -d' ' -f2- "$work/heard.raw" >"$work/heard.txt"
    "$python" - "$work/told.txt" "$work/heard.txt" >"$work/narration.diff" <<'PY' ||
import sys
told = open(sys.argv[1], encoding="utf-8").read().splitlines()
heard = open(sys.argv[2], encoding="utf-8").read().splitlines()
if heard and heard[-1] not in told:
    heard.pop()  # the farewell, which the headless program never reaches
end, before = told[-1], told[:-1]
rest = [line for line in heard if line != end]
if heard.count(end) != 1:
    sys.exit(f"the end of the game was heard {heard.count(end)} times")
kept = len(before) - 2  # all but the two said with the end of the game
if rest[:kept] != before[:kept]:
    for i, (a, b) in enumerate(zip(before[:kept], rest[:kept] + [""] * kept)):
        if a != b:
            sys.exit(f"sentence {i + 1}: told '{a}', heard '{b}'")
tail, at = rest[kept:], 0
for line in tail:
    while at < 2 and before[kept + at] != line:
        at += 1
    if at == 2:
        sys.exit(f"heard '{line}' out of order, or not told")
    at += 1
PY
      fail "the desktop said other sentences than the headless program: $(cat "$work/narration.diff")"
    languages=$(cut -d' ' -f1 "$work/heard.raw" | sort -u | tr '\n' ' ')
    [ "$languages" = "en " ] || fail "the server was told the language(s) '$languages', not en"
    spoken=", its $told sentences spoken by speech-dispatcher as the headless program says them, in English"
  else
    # A live region holds one sentence: a reader reading it after a burst
    # of them reads the latest, once for each. What it reads must be the
    # headless program's sentences, in their order, to the last.
    tr -d '\r' <"$work/heard.raw" | uniq >"$work/heard.txt"
    read_back=$(wc -l <"$work/heard.txt")
    [ "$read_back" -gt 0 ] || fail "no sentence was read from the window's live region"
    "$python" - "$work/told.txt" "$work/heard.txt" <<'PY' || fail "the live region showed a sentence the headless program does not say, or out of order (see $work/heard.txt)"
import sys
told = open(sys.argv[1], encoding="utf-8").read().splitlines()
heard = open(sys.argv[2], encoding="utf-8").read().splitlines()
at = 0
for sentence in heard:
    while at < len(told) and told[at] != sentence:
        at += 1
    if at == len(told):
        sys.exit(f"not in order: {sentence}")
PY
    [ "$(tail -n 1 "$work/heard.txt")" = "$last" ] || fail "the live region's last sentence is not '$last'"
    spoken=", $read_back of its $told sentences read from its live region in the headless program's order"
  fi
fi
passed=1
echo "e2e seeded_game: PASS: $step moves from seed $Seed, each board as the game's code plays it, a run cleared, a move refused, the game-over picture$spoken"
