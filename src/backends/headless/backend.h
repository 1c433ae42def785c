#pragma once

#include "backends/headless/media_player.h"
#include "backends/headless/process_host.h"
#include "backends/headless/reporter.h"
#include "backends/headless/speaker.h"
#include "backends/headless/text_rasterizer.h"
#include "backends/headless/window.h"
#include "os/posix/file_access.h"
#include "os/posix/locale_languages.h"
#include "platform/backend/backend_contract.h"

// The template of a backend's table (platform/backend/backend_contract.h):
// one line a piece, and the duty of each written beside its class. Here no
// display and no sound device: events come from standard input, the
// screen's digests and the cues go to standard output.
namespace kelmo::headless {

struct Backend {
  // Nothing to bring up: no display, no sound device.
  using System = platform::NoSystem;
  // Boxes where the characters go, the same on every machine.
  using TextRasterizer = headless::TextRasterizer;
  // A failure on the error stream.
  using Reporter = headless::Reporter;
  // Cues into silence, each one played written to standard output.
  using MediaPlayer = headless::MediaPlayer;
  // "exit <status>" on standard output, then the end.
  using ProcessHost = headless::ProcessHost;
  // "say <sentence>" on standard output, unless the player's setting is off.
  using Speaker = headless::Speaker;
  // The canvas is the screen: its digest is taken from it.
  using Presenter = platform::NoPresenter;
  // Lines of standard input as events, a digest of the canvas before each wait.
  using Window = headless::Window;
  // Regular files only, through POSIX.
  using FileAccess = posix::FileAccess;

  // The locale's languages, as gettext reads them.
  static std::vector<std::string> PlayerLanguages() { return posix::LocaleLanguages(); }

  // The error stream has said it already.
  static void ShowSetUpFailure(const char *) {}
};

} // namespace kelmo::headless

namespace kelmo {
using ChosenBackend = headless::Backend;
} // namespace kelmo
