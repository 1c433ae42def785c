#include "backends/sdl/speaker.h"
#include "narration/spoken_language.h"
#include "sdl/fake_speech_server.h"
#include "support/narration_choices.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace kelmo::testing {
namespace {

using namespace std::chrono_literals;
using platform::NarrationSetting;
using platform::Urgency;

// Long enough for a loaded machine; only a broken speaker waits it out.
constexpr auto Patience = 10s;

// The speech server's address points into a fresh folder for each test.
class SpeechDispatcherSpeakerTest : public ::testing::Test {
protected:
  SpeechDispatcherSpeakerTest() {
    if (const char *old = std::getenv("SPEECHD_ADDRESS"))
      Saved = old;
    ::setenv("SPEECHD_ADDRESS", ("unix_socket:" + SocketPath).c_str(), 1);
  }
  ~SpeechDispatcherSpeakerTest() override {
    if (Saved.empty())
      ::unsetenv("SPEECHD_ADDRESS");
    else
      ::setenv("SPEECHD_ADDRESS", Saved.c_str(), 1);
  }

  static std::vector<std::string> Texts(const std::vector<FakeSpeechServer::Heard> &heard) {
    std::vector<std::string> texts;
    for (const auto &sentence : heard)
      texts.push_back(sentence.Text);
    return texts;
  }

  TempDir Folder;
  const std::string SocketPath = Folder.File("speechd.sock");
  std::string Saved;
};

const auto NoReader = [] { return false; };
const auto Reader = [] { return true; };

TEST_F(SpeechDispatcherSpeakerTest, SentencesReachTheServerInOrderWithTheirPriority) {
  FakeSpeechServer server(SocketPath);
  {
    sdl::Speaker speaker(NarrationSetting::On, NoReader);
    ASSERT_TRUE(speaker.Listening());
    speaker.Say("Row 1, column 1: empty", Urgency::Polite);
    speaker.Say(".Two lines\n.the second with a dot", Urgency::Polite);
    speaker.Say("Game over. Score 10. Press F2 for a new game", Urgency::Assertive);
    const auto heard = server.WaitForSentences(3, Patience);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].Text, "Row 1, column 1: empty");
    EXPECT_EQ(heard[1].Text, ".Two lines\n.the second with a dot");
    EXPECT_EQ(heard[2].Text, "Game over. Score 10. Press F2 for a new game");
    EXPECT_EQ(heard[0].Priority, "message");
    EXPECT_EQ(heard[1].Priority, "message");
    EXPECT_EQ(heard[2].Priority, "important");
  }
  EXPECT_EQ(server.WaitForClients(1, 0ms), 1u) << "one connection for the whole game";
  EXPECT_FALSE(SpokenLanguage().empty());
  EXPECT_EQ(server.Language(), SpokenLanguage()) << "the server reads them in their language";
}

TEST_F(SpeechDispatcherSpeakerTest, WithNoServerItStartsNoneAndTriesAgainLater) {
  {
    // Where the desktop's own server would listen, in a folder of our own.
    const std::string runtime =
        std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
    ::setenv("XDG_RUNTIME_DIR", Folder.Path().c_str(), 1);
    ::unsetenv("SPEECHD_ADDRESS");
    {
      sdl::Speaker speaker(NarrationSetting::On, NoReader);
      speaker.Say("nobody hears this", Urgency::Polite);
      speaker.Say("nor this", Urgency::Assertive);
    }
    // A speaker that started a server would have left it listening here.
    EXPECT_FALSE(std::filesystem::exists(Folder.Path() / "speech-dispatcher"));
    if (runtime.empty())
      ::unsetenv("XDG_RUNTIME_DIR");
    else
      ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("SPEECHD_ADDRESS", ("unix_socket:" + SocketPath).c_str(), 1);
  }

  sdl::Speaker speaker(NarrationSetting::On, NoReader);
  speaker.Say("lost", Urgency::Polite);
  FakeSpeechServer server(SocketPath); // the player starts one during the game
  // Sentences said soon after a failed try are dropped (the first may have
  // come after the server); a later one reaches the new server.
  std::vector<std::string> heard;
  for (int tries = 0; tries < 50 && (heard.empty() || heard.back() != "heard"); ++tries) {
    speaker.Say("heard", Urgency::Polite);
    heard = Texts(server.WaitForSentences(heard.size() + 1, 200ms));
  }
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), "heard");
}

TEST_F(SpeechDispatcherSpeakerTest, AServerThatWentAwayIsReplacedByTheNextOne) {
  sdl::Speaker speaker(NarrationSetting::On, NoReader);
  {
    FakeSpeechServer first(SocketPath);
    speaker.Say("to the first", Urgency::Polite);
    EXPECT_EQ(Texts(first.WaitForSentences(1, Patience)), std::vector<std::string>{"to the first"});
  }
  speaker.Say("dropped or lost with the first", Urgency::Polite);
  FakeSpeechServer second(SocketPath);
  std::vector<std::string> heard;
  for (int tries = 0; tries < 50 && heard.empty(); ++tries) {
    speaker.Say("to the second", Urgency::Polite);
    heard = Texts(second.WaitForSentences(1, 200ms));
  }
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), "to the second");
}

