#pragma once

#include "backends/windows/file_access.h"
#include "backends/windows/interface_languages.h"
#include "backends/windows/media_player.h"
#include "backends/windows/presenter.h"
#include "backends/windows/process_host.h"
#include "backends/windows/reporter.h"
#include "backends/windows/speaker.h"
#include "backends/windows/text_rasterizer.h"
#include "backends/windows/window.h"
#include "platform/backend/backend_contract.h"

// Windows' pieces (platform/backend/backend_contract.h).
namespace kelmo::windows {

struct Backend {
  using System = platform::NoSystem;
  using TextRasterizer = windows::TextRasterizer;
  using Reporter = windows::Reporter;
  using MediaPlayer = windows::MediaPlayer;
  using ProcessHost = windows::ProcessHost;
  // Heard only while a screen reader runs, or when the player asks for it.
  using Speaker = windows::Speaker;
  using Presenter = windows::Presenter;
  using Window = windows::Window;
  using FileAccess = windows::FileAccess;

  // The user's interface languages.
  static std::vector<std::string> PlayerLanguages() { return InterfaceLanguages(); }

  // A program started from Explorer has no console: a box says it too.
  static void ShowSetUpFailure(const char *what);
};

} // namespace kelmo::windows

namespace kelmo {
using ChosenBackend = windows::Backend;
} // namespace kelmo
