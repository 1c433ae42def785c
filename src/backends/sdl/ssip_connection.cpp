/*
 * Talks to the speech server in strict turns: one command goes out, then its whole reply is read
 * before the next. Send and Reply work on a non-blocking socket and share WaitFor, which watches
 * the deadline and the wake descriptor together. A failure in either closes the socket, so Socket
 * being negative is the one sign of a lost connection, and a reply code of 0 tells callers the
 * same. Open must succeed before Speak can do anything.
 */
#include "backends/sdl/ssip_connection.h"

#include "backends/sdl/ssip_reply.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kelmo::sdl {

namespace {

using Clock = std::chrono::steady_clock;

// How long a goodbye may take at the end of the game.
constexpr auto QuitWait = std::chrono::milliseconds(200);

bool IsSuccess(int code) {
  return code >= 200 && code < 300;
}

// The text as SSIP carries it: lines joined by CR LF, a line starting with a
// dot given a second one, so that no line is the lone dot that ends it.
std::string SpeakData(std::string_view text) {
  // "Hi\n.x" becomes "Hi\r\n..x\r\n.\r\n". Carriage returns in the text are dropped, so CR LF
  // input does not end up with two.
  std::string data;
  data.reserve(text.size() + 8);
  bool lineStart = true;
  for (const char c : text) {
    if (c == '\r')
      continue;
    if (lineStart && c == '.')
      data += '.';
    if (c == '\n') {
      data += "\r\n";
      lineStart = true;
      continue;
    }
    data += c;
    lineStart = false;
  }
  data += "\r\n.\r\n";
  return data;
}

} // namespace

SsipConnection::SsipConnection(int wake, std::chrono::milliseconds replyTimeout)
    : WakeFd(wake), ReplyTimeout(replyTimeout) {}

SsipConnection::~SsipConnection() {
  Close();
}

// The priority belongs to the connection, so it is forgotten with it and the next connection sets
// it afresh.
void SsipConnection::Close() {
  if (Socket >= 0)
    ::close(Socket);
  Socket = -1;
  Priority.clear();
}

// The time left is worked out again on each round, so signals that interrupt poll cannot stretch
// the deadline.
SsipConnection::Wait SsipConnection::WaitFor(short events, Clock::time_point deadline) const {
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
      return Wait::TimedOut;
    // poll skips a negative descriptor, so when there is no wake pipe only the deadline ends the
    // wait.
    pollfd watched[2] = {{Socket, events, 0}, {WakeFd, POLLIN, 0}};
    const int ready = ::poll(watched, 2, static_cast<int>(left));
    if (ready < 0 && errno == EINTR)
      continue;
    // The wake is looked at before the socket and wins when both are ready. Its byte is not read
    // here, so later waits end at once too. A failed poll is treated the same way.
    if (ready < 0 || watched[1].revents != 0)
      return Wait::Woken;
    // Ready also covers a hang-up or socket error; the caller's next send or recv then reports it.
    if (ready > 0)
      return Wait::Ready;
  }
}

bool SsipConnection::Open(const std::string &socketPath, const std::string &clientName,
                          const std::string &language) {
  Close();
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path)
    return false;
  std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
  Socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (Socket < 0)
    return false;
  // A local socket connects at once or not at all (a full backlog is a
  // failure too): it never waits here.
  if (::connect(Socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
    Close();
    return false;
  }
  // The server must accept both settings: any code outside 200 to 299 gives up the connection. An
  // empty language is not sent, which leaves the server's own choice.
  if (!IsSuccess(Command("SET SELF CLIENT_NAME " + clientName)) ||
      (!language.empty() && !IsSuccess(Command("SET SELF LANGUAGE " + language)))) {
    Close();
    return false;
  }
  return true;
}

bool SsipConnection::Send(std::string_view bytes) {
  // One deadline covers all the bytes, however many partial sends they take.
  const auto deadline = Clock::now() + ReplyTimeout;
  while (Socket >= 0 && !bytes.empty()) {
    // MSG_NOSIGNAL turns a write to a closed peer into an error, where SIGPIPE could end the
    // process.
    const ssize_t sent = ::send(Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    } else if (sent < 0 && errno == EINTR) {
      continue;
    } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (WaitFor(POLLOUT, deadline) != Wait::Ready)
        Close();
    } else {
      Close();
    }
  }
  return Socket >= 0;
}

int SsipConnection::Reply(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  SsipReply reply;
  while (Socket >= 0 && reply.Current() == SsipReply::State::Incomplete) {
    char bytes[512];
    const ssize_t got = ::recv(Socket, bytes, sizeof bytes, 0);
    if (got > 0) {
      reply.Take(std::string_view(bytes, static_cast<std::size_t>(got)));
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (WaitFor(POLLIN, deadline) != Wait::Ready)
        break;
    } else {
      break; // the server closed, or the socket failed
    }
  }
  if (reply.Current() == SsipReply::State::Complete)
    return reply.Code();
  // A late reply left on an open socket would be read as the answer to the next command, so the
  // connection goes with it.
  Close();
  return 0;
}

int SsipConnection::Command(const std::string &line) {
  if (!Send(line + "\r\n"))
    return 0;
  return Reply(ReplyTimeout);
}

bool SsipConnection::Speak(std::string_view text, std::string_view priority) {
  if (Socket < 0)
    return false;
  // Sent only when it changes. If the server refuses it, the sentence still goes out at the
  // earlier priority, and the next sentence asks again.
  if (Priority != priority) {
    const int code = Command("SET SELF PRIORITY " + std::string(priority));
    if (code == 0)
      return false;
    if (IsSuccess(code))
      Priority = priority;
  }
  const int code = Command("SPEAK");
  if (code == 0)
    return false;
  // The text may follow only after 230; otherwise the server would read its lines as commands.
  if (code != 230)
    return true; // the server takes no text now; this one sentence is lost
  if (!Send(SpeakData(text)))
    return false;
  // Any complete reply will do, even an error code, because the two sides are still in step.
  return Reply(ReplyTimeout) != 0;
}

// The reply's code does not matter, since the socket is closed either way.
void SsipConnection::Quit() {
  if (Socket >= 0 && Send("QUIT\r\n"))
    Reply(QuitWait);
  Close();
}

} // namespace kelmo::sdl
