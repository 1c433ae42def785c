// A speech server for the end-to-end tests: listens on the unix socket it is
// given, as speech-dispatcher would, and prints each sentence it is asked to
// say as one line "<priority> <sentence>" until it is ended (SIGTERM or
// SIGINT). It says "listening" on standard error once clients may connect.
// A second argument names a way to misbehave instead ("held",
// "code-not-a-number", "code-below-100", "endless-line",
// "closes-after-first-line", "drops-connections").
#include "sdl/fake_speech_server.h"

#include <csignal>
#include <cstdio>
#include <iostream>

int main(int argc, char **argv) {
  if (argc != 2 && argc != 3) {
    std::cerr << "usage: fake_speech_server <socket path> [behaviour]\n";
    return 2;
  }
  using Server = kelmo::testing::FakeSpeechServer;
  const Server::Behaviour behaviour =
      argc == 3 ? Server::FromName(argv[2]) : Server::Behaviour::Proper;
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGTERM);
  sigaddset(&ending, SIGINT);
  pthread_sigmask(SIG_BLOCK, &ending, nullptr); // the server's thread too
  Server server(argv[1], behaviour, [](const auto &heard) {
    std::string text = heard.Text;
    for (char &c : text)
      if (c == '\n')
        c = ' ';
    std::printf("%s %s\n", heard.Priority.c_str(), text.c_str());
    std::fflush(stdout);
  });
  std::cerr << "listening\n";
  int signal = 0;
  sigwait(&ending, &signal);
  return 0;
}
