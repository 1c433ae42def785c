#include "app/form.h"

#include "platform/drawing/canvas.h"
#include "platform/text/number_text.h"

#include <filesystem>

namespace kelmo {

TForm1::TForm1(const FormServices &services)
    : Canvas(services.Canvas), MediaPlayer1(services.MediaPlayer1), Clock(services.Clock),
      Random(services.Random), Host(services.Host), Stalls(services.Stalls) {}

void TForm1::FormCreate() {
  SoundOn = 1;
  AppDir = std::filesystem::current_path().string();
  // The bitmaps exist from here on; a file that fails to load ends this
  // handler, leaving that picture and the ones after it empty.
  for (int k = 0; k < PictureCount; ++k) {
    // "kelmo00.bmp" to "kelmo15.bmp": the number in two digits.
    std::string fileName = k < 10 ? "kelmo0" : "kelmo";
    fileName += platform::IntToStr(k);
    fileName += ".bmp";
    Pictures[k].LoadFromFile(fileName);
  }
}

void TForm1::FormActivate() {
  NoSelection = 1;
  FrameMode = 1;
  NewGame();
  Calibrate();
  Pause();
}

void TForm1::FormPaint() {
  DrawScreen();
}

void TForm1::FormClose() {
  ExitGame();
}

} // namespace kelmo
