/*
 * Receives window messages, turns presses and close requests into entries of Waiting, and feeds
 * these to the form. Run blocks for a message, then DispatchPending alternates between pumping
 * messages and running events until neither is left. Handlers go through Handle, which reports
 * their errors and shows what they drew. While one runs, its drawing can call Beat, which pumps
 * messages again, so Receive is entered in the middle of game code and must not call the form.
 * Busy marks that state.
 */
#include "platform/windows/game_window.h"

#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/error_report.h"
#include "platform/platform_error.h"
#include "platform/process_host.h"
#include "platform/windows/icon_from_bitmap.h"
#include "platform/windows/wide_text.h"

#include <windowsx.h>

namespace kelmo::platform {

namespace {
constexpr wchar_t WindowClassName[] = L"KelmoGameWindow";
constexpr DWORD WindowStyle = WS_OVERLAPPEDWINDOW; // caption, menu, sizeable, min and max

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto *create = reinterpret_cast<CREATESTRUCTW *>(lParam);
    // CreateWindowExW sends this message before it returns, so the object is reachable here while
    // its Window member is still null. That is why Receive gets the window handle as a parameter.
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto *owner = reinterpret_cast<GameWindow *>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Some messages arrive before WM_NCCREATE, and others after the destructor has cleared the
  // pointer; both get the default answer.
  if (!owner)
    return DefWindowProcW(window, message, wParam, lParam);
  return owner->Receive(window, message, wParam, lParam);
}

void RegisterWindowClass() {
  static bool registered = false;
  if (registered)
    return;
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  windowClass.lpszClassName = WindowClassName;
  // A class that already exists under this name counts as registered.
  if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw PlatformError("", "cannot register the window: " + SystemMessage(GetLastError()));
  registered = true;
}

// Clears the flag for as long as the object lives, whatever leaves the scope.
class BusyScope {
public:
  // Scopes nest: Start holds one while Handle opens another. Restoring Before instead of false
  // keeps the flag raised until the outermost scope ends.
  explicit BusyScope(bool &flag) : Flag(flag), Before(flag) { Flag = true; }
  ~BusyScope() { Flag = Before; }
  BusyScope(const BusyScope &) = delete;
  BusyScope &operator=(const BusyScope &) = delete;

private:
  bool &Flag;
  bool Before;
};
} // namespace

