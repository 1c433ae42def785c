// The game's pictures and cues, one at a time missing, cut short, not a
// picture or sound at all, not a regular file, or a valid file past the
// memory a picture or a cue may take, loaded by the real loaders: the
// failure is reported with the file's name, the running handler ends where it
// should, and the game plays on.
#include "app/form.h"
#include "app/picture_files.h"
#include "platform/backend/chosen_backend.h"
#include "platform/drawing/canvas.h"
#include "platform/errors/error_report.h"
#include "sound/cue_files.h"
#include "support/fakes.h"
#include "support/media_files.h"
#include "support/temp_dir.h"
#include "support/test_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace kelmo::testing {
namespace {

namespace fs = std::filesystem;
namespace vk = platform::vk;

enum class Damage {
  Missing,
  Truncated,
  NotMedia,
  NamedPipe, // nobody writes to it: an ordinary open would wait forever
  Device,    // /dev/zero: an ordinary read would never end
  Oversized, // a picture past the decoded budget, a cue past the longest allowed
  OneHertz,  // a cue of 8 kB at 1 Hz, hours of sound once converted
};

std::string DamageName(Damage damage) {
  switch (damage) {
  case Damage::Missing:
    return "missing";
  case Damage::Truncated:
    return "truncated";
  case Damage::NotMedia:
    return "not_media";
  case Damage::NamedPipe:
    return "named_pipe";
  case Damage::Device:
    return "device";
  case Damage::Oversized:
    return "oversized";
  case Damage::OneHertz:
    return "one_hertz";
  }
  return "";
}

// Named pipes and devices in the game's folder exist only on POSIX systems.
#ifdef _WIN32
#define KELMO_SPECIAL_FILE_DAMAGES
#else
#define KELMO_SPECIAL_FILE_DAMAGES Damage::NamedPipe, Damage::Device,
#endif
const Damage PictureDamages[] = {Damage::Missing, Damage::Truncated, Damage::NotMedia,
                                 KELMO_SPECIAL_FILE_DAMAGES Damage::Oversized};
const Damage CueDamages[] = {Damage::Missing, Damage::Truncated, Damage::NotMedia,
                             KELMO_SPECIAL_FILE_DAMAGES Damage::Oversized, Damage::OneHertz};

// The game's own generated files in a folder of their own, one of them damaged.
struct GameFolder {
  explicit GameFolder(const std::string &damaged, Damage damage) {
    for (int k = 0; k < TForm1::PictureCount; ++k)
      Copy(PictureFileName(k));
    for (const char *cue : CueFiles)
      Copy(cue);
    const std::string file = Dir.File(damaged);
    switch (damage) {
    case Damage::Missing:
      fs::remove(file);
      break;
    case Damage::Truncated:
      WriteBytes(file, ReadBytes(file).substr(0, 20));
      break;
    case Damage::NotMedia:
      WriteBytes(file, "this is a note, not a picture or a sound\n");
      break;
    case Damage::NamedPipe:
      fs::remove(file);
      MakeSpecialFile(file, SpecialFile::NamedPipe);
      break;
    case Damage::Device:
      fs::remove(file);
      MakeSpecialFile(file, SpecialFile::Device);
      break;
    case Damage::Oversized:
      // Small files both: 1 kB for a 4096 x 4096 picture, 31 s of 8 kHz mono.
      WriteBytes(file, damaged.ends_with(".bmp") ? RleBmpBytes(4096, 4096)
                                                 : WavBytes(8000, 8, 1, 8000 * 31));
      break;
    case Damage::OneHertz:
      WriteBytes(file, WavBytes(1, 16, 1, 4000));
      break;
    }
  }
  void Copy(const std::string &name) {
    fs::copy_file(fs::path(KELMO_GAME_DIR) / name, Dir.Path() / name);
  }
  TempDir Dir;
};

// A form with the real picture loading and the real cue player, started in
// the game folder, on an in-memory canvas.
struct RealFilesForm {
  explicit RealFilesForm(const fs::path &folder) : InFolder(folder) {
    Clock.Digits = {0, 1, 2, 3, 4}; // the speed measurement counts from 0 to 4
  }

  void Run(const std::function<void()> &handler) { platform::RunHandler(Reporter, handler); }
  void Start() {
    Run([&] { Form.FormCreate(); });
    Run([&] { Form.FormActivate(); });
  }
  int Balls() const {
    int balls = 0;
    for (int r = 2; r <= 10; ++r)
      for (int c = 2; c <= 10; ++c)
        balls += !(Form.Board[r][c] == EmptyCode);
    return balls;
  }
  void Click(int row, int col) { // board indices
    Run([&] { Form.FormMouseDown(platform::MouseButton::Left, CellX(col) + 28, CellY(row) + 28); });
  }

