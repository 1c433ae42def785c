#pragma once

#include "backends/sdl/media_player.h"
#include "backends/sdl/presenter.h"
#include "backends/sdl/process_host.h"
#include "backends/sdl/reporter.h"
#include "backends/sdl/speaker.h"
#include "backends/sdl/text_rasterizer.h"
#include "backends/sdl/video.h"
#include "backends/sdl/window.h"
#include "os/posix/file_access.h"
#include "os/posix/locale_languages.h"
#include "platform/backend/backend_contract.h"

// The Linux desktop's pieces (platform/backend/backend_contract.h).
namespace kelmo::sdl {

struct Backend {
  using System = sdl::Video;
  using TextRasterizer = sdl::TextRasterizer;
  using Reporter = sdl::Reporter;
  using MediaPlayer = sdl::MediaPlayer;
  using ProcessHost = sdl::ProcessHost;
  // Heard only while a screen reader runs, or when the player asks for it.
  using Speaker = sdl::Speaker;
  using Presenter = sdl::Presenter;
  using Window = sdl::Window;
  using FileAccess = posix::FileAccess;

  // The locale's languages, as gettext reads them.
  static std::vector<std::string> PlayerLanguages() { return posix::LocaleLanguages(); }

  // No display or no font to show a box with: the error stream is all there is.
  static void ShowSetUpFailure(const char *) {}
};

} // namespace kelmo::sdl

namespace kelmo {
using ChosenBackend = sdl::Backend;
} // namespace kelmo
