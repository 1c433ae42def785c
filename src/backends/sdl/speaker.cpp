#include "backends/sdl/speaker.h"

#include "backends/sdl/narration_timetable.h"
#include "backends/sdl/screen_reader_signs.h"
#include "backends/sdl/speech_socket.h"
#include "backends/sdl/ssip_connection.h"
#include "narration/spoken_language.h"
#include "platform/services/narration_choice.h"

#include <fcntl.h>
#include <pthread.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace kelmo::sdl {

namespace {

using Clock = NarrationClock;

// How long the start of the game waits for the desktop's first answer.
constexpr auto FirstAnswerWait = std::chrono::milliseconds(250);
// How long a speech server may take to answer one command.
constexpr auto ReplyTimeout = std::chrono::milliseconds(2000);
// How long the end of the game waits for the last sentences, and then for the
// worker to leave a server that holds it up.
constexpr auto FarewellWait = std::chrono::milliseconds(500);

struct Sentence {
  std::string Text;
  platform::Urgency Urgency;
};

// News of play waits its turn in the server's queue, as Orca's own speech
// does ("message": the server drops waiting "text" when more comes, and a
// quick player makes more); the end of the game and a failure cut in.
const char *PriorityOf(platform::Urgency urgency) {
  return urgency == platform::Urgency::Assertive ? "important" : "message";
}

// "user:kelmo:narration", as the server lists its clients; a login name with
// anything but letters, digits, dots, dashes and underscores is left out.
std::string ClientName() {
  std::string user = "user";
  passwd entry{};
  passwd *found = nullptr;
  char buffer[1024];
  if (getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr) {
    const std::string name = found->pw_name;
    bool plain = !name.empty() && name.size() <= 64;
    for (const char c : name)
      plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_');
    if (plain)
      user = name;
  }
  return user + ":kelmo:narration";
}

// The narration's language as SSIP takes it: a tag of letters, digits and
// dashes (empty, and not sent, when it is anything else).
std::string LanguageTag(const std::string &language) {
  bool plain = !language.empty() && language.size() <= 35;
  for (const char c : language)
    plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '-');
  return plain ? language : std::string();
}

} // namespace

// What the game thread and the worker share. The worker holds it too, so a
// worker still leaving a stuck server when the game ends finds it alive.
struct Speaker::Worker {
  Worker(platform::NarrationSetting setting, ScreenReaderProbe probe)
      : Setting(setting), Probe(std::move(probe)),
        Speaks(platform::SpeaksNarration(setting, false)) {
    if (::pipe2(WakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
      WakePipe[0] = WakePipe[1] = -1;
  }
  ~Worker() {
    for (const int end : WakePipe)
      if (end >= 0)
        ::close(end);
  }

  void Run();
  void SpeakOne(const Sentence &sentence, SsipConnection &connection, ServerBackoff &backoff);

  const platform::NarrationSetting Setting;
  const ScreenReaderProbe Probe;
  std::atomic<bool> Speaks;
  // Made readable once the game can wait no longer: it cuts every wait of
  // the connection short.
  int WakePipe[2] = {-1, -1};

  std::mutex Lock; // guards everything below
  std::condition_variable Wake;
  std::deque<Sentence> Queue;
  bool Stopping = false;
  bool Answered = false; // the desktop's first answer is in
  bool Finished = false;
  std::string LastRefusal; // said once on the error stream, not for every try
};

void Speaker::Worker::SpeakOne(const Sentence &sentence, SsipConnection &connection,
                               ServerBackoff &backoff) {
  if (!connection.IsOpen()) {
    if (!backoff.MayTry(Clock::now()))
      return; // dropped: the server failed a moment ago
    const SpeechSocket socket = FindSpeechSocket();
    if (!socket.Refusal.empty() && socket.Refusal != LastRefusal) {
      LastRefusal = socket.Refusal;
      std::fprintf(stderr, "%s\n", socket.Refusal.c_str());
    }
    if (!socket.Refusal.empty() ||
        !connection.Open(socket.Path, ClientName(), LanguageTag(SpokenLanguage()))) {
      backoff.Failed(Clock::now());
      return;
    }
  }
  if (connection.Speak(sentence.Text, PriorityOf(sentence.Urgency)))
    backoff.Succeeded();
  else
    backoff.Failed(Clock::now()); // the next try, after the pause, on a fresh connection
}

void Speaker::Worker::Run() {
  // Signals are blocked here (see the constructor); writes to a server that
  // went away fail instead of raising SIGPIPE.
  const bool askDesktop = Setting == platform::NarrationSetting::Auto;
  ReaderQuestion question;
  ServerBackoff backoff;
  SsipConnection connection(WakePipe[0], ReplyTimeout);
  std::unique_lock<std::mutex> lock(Lock);
  for (;;) {
    if (askDesktop && question.Due(Clock::now())) {
      lock.unlock();
      Speaks = platform::SpeaksNarration(Setting, Probe());
      lock.lock();
      question.AskedAt(Clock::now());
      if (!Answered) {
        Answered = true;
        Wake.notify_all();
      }
    }
    const auto ready = [this] { return Stopping || !Queue.empty(); };
    if (askDesktop)
      Wake.wait_until(lock, question.NextAt(), ready);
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
    SpeakOne(sentence, connection, backoff);
    lock.lock();
  }
  lock.unlock();
  connection.Quit();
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
  // A server that holds the worker up: what still waits is dropped, and
  // every wait of the connection ends at once.
  Shared->Queue.clear();
  if (Shared->WakePipe[1] >= 0)
    (void)!::write(Shared->WakePipe[1], "x", 1);
  // A worker still inside the desktop's question is left to the end of the
  // process; it holds its own share of the state.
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
