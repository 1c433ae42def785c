#include "backends/windows/window.h"

#include "backends/windows/backend.h"
#include "backends/windows/icon_from_bitmap.h"
#include "backends/windows/wide_text.h"
#include "backends/windows/window_automation.h"
#include "platform/backend/game_session.h"
#include "platform/drawing/canvas.h"
#include "platform/drawing/display_scale.h"
#include "platform/drawing/window_place.h"
#include "platform/driver/form_driver.h"
#include "platform/driver/form_events.h"
#include "platform/errors/platform_error.h"
#include "platform/media/bitmap.h"

#include <windowsx.h>

#include <algorithm>
#include <chrono>

namespace kelmo::windows {

using namespace platform;

namespace {
constexpr wchar_t WindowClassName[] = L"KelmoGameWindow";
constexpr DWORD WindowStyle = WS_OVERLAPPEDWINDOW; // caption, menu, sizeable, min and max

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto *create = reinterpret_cast<CREATESTRUCTW *>(lParam);
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto *owner = reinterpret_cast<Window *>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!owner)
    return DefWindowProcW(window, message, wParam, lParam);
  return owner->Receive(window, message, wParam, lParam);
}

// The functions of Windows 10 (1607) for screens of their own scale, looked
// up when the program starts so that it still runs on older Windows, which
// has one scale for every screen.
template <typename Function> Function User32Function(const char *name) {
  FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
}

unsigned DpiOf(HWND window) {
  using GetDpiForWindowFunction = UINT(WINAPI *)(HWND);
  static const auto getDpiForWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
  if (getDpiForWindow)
    if (UINT dpi = getDpiForWindow(window))
      return dpi;
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
  if (screen)
    ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<unsigned>(dpi) : 96;
}

// The window's size for a client area of width x height, with the caption
// and frame as the system draws them at `dpi`.
PixelSize OuterSize(int width, int height, unsigned dpi) {
  using AdjustFunction = BOOL(WINAPI *)(LPRECT, DWORD, BOOL, DWORD, UINT);
  static const auto adjustForDpi = User32Function<AdjustFunction>("AdjustWindowRectExForDpi");
  RECT outer{0, 0, width, height};
  if (!adjustForDpi || !adjustForDpi(&outer, WindowStyle, FALSE, 0, dpi))
    AdjustWindowRectEx(&outer, WindowStyle, FALSE, 0);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

RECT WorkAreaNear(const RECT &place) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!GetMonitorInfoW(MonitorFromRect(&place, MONITOR_DEFAULTTONEAREST), &monitor))
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &monitor.rcWork, 0);
  return monitor.rcWork;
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
  if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
    throw PlatformError("", "cannot register the window: " + SystemMessage(GetLastError()));
  registered = true;
}

} // namespace

