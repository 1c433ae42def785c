#include "backends/sdl/speech_socket.h"
#include "sdl/scoped_environment.h"

#include <gtest/gtest.h>

#include <string>

namespace kelmo::testing {
namespace {

// A path of `size` bytes.
std::string PathOf(std::size_t size) {
  return "/tmp/" + std::string(size - 5, 's');
}

// Where the narration looks for the speech server, as the server's own
// client library does; what does not fit a socket address (107 bytes on
// Linux) is refused by name, never cut short.
TEST(SpeechSocket, FoundWhereTheServerListensAndRefusedWhenItCannotBeUsed) {
  const std::string fits = "unix_socket:" + PathOf(107);
  const std::string tooLong = "unix_socket:" + PathOf(108);
  const std::string longRuntime = PathOf(90);
  const struct {
    const char *What;
    const char *Address; // SPEECHD_ADDRESS, or none
    const char *Runtime; // XDG_RUNTIME_DIR, or none
    const char *Cache;   // XDG_CACHE_HOME, or none
    std::string Path;    // empty: refused
    std::string Named;   // what the refusal names
  } cases[] = {
      {"the usual place", nullptr, "/run/user/1000", nullptr,
       "/run/user/1000/speech-dispatcher/speechd.sock", ""},
      {"the method alone", "unix_socket", "/run/user/7", nullptr,
       "/run/user/7/speech-dispatcher/speechd.sock", ""},
      {"a path of its own", "unix_socket:/tmp/own.sock", "/run/user/7", nullptr, "/tmp/own.sock",
       ""},
      {"no runtime folder", nullptr, nullptr, "/home/p/.cache",
       "/home/p/.cache/speech-dispatcher/speechd.sock", ""},
      {"the longest that fits", fits.c_str(), nullptr, nullptr, PathOf(107), ""},
      {"one byte too long", tooLong.c_str(), nullptr, nullptr, "", PathOf(108)},
      {"a runtime folder too long", nullptr, longRuntime.c_str(), nullptr, "",
       PathOf(90) + "/speech-dispatcher/speechd.sock"},
      {"another method", "inet_socket:127.0.0.1:6560", nullptr, nullptr, "",
       "inet_socket:127.0.0.1:6560"},
      {"control bytes shown escaped", "inet\x1b[2J", nullptr, nullptr, "", "inet\\x1b[2J"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    ScopedEnvironment environment;
    environment.Set("SPEECHD_ADDRESS", c.Address)
        .Set("XDG_RUNTIME_DIR", c.Runtime)
        .Set("XDG_CACHE_HOME", c.Cache);
    const sdl::SpeechSocket found = sdl::FindSpeechSocket();
    EXPECT_EQ(found.Path, c.Path);
    if (c.Path.empty()) {
      EXPECT_NE(found.Refusal.find(c.Named), std::string::npos) << found.Refusal;
      EXPECT_EQ(found.Refusal.find('\n'), std::string::npos) << "one line";
      EXPECT_EQ(found.Refusal.find('\x1b'), std::string::npos) << "no raw control byte";
    } else {
      EXPECT_EQ(found.Refusal, "");
    }
  }
}

} // namespace
} // namespace kelmo::testing
