#pragma once

#include "platform/services/narration_setting.h"
#include "platform/services/speaker.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace kelmo::sdl {

// The narration on the Linux desktop: each sentence goes to the speech
// server screen readers use (speech-dispatcher), in its own voice queue, in
// the narration's language. It speaks only while a screen reader runs in the
// player's session, or when the player's setting asks for it; "off" never
// speaks.
//
// The game thread only puts a sentence in a short queue. A worker thread
// asks the desktop about its screen reader, connects to the server and
// speaks (SsipConnection: every reply bounded in size and time), so a slow,
// stuck, missing or misbehaving server never holds the game up. The server
// is never started from here: while none answers, sentences are dropped, and
// the server is tried again after a pause that grows while it keeps failing
// (ServerBackoff). Only the start waits, at most a quarter of a second, for
// the desktop's first answer, so a reader hears the game's first words.
class Speaker : public platform::Speaker {
public:
  // Whether the desktop's screen reader runs, asked on the worker thread
  // now and every two seconds while the setting leaves it to the desktop.
  using ScreenReaderProbe = std::function<bool()>;

  // The most sentences that wait for the server; more drop the oldest.
  static constexpr std::size_t QueueLimit = 64;

  // The player's setting from the environment, and the desktop's own answer.
  Speaker();
  Speaker(platform::NarrationSetting setting, ScreenReaderProbe screenReaderRuns);
  ~Speaker() override;
  Speaker(const Speaker &) = delete;
  Speaker &operator=(const Speaker &) = delete;

  bool Listening() const override;
  void Say(const std::string &sentence, platform::Urgency urgency) override;

  struct Worker;

private:
  std::shared_ptr<Worker> Shared; // outlives this if the server holds the worker up
};

} // namespace kelmo::sdl
