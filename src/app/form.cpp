#include "app/form.h"

#include "app/picture_files.h"
#include "platform/drawing/canvas.h"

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
  for (int k = 0; k < PictureCount; ++k)
    Pictures[k].LoadFromFile(PictureFileName(k));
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
