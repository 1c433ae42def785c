#include "os/x11/x11_xft_dpi.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace kelmo::platform {

namespace {
// Longer than any number is no dpi anyway.
constexpr std::size_t MaxSettingLength = 64;

struct DisplayCloser {
  void operator()(Display *display) const { XCloseDisplay(display); }
};
struct DatabaseDestroyer {
  void operator()(_XrmHashBucketRec *database) const { XrmDestroyDatabase(database); }
};
} // namespace

std::optional<std::string> XftDpiSetting() {
  // A connection of its own, open only while the resources are read: the
  // resources are the root window's property, the same for every client.
  std::unique_ptr<Display, DisplayCloser> display(XOpenDisplay(nullptr));
  if (!display)
    return std::nullopt;
  const char *resources = XResourceManagerString(display.get());
  if (!resources)
    return std::nullopt;
  XrmInitialize();
  std::unique_ptr<_XrmHashBucketRec, DatabaseDestroyer> database(XrmGetStringDatabase(resources));
  if (!database)
    return std::nullopt;
  char *type = nullptr;
  XrmValue value{};
  if (!XrmGetResource(database.get(), "Xft.dpi", "Xft.Dpi", &type, &value) || !value.addr)
    return std::nullopt;
  // The value's size counts its closing zero; never read past either.
  const std::size_t length =
      strnlen(value.addr, std::min<std::size_t>(value.size, MaxSettingLength));
  return std::string(value.addr, length);
}

} // namespace kelmo::platform
