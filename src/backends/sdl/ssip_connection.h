#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace kelmo::sdl {

// A connection to a speech server that speaks the few SSIP commands the
// narration needs: its name, its language and priority, SPEAK, QUIT. Every
// wait is bounded by the reply timeout and cut short once `wake` (a
// descriptor the owner makes readable) is readable; every reply is bounded
// (SsipReply). A server that does not answer in time, or answers what the
// protocol does not allow, ends the connection, nothing else.
class SsipConnection {
public:
  SsipConnection(int wake, std::chrono::milliseconds replyTimeout);
  ~SsipConnection();
  SsipConnection(const SsipConnection &) = delete;
  SsipConnection &operator=(const SsipConnection &) = delete;

  // Connects to the server listening on `socketPath` (which fits a socket
  // address) and names the client and the sentences' language; false, with
  // nothing left open, when that fails.
  bool Open(const std::string &socketPath, const std::string &clientName,
            const std::string &language);
  bool IsOpen() const { return Socket >= 0; }

  // Says `text` at the SSIP priority ("text", "important"); false when the
  // connection ended on the way (a sentence the server refuses is only lost).
  bool Speak(std::string_view text, std::string_view priority);

  // Says goodbye (briefly) and closes.
  void Quit();
  void Close();

private:
  enum class Wait { Ready, TimedOut, Woken };
  Wait WaitFor(short events, std::chrono::steady_clock::time_point deadline) const;
  bool Send(std::string_view bytes);
  // The final code of the reply to what was sent, or 0 (and the connection
  // closed) when the reply is late, bad or cut off.
  int Reply(std::chrono::milliseconds timeout);
  int Command(const std::string &line);

  const int WakeFd;
  const std::chrono::milliseconds ReplyTimeout;
  int Socket = -1;
  std::string Priority; // as last set on this connection
};

} // namespace kelmo::sdl
