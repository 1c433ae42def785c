#include "sdl/fake_speech_server.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace kelmo::testing {

struct FakeSpeechServer::Client {
  int Socket = -1;
  std::string Pending;      // bytes not yet a whole line
  bool ReadingText = false; // between SPEAK and the lone dot
  std::string Text;
  std::string Priority = "text"; // the protocol's default
};

namespace {

void Send(int socket, const std::string &reply) {
  (void)!::send(socket, reply.data(), reply.size(), MSG_NOSIGNAL);
}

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

FakeSpeechServer::FakeSpeechServer(std::string socketPath, bool held,
                                   std::function<void(const Heard &)> onSentence)
    : SocketPath(std::move(socketPath)), OnSentence(std::move(onSentence)), Held(held) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (SocketPath.size() >= sizeof address.sun_path)
    throw std::runtime_error("socket path too long: " + SocketPath);
  std::memcpy(address.sun_path, SocketPath.c_str(), SocketPath.size() + 1);
  ::unlink(SocketPath.c_str());
  Listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (Listener < 0 ||
      ::bind(Listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
      ::listen(Listener, 8) != 0 || ::pipe(StopPipe) != 0)
    throw std::runtime_error("cannot listen on " + SocketPath + ": " + std::strerror(errno));
  Thread = std::thread([this] { Serve(); });
}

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
  Changed.wait_for(lock, timeout, [&] { return Sentences.size() >= count; });
  return Sentences;
}

std::size_t FakeSpeechServer::WaitForClients(std::size_t count, std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(Lock);
  Changed.wait_for(lock, timeout, [&] { return Clients >= count; });
  return Clients;
}

void FakeSpeechServer::Take(Client &client, const std::string &line) {
  if (client.ReadingText) {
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
      Sentences.push_back(heard);
    }
    Changed.notify_all();
    if (OnSentence)
      OnSentence(heard);
    Send(client.Socket, "225-1\r\n225 OK MESSAGE QUEUED\r\n");
    return;
  }
  const std::string command = Upper(line);
  if (command == "SPEAK") {
    client.ReadingText = true;
    Send(client.Socket, "230 OK RECEIVING DATA\r\n");
  } else if (command.rfind("SET SELF PRIORITY ", 0) == 0) {
    client.Priority = Lower(line.substr(std::strlen("SET SELF PRIORITY ")));
    Send(client.Socket, "202 OK PRIORITY SET\r\n");
  } else if (command.rfind("SET SELF CLIENT_NAME ", 0) == 0) {
    Send(client.Socket, "208 OK CLIENT NAME SET\r\n");
  } else if (command == "QUIT") {
    Send(client.Socket, "231 HAPPY HACKING\r\n");
  } else {
    Send(client.Socket, "200 OK\r\n");
  }
}

void FakeSpeechServer::Serve() {
  std::vector<Client> clients;
  for (;;) {
    bool held;
    {
      std::lock_guard<std::mutex> guard(Lock);
      held = Held;
    }
    std::vector<pollfd> watched{{StopPipe[0], POLLIN, 0}, {Listener, POLLIN, 0}};
    if (!held)
      for (const Client &client : clients)
        watched.push_back({client.Socket, POLLIN, 0});
    if (::poll(watched.data(), watched.size(), -1) < 0 && errno != EINTR)
      break;
    if (watched[0].revents != 0) {
      char wake;
      if (::read(StopPipe[0], &wake, 1) == 1 && wake == 'x')
        break;
    }
    if (watched[1].revents & POLLIN) {
      const int socket = ::accept4(Listener, nullptr, nullptr, SOCK_CLOEXEC);
      if (socket >= 0) {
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
    for (std::size_t i = 2; i < watched.size(); ++i) {
      if (watched[i].revents == 0)
        continue;
      Client &client = clients[i - 2];
      char bytes[4096];
      const ssize_t got = ::read(client.Socket, bytes, sizeof bytes);
      if (got <= 0) {
        ::close(client.Socket);
        client.Socket = -1;
        continue;
      }
      client.Pending.append(bytes, static_cast<std::size_t>(got));
      for (std::size_t end; (end = client.Pending.find("\r\n")) != std::string::npos;) {
        const std::string line = client.Pending.substr(0, end);
        client.Pending.erase(0, end + 2);
        Take(client, line);
      }
    }
    std::erase_if(clients, [](const Client &client) { return client.Socket < 0; });
  }
  for (const Client &client : clients)
    ::close(client.Socket);
}

} // namespace kelmo::testing
