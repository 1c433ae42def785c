// Prints 1 when the desktop's setting asks for a screen reader, 0 when not,
// as the game reads it from the player's settings database: each run starts
// afresh, so a test may give each its own database.
#include "backends/sdl/screen_reader_setting.h"

#include <cstdio>

int main() {
  std::printf("%d\n", kelmo::sdl::DesktopSettingAsksForReader() ? 1 : 0);
  return 0;
}