GameWindow::GameWindow(const WindowSpec &windowSpec, Canvas &canvas, FormEvents &form,
                       ErrorReporter &reporter, ProcessHost &host)
    : Screen(canvas), Form(form), Reporter(reporter), Host(host), Presenter(canvas) {
  RegisterWindowClass();
  // The client area is the canvas; the frame and caption come on top.
  RECT outer{0, 0, canvas.Width(), canvas.Height()};
  // The adjusted rectangle gets a negative left and top, so the window size must be taken as right
  // minus left and bottom minus top.
  AdjustWindowRectEx(&outer, WindowStyle, FALSE, 0);
  Window =
      CreateWindowExW(0, WindowClassName, WideText(windowSpec.Caption).c_str(), WindowStyle,
                      windowSpec.Left, windowSpec.Top, outer.right - outer.left,
                      outer.bottom - outer.top, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (!Window)
    throw PlatformError("", "cannot create the window: " + SystemMessage(GetLastError()));
  // Set last, so a constructor that throws leaves no pointer to a dead window in the canvas.
  Screen.SetHeartbeat(this);
}

GameWindow::~GameWindow() {
  Screen.SetHeartbeat(nullptr);
  // DestroyWindow sends further messages; with the pointer cleared they no longer reach this
  // object while it is being torn down.
  SetWindowLongPtrW(Window, GWLP_USERDATA, 0);
  DestroyWindow(Window);
  // SetIcon may store one handle in both members, and it must be destroyed only once.
  if (SmallIcon && SmallIcon != BigIcon)
    DestroyIcon(SmallIcon);
  if (BigIcon)
    DestroyIcon(BigIcon);
}

void GameWindow::SetIcon(const Bitmap &icon) {
  BigIcon = ResourceIcon(GetSystemMetrics(SM_CXICON));
  SmallIcon = ResourceIcon(GetSystemMetrics(SM_CXSMICON));
  if (!BigIcon)
    BigIcon = IconFromBitmap(icon);
  if (!SmallIcon)
    SmallIcon = BigIcon;
  if (BigIcon)
    SendMessageW(Window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(BigIcon));
  if (SmallIcon)
    SendMessageW(Window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(SmallIcon));
}

void GameWindow::Start() {
  BusyScope busy(Busy);
  Handle([this] { Form.FormCreate(); });
  ShowWindow(Window, SW_SHOWDEFAULT);
  SetForegroundWindow(Window);
  // Forced, because Handle has already taken the changes drawn by FormCreate, so there may be none
  // left to trigger a present.
  PresentChanges(true);
  // Activation comes once, here; focus changes later never repeat it.
  Handle([this] { Form.FormActivate(); });
  Repaint();
}

void GameWindow::Run() {
  while (!QuitRequested) {
    // Must come before GetMessageW, which sleeps until a new message arrives and knows nothing of
    // events already in Waiting.
    DispatchPending();
    if (QuitRequested)
      return;
    MSG message;
    // Zero means WM_QUIT and a negative result an error; both end the loop.
    if (GetMessageW(&message, nullptr, 0, 0) <= 0)
      return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void GameWindow::DispatchPending() {
  BusyScope busy(Busy);
  PumpMessages();
  // Like the system's own paint message, a repaint waits until no input
  // waits, and any number of exposures make one repaint.
  while (!Waiting.empty() || RepaintDue) {
    RunWaitingEvents();
    if (RepaintDue)
      Repaint();
    PumpMessages();
  }
}

void GameWindow::PumpMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      // Removing WM_QUIT from the queue consumes it, so the flag carries it to Run even when the
      // pumping happened deep inside a handler.
      QuitRequested = true;
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void GameWindow::Queue(const GameEvent &event) {
  // Close is exempt from the limit, so a flood of key presses cannot swallow the request to leave.
  if (Waiting.size() >= MaxWaitingEvents && event.What != GameEvent::Kind::Close)
    return;
  Waiting.push_back(event);
}

void GameWindow::RunWaitingEvents() {
  while (!Waiting.empty()) {
    // The event leaves the queue before its handler runs, since messages pumped meanwhile may
    // append more. Those are picked up by this same loop.
    GameEvent event = Waiting.front();
    Waiting.pop_front();
    Dispatch(event);
  }
}

void GameWindow::Dispatch(const GameEvent &event) {
  switch (event.What) {
  case GameEvent::Kind::Key:
    Handle([this, &event] { Form.FormKeyDown(event.Key); });
    break;
  case GameEvent::Kind::Mouse:
    Handle([this, &event] { Form.FormMouseDown(event.Button, event.X, event.Y); });
    break;
  case GameEvent::Kind::Close:
    CloseRequested();
    break;
  }
}

void GameWindow::Handle(const std::function<void()> &handler) {
  {
    BusyScope busy(Busy);
    RunHandler(Reporter, handler);
  }
  PresentChanges();
  // Handle has just presented, so the next Beat has a full interval to wait.
  LastRefresh = std::chrono::steady_clock::now();
}

void GameWindow::Repaint() {
  // Cleared before painting, so that an exposure arriving during FormPaint asks for another
  // repaint instead of being lost.
  RepaintDue = false;
  Screen.Fill(clBlack);
  Handle([this] { Form.FormPaint(); });
}

void GameWindow::CloseRequested() {
  Handle([this] { Form.FormClose(); });
  // FormClose ends the process once the farewell has sounded. Coming back
  // here means the farewell cue could not be opened (and was reported): a
  // close request from the desktop is still obeyed, after the farewell's wait.
  WaitAnswering(FarewellWait);
  Host.EndProcess(0);
}

void GameWindow::WaitAnswering(std::chrono::milliseconds duration) {
  BusyScope busy(Busy);
  const auto end = std::chrono::steady_clock::now() + duration;
  for (auto now = std::chrono::steady_clock::now(); now < end;
       now = std::chrono::steady_clock::now()) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
    // Wakes early for new messages. The cast to milliseconds rounds down, so with 0.4 ms left the
    // timeout would be 0 and the loop would spin; adding 1 makes it sleep.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left + 1), QS_ALLINPUT);
    PumpMessages();
    PresentChanges();
  }
}

void GameWindow::Beat() {
  auto now = std::chrono::steady_clock::now();
  // With an interval of 16 ms, a beat 10 ms after the last refresh returns here, which keeps tight
  // drawing loops cheap.
  if (now - LastRefresh < RefreshInterval)
    return;
  LastRefresh = now;
  BusyScope busy(Busy);
  PumpMessages();
  PresentChanges();
}

void GameWindow::PresentChanges(bool always) {
  bool drawn = Screen.TakeChanges();
  if (!drawn && !always)
    return;
  HDC target = GetDC(Window);
  if (!target)
    return;
  Presenter.Present(target);
  ReleaseDC(Window, target);
  // GDI may batch drawing calls; flushing makes the picture appear now, even if the handler goes
  // on working for long.
  GdiFlush();
}

void GameWindow::EraseOutsideCanvas(HWND window, HDC target) {
  RECT client{};
  GetClientRect(window, &client);
  int saved = SaveDC(target);
  // Leaving the canvas area out of the fill avoids a black flash before the picture is painted.
  // The clip is undone afterwards, as the device context is Windows' own.
  ExcludeClipRect(target, 0, 0, Screen.Width(), Screen.Height());
  FillRect(target, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RestoreDC(target, saved);
}

LRESULT GameWindow::Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto mouse = [&](MouseButton button) {
    // Client coordinates serve as canvas coordinates, since the picture is unscaled at the top
    // left. Presses beyond the canvas are passed on too.
    Queue({GameEvent::Kind::Mouse, 0, button, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
  };
  switch (message) {
  case WM_KEYDOWN: // auto-repeats included: a held arrow keeps moving
    Queue({GameEvent::Kind::Key, static_cast<int>(wParam)});
    return 0;
  case WM_SYSKEYDOWN: // F10 and Alt with a key: the game sees them, the system too (Alt+F4)
    Queue({GameEvent::Kind::Key, static_cast<int>(wParam)});
    break;
  case WM_LBUTTONDOWN:
    mouse(MouseButton::Left);
    return 0;
  case WM_MBUTTONDOWN:
    mouse(MouseButton::Middle);
    return 0;
  case WM_RBUTTONDOWN:
    mouse(MouseButton::Right);
    return 0;
  case WM_XBUTTONDOWN:
    mouse(MouseButton::Other);
    return TRUE;
  case WM_CLOSE: // the close button, the system menu, Alt+F4, another program
    Queue({GameEvent::Kind::Close});
    return 0;
  case WM_QUERYENDSESSION:
    return TRUE;
  case WM_ENDSESSION:
    // Windows ends the process once this returns, so the farewell runs now,
    // unless a handler is running, which cannot be interrupted.
    if (wParam) {
      Queue({GameEvent::Kind::Close});
      if (!Busy)
        DispatchPending();
    }
    return 0;
  case WM_ERASEBKGND:
    EraseOutsideCanvas(window, reinterpret_cast<HDC>(wParam));
    return 1;
  case WM_PAINT: {
    PAINTSTRUCT paint;
    // BeginPaint also marks the area as valid; without it Windows would keep sending WM_PAINT and
    // the pumping loop would not run dry.
    HDC target = BeginPaint(window, &paint);
    Presenter.Present(target);
    EndPaint(window, &paint);
    RepaintDue = true;
    return 0;
  }
  default:
    break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace kelmo::platform
