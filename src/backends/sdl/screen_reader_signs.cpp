#include "backends/sdl/screen_reader_signs.h"

#include "backends/sdl/screen_reader_flag.h"
#include "backends/sdl/screen_reader_process.h"
#include "backends/sdl/screen_reader_setting.h"

namespace kelmo::sdl {

bool DesktopScreenReaderRuns() {
  // The quickest first; the bus last, since it may have to be waited for.
  return ScreenReaderProcessRuns() || DesktopSettingAsksForReader() || BusSaysScreenReaderRuns();
}

} // namespace kelmo::sdl
