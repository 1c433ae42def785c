#include "backends/sdl/speaker.h"

#include "backends/sdl/screen_reader_flag.h"
#include "platform/services/narration_choice.h"

#include <libspeechd.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace kelmo::sdl {

namespace {

using Clock = std::chrono::steady_clock;

// A player who starts a screen reader during a game is heard within this.
constexpr auto ProbeInterval = std::chrono::seconds(3);
// How long the start of the game waits for the desktop's first answer.
constexpr auto FirstAnswerWait = std::chrono::milliseconds(250);
// Without a server, sentences are dropped for this long before the next
// try: each failed try costs a little (and libspeechd keeps a few bytes).
constexpr auto RetryInterval = std::chrono::seconds(1);
// How long the end of the game waits for the last sentences, and then for a
// server that holds the worker up.
constexpr auto FarewellWait = std::chrono::milliseconds(500);

struct Sentence {
  std::string Text;
  platform::Urgency Urgency;
};

// News of play waits in the server's text queue, spoken in order; the end
// of the game and a failure cut in.
SPDPriority PriorityOf(platform::Urgency urgency) {
  return urgency == platform::Urgency::Assertive ? SPD_IMPORTANT : SPD_TEXT;
}

} // namespace

// What the game thread and the worker share. The worker holds it too, so a
// worker still waiting on a stuck server when the game ends finds it alive.
struct Speaker::Worker {
  Worker(platform::NarrationSetting setting, ScreenReaderProbe probe)
      : Setting(setting), Probe(std::move(probe)),
        Speaks(platform::SpeaksNarration(setting, false)) {}

  void Run();
  void Connect();
  void Disconnect();

  const platform::NarrationSetting Setting;
  const ScreenReaderProbe Probe;
  std::atomic<bool> Speaks;

  std::mutex Lock; // guards everything below
  std::condition_variable Wake;
  std::deque<Sentence> Queue;
  bool Stopping = false;
  bool Answered = false; // the desktop's first answer is in
  bool Finished = false;
  SPDConnection *Connection = nullptr; // only the worker opens and closes it
};

void Speaker::Worker::Connect() {
  char *error = nullptr;
  // No autospawn: a desktop without a running server stays silent.
  SPDConnection *connection =
      spd_open2("kelmo", "narration", nullptr, SPD_MODE_SINGLE, nullptr, 0, &error);
  std::free(error);
  std::lock_guard<std::mutex> guard(Lock);
  Connection = connection;
}

void Speaker::Worker::Disconnect() {
  SPDConnection *connection;
  {
    std::lock_guard<std::mutex> guard(Lock);
    connection = std::exchange(Connection, nullptr);
  }
  if (connection != nullptr)
    spd_close(connection);
}

void Speaker::Worker::Run() {
  // Signals are blocked here (see the constructor), so a server that went
  // away costs a failed write, not a SIGPIPE.
  const bool askDesktop = Setting == platform::NarrationSetting::Auto;
  Clock::time_point nextProbe = Clock::now();
  Clock::time_point nextConnect = nextProbe;
  std::unique_lock<std::mutex> lock(Lock);
  for (;;) {
    if (askDesktop && Clock::now() >= nextProbe) {
      lock.unlock();
      Speaks = platform::SpeaksNarration(Setting, Probe());
      lock.lock();
      nextProbe = Clock::now() + ProbeInterval;
      if (!Answered) {
        Answered = true;
        Wake.notify_all();
      }
    }
    const auto ready = [this] { return Stopping || !Queue.empty(); };
    if (askDesktop)
      Wake.wait_until(lock, nextProbe, ready);
    else
      Wake.wait(lock, ready);
    if (Queue.empty()) {
      if (Stopping)
        break;
      continue;
    }
    Sentence sentence = std::move(Queue.front());
    Queue.pop_front();
    lock.unlock();
    if (Connection == nullptr && Clock::now() >= nextConnect) {
      Connect();
      if (Connection == nullptr)
        nextConnect = Clock::now() + RetryInterval;
    }
    if (Connection != nullptr &&
        spd_say(Connection, PriorityOf(sentence.Urgency), sentence.Text.c_str()) < 0)
      Disconnect(); // the next sentence tries a fresh connection
    lock.lock();
  }
  lock.unlock();
  Disconnect();
  lock.lock();
  Finished = true;
  Wake.notify_all();
}

Speaker::Speaker()
    : Speaker(platform::NarrationSettingFromEnvironment(), DesktopScreenReaderRuns) {}

Speaker::Speaker(platform::NarrationSetting setting, ScreenReaderProbe screenReaderRuns)
    : Shared(std::make_shared<Worker>(setting, std::move(screenReaderRuns))) {
  if (setting == platform::NarrationSetting::Off)
    return; // no thread, no connection, no question to the desktop
  // The worker takes no signal (close requests are the game thread's): it
  // starts with all of them blocked, as this thread has them while it
  // starts it.
  sigset_t all;
  sigset_t before;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, &before);
  std::thread([worker = Shared] { worker->Run(); }).detach();
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  // The game's first words ("Please wait") come at once: a desktop that
  // answers promptly has its reader hear them.
  if (setting == platform::NarrationSetting::Auto) {
    std::unique_lock<std::mutex> lock(Shared->Lock);
    Shared->Wake.wait_for(lock, FirstAnswerWait, [this] { return Shared->Answered; });
  }
}

Speaker::~Speaker() {
  if (Shared->Setting == platform::NarrationSetting::Off)
    return;
  std::unique_lock<std::mutex> lock(Shared->Lock);
  // The last sentences (the farewell, the final score) still go out, for
  // as long as the server takes them promptly.
  Shared->Stopping = true;
  Shared->Wake.notify_all();
  if (Shared->Wake.wait_for(lock, FarewellWait, [this] { return Shared->Finished; }))
    return;
  // A server that takes a sentence and never answers holds the worker in a
  // read: ending the connection's socket ends that read.
  Shared->Queue.clear();
  if (Shared->Connection != nullptr)
    shutdown(Shared->Connection->socket, SHUT_RDWR);
  // A worker still stuck (in a connection's first handshake) is left to the
  // end of the process; it holds its own share of the state.
  Shared->Wake.wait_for(lock, FarewellWait, [this] { return Shared->Finished; });
}

bool Speaker::Listening() const {
  return Shared->Speaks.load(std::memory_order_relaxed);
}

void Speaker::Say(const std::string &sentence, platform::Urgency urgency) {
  if (!Listening())
    return;
  std::lock_guard<std::mutex> guard(Shared->Lock);
  if (Shared->Queue.size() >= QueueLimit)
    Shared->Queue.pop_front();
  Shared->Queue.push_back({sentence, urgency});
  Shared->Wake.notify_one();
}

} // namespace kelmo::sdl
