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
// down what it was asked to say and at which priority.
class FakeSpeechServer {
public:
  struct Heard {
    std::string Text;
    std::string Priority; // as the client set it, in small letters: "text", "important", ...
  };

  // Listens on `socketPath`. While `held`, it lets clients connect but reads
  // nothing from them, as a server stuck in its own work would. Each
  // sentence is also handed to `onSentence`, on the server's thread, as it
  // comes (the command-line server prints them).
  explicit FakeSpeechServer(std::string socketPath, bool held = false,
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

private:
  struct Client;
  void Serve();
  void Take(Client &client, const std::string &line);

  const std::string SocketPath;
  const std::function<void(const Heard &)> OnSentence;
  int Listener = -1;
  int StopPipe[2] = {-1, -1};
  std::mutex Lock;
  std::condition_variable Changed;
  bool Held;
  std::size_t Clients = 0;
  std::vector<Heard> Sentences;
  std::thread Thread;
};

} // namespace kelmo::testing
