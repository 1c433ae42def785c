#include "platform/sdl/application.h"

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/error_report.h"
#include "platform/form_events.h"
#include "platform/platform_error.h"
#include "platform/sdl/key_mapping.h"
#include "platform/sdl/sdl_media_player.h"

#include <SDL.h>

namespace kelmo::platform {

namespace {
SDL_Window *CreateHiddenWindow(const WindowSpec &windowSpec, const Canvas &canvas) {
  SDL_Window *window =
      SDL_CreateWindow(windowSpec.Caption.c_str(), windowSpec.Left, windowSpec.Top, canvas.Width(),
                       canvas.Height(), SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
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

Application::Application(const WindowSpec &windowSpec, Canvas &canvas, FormEvents &form,
                         ErrorReporter &reporter)
    : Screen(canvas), Form(form), Reporter(reporter),
      MainWindow(CreateHiddenWindow(windowSpec, canvas)), Presenter(MainWindow, canvas) {
  // Closing the window is the form's business (it says farewell first);
  // without this SDL would add a quit request of its own to the close.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  for (Uint32 type : IgnoredEvents)
    SDL_EventState(type, SDL_IGNORE);
  SDL_StopTextInput();
  Screen.SetHeartbeat(this);
  SDL_AddEventWatch(NoteExposure, &ExposedWhileModal);
}

Application::~Application() {
  SDL_DelEventWatch(NoteExposure, &ExposedWhileModal);
  Screen.SetHeartbeat(nullptr);
  SDL_DestroyWindow(MainWindow);
}

void Application::SetIcon(const Bitmap &icon) {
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

void Application::Start() {
  Handle([this] { Form.FormCreate(); });
  SDL_ShowWindow(MainWindow);
  SDL_RaiseWindow(MainWindow);
  Presenter.Present(true);
  // Activation comes once, here; focus changes later never repeat it.
  Handle([this] { Form.FormActivate(); });
  Repaint();
}

void Application::Run() {
  SDL_Event event;
  for (;;) {
    DispatchPending();
    if (!SDL_WaitEvent(&event))
      return;
    Dispatch(event);
  }
}

void Application::DispatchPending() {
  SDL_Event event;
  while (SDL_PollEvent(&event))
    Dispatch(event);
  // Like a desktop's paint message, a repaint waits until the queue is empty,
  // and any number of exposures make one repaint.
  if (RepaintDue)
    Repaint();
}

void Application::Dispatch(const SDL_Event &event) {
  switch (event.type) {
  case SDL_KEYDOWN: { // auto-repeats included: a held arrow keeps moving
    int key = VirtualKeyOf(event.key.keysym);
    Handle([this, key] { Form.FormKeyDown(key); });
    break;
  }
  case SDL_MOUSEBUTTONDOWN: {
    MouseButton button = ButtonOf(event.button.button);
    int x = event.button.x, y = event.button.y;
    Handle([this, button, x, y] { Form.FormMouseDown(button, x, y); });
    break;
  }
  case SDL_QUIT: // a request from outside: SIGTERM, SIGINT, a hang-up
    CloseRequested();
    break;
  case SDL_WINDOWEVENT:
    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      CloseRequested();
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      RepaintDue = true;
      break;
    default:
      break;
    }
    break;
  default:
    break;
  }
}

void Application::Handle(const std::function<void()> &handler) {
  RunHandler(Reporter, handler);
  Presenter.Present();
  LastRefresh = SDL_GetTicks64();
}

// The desktop or the system asks the program to end (the close button, a
// logout, a signal). The form says farewell and ends the process. Should the
// farewell cue fail to open, a program that stayed would ignore the request
// and could only be killed: the failure is reported once, and the farewell
// goes on without its sound, waits as usual and ends the program. Esc and
// the exit picture are the game's own ways out and still stop at the error.
void Application::CloseRequested() {
  if (Player)
    Player->SetOpenFailureHandler([this](const PlatformError &error) { Reporter.Report(error); });
  Handle([this] { Form.FormClose(); });
  if (Player)
    Player->SetOpenFailureHandler(nullptr);
}

void Application::Repaint() {
  RepaintDue = false;
  Screen.Fill(clBlack);
  Handle([this] { Form.FormPaint(); });
}

void Application::KeepAliveWhileModal() {
  // Pumping answers the desktop's pings and queues the game's input for
  // later; the canvas still holds the last picture, so an exposure is
  // mended by showing it again.
  ExposedWhileModal = false;
  SDL_PumpEvents();
  Presenter.Present(ExposedWhileModal);
  LastRefresh = SDL_GetTicks64();
  SDL_Delay(10);
}

void Application::Beat() {
  std::uint64_t now = SDL_GetTicks64();
  if (now - LastRefresh < RefreshMs)
    return;
  LastRefresh = now;
  SDL_PumpEvents();
  Presenter.Present();
}

} // namespace kelmo::platform
