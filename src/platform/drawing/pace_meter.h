#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace kelmo::platform {

// What one pass of the game's busy loops costs, while the start-up speed
// measurement counts and afterwards. Both loops draw the same text at the
// same place over and over: the measurement with a reading of the clock
// between, a pause with nothing between. The time from one such drawing to
// the next, with nothing else drawn in between, is one pass of the loop.
// Reading the clock may cost more than a pass, so the meter reads it once
// every PassesPerReading passes and times them together; a batch cut short
// by another drawing, or by the window's own turn, is not timed.
//
// The measurement promises that its passes cost what they will cost for the
// rest of the game; a count whose early passes cost more than its late ones
// did not keep that promise.
class PaceMeter {
public:
  struct Figure {
    double Ms = 0;
    std::int64_t Passes = 0;
    double MsPerPass() const { return Passes > 0 ? Ms / static_cast<double>(Passes) : 0; }
    Figure &operator+=(const Figure &other);
  };

  // The count's passes are also kept by the time they came, in slots of
  // this length from the start of its first pass (the count may wait for
  // the clock before it draws); passes past the last slot go into the last.
  static constexpr double SlotMs = 250;
  static constexpr int Slots = 48;

  explicit PaceMeter(std::function<double()> nowMs, int passesPerReading = 64)
      : NowMs(std::move(nowMs)), PassesPerReading(passesPerReading) {}

  // The canvas calls these for each drawing.
  void TextDrawn(int x, int y, std::string_view text);
  void OtherDrawn() { Chained = false; }

  // The speed measurement counts between these two calls. A count taken
  // again replaces the one before.
  void StartCounting();
  void StopCounting();

  // Passes timed while the measurement counted, and afterwards.
  const Figure &Counting() const { return Counted; }
  const Figure &Afterwards() const { return After; }
  // The count's passes slot by slot, up to the last slot that has any.
  std::span<const Figure> CountingBySlot() const {
    return {CountedBySlot.data(), static_cast<std::size_t>(LastSlot) + 1};
  }

  // The text drawn last, and where.
  struct Drawing {
    int X;
    int Y;
    std::string_view Text;
  };
  Drawing LastDrawing() const { return {LastX, LastY, LastText}; }

private:
  void StartBatch();

  std::function<double()> NowMs;
  int PassesPerReading;
  bool Measuring = false;
  bool Measured = false;
  bool Chained = false;
  int LastX = 0;
  int LastY = 0;
  std::string LastText;
  double BatchStartMs = 0;
  int BatchPasses = 0;
  double CountStartMs = 0;
  int LastSlot = 0;
  Figure Counted;
  Figure After;
  std::array<Figure, Slots> CountedBySlot{};
};

} // namespace kelmo::platform
