/*
 * Works out, from environment variables alone, which Unix socket path to use, without checking
 * that anything exists there. An address variable selects either the usual folder or a path of its
 * own, and both then pass the same length check. Each way out fills just one of the two result
 * fields.
 */
#include "backends/sdl/speech_socket.h"

#include <sys/un.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kelmo::sdl {

namespace {

std::string FromEnvironment(const char *name) {
  const char *value = std::getenv(name);
  return value == nullptr ? std::string() : std::string(value);
}

// The value as it may be shown on one line of the error stream.
std::string Printable(std::string_view text) {
  std::string shown;
  for (const unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) {
      // Four characters and the ending zero: a newline is shown as \x0a.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
      shown += escaped;
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}

// A variable set to nothing counts as unset, so each step falls through to the next folder; empty
// means none was found.
std::string UsualPath() {
  std::string folder = FromEnvironment("XDG_RUNTIME_DIR");
  if (folder.empty()) {
    folder = FromEnvironment("XDG_CACHE_HOME");
    if (folder.empty() && !FromEnvironment("HOME").empty())
      folder = FromEnvironment("HOME") + "/.cache";
  }
  return folder.empty() ? std::string() : folder + "/speech-dispatcher/speechd.sock";
}

} // namespace

SpeechSocket FindSpeechSocket() {
  const std::string address = FromEnvironment("SPEECHD_ADDRESS");
  constexpr std::string_view Method = "unix_socket";
  std::string path;
  if (address.empty() || address == Method) {
    path = UsualPath();
    if (path.empty())
      return {"", "kelmo: no folder for the speech server's socket (XDG_RUNTIME_DIR, HOME)"};
  } else if (address.starts_with(std::string(Method) + ":") && address.size() > Method.size() + 1) {
    // Skips the method and its colon: "unix_socket:/run/s.sock" gives "/run/s.sock". With nothing
    // after the colon the address is refused instead.
    path = address.substr(Method.size() + 1);
  } else {
    return {"",
            "kelmo: speech server address not used (only unix_socket is): " + Printable(address)};
  }
  // The path needs room for its ending zero: with Linux's 108 bytes, 107 fit and 108 are refused.
  if (path.size() >= sizeof(sockaddr_un{}.sun_path))
    return {"", "kelmo: speech server socket path too long (" + std::to_string(path.size()) +
                    " bytes, at most " + std::to_string(sizeof(sockaddr_un{}.sun_path) - 1) +
                    "): " + Printable(path)};
  return {path, ""};
}

} // namespace kelmo::sdl
