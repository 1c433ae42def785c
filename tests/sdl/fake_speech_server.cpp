/*
 * Runs a small line-based speech server on a Unix socket, with one thread polling the listener, a
 * wake-up pipe and the connected clients. Bytes that arrive are cut into lines, each line is taken
 * as a command or as a piece of a sentence, and one place picks the reply, so that the chosen
 * misbehaviour replaces it there. Sentences, counts, the language and the held flag are shared
 * with the test's threads under one mutex, and a condition variable announces new sentences,
 * connections and hang-ups.
 */
#include "sdl/fake_speech_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace kelmo::testing {

// The state of one connection, touched only by the serving thread and so kept without the lock. A
// Socket of -1 marks a closed client, which the serving loop drops at the end of its pass.
struct FakeSpeechServer::Client {
  int Socket = -1;
  std::string Pending;      // bytes not yet a whole line
  bool ReadingText = false; // between SPEAK and the lone dot
  std::string Text;
  std::string Priority = "text"; // the protocol's default
  bool Endless = false;          // sending a line that never ends
};

namespace {

// MSG_NOSIGNAL keeps a write to a client that has gone from raising SIGPIPE, which would end the
// whole test process. The result is dropped because the serving loop learns of the hang-up from
// poll.
void Send(int socket, const std::string &reply) {
  (void)!::send(socket, reply.data(), reply.size(), MSG_NOSIGNAL);
}

// Changes ASCII letters only and keeps the length, so an offset found in the upper-case copy of a
// line also fits the line itself.
std::string Upper(std::string text) {
  for (char &c : text)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return text;
}

std::string Lower(std::string text) {
  for (char &c : text)
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  return text;
}

} // namespace

namespace {
constexpr struct {
  FakeSpeechServer::Behaviour Kind;
  const char *Name;
} BehaviourNames[] = {
    {FakeSpeechServer::Behaviour::Proper, "proper"},
    {FakeSpeechServer::Behaviour::Held, "held"},
    {FakeSpeechServer::Behaviour::CodeNotANumber, "code-not-a-number"},
    {FakeSpeechServer::Behaviour::CodeBelow100, "code-below-100"},
    {FakeSpeechServer::Behaviour::EndlessLine, "endless-line"},
    {FakeSpeechServer::Behaviour::ClosesAfterFirstLine, "closes-after-first-line"},
    {FakeSpeechServer::Behaviour::DropsConnections, "drops-connections"},
};
} // namespace

const char *FakeSpeechServer::Name(Behaviour behaviour) {
  for (const auto &known : BehaviourNames)
    if (known.Kind == behaviour)
      return known.Name;
  // Every enumerator has a row in the table, so only a value outside the enum gets here.
  return "proper";
}

FakeSpeechServer::Behaviour FakeSpeechServer::FromName(const std::string &name) {
  for (const auto &known : BehaviourNames)
    if (name == known.Name)
      return known.Kind;
  return Behaviour::Proper;
}

FakeSpeechServer::FakeSpeechServer(std::string socketPath, Behaviour behaviour,
                                   std::function<void(const Heard &)> onSentence)
    : SocketPath(std::move(socketPath)), OnSentence(std::move(onSentence)), Kind(behaviour),
      Held(behaviour == Behaviour::Held) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path needs room for its closing zero: with a sun_path of 108 bytes, 107 characters still
  // fit and 108 are refused.
  if (SocketPath.size() >= sizeof address.sun_path)
    throw std::runtime_error("socket path too long: " + SocketPath);
  std::memcpy(address.sun_path, SocketPath.c_str(), SocketPath.size() + 1);
  ::unlink(SocketPath.c_str());
  Listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (Listener < 0 ||
      ::bind(Listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
      ::listen(Listener, 8) != 0 || ::pipe(StopPipe) != 0)
    throw std::runtime_error("cannot listen on " + SocketPath + ": " + std::strerror(errno));
  // Started last, since the thread uses the listener and the pipe at once.
  Thread = std::thread([this] { Serve(); });
}

