// A speech server for the end-to-end tests: listens on the unix socket it is
// given, as speech-dispatcher would, and prints each sentence it is asked to
// say as one line "<priority> <sentence>" until it is ended (SIGTERM or
// SIGINT). It says "listening" on standard error once clients may connect.
#include "sdl/fake_speech_server.h"

#include <csignal>
#include <cstdio>
#include <iostream>

int main(int argc, char **argv) {
  if (argc != 2) {
    std::cerr << "usage: fake_speech_server <socket path>\n";
    return 2;
  }
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGTERM);
  sigaddset(&ending, SIGINT);
  pthread_sigmask(SIG_BLOCK, &ending, nullptr); // the server's thread too
  kelmo::testing::FakeSpeechServer server(argv[1], false, [](const auto &heard) {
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