  CurrentDirectory InFolder;
  BoxTextRasterizer Text;
  platform::Canvas Canvas{TForm1::ClientWidth, TForm1::ClientHeight, Text};
  ChosenBackend::MediaPlayer Player; // the backend's own, as the program plays cues
  ScriptedClock Clock;
  ScriptedRandom Random;
  ThrowingHost Host;
  RecordingReporter Reporter;
  platform::NoStalls Stalls;
  TForm1 Form{FormServices{Canvas, Player, Clock, Random, Host, Stalls}};
};

void ExpectOneErrorNaming(const RecordingReporter &reporter, const std::string &file) {
  ASSERT_EQ(reporter.Errors.size(), 1u);
  EXPECT_NE(reporter.Errors[0].find(file), std::string::npos) << reporter.Errors[0];
}

// After a failure the game must still answer: a key moves the cursor frame
// and the screen is drawn.
void ExpectPlayGoesOn(RealFilesForm &game) {
  int column = game.Form.CursorCol;
  std::size_t errors = game.Reporter.Errors.size();
  game.Run([&] { game.Form.FormKeyDown(vk::Right); });
  EXPECT_EQ(game.Form.CursorCol, column == 9 ? 1 : column + 1);
  EXPECT_EQ(game.Reporter.Errors.size(), errors);
  EXPECT_EQ(game.Canvas.Pixel(20, 15), platform::OpaquePixel(platform::clWhite));
}

class BadPicture : public ::testing::TestWithParam<std::tuple<int, Damage>> {};

TEST_P(BadPicture, LeavesItAndTheLaterPicturesEmptyAndPlaysOn) {
  auto [k, damage] = GetParam();
  GameFolder folder(PictureFileName(k), damage);
  RealFilesForm game(folder.Dir.Path());
  game.Start();

  ExpectOneErrorNaming(game.Reporter, PictureFileName(k));
  for (int picture = 0; picture < TForm1::PictureCount; ++picture)
    EXPECT_EQ(game.Form.Pictures[picture].Empty(), picture >= k) << PictureFileName(picture);
  EXPECT_GT(game.Form.DelayFactor, 0) << "the start-up went on";
  EXPECT_GE(game.Balls(), 1);
  ExpectPlayGoesOn(game);
}

INSTANTIATE_TEST_SUITE_P(EveryPicture, BadPicture,
                         ::testing::Combine(::testing::Range(0, TForm1::PictureCount),
                                            ::testing::ValuesIn(PictureDamages)),
                         [](const auto &info) {
                           return "kelmo" + std::to_string(std::get<0>(info.param)) + "_" +
                                  DamageName(std::get<1>(info.param));
                         });

// What each cue's failure cuts short, checked after the event that opens it.
struct CueCase {
  const char *Cue;
  std::function<void(RealFilesForm &)> Event;
  std::function<void(RealFilesForm &)> Check;
};

const CueCase CueCases[] = {
    {ReadyCue, [](RealFilesForm &) {},
     [](RealFilesForm &game) {
       // The speed was stored before the cue; only the last pause is lost.
       EXPECT_GT(game.Form.DelayFactor, 0);
       EXPECT_EQ(game.Balls(), 5);
     }},
    {RemovalCue, [](RealFilesForm &) {},
     [](RealFilesForm &game) {
       // The first ball's run check ends the start-up before the calibration.
       EXPECT_EQ(game.Balls(), 1);
       EXPECT_EQ(game.Form.DelayFactor, 0);
     }},
    {MoveCue,
     [](RealFilesForm &game) {
       game.Form.DelayFactor = 0;
       game.Form.Board[2][2] = "12";
       game.Form.Board[2][3] = EmptyCode;
       game.Click(2, 2);
       game.Click(2, 3);
     },
     [](RealFilesForm &game) {
       // The move ends before the ball travels; it stays selected.
       EXPECT_EQ(game.Form.Board[2][2].View(), "12");
       EXPECT_EQ(game.Form.NoSelection, 0);
     }},
    {RefusedCue,
     [](RealFilesForm &game) {
       for (int c = 2; c <= 10; ++c)
         game.Form.Board[2][c] = EmptyCode;
       game.Form.Board[2][2] = "12";
       game.Form.Board[2][3] = "13";
       game.Form.Board[3][2] = "14";
       game.Form.Board[3][3] = "15";
       game.Click(2, 2);
       game.Click(2, 10);
     },
     [](RealFilesForm &game) {
       EXPECT_EQ(game.Form.Board[2][2].View(), "12");
       EXPECT_EQ(game.Form.NoSelection, 0);
     }},
    {GameOverCue,
     [](RealFilesForm &game) {
       // Fill all but one cell with no run possible, then spawn the last ball.
       for (int r = 2; r <= 10; ++r)
         for (int c = 2; c <= 10; ++c)
           game.Form.Board[r][c] = std::string("1") + char('2' + (r + 2 * c) % 6);
       game.Form.Board[10][10] = EmptyCode;
       game.Form.SpawnCount = 4;
       game.Run([&] { game.Form.SpawnBalls(); });
     },
     [](RealFilesForm &game) {
       // The board is full, but the game-over flag was never set.
       EXPECT_EQ(game.Balls(), 81);
       EXPECT_EQ(game.Form.GameOver, 0);
     }},
    {FarewellCue, [](RealFilesForm &game) { game.Run([&] { game.Form.FormKeyDown(vk::Escape); }); },
     [](RealFilesForm &) {
       // Reaching this line at all means the program did not end.
     }},
};

class BadCue : public ::testing::TestWithParam<std::tuple<int, Damage>> {};

TEST_P(BadCue, IsReportedByNameAndCutsShortOnlyItsEvent) {
  auto [index, damage] = GetParam();
  const CueCase &cue = CueCases[index];
  GameFolder folder(cue.Cue, damage);
  RealFilesForm game(folder.Dir.Path());
  game.Start();
  cue.Event(game);

  ExpectOneErrorNaming(game.Reporter, cue.Cue);
  cue.Check(game);
  ExpectPlayGoesOn(game);
}

INSTANTIATE_TEST_SUITE_P(EveryCue, BadCue,
                         ::testing::Combine(::testing::Range(0,
                                                             static_cast<int>(std::size(CueCases))),
                                            ::testing::ValuesIn(CueDamages)),
                         [](const auto &info) {
                           std::string cue = CueCases[std::get<0>(info.param)].Cue;
                           return cue.substr(0, cue.find('.')) + "_" +
                                  DamageName(std::get<1>(info.param));
                         });

} // namespace
} // namespace kelmo::testing