// The thread must be joined before the descriptors are closed, as it polls them until it reads the
// "x".
FakeSpeechServer::~FakeSpeechServer() {
  (void)!::write(StopPipe[1], "x", 1);
  Thread.join();
  ::close(Listener);
  ::close(StopPipe[0]);
  ::close(StopPipe[1]);
  ::unlink(SocketPath.c_str());
}

void FakeSpeechServer::Release() {
  std::lock_guard<std::mutex> guard(Lock);
  Held = false;
  (void)!::write(StopPipe[1], "r", 1); // wakes the poll
}

std::vector<FakeSpeechServer::Heard>
FakeSpeechServer::WaitForSentences(std::size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(Lock);
  // Returns at once if enough have already come. Running out of time is no error: the caller gets
  // what is there and compares it.
  Changed.wait_for(lock, timeout, [&] { return Sentences.size() >= count; });
  return Sentences;
}

std::size_t FakeSpeechServer::WaitForClients(std::size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(Lock);
  Changed.wait_for(lock, timeout, [&] { return Clients >= count; });
  return Clients;
}

std::size_t FakeSpeechServer::WaitForHangUps(std::size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(Lock);
  Changed.wait_for(lock, timeout, [&] { return HangUps >= count; });
  return HangUps;
}

std::string FakeSpeechServer::Language() {
  std::lock_guard<std::mutex> guard(Lock);
  return LastLanguage;
}

// Sends a reply, or what this server sends instead.
void FakeSpeechServer::Answer(Client &client, const std::string &reply) {
  switch (Kind) {
  case Behaviour::CodeNotANumber:
    Send(client.Socket, "abc OK\r\n");
    return;
  case Behaviour::CodeBelow100:
    Send(client.Socket, "099 OK\r\n");
    return;
  case Behaviour::EndlessLine:
    client.Endless = true; // the serving loop keeps it coming
    return;
  case Behaviour::ClosesAfterFirstLine:
    Send(client.Socket, reply);
    ::close(client.Socket);
    // Stops the serving loop from taking further lines already received from this client.
    client.Socket = -1;
    return;
  default:
    Send(client.Socket, reply);
  }
}

void FakeSpeechServer::Take(Client &client, const std::string &line) {
  if (client.Socket < 0 || client.Endless)
    return;
  if (client.ReadingText) {
    // A lone dot ends the text; "..a" stands for the text line ".a".
    if (line != ".") {
      // A line of the text that began with a dot came with a second one.
      client.Text +=
          (client.Text.empty() ? "" : "\n") + (line.rfind("..", 0) == 0 ? line.substr(1) : line);
      return;
    }
    client.ReadingText = false;
    Heard heard{client.Text, client.Priority};
    client.Text.clear();
    {
      std::lock_guard<std::mutex> guard(Lock);
      // Recorded before the reply goes out, so a client that has read its 225 can count on the
      // sentence being in the list.
      Sentences.push_back(heard);
    }
    Changed.notify_all();
    // Called without the lock, so the callback may itself ask this server for its sentences or
    // language.
    if (OnSentence)
      OnSentence(heard);
    Answer(client, "225-1\r\n225 OK MESSAGE QUEUED\r\n");
    return;
  }
  // Commands match in any case, but values are cut from the line as sent: "set self priority
  // IMPORTANT" gives "important", while a language keeps its case.
  const std::string command = Upper(line);
  if (command == "SPEAK") {
    // The other behaviours never give a proper go-ahead to send text, so whatever follows is still
    // taken as commands.
    client.ReadingText = Kind == Behaviour::Proper || Kind == Behaviour::Held;
    Answer(client, "230 OK RECEIVING DATA\r\n");
  } else if (command.rfind("SET SELF PRIORITY ", 0) == 0) {
    client.Priority = Lower(line.substr(std::strlen("SET SELF PRIORITY ")));
    Answer(client, "202 OK PRIORITY SET\r\n");
  } else if (command.rfind("SET SELF LANGUAGE ", 0) == 0) {
    {
      std::lock_guard<std::mutex> guard(Lock);
      LastLanguage = line.substr(std::strlen("SET SELF LANGUAGE "));
    }
    Answer(client, "201 OK LANGUAGE SET\r\n");
  } else if (command.rfind("SET SELF CLIENT_NAME ", 0) == 0) {
    Answer(client, "208 OK CLIENT NAME SET\r\n");
  } else if (command == "QUIT") {
    Answer(client, "231 HAPPY HACKING\r\n");
  } else {
    Answer(client, "200 OK\r\n");
  }
}

