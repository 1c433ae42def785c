#include "app/form.h"

#include "platform/services/random_source.h"
#include "platform/text/number_text.h"
#include "sound/cue_files.h"

#include <cmath>

namespace kelmo {

namespace {
double Frac(double x) {
  return x - std::trunc(x);
}

// An offset 0 to 8 from the digits of r after its first one.
int FieldOffset(double r) {
  return static_cast<int>(std::trunc(Frac(10 * r) * 9 - 0.01));
}
} // namespace

// Places balls of random colours on random empty cells until SpawnCount
// passes 4 (the caller starts it at 0 for five balls, 2 for three), each
// followed by its run check. A board left without an empty cell ends the game.
void TForm1::SpawnBalls() {
  for (;;) {
    do {
      RandValue = Random.Random();
      CurRow = FieldOffset(RandValue) + 1;
      RandValue = Random.Random();
      BallColor = static_cast<int>(std::trunc(Frac(100 * RandValue) * 6 - 0.01)) + 2;
      ColorText = platform::IntToStr(BallColor);
      CurRow = CurRow + 1;
      RandValue = Random.Random();
      CurCol = FieldOffset(RandValue) + 1;
      CurCol = CurCol + 1;
    } while (!(Board[CurRow][CurCol] == EmptyCode));

    Board[CurRow][CurCol] = "1" + ColorText;
    CheckRuns();
    SpawnCount = SpawnCount + 1;

    bool emptyLeft = false;
    for (LoopI = 1; LoopI <= BoardSize && !emptyLeft; ++LoopI)
      for (LoopJ = 1; LoopJ <= BoardSize && !emptyLeft; ++LoopJ)
        emptyLeft = Board[LoopI][LoopJ] == EmptyCode;

    if (!emptyLeft) {
      PlayCue(GameOverCue);
      GameOver = 1;
      return;
    }
    if (SpawnCount > 4)
      return;
  }
}

} // namespace kelmo
