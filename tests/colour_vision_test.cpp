// The colour difference the ball colours are measured with, against the
// published worked pairs (Sharma, Wu and Dalal, 2005), and the simulations
// of colour vision it is paired with.

#include "support/colour_vision.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

TEST(ColourVision, Ciede2000MatchesThePublishedPairs) {
  struct Case {
    Lab First, Second;
    double Difference;
  };
  const Case cases[] = {
      {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},                  // hue near blue
      {{50, 0, 0}, {50, -1, 2}, 2.3669},                                    // from grey
      {{50, 2.5, 0}, {50, 3.1736, 0.5854}, 1.0000},                         // hue wrapping near 0
      {{50, 2.5, 0}, {73, 25, -18}, 27.1492},                               // lightness and hue
      {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644}, // greens
  };
  for (const Case &pair : cases) {
    EXPECT_NEAR(Ciede2000(pair.First, pair.Second), pair.Difference, 1e-4);
    EXPECT_NEAR(Ciede2000(pair.Second, pair.First), pair.Difference, 1e-4);
  }
}

// Every simulation keeps greys grey, and the three deficiencies each merge
// the pair of colours they are known for.
TEST(ColourVision, SimulationsKeepGreysAndMergeTheirConfusionPairs) {
  for (const Vision &vision : Visions)
    for (std::uint32_t grey : {0x000000u, 0x808080u, 0xFFFFFFu})
      EXPECT_LE(Ciede2000(ToLab(SeenWith(vision, grey)), ToLab(grey)), 1.0) << vision.Name;
  struct Case {
    const Vision &Eye;
    std::uint32_t First, Second; // far apart in normal vision
  };
  const Case cases[] = {
      {Visions[1], 0xD55E00, 0x7F7F00}, // protanopia: orange-red and olive
      {Visions[2], 0xE06040, 0x8C8C28}, // deuteranopia: red and olive green
      {Visions[3], 0x3DF097, 0x5DD2F9}, // tritanopia: mint green and sky blue
  };
  for (const Case &pair : cases) {
    double normal = Ciede2000(ToLab(pair.First), ToLab(pair.Second));
    double seen =
        Ciede2000(ToLab(SeenWith(pair.Eye, pair.First)), ToLab(SeenWith(pair.Eye, pair.Second)));
    EXPECT_LT(seen, normal / 2) << pair.Eye.Name;
  }
}

} // namespace
} // namespace kelmo::testing