void FakeSpeechServer::Serve() {
  std::vector<Client> clients;
  for (;;) {
    bool held;
    {
      std::lock_guard<std::mutex> guard(Lock);
      // Copied once per pass, so that what poll is asked for and how its answer is read agree even
      // if Release comes in between.
      held = Held;
    }
    std::vector<pollfd> watched{{StopPipe[0], POLLIN, 0}, {Listener, POLLIN, 0}};
    // Held, it still sees a client hang up (POLLHUP comes unasked).
    for (const Client &client : clients)
      watched.push_back({client.Socket,
                         static_cast<short>(held ? 0 : POLLIN | (client.Endless ? POLLOUT : 0)),
                         0});
    if (::poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR)
      break;
    if (watched[0].revents != 0) {
      char wake;
      // An "r" from Release only ends the wait: the next pass sees Held cleared and asks for the
      // input that clients have already sent.
      if (::read(StopPipe[0], &wake, 1) == 1 && wake == 'x')
        break;
    }
    if (watched[1].revents & POLLIN) {
      const int socket = ::accept4(Listener, nullptr, nullptr, SOCK_CLOEXEC);
      // A dropped connection counts as a client but not as a hang-up, since the server ended it.
      if (socket >= 0 && Kind == Behaviour::DropsConnections) {
        ::close(socket);
        {
          std::lock_guard<std::mutex> guard(Lock);
          ++Clients;
        }
        Changed.notify_all();
      } else if (socket >= 0) {
        Client client;
        client.Socket = socket;
        clients.push_back(std::move(client));
        {
          std::lock_guard<std::mutex> guard(Lock);
          ++Clients;
        }
        Changed.notify_all();
      }
    }
    // Entry i belongs to client i - 2, after the pipe and the listener. A client accepted in this
    // pass sits past the end of the watched list and waits for the next one.
    for (std::size_t i = 2; i < watched.size(); ++i) {
      if (watched[i].revents == 0)
        continue;
      Client &client = clients[i - 2];
      if (client.Endless && (watched[i].revents & POLLOUT)) {
        static const std::string Endless(65536, 'a');
        Send(client.Socket, Endless);
      }
      if (!(watched[i].revents & (POLLIN | POLLHUP | POLLERR)))
        continue;
      char bytes[4096];
      // While held, no input was asked for, so getting here means a hang-up or an error, and it is
      // handled like an end of stream.
      const ssize_t got = held ? 0 : ::read(client.Socket, bytes, sizeof bytes);
      if (got <= 0) {
        ::close(client.Socket);
        client.Socket = -1;
        {
          std::lock_guard<std::mutex> guard(Lock);
          ++HangUps;
        }
        Changed.notify_all();
        continue;
      }
      client.Pending.append(bytes, static_cast<std::size_t>(got));
      // One read may bring several lines or part of one; what follows the last CRLF stays in
      // Pending for the next read.
      for (std::size_t end;
           client.Socket >= 0 && (end = client.Pending.find("\r\n")) != std::string::npos;) {
        const std::string line = client.Pending.substr(0, end);
        client.Pending.erase(0, end + 2);
        Take(client, line);
      }
    }
    // Closed clients go only now, because erasing them earlier would shift the indices the loop
    // above relies on.
    std::erase_if(clients, [](const Client &client) { return client.Socket < 0; });
  }
  // Connections still open at the stop are closed here and not counted as hang-ups.
  for (const Client &client : clients)
    if (client.Socket >= 0)
      ::close(client.Socket);
}

} // namespace kelmo::testing
