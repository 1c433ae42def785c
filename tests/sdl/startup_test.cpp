#include "app/main_window.h"
#include "backends/sdl/video.h"
#include "backends/sdl/window.h"
#include "platform/driver/form_driver.h"
#include "support/media_files.h"
#include "support/temp_dir.h"
#include "support/test_form.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

std::string PictureName(int k) {
  return std::string("kelmo") + (k < 10 ? "0" : "") + std::to_string(k) + ".bmp";
}

// A picture file that cannot be loaded ends FormCreate there: the pictures
// before it work, it and all after it stay empty, one error is reported, and
// the window opens and the game starts all the same.
TEST(Startup, MissingPictureIsReportedOnceAndTheGameStillOpens) {
  TempDir dir;
  for (int k = 0; k < TForm1::PictureCount; ++k)
    if (k != 3)
      WriteBmp(dir.File(PictureName(k)), 4, 4, std::vector<std::uint32_t>(16, PictureColor(k)));

  sdl::Video video;
  TestForm t;
  for (platform::Bitmap &picture : t.Form.Pictures)
    picture = platform::Bitmap();
  t.Clock.Digits = {0, 1, 2, 3, 4}; // the calibration counts from 0 to 4
  RecordingReporter reporter;
  CurrentDirectory inGameDir(dir.Path());
  platform::FormDriver driver(t.Canvas, reporter, t.Host);
  sdl::Window window(MainWindowSpec(), t.Canvas, driver);
  driver.Connect(t.Form, window);
  driver.Start();

  ASSERT_EQ(reporter.Errors.size(), 1u);
  EXPECT_NE(reporter.Errors[0].find("kelmo03.bmp"), std::string::npos) << reporter.Errors[0];
  for (int k = 0; k < TForm1::PictureCount; ++k) {
    SCOPED_TRACE(PictureName(k));
    if (k < 3) {
      ASSERT_FALSE(t.Form.Pictures[k].Empty());
      EXPECT_EQ(t.Form.Pictures[k].Pixel(0, 0), platform::OpaquePixel(PictureColor(k)));
    } else {
      EXPECT_TRUE(t.Form.Pictures[k].Empty());
    }
  }
  EXPECT_TRUE(SDL_GetWindowFlags(window.Handle()) & SDL_WINDOW_SHOWN);
  EXPECT_EQ(t.Form.SoundOn, 1);
  EXPECT_GT(t.Form.DelayFactor, 0) << "activation ran the calibration";
  EXPECT_EQ(t.Canvas.Pixel(20, 15), platform::OpaquePixel(platform::clWhite))
      << "the first paint drew the board frame";
}

} // namespace
} // namespace kelmo::testing
