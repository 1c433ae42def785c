#include "backends/sdl/window.h"

#include "backends/sdl/backend.h"
#include "backends/sdl/desktop_scale_setting.h"
#include "backends/sdl/key_mapping.h"
#include "platform/backend/game_session.h"
#include "platform/drawing/canvas.h"
#include "platform/drawing/window_place.h"
#include "platform/driver/form_driver.h"
#include "platform/driver/form_events.h"
#include "platform/errors/platform_error.h"
#include "platform/media/bitmap.h"

#include <SDL.h>

#include <algorithm>

namespace kelmo::sdl {

using namespace platform;

namespace {
// SDL on X11 counts in device pixels, so the size is scaled here.
SDL_Window *CreateHiddenWindow(const WindowSpec &windowSpec, const Canvas &canvas, int scale,
                               ScreenPlace place) {
  SDL_Window *window =
      SDL_CreateWindow(windowSpec.Caption.c_str(), place.Left, place.Top, canvas.Width() * scale,
                       canvas.Height() * scale, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (!window)
    throw PlatformError("", std::string("cannot create the window: ") + SDL_GetError());
  return window;
}

MouseButton ButtonOf(Uint8 button) {
  switch (button) {
  case SDL_BUTTON_LEFT:
    return MouseButton::Left;
  case SDL_BUTTON_MIDDLE:
    return MouseButton::Middle;
  case SDL_BUTTON_RIGHT:
    return MouseButton::Right;
  default:
    return MouseButton::Other;
  }
}

// Notes an exposure of the window as SDL queues it, without taking it off the
// queue: a modal box's wait repaints from this.
int NoteExposure(void *exposed, SDL_Event *event) {
  if (event->type == SDL_WINDOWEVENT && (event->window.event == SDL_WINDOWEVENT_EXPOSED ||
                                         event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
    *static_cast<bool *>(exposed) = true;
  return 0;
}

// Events the game has no use for. Dropping them at the source keeps the
// queue short while a long handler runs, however busily the mouse moves.
constexpr Uint32 IgnoredEvents[] = {
    SDL_MOUSEMOTION,
    SDL_MOUSEBUTTONUP,
    SDL_MOUSEWHEEL,
    SDL_KEYUP,
    SDL_TEXTINPUT,
    SDL_TEXTEDITING,
    SDL_TEXTEDITING_EXT,
    SDL_KEYMAPCHANGED,
    SDL_FINGERDOWN,
    SDL_FINGERUP,
    SDL_FINGERMOTION,
    SDL_MULTIGESTURE,
    SDL_DOLLARGESTURE,
    SDL_DOLLARRECORD,
    SDL_CLIPBOARDUPDATE,
    SDL_DROPFILE,
    SDL_DROPTEXT,
    SDL_DROPBEGIN,
    SDL_DROPCOMPLETE,
    SDL_AUDIODEVICEADDED,
    SDL_AUDIODEVICEREMOVED,
    SDL_SENSORUPDATE,
    SDL_DISPLAYEVENT,
    SDL_LOCALECHANGED,
    SDL_RENDER_TARGETS_RESET,
    SDL_RENDER_DEVICE_RESET,
};
} // namespace

Window::Window(const WindowSpec &windowSpec, Canvas &canvas, FormDriver &driver, int scale)
    : Window(windowSpec, canvas, driver, std::max(scale, 1),
             {windowSpec.Left * std::max(scale, 1), windowSpec.Top * std::max(scale, 1)}) {}

Window::Window(const WindowSpec &windowSpec, Canvas &canvas, FormDriver &driver, int scale,
               ScreenPlace place)
    : Driver(driver), MainWindow(CreateHiddenWindow(windowSpec, canvas, scale, place)),
      Presenter(MainWindow, canvas, scale) {
  Driver.SetScale(scale);
  // Closing the window is the form's business (it says farewell first);
  // without this SDL would add a quit request of its own to the close.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  for (Uint32 type : IgnoredEvents)
    SDL_EventState(type, SDL_IGNORE);
  SDL_StopTextInput();
  SDL_AddEventWatch(NoteExposure, &ExposedWhileModal);
}

Window::Window(const WindowSpec &windowSpec, const Bitmap &icon, Pieces<sdl::Backend> &pieces,
               GameSession &game)
    : Window(windowSpec, icon, pieces, game, DesktopScaleSetting(windowSpec)) {}

Window::Window(const WindowSpec &windowSpec, const Bitmap &icon, Pieces<sdl::Backend> &pieces,
               GameSession &game, int scale)
    : Window(windowSpec, pieces.Screen, game.Driver, scale, DesktopWindowPlace(windowSpec, scale)) {
  SetIcon(icon);
  pieces.Reporter.SetOwner(this, &pieces.Text);
}

Window::~Window() {
  SDL_DelEventWatch(NoteExposure, &ExposedWhileModal);
  SDL_DestroyWindow(MainWindow);
}

void Window::SetIcon(const Bitmap &icon) {
  if (icon.Empty())
    return;
  // SDL copies the pixels; it only wants them writable in its signature.
  auto *pixels = const_cast<std::uint32_t *>(icon.Row(0));
  SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormatFrom(
      pixels, icon.GetWidth(), icon.GetHeight(), 32, icon.GetWidth() * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!surface)
    return;
  SDL_SetWindowIcon(MainWindow, surface);
  SDL_FreeSurface(surface);
}

void Window::Show() {
  SDL_ShowWindow(MainWindow);
  SDL_RaiseWindow(MainWindow);
}

void Window::Present(bool always) {
  Presenter.Present(always);
}

void Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event))
    Take(event);
}

bool Window::WaitForEvents() {
  SDL_Event event;
  if (!SDL_WaitEvent(&event))
    return false;
  Take(event);
  return true;
}

double Window::NowMs() {
  return static_cast<double>(SDL_GetTicks64());
}

void Window::Take(const SDL_Event &event) {
  switch (event.type) {
  case SDL_KEYDOWN: // auto-repeats included: a held arrow keeps moving
    Driver.KeyDown(VirtualKeyOf(event.key.keysym));
    break;
  case SDL_MOUSEBUTTONDOWN:
    Driver.MouseDown(ButtonOf(event.button.button), event.button.x, event.button.y);
    break;
  case SDL_QUIT: // a request from outside: SIGTERM, SIGINT, a hang-up
    Driver.CloseRequested();
    break;
  case SDL_WINDOWEVENT:
    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      Driver.CloseRequested();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      Driver.Exposed();
      break;
    default:
      break;
    }
    break;
  default:
    break;
  }
}

void Window::KeepAliveWhileModal() {
  // Pumping answers the desktop's pings and queues the game's input in SDL
  // for later; the canvas still holds the last picture, so an exposure is
  // mended by showing it again.
  ExposedWhileModal = false;
  SDL_PumpEvents();
  Presenter.Present(ExposedWhileModal);
  SDL_Delay(10);
}

} // namespace kelmo::sdl
