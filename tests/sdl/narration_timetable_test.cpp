#include "backends/sdl/narration_timetable.h"

#include <gtest/gtest.h>

#include <vector>

namespace kelmo::testing {
namespace {

using namespace std::chrono_literals;
using sdl::NarrationClock;

// The README's intervals, on a clock of the test's own.
const NarrationClock::time_point Start = NarrationClock::time_point() + 1000h;

TEST(NarrationTimetable, TheDesktopIsAskedAtOnceThenEveryTwoSeconds) {
  sdl::ReaderQuestion question;
  EXPECT_TRUE(question.Due(Start)) << "the first question is not put off";
  question.AskedAt(Start);
  EXPECT_FALSE(question.Due(Start + 1999ms));
  EXPECT_TRUE(question.Due(Start + 2s));
  EXPECT_EQ(question.NextAt(), Start + 2s) << "the worker wakes for the next question then";
  question.AskedAt(Start + 2500ms);
  EXPECT_FALSE(question.Due(Start + 4499ms));
  EXPECT_TRUE(question.Due(Start + 4500ms));
}

TEST(NarrationTimetable, AFailingServerIsTriedAfterOneSecondDoublingUpToThirty) {
  sdl::ServerBackoff backoff;
  EXPECT_TRUE(backoff.MayTry(Start)) << "a server never tried is tried at once";
  // Each failure at the moment a try is allowed; the waits between tries.
  const std::vector<NarrationClock::duration> waits = {1s, 2s, 4s, 8s, 16s, 30s, 30s, 30s};
  NarrationClock::time_point now = Start;
  for (const auto wait : waits) {
    SCOPED_TRACE(std::chrono::duration_cast<std::chrono::seconds>(wait).count());
    backoff.Failed(now);
    EXPECT_FALSE(backoff.MayTry(now));
    EXPECT_FALSE(backoff.MayTry(now + wait - 1ms));
    EXPECT_TRUE(backoff.MayTry(now + wait));
    now += wait;
  }
  // A server that takes a sentence is tried at once next time, and a later
  // failure waits one second again.
  backoff.Succeeded();
  EXPECT_TRUE(backoff.MayTry(now));
  backoff.Failed(now);
  EXPECT_FALSE(backoff.MayTry(now + 999ms));
  EXPECT_TRUE(backoff.MayTry(now + 1s));
}

} // namespace
} // namespace kelmo::testing
