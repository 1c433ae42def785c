#pragma once

#include "backends/web/browser_languages.h"
#include "backends/web/media_player.h"
#include "backends/web/presenter.h"
#include "backends/web/process_host.h"
#include "backends/web/reporter.h"
#include "backends/web/speaker.h"
#include "backends/web/text_rasterizer.h"
#include "backends/web/window.h"
#include "os/posix/file_access.h"
#include "platform/backend/backend_contract.h"

// The browser's pieces (platform/backend/backend_contract.h). Emscripten's
// file system is POSIX.
namespace kelmo::web {

struct Backend {
  using System = platform::NoSystem;
  using TextRasterizer = web::TextRasterizer;
  using Reporter = web::Reporter;
  using MediaPlayer = web::MediaPlayer;
  using ProcessHost = web::ProcessHost;
  // The live regions and the grid, unless the address says ?narration=off.
  using Speaker = web::Speaker;
  using Presenter = web::Presenter;
  using Window = web::Window;
  using FileAccess = posix::FileAccess;

  // The browser's preferred languages.
  static std::vector<std::string> PlayerLanguages() { return BrowserLanguages(); }

  // The browser's console has it on its error stream.
  static void ShowSetUpFailure(const char *) {}
};

} // namespace kelmo::web

namespace kelmo {
using ChosenBackend = web::Backend;
} // namespace kelmo
