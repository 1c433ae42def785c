#include "backends/sdl/screen_reader_setting.h"

#include <dconf.h>

namespace kelmo::sdl {

bool DesktopSettingAsksForReader() {
  // A client of its own each time: it reads the database as it is now, and
  // keeps no watch (a watch would talk to the session bus).
  DConfClient *client = dconf_client_new();
  if (client == nullptr)
    return false;
  GVariant *value = dconf_client_read(client, "/org/gnome/desktop/a11y/applications/"
                                              "screen-reader-enabled");
  const bool enabled = value != nullptr && g_variant_is_of_type(value, G_VARIANT_TYPE_BOOLEAN) &&
                       g_variant_get_boolean(value);
  if (value != nullptr)
    g_variant_unref(value);
  g_object_unref(client);
  return enabled;
}

} // namespace kelmo::sdl
