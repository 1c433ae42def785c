#pragma once

#include "platform/backend/run_main_window.h"
#include "platform/drawing/canvas.h"
#include "platform/drawing/text_rasterizer.h"
#include "platform/driver/window_port.h"
#include "platform/errors/error_report.h"
#include "platform/services/media_player.h"
#include "platform/services/process_host.h"
#include "platform/services/silent_speaker.h"
#include "platform/services/speaker.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <vector>

// Everything a backend provides, in one table the compiler checks. A backend
// is a struct `Backend` in its own namespace (src/backends/headless/backend.h
// is the template) naming one type for each piece below; the game is
// assembled from them once, in platform/backend/run_main_window.cpp, and the
// tests and benchmarks take the same pieces from the same table. A piece
// left out stops the build with that piece's name.

namespace kelmo::platform {

class Bitmap;
class GameSession;

// For a backend whose system needs nothing brought up before its pieces.
struct NoSystem {};

// For a backend with nothing between the canvas and the screen.
struct NoPresenter {};

// A backend's pieces, built in the one order every backend shares: the
// system first, then the text engine and the canvas drawn with it, then the
// reporter, the sound, the process host and the speaker. They live as long
// as the game, and are destroyed in the reverse order.
template <class B> struct Pieces {
  // The canvas is the size of the window's client area.
  explicit Pieces(const WindowSpec &window)
      : Screen(window.ClientWidth, window.ClientHeight, Text) {}
  Pieces(const Pieces &) = delete;
  Pieces &operator=(const Pieces &) = delete;

  typename B::System System;
  typename B::TextRasterizer Text;
  Canvas Screen;
  typename B::Reporter Reporter;
  typename B::MediaPlayer Sound;
  typename B::ProcessHost Host;
  typename B::Speaker Voice;
};

namespace contract {

// A piece the game makes itself, without arguments, and uses through one of
// the platform's interfaces.
template <class Piece, class Interface>
concept MadeWithoutArguments =
    std::derived_from<Piece, Interface> && std::default_initializable<Piece>;

// Each concept asks for the name first, so that a missing piece fails its
// own check, with its own message below, and not an error deep inside.
template <class B>
concept HasSystem = requires {
  typename B::System;
  requires std::default_initializable<typename B::System>;
};

template <class B>
concept HasTextRasterizer = requires {
  typename B::TextRasterizer;
  requires MadeWithoutArguments<typename B::TextRasterizer, TextRasterizer>;
};

template <class B>
concept HasReporter = requires {
  typename B::Reporter;
  requires MadeWithoutArguments<typename B::Reporter, ErrorReporter>;
};

template <class B>
concept HasMediaPlayer = requires {
  typename B::MediaPlayer;
  requires MadeWithoutArguments<typename B::MediaPlayer, MediaPlayer>;
};

template <class B>
concept HasProcessHost = requires {
  typename B::ProcessHost;
  requires MadeWithoutArguments<typename B::ProcessHost, ProcessHost>;
};

template <class B>
concept HasSpeaker = requires {
  typename B::Speaker;
  requires MadeWithoutArguments<typename B::Speaker, Speaker>;
};

template <class B>
concept HasPresenter = requires {
  typename B::Presenter;
};

// Opened from its place and caption, the icon, the pieces and the session
// around them.
template <class B>
concept HasWindow = requires(const WindowSpec &place, const Bitmap &icon, Pieces<B> &pieces,
                             GameSession &game) {
  typename B::Window;
  requires std::derived_from<typename B::Window, WindowPort>;
  {typename B::Window(place, icon, pieces, game)};
};

template <class B>
concept HasFileAccess = requires(const std::string &name, std::uintmax_t bytes) {
  typename B::FileAccess;
  { B::FileAccess::ReadWholeFile(name, bytes) } -> std::same_as<std::vector<std::uint8_t>>;
  { B::FileAccess::RequireReadableFile(name) } -> std::same_as<void>;
};

template <class B>
concept HasPlayerLanguages = requires {
  { B::PlayerLanguages() } -> std::same_as<std::vector<std::string>>;
};

template <class B>
concept HasSetUpFailure = requires(const char *what) {
  { B::ShowSetUpFailure(what) } -> std::same_as<void>;
};

} // namespace contract

// Names the first piece a backend lacks. Each line is one entry of the
// table: what the piece must be, and where its duty is written.
template <class B> constexpr bool CheckBackend() {
  static_assert(
      contract::HasSystem<B>,
      "the backend names no System: what must be up before any piece (NoSystem if nothing)");
  static_assert(
      contract::HasTextRasterizer<B>,
      "the backend names no TextRasterizer: a platform::TextRasterizer made without arguments "
      "(platform/drawing/text_rasterizer.h)");
  static_assert(contract::HasReporter<B>,
                "the backend names no Reporter: a platform::ErrorReporter made without arguments "
                "(platform/errors/error_report.h)");
  static_assert(contract::HasMediaPlayer<B>,
                "the backend names no MediaPlayer: a platform::MediaPlayer made without arguments "
                "(platform/services/media_player.h)");
  static_assert(contract::HasProcessHost<B>,
                "the backend names no ProcessHost: a platform::ProcessHost made without arguments "
                "(platform/services/process_host.h)");
  static_assert(contract::HasSpeaker<B>,
                "the backend names no Speaker: a platform::Speaker made without arguments "
                "(platform/services/speaker.h; SilentSpeaker if nobody listens)");
  static_assert(contract::HasPresenter<B>, "the backend names no Presenter: what puts the canvas "
                                           "on the screen (NoPresenter if nothing)");
  static_assert(
      contract::HasWindow<B>,
      "the backend names no Window: a platform::WindowPort opened from (WindowSpec, icon, "
      "Pieces<Backend>, GameSession) (platform/driver/window_port.h)");
  static_assert(contract::HasFileAccess<B>,
                "the backend names no FileAccess: static ReadWholeFile and RequireReadableFile "
                "(platform/services/file_access.h)");
  static_assert(contract::HasPlayerLanguages<B>,
                "the backend names no PlayerLanguages(): the player's languages, most wanted "
                "first, as the system keeps them, for the narration to speak");
  static_assert(
      contract::HasSetUpFailure<B>,
      "the backend names no ShowSetUpFailure(const char *): how a failure before the window "
      "is shown");
  return true;
}

} // namespace kelmo::platform
