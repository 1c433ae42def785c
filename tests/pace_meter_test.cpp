#include "platform/drawing/canvas.h"
#include "platform/drawing/pace_meter.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelmo::testing {
namespace {

using platform::PaceMeter;

// A canvas timed by a meter whose clock the test moves: each step of a
// script is a drawing on the canvas that took the given milliseconds.
struct Metered {
  // The meter reads the clock every `passesPerReading` passes.
  explicit Metered(int passesPerReading = 1) : Meter([this] { return Now; }, passesPerReading) {
    Screen.SetPaceMeter(&Meter);
  }

  double Now = 0;
  BoxTextRasterizer Text;
  platform::Canvas Screen{737, 586, Text};
  PaceMeter Meter;

  // "*": the star at the corner; "+": the star elsewhere; "#": a frame;
  // "[" and "]": the measurement starts and ends. Each drawing takes `ms`.
  void Run(const std::string &script, double ms) {
    for (char step : script) {
      switch (step) {
      case '[':
        Meter.StartCounting();
        continue;
      case ']':
        Meter.StopCounting();
        continue;
      }
      Now += ms;
      if (step == '*')
        Screen.TextOut(0, 0, "*");
      else if (step == '+')
        Screen.TextOut(5, 0, "*");
      else
        Screen.Rectangle(10, 10, 20, 20);
    }
  }
};

TEST(PaceMeter, TimesEachPassFromOneDrawingToTheSameOneAgain) {
  struct Case {
    const char *Name;
    const char *Script;
    std::int64_t CountingPasses;
    std::int64_t PausePasses;
  } cases[] = {
      {"a count: every drawing after the first is a pass", "[*****]", 4, 0},
      {"pauses between pictures: only repeats count", "[**]#***#***", 1, 4},
      {"the same text elsewhere is no repeat", "[**]*+*+", 1, 0},
      {"drawings before the first count belong to neither", "***#***[**]", 1, 0},
      {"a count taken again replaces the one before", "[****][**]**", 1, 1},
      {"a count taken again starts both figures anew", "[**]**[**]", 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    Metered metered;
    metered.Run(c.Script, 2);
    EXPECT_EQ(metered.Meter.Counting().Passes, c.CountingPasses);
    EXPECT_EQ(metered.Meter.Afterwards().Passes, c.PausePasses);
    EXPECT_EQ(metered.Meter.Counting().Ms, 2.0 * c.CountingPasses);
    EXPECT_EQ(metered.Meter.Afterwards().Ms, 2.0 * c.PausePasses);
  }
}

TEST(PaceMeter, TimesWholeBatchesOfPassesOnly) {
  struct Case {
    const char *Name;
    const char *Script;
    std::int64_t PausePasses;
  } cases[] = {
      {"two batches of four and a rest", "[**]#**********", 8},
      {"a batch cut short by a picture", "[**]#***#*****", 4},
      {"too few for a batch", "[**]#***", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    Metered metered(4);
    metered.Run(c.Script, 2);
    EXPECT_EQ(metered.Meter.Afterwards().Passes, c.PausePasses);
    EXPECT_EQ(metered.Meter.Afterwards().Ms, 2.0 * c.PausePasses);
  }
}

TEST(PaceMeter, ComparesWhatAPassCostWhileCountingWithWhatItCostsLater) {
  Metered metered;
  metered.Run("[*****]", 3); // slow code while counting
  metered.Run("#*****", 1);  // fast code in the pauses
  EXPECT_DOUBLE_EQ(metered.Meter.Counting().MsPerPass(), 3);
  EXPECT_DOUBLE_EQ(metered.Meter.Afterwards().MsPerPass(), 1);
  EXPECT_EQ(PaceMeter::Figure().MsPerPass(), 0) << "no passes yet";
}

TEST(PaceMeter, KeepsTheCountsPassesByWhenTheyCame) {
  // A count whose passes take 10 ms for a second, then 5 ms for a second,
  // as when fresh code is replaced by faster code.
  Metered metered;
  metered.Run("[", 0);
  metered.Now = 500; // the count waits for the clock before it draws
  metered.Run("*", 1);
  metered.Run(std::string(100, '*'), 10); // 1000 ms
  metered.Run(std::string(200, '*'), 5);  // 1000 ms
  metered.Run("]", 1);
  // Slots of 250 ms from the first pass's start (at 501): the pass ending
  // at 1501 is the slow second's last, in slot 4 with the first 49 fast
  // ones; the last pass ends at 2501, alone in slot 8.
  std::vector<double> perPass;
  std::int64_t passes = 0;
  for (const PaceMeter::Figure &slot : metered.Meter.CountingBySlot()) {
    perPass.push_back(slot.MsPerPass());
    passes += slot.Passes;
  }
  EXPECT_EQ(perPass, (std::vector<double>{10, 10, 10, 10, 5.1, 5, 5, 5, 5}));
  EXPECT_EQ(passes, metered.Meter.Counting().Passes);
}

TEST(PaceMeter, KnowsTheLastTextDrawnAndWhere) {
  Metered metered;
  metered.Screen.TextOut(220, 230, " wait.. ");
  metered.Run("#", 1);
  PaceMeter::Drawing last = metered.Meter.LastDrawing();
  EXPECT_EQ(last.X, 220);
  EXPECT_EQ(last.Y, 230);
  EXPECT_EQ(last.Text, " wait.. ");
}

} // namespace
} // namespace kelmo::testing