Window::Window(const WindowSpec &windowSpec, Canvas &canvas, FormDriver &driver)
    : Screen(canvas), Driver(driver), Presenter(canvas) {
  RegisterWindowClass();
  // The client area is the canvas, for now; the frame and caption come on top.
  RECT outer{0, 0, canvas.Width(), canvas.Height()};
  AdjustWindowRectEx(&outer, WindowStyle, FALSE, 0);
  Hwnd =
      CreateWindowExW(0, WindowClassName, WideText(windowSpec.Caption).c_str(), WindowStyle,
                      windowSpec.Left, windowSpec.Top, outer.right - outer.left,
                      outer.bottom - outer.top, nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (!Hwnd)
    throw PlatformError("", "cannot create the window: " + SystemMessage(GetLastError()));
  Accessible = std::make_unique<windows::WindowAutomation>(Hwnd);
  // The place is in the pixels of a screen at 96 DPI, scaled as the rest.
  const unsigned dpi = DpiOf(Hwnd);
  const int left = MulDiv(windowSpec.Left, static_cast<int>(dpi), 96),
            top = MulDiv(windowSpec.Top, static_cast<int>(dpi), 96);
  Rescale(dpi, {left, top, left + 1, top + 1});
  // Within the work area where it fits, as the system keeps a window it
  // places itself.
  RECT placed{};
  GetWindowRect(Hwnd, &placed);
  const RECT work = WorkAreaNear(placed);
  const ScreenPlace inside = PlaceInside(
      {placed.left, placed.top}, {placed.right - placed.left, placed.bottom - placed.top},
      {work.left, work.top, work.right - work.left, work.bottom - work.top});
  if (inside != ScreenPlace{placed.left, placed.top})
    SetWindowPos(Hwnd, nullptr, inside.Left, inside.Top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Window::Rescale(unsigned dpi, const RECT &place) {
  const PixelSize canvas{Screen.Width(), Screen.Height()};
  const PixelSize plain = OuterSize(canvas.Width, canvas.Height, dpi);
  const RECT work = WorkAreaNear(place);
  const int scale = ScaleThatFits(WholeScaleOfDpi(dpi), canvas,
                                  {plain.Width - canvas.Width, plain.Height - canvas.Height},
                                  {work.right - work.left, work.bottom - work.top});
  const PixelSize outer = OuterSize(canvas.Width * scale, canvas.Height * scale, dpi);
  Presenter.SetScale(scale);
  Driver.SetScale(scale);
  SetWindowPos(Hwnd, nullptr, place.left, place.top, outer.Width, outer.Height,
               SWP_NOZORDER | SWP_NOACTIVATE);
  // A frame drawn at another scale than `dpi` (a program that is not aware
  // of its monitor's scale, as a test is) leaves the client area off by the
  // difference; the window grows or shrinks by it once.
  RECT client{};
  GetClientRect(Hwnd, &client);
  const int wrongWidth = canvas.Width * scale - client.right,
            wrongHeight = canvas.Height * scale - client.bottom;
  if ((wrongWidth != 0 || wrongHeight != 0) && !IsZoomed(Hwnd) && !IsIconic(Hwnd))
    SetWindowPos(Hwnd, nullptr, 0, 0, outer.Width + wrongWidth, outer.Height + wrongHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  InvalidateRect(Hwnd, nullptr, TRUE);
}

Window::Window(const WindowSpec &windowSpec, const Bitmap &icon, Pieces<windows::Backend> &pieces,
               GameSession &game)
    : Window(windowSpec, pieces.Screen, game.Driver) {
  SetIcon(icon);
  pieces.Reporter.SetOwner(Hwnd);
  Voice = &pieces.Voice;
  Voice->SetAnnouncer(Accessible.get());
}

Window::~Window() {
  if (Voice != nullptr)
    Voice->SetAnnouncer(nullptr); // the window goes first
  SetWindowLongPtrW(Hwnd, GWLP_USERDATA, 0);
  Accessible.reset(); // while the window is still there to name
  DestroyWindow(Hwnd);
  if (SmallIcon && SmallIcon != BigIcon)
    DestroyIcon(SmallIcon);
  if (BigIcon)
    DestroyIcon(BigIcon);
}

void Window::SetIcon(const Bitmap &icon) {
  BigIcon = ResourceIcon(GetSystemMetrics(SM_CXICON));
  SmallIcon = ResourceIcon(GetSystemMetrics(SM_CXSMICON));
  if (!BigIcon)
    BigIcon = IconFromBitmap(icon);
  if (!SmallIcon)
    SmallIcon = BigIcon;
  if (BigIcon)
    SendMessageW(Hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(BigIcon));
  if (SmallIcon)
    SendMessageW(Hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(SmallIcon));
}

void Window::Show() {
  ShowWindow(Hwnd, SW_SHOWDEFAULT);
  SetForegroundWindow(Hwnd);
}

void Window::PumpEvents() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      QuitRequested = true;
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

bool Window::WaitForEvents() {
  if (QuitRequested)
    return false;
  MSG message;
  if (GetMessageW(&message, nullptr, 0, 0) <= 0)
    return false;
  TranslateMessage(&message);
  DispatchMessageW(&message);
  return true;
}

double Window::NowMs() {
  using Milliseconds = std::chrono::duration<double, std::milli>;
  return Milliseconds(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Window::Present(bool always) {
  bool drawn = Screen.TakeChanges();
  if (!drawn && !always)
    return;
  HDC target = GetDC(Hwnd);
  if (!target)
    return;
  Presenter.Present(target);
  ReleaseDC(Hwnd, target);
  GdiFlush();
}

void Window::EraseOutsideCanvas(HWND window, HDC target) {
  RECT client{};
  GetClientRect(window, &client);
  int saved = SaveDC(target);
  ExcludeClipRect(target, 0, 0, Screen.Width() * Scale(), Screen.Height() * Scale());
  FillRect(target, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  RestoreDC(target, saved);
}

LRESULT Window::Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto mouse = [&](MouseButton button) {
    Driver.MouseDown(button, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  };
  switch (message) {
  case WM_KEYDOWN: // auto-repeats included: a held arrow keeps moving
    Driver.KeyDown(static_cast<int>(wParam));
    return 0;
  case WM_SYSKEYDOWN: // F10 and Alt with a key: the game sees them, the system too (Alt+F4)
    Driver.KeyDown(static_cast<int>(wParam));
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
    Driver.CloseRequested();
    return 0;
  case WM_QUERYENDSESSION:
    return TRUE;
  case WM_ENDSESSION:
    // Windows ends the process once this returns, so the farewell runs now,
    // unless a handler is running, which cannot be interrupted.
    if (wParam) {
      Driver.CloseRequested();
      Driver.RunPending();
    }
    return 0;
  case WM_DPICHANGED: // moved to a monitor of another scale, or its scale changed
    Rescale(HIWORD(wParam), *reinterpret_cast<const RECT *>(lParam));
    return 0;
  case WM_ERASEBKGND:
    EraseOutsideCanvas(window, reinterpret_cast<HDC>(wParam));
    return 1;
  case WM_GETOBJECT: { // a screen reader asks for the window's UI Automation
    LRESULT answer = 0;
    if (Accessible != nullptr && Accessible->Answer(wParam, lParam, answer))
      return answer;
    break;
  }
  case WM_PAINT: {
    PAINTSTRUCT paint;
    HDC target = BeginPaint(window, &paint);
    Presenter.Present(target);
    EndPaint(window, &paint);
    Driver.Exposed();
    return 0;
  }
  default:
    break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace kelmo::windows
