// What every backend's run shares: the form made on the backend's pieces and
// the session's own, and the driver wired to the window, the clock and the
// farewell mend before the game starts.
#include "platform/backend/game_session.h"

#include "platform/drawing/canvas.h"
#include "platform/driver/form_services.h"
#include "platform/errors/platform_error.h"
#include "platform/services/silent_speaker.h"
#include "support/fake_port.h"
#include "support/fakes.h"
#include "support/recording_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace kelmo::testing {
namespace {

// A backend's pieces, a form that says farewell through the player it was
// given, and the services the form was made with.
struct Session {
  Session() { Sound.Missing = {"voltage.wav"}; }
  platform::GameSession &Make() {
    Game.emplace(platform::BackendPieces{Screen, Sound, Reporter, Host, Voice},
                 [this](const platform::FormServices &services, platform::Speaker &speaker) {
                   Spoken = &speaker;
                   Services.emplace(services);
                   auto form = std::make_unique<RecordingForm>(services.Canvas);
                   Form = form.get();
                   Form->WindowState = [this] {
                     return std::string(Port.Shown ? "shown" : "hidden");
                   };
                   platform::MediaPlayer &player = services.MediaPlayer1;
                   Form->OnClose = [this, &player] {
                     player.FileName = "voltage.wav";
                     player.Open();
                     Form->Log.push_back("farewell went on");
                   };
                   return form;
                 });
    return *Game;
  }

  BoxTextRasterizer Text;
  platform::Canvas Screen{737, 586, Text};
  RecordingMediaPlayer Sound;
  RecordingReporter Reporter;
  RecordingHost Host;
  platform::SilentSpeaker Voice;
  platform::Speaker *Spoken = nullptr;
  FakePort Port{Screen};
  std::optional<platform::FormServices> Services;
  RecordingForm *Form = nullptr;
  std::optional<platform::GameSession> Game;
};

TEST(GameSession, MakesTheFormOnTheBackendsPiecesAndItsOwn) {
  Session session;
  platform::GameSession &game = session.Make();
  ASSERT_TRUE(session.Services);
  const platform::FormServices &services = *session.Services;
  EXPECT_EQ(&services.Canvas, &session.Screen);
  EXPECT_EQ(&services.MediaPlayer1, &game.Player) << "the form plays through the farewell mend";
  EXPECT_EQ(&services.Clock, &game.Time);
  EXPECT_EQ(&services.Random, &game.Random);
  EXPECT_EQ(&services.Host, &session.Host);
  EXPECT_EQ(&services.Stalls, &game.Driver) << "the driver watches the speed measurement";
  EXPECT_EQ(session.Spoken, &session.Voice) << "the narration speaks through the backend's speaker";
  EXPECT_TRUE(session.Form->Log.empty()) << "nothing runs before the window is there";
}

TEST(GameSession, RunsTheFormInTheWindowUntilItsWaitEnds) {
  Session session;
  platform::GameSession &game = session.Make();
  session.Port.Waits.push_back([&] { game.Driver.KeyDown(platform::vk::Up); });
  game.Run(session.Port);
  EXPECT_EQ(session.Form->Log, (std::vector<std::string>{"create hidden", "activate shown",
                                                         "paint on black", "key 38"}));
}

// A close request from outside, with the farewell cue missing: reported once,
// the farewell goes on in silence, and the game ends with status 0.
TEST(GameSession, ArmsTheFarewellMendForCloseRequests) {
  Session session;
  platform::GameSession &game = session.Make();
  session.Port.Waits.push_back([&] { game.Driver.CloseRequested(); });
  game.Run(session.Port);
  EXPECT_EQ(session.Form->Log.back(), "farewell went on");
  EXPECT_EQ(session.Reporter.Errors.size(), 1u);
  EXPECT_EQ(session.Host.Statuses, std::vector<int>{0});
}

// The start-up measurement waits on the clock alone: each reading must keep
// the window answering.
TEST(GameSession, TheClockBeatsTheDriversHeartbeat) {
  Session session;
  platform::GameSession &game = session.Make();
  game.Run(session.Port);
  const int pumps = session.Port.Pumps;
  session.Port.Now += 1000;
  game.Time.SecondsDigit();
  EXPECT_GT(session.Port.Pumps, pumps);
}

} // namespace
} // namespace kelmo::testing
