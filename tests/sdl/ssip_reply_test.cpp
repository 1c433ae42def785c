#include "backends/sdl/ssip_reply.h"

#include <gtest/gtest.h>

#include <string>

namespace kelmo::testing {
namespace {

using sdl::SsipReply;
using State = SsipReply::State;

std::string Lines(int count, const std::string &last) {
  std::string reply;
  for (int i = 1; i < count; ++i)
    reply += "225-" + std::to_string(i) + "\r\n";
  return reply + last;
}

// A line of `size` bytes, CR LF included.
std::string LineOf(std::size_t size) {
  return "200 " + std::string(size - 6, 'x') + "\r\n";
}

// Replies as a speech server may send them, and those it must not: the
// limits are the README's (a line of at most 1024 bytes, at most 16 lines).
TEST(SsipReply, TakesOnlyWhatTheProtocolAllowsWithinItsLimits) {
  const struct {
    const char *What;
    std::string Bytes;
    State Becomes;
    int Code;
  } cases[] = {
      {"one line", "208 OK CLIENT NAME SET\r\n", State::Complete, 208},
      {"two lines", "225-21\r\n225 OK MESSAGE QUEUED\r\n", State::Complete, 225},
      {"a refusal", "410 ERR UNKNOWN\r\n", State::Complete, 410},
      {"not ended yet", "225-21\r\n225 OK MESS", State::Incomplete, 0},
      {"code not a number", "abc OK\r\n", State::Bad, 0},
      {"code with a letter", "2x5 OK\r\n", State::Bad, 0},
      {"code below 100", "099 OK\r\n", State::Bad, 0},
      {"code of two digits", "20 OK\r\n", State::Bad, 0},
      {"no space after the code", "208OK\r\n", State::Bad, 0},
      {"a bare line feed", "208 OK\n", State::Bad, 0},
      {"bytes after the reply", "208 OK\r\n231 BYE\r\n", State::Bad, 0},
      {"a line of 1024 bytes", LineOf(1024), State::Complete, 200},
      {"a line of 1025 bytes", LineOf(1025), State::Bad, 0},
      {"a line that never ends", std::string(100000, 'a'), State::Bad, 0},
      {"16 lines", Lines(16, "225 OK\r\n"), State::Complete, 225},
      {"17 lines", Lines(17, "225 OK\r\n"), State::Bad, 0},
      {"continued without end", Lines(40, ""), State::Bad, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    // At once, and byte by byte as a slow server sends it.
    SsipReply whole;
    EXPECT_EQ(whole.Take(c.Bytes), c.Becomes);
    SsipReply trickled;
    for (const char byte : c.Bytes)
      trickled.Take(std::string(1, byte));
    EXPECT_EQ(trickled.Current(), c.Becomes);
    if (c.Becomes == State::Complete) {
      EXPECT_EQ(whole.Code(), c.Code);
      EXPECT_EQ(trickled.Code(), c.Code);
    }
  }
}

} // namespace
} // namespace kelmo::testing
