#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kelmo::testing {

// A speech server on a unix socket that speaks just enough of SSIP (the
// protocol speech-dispatcher's clients use) to take sentences, and writes
// down what it was asked to say, at which priority and in which language.
// It can also misbehave in the ways a broken or hostile server would.
class FakeSpeechServer {
public:
  struct Heard {
    std::string Text;
    std::string Priority; // as the client set it, in small letters: "text", "important", ...
  };

  enum class Behaviour {
    Proper,
    Held,                 // lets clients connect, reads nothing from them (until Release)
    CodeNotANumber,       // answers each command "abc OK"
    CodeBelow100,         // answers each command "099 OK"
    EndlessLine,          // answers the first command with bytes that never end a line
    ClosesAfterFirstLine, // answers the first command, then closes
    DropsConnections,     // closes each connection as soon as it is made
  };
  static const char *Name(Behaviour behaviour);
  static Behaviour FromName(const std::string &name); // Proper for an unknown name

  // Listens on `socketPath`. Each sentence is also handed to `onSentence`,
  // on the server's thread, as it comes (the command-line server prints them).
  explicit FakeSpeechServer(std::string socketPath, Behaviour behaviour = Behaviour::Proper,
                            std::function<void(const Heard &)> onSentence = nullptr);
  ~FakeSpeechServer();
  FakeSpeechServer(const FakeSpeechServer &) = delete;
  FakeSpeechServer &operator=(const FakeSpeechServer &) = delete;

  // The address for SPEECHD_ADDRESS.
  std::string Address() const { return "unix_socket:" + SocketPath; }

  // Starts reading from the clients that wait.
  void Release();

  // Waits up to `timeout` until `count` sentences (or clients) have come,
  // and gives what came by then.
  std::vector<Heard> WaitForSentences(std::size_t count, std::chrono::milliseconds timeout);
  std::size_t WaitForClients(std::size_t count, std::chrono::milliseconds timeout);
  // Waits up to `timeout` until clients have ended `count` connections.
  std::size_t WaitForHangUps(std::size_t count, std::chrono::milliseconds timeout);
  // The language the last client set ("" before any).
  std::string Language();

private:
  struct Client;
  void Serve();
  void Take(Client &client, const std::string &line);
  void Answer(Client &client, const std::string &reply);

  const std::string SocketPath;
  const std::function<void(const Heard &)> OnSentence;
  int Listener = -1;
  int StopPipe[2] = {-1, -1};
  std::mutex Lock;
  std::condition_variable Changed;
  const Behaviour Kind;
  bool Held;
  std::size_t Clients = 0;
  std::size_t HangUps = 0;
  std::string LastLanguage;
  std::vector<Heard> Sentences;
  std::thread Thread;
};

} // namespace kelmo::testing
