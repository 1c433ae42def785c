// Draws the game's pictures and synthesises its cues into the folder the
// game runs in: kelmo_assetgen <output folder>

#include "app/picture_files.h"
#include "bmp_file.h"
#include "cue_sounds.h"
#include "font_lookup.h"
#include "ico_file.h"
#include "pictures.h"
#include "png_file.h"
#include "ui/picture_roles.h"
#include "wav_writer.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

int main(int argc, char **argv) {
  using namespace kelmo::assetgen;
  if (argc != 2) {
    std::cerr << "usage: kelmo_assetgen <output folder>\n";
    return 2;
  }
  try {
    std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    TextPainter text(FindBoldSansFont());
    std::vector<kelmo::art::Image> pictures = MakePictures(text);
    for (int number = 0; number < kelmo::picture::Count; ++number)
      WriteBmp(folder / kelmo::PictureFileName(number), pictures[number]);
    for (const Cue &cue : MakeCues())
      WriteWav(folder / cue.FileName, cue.Samples);
    WritePng(folder / "kelmo.png", AppIcon());
    // The desktop's icon theme, at the sizes software centres and menus ask for.
    for (int side : {48, 128, 256})
      WritePng(folder / ("kelmo-" + std::to_string(side) + ".png"), AppIcon(side));
    // The browser page's icons, for a phone's home screen and its splash.
    for (int side : {192, 512})
      WritePng(folder / ("kelmo-" + std::to_string(side) + ".png"), AppIcon(side));
    // The Windows program's icon, at the sizes Explorer and the taskbar use,
    // up to Explorer's large views.
    WriteIco(folder / "kelmo.ico",
             {AppIcon(16), AppIcon(24), AppIcon(32), AppIcon(48), AppIcon(64), AppIcon(256)});
  } catch (const std::exception &error) {
    std::cerr << "kelmo_assetgen: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