TEST_F(SpeechDispatcherSpeakerTest, AStuckServerHoldsOnlyTheWorkerAndSixtyFourSentencesWait) {
  FakeSpeechServer server(SocketPath, FakeSpeechServer::Behaviour::Held);
  sdl::Speaker speaker(NarrationSetting::On, NoReader);
  speaker.Say("0", Urgency::Polite);
  ASSERT_EQ(server.WaitForClients(1, Patience), 1u); // the worker took "0" and waits on the server
  for (int i = 1; i <= 100; ++i)
    speaker.Say(std::to_string(i), Urgency::Polite); // returns at once, server or not
  server.Release();
  // The 64 newest of those wait; the older ones were dropped.
  std::vector<std::string> expected{"0"};
  for (int i = 37; i <= 100; ++i)
    expected.push_back(std::to_string(i));
  EXPECT_EQ(Texts(server.WaitForSentences(expected.size(), Patience)), expected);
}

TEST_F(SpeechDispatcherSpeakerTest, TheGameEndsWhileTheServerNeverAnswers) {
  FakeSpeechServer server(SocketPath, FakeSpeechServer::Behaviour::Held);
  auto speaker = std::make_unique<sdl::Speaker>(NarrationSetting::On, NoReader);
  speaker->Say("never answered", Urgency::Polite);
  ASSERT_EQ(server.WaitForClients(1, Patience), 1u);
  speaker.reset(); // returns: a hang here is the fault
  SUCCEED();
}

// Servers that answer what the protocol does not allow, or nothing: each
// bad connection is ended by the speaker, the next try waits (1 s, then 2 s:
// at most three connections in the first three seconds, where a speaker
// without the pause makes one for each sentence), Say never waits for the
// server, and the game's end is not held up.
TEST_F(SpeechDispatcherSpeakerTest, AMisbehavingServerCostsOneConnectionAfterAnotherWithPauses) {
  using Behaviour = FakeSpeechServer::Behaviour;
  const struct {
    Behaviour Kind;
    bool SpeakerHangsUp; // the server does not close the connection itself
  } cases[] = {
      {Behaviour::CodeNotANumber, true},        {Behaviour::CodeBelow100, true},
      {Behaviour::EndlessLine, true},           {Behaviour::Held, true},
      {Behaviour::ClosesAfterFirstLine, false}, {Behaviour::DropsConnections, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(FakeSpeechServer::Name(c.Kind));
    FakeSpeechServer server(SocketPath, c.Kind);
    auto speaker = std::make_unique<sdl::Speaker>(NarrationSetting::On, NoReader);
    const auto start = std::chrono::steady_clock::now();
    // A sentence every 50 ms for 1.5 s, as a quick player makes them.
    for (int i = 0; i < 30; ++i) {
      speaker->Say("sentence " + std::to_string(i), Urgency::Polite);
      std::this_thread::sleep_for(50ms);
    }
    ASSERT_TRUE(speaker->Listening());
    const std::size_t connections = server.WaitForClients(1, Patience);
    EXPECT_GE(connections, 1u);
    if (std::chrono::steady_clock::now() - start < 3s) {
      EXPECT_LE(connections, 3u) << "reconnected without the pause";
    }
    if (c.SpeakerHangsUp) {
      EXPECT_GE(server.WaitForHangUps(1, Patience), 1u) << "the bad connection was kept";
    }
    EXPECT_TRUE(server.WaitForSentences(1, 0ms).empty());
    speaker.reset(); // returns: a hang here is the fault
  }
}

// A socket path longer than a socket address holds is refused, by one line
// on the error stream naming it, however often the speaker tries; no
// sentence goes to the socket its first 107 bytes name.
TEST_F(SpeechDispatcherSpeakerTest, ASocketPathThatDoesNotFitIsRefusedOnceByName) {
  std::string cut = Folder.File("");
  cut += std::string(107 - cut.size(), 's');
  const std::string tooLong = cut + "-the-rest";
  FakeSpeechServer server(cut);
  ::setenv("SPEECHD_ADDRESS", ("unix_socket:" + tooLong).c_str(), 1);
  ::testing::internal::CaptureStderr();
  {
    sdl::Speaker speaker(NarrationSetting::On, NoReader);
    // Past the first pause, so the speaker tries twice.
    for (int i = 0; i < 30; ++i) {
      speaker.Say("sentence", Urgency::Polite);
      std::this_thread::sleep_for(50ms);
    }
  }
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find(tooLong), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(server.WaitForClients(1, 0ms), 0u) << "spoke to the path cut short";
}

TEST_F(SpeechDispatcherSpeakerTest, SpeaksOnlyWhenTheSettingOrTheDesktopsReaderSaysSo) {
  for (const NarrationChoiceCase &c : NarrationChoices) {
    SCOPED_TRACE(Describe(c));
    FakeSpeechServer server(SocketPath);
    const bool reader = c.ScreenReaderRuns;
    sdl::Speaker speaker(c.Setting, [reader] { return reader; });
    // The desktop is asked on the worker thread: give it the time to answer.
    const auto deadline = std::chrono::steady_clock::now() + (c.Speaks ? Patience : 300ms);
    while (speaker.Listening() != c.Speaks && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(10ms);
    EXPECT_EQ(speaker.Listening(), c.Speaks);
    speaker.Say("a sentence", Urgency::Polite);
    speaker.Say("the last", Urgency::Polite);
    if (c.Speaks) {
      EXPECT_EQ(Texts(server.WaitForSentences(2, Patience)),
                (std::vector<std::string>{"a sentence", "the last"}));
    } else {
      EXPECT_TRUE(server.WaitForSentences(1, 300ms).empty());
      EXPECT_EQ(server.WaitForClients(1, 0ms), 0u) << "no connection without a listener";
    }
  }
}

} // namespace
} // namespace kelmo::testing
