#include "os/linux/quiet_alsa.h"

#include <dlfcn.h>

namespace kelmo::platform {

namespace {
// alsa-lib's snd_lib_error_handler_t and snd_lib_error_set_handler. The
// library is looked up at run time, as the sound library loads it, so that the game
// does not need its headers or a link to it.
using AlsaErrorHandler = void (*)(const char *file, int line, const char *function, int error,
                                  const char *format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void DropAlsaMessage(const char *, int, const char *, int, const char *, ...) {}
} // namespace

void QuietAlsaMessages() {
  // The handle stays open for the life of the process: the handler lives in
  // the library that the sound library opens again, and it must stay set there.
  static void *const Alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!Alsa)
    return;
  auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(Alsa, "snd_lib_error_set_handler"));
  if (setHandler)
    setHandler(DropAlsaMessage);
}

} // namespace kelmo::platform
