#include "app/form.h"

#include "platform/drawing/canvas.h"
#include "platform/driver/stall_watch.h"
#include "platform/services/clock.h"
#include "sound/cue_files.h"

#include <cmath>

namespace kelmo {

// Counts how many drawings of "*" fit into three to four seconds of the
// clock, so that Pause lasts about as long on any machine. The counting
// starts on a seconds digit from 0 to 6 and ends four digits later (three
// from 6), so the digit never has to roll over from 9 to 0 meanwhile.
//
// A count taken while the program did not run for part of the time (a
// stopped process, a suspended laptop, a hidden page) is far too small and
// would make every later pause too short, so it is taken again, still under
// "Please wait". After MeasurementAttempts counts the least disturbed one
// stands, so that a machine that only seems to stall still starts.
void TForm1::Calibrate() {
  Canvas.Font.Size = 28;
  Canvas.TextOut(220, 180, " Please ");
  Canvas.TextOut(220, 230, " wait.. ");

  double bestCount = 0;
  double leastStalledMs = 0;
  for (int attempt = 1; attempt <= MeasurementAttempts; ++attempt) {
    Stalls.BeginMeasurement();
    int start = Clock.SecondsDigit();
    while (start == 9 || start == 8 || start == 7)
      start = Clock.SecondsDigit();

    int offset = 0;
    if (start > 5)
      offset = start - 5;

    int digit = -20;
    DelayFactor = 0;
    while (digit - start + offset <= 3) {
      Canvas.TextOut(0, 0, "*");
      DelayFactor = DelayFactor + 1;
      digit = Clock.SecondsDigit();
    }
    double stalledMs = Stalls.EndMeasurement();
    if (attempt == 1 || stalledMs < leastStalledMs) {
      bestCount = DelayFactor;
      leastStalledMs = stalledMs;
    }
    if (stalledMs == 0)
      break;
  }
  DelayFactor = std::trunc(bestCount * 6);

  PlayCue(ReadyCue);
}

} // namespace kelmo
