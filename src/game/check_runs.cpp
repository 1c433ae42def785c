#include "app/form.h"

#include "game/run_directions.h"
#include "platform/services/random_source.h"
#include "sound/cue_files.h"

namespace kelmo {

// Removes every run of five or more through the ball that has just come to
// rest at CurRow, CurCol, ball by ball with a click and 15 pauses each, and
// scores two points per ball. The four directions are judged separately, so
// the centre counts in each run it belongs to.
void TForm1::CheckRuns() {
  OpenCue(RemovalCue);
  RunFlag = 0;
  const std::string code = "1" + ColorText;

  for (int direction = 0; direction < 4; ++direction) {
    const int rowStep = Directions[direction].Row;
    DiagStep = Directions[direction].Col;
    LoopJ = 1;
    for (int sense : {1, -1})
      for (LoopI = 1;; ++LoopI) {
        int r = CurRow + sense * LoopI * rowStep, c = CurCol + sense * LoopI * DiagStep;
        if (!(Board[r][c] == code))
          break;
        LoopJ = LoopJ + 1;
        RemoveRows[LoopJ] = r;
        RemoveCols[LoopJ] = c;
      }

    if (LoopJ > 4) {
      Score = Score + 2 * LoopJ;
      RemoveRows[1] = CurRow;
      RemoveCols[1] = CurCol;
      if (RunFlag == 0)
        RunFlag = -1;
      for (int i = 1; i <= LoopJ; ++i) {
        Board[RemoveRows[i]][RemoveCols[i]] = EmptyCode;
        ReplayCue();
        for (int pause = 1; pause <= 15; ++pause)
          Pause();
      }
      if (direction == 2)
        Random.Randomize();
    }
  }

  if (RunFlag == -1) {
    SpawnAfterMove = 0;
    RunFlag = 0;
  }
}

} // namespace kelmo
