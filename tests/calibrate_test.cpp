#include "support/test_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace kelmo::testing {
namespace {

using Rendered = BoxTextRasterizer::RenderedText;

// Seconds digits: the start digit, n readings of `filler`, then the digit
// that ends the counting.
std::deque<int> CountingFor(int start, int passes, int filler, int last) {
  std::deque<int> digits(1, start);
  digits.insert(digits.end(), passes - 1, filler);
  digits.push_back(last);
  return digits;
}

TEST(Calibrate, CountsPassesUntilTheDigitFourOnAndScalesThemBySix) {
  struct Case {
    const char *Name;
    std::deque<int> Digits; // what the clock reads, in order
    int Reads;              // readings taken: the rest is never read
    int Passes;
    int PauseDrawings; // one Pause at the calibrated speed
  } cases[] = {
      {"start 3 counts until 7", {3, 3, 4, 5, 6, 7, 8, 9}, 6, 5, 2},
      {"start 8 waits for 0, then counts until 4", {8, 9, 9, 0, 0, 1, 2, 3, 4, 5, 6}, 9, 5, 2},
      {"start 7 waits too", {7, 7, 8, 9, 0, 1, 2, 3, 4, 5}, 9, 4, 2},
      {"start 6 counts until 9", {6, 6, 7, 8, 9, 0}, 5, 4, 2},
      {"start 5 counts until 9", {5, 5, 6, 7, 8, 9, 0}, 6, 5, 2},
      {"one pass", {0, 4, 5}, 2, 1, 2},
      {"950 passes", CountingFor(0, 950, 3, 4), 951, 950, 4},
      {"1000 passes", CountingFor(0, 1000, 2, 4), 1001, 1000, 5},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    TestForm t;
    t.Form.SoundOn = 1;
    t.Clock.Digits = c.Digits;
    t.Text.Recording = true;
    CountingHeartbeat beats;
    t.Canvas.SetHeartbeat(&beats);

    t.Form.Calibrate();
    EXPECT_EQ(t.Clock.Reads, c.Reads);
    EXPECT_EQ(t.Form.DelayFactor, 6.0 * c.Passes);
    // The message, then one "*" per pass, all at size 28.
    std::vector<Rendered> expected{{28, " Please "}, {28, " wait.. "}};
    expected.insert(expected.end(), c.Passes, Rendered{28, "*"});
    EXPECT_EQ(t.Text.Rendered, expected);
    EXPECT_EQ(beats.Beats, c.Passes + 2);
    EXPECT_EQ(t.Player.Calls, (std::vector<std::string>{"open online.wav", "play online.wav"}));

    beats.Beats = 0;
    t.Form.Pause();
    EXPECT_EQ(beats.Beats, c.PauseDrawings);
  }
}

TEST(Calibrate, PlaysOnlineAfterTheCounting) {
  TestForm t;
  t.Form.SoundOn = 1;
  t.Clock.Digits = {1, 2, 3, 4, 5};
  std::vector<std::size_t> callsAtDrawing;
  CountingHeartbeat beats;
  beats.OnBeat = [&] { callsAtDrawing.push_back(t.Player.Calls.size()); };
  t.Canvas.SetHeartbeat(&beats);
  t.Form.Calibrate();
  EXPECT_EQ(callsAtDrawing, std::vector<std::size_t>(6, 0));
  EXPECT_EQ(t.Player.Calls.size(), 2u);
}

TEST(Calibrate, WritesPleaseWaitAtItsPlaceInSize28) {
  TestForm t;
  t.Clock.Digits = {0, 4};
  const auto ink = platform::OpaquePixel(0xABCDEF), black = platform::OpaquePixel(0);
  t.Canvas.Font.Colour = 0xABCDEF;
  t.Form.Calibrate();
  EXPECT_EQ(t.Canvas.Font.Size, 28); // the next Pause draws with it too
  // Two boxes of 8 characters, 28 wide and 56 high each, from (220, 180)
  // and (220, 230).
  for (auto [x, y] : {std::pair{220, 180}, {443, 180}, {220, 285}, {443, 285}})
    EXPECT_EQ(t.Canvas.Pixel(x, y), ink) << x << "," << y;
  for (auto [x, y] : {std::pair{219, 180}, {220, 179}, {444, 230}, {220, 286}})
    EXPECT_EQ(t.Canvas.Pixel(x, y), black) << x << "," << y;
  // The "*" of each pass in the top left corner.
  EXPECT_EQ(t.Canvas.Pixel(0, 0), ink);
  EXPECT_EQ(t.Canvas.Pixel(27, 55), ink);
  EXPECT_EQ(t.Canvas.Pixel(28, 0), black);
}

// A count taken across a stall is taken again, under the same message; the
// counts here differ so that the one kept can be told.
TEST(Calibrate, CountsAgainAfterAStallAndKeepsTheLeastDisturbedCount) {
  struct Case {
    const char *Name;
    std::deque<double> StalledMs; // what each measurement reports, then 0
    int Measurements;
    int Passes; // of the count that stands
  } cases[] = {
      {"undisturbed: one count", {}, 1, 1},
      {"a stall, then a clean count", {3000}, 2, 2},
      {"two stalls, then a clean count", {3000, 800}, 3, 3},
      {"stalls every time: the least stalled count", {3000, 400, 900, 600}, 4, 2},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    TestForm t;
    t.Form.SoundOn = 1;
    t.Stalls.StalledMs = c.StalledMs;
    // Count k ends after k passes: start 0, k - 1 readings of 1, then 4.
    for (int k = 1; k <= 4; ++k) {
      std::deque<int> digits = CountingFor(0, k, 1, 4);
      t.Clock.Digits.insert(t.Clock.Digits.end(), digits.begin(), digits.end());
    }
    t.Text.Recording = true;
    t.Form.Calibrate();
    EXPECT_EQ(t.Stalls.Begun, c.Measurements);
    EXPECT_EQ(t.Form.DelayFactor, 6.0 * c.Passes);
    // The message once, however often the counting starts.
    EXPECT_EQ(std::count(t.Text.Rendered.begin(), t.Text.Rendered.end(), Rendered{28, " Please "}),
              1);
    EXPECT_EQ(t.Player.Calls, (std::vector<std::string>{"open online.wav", "play online.wav"}));
  }
}

} // namespace
} // namespace kelmo::testing
