#include "backends/sdl/screen_reader_flag.h"

#include <dbus/dbus.h>

#include <cstdlib>

namespace kelmo::sdl {

namespace {

// The worker asks again in a few seconds; a desktop slower than this has no
// screen reader that could follow the game anyway.
constexpr int ReplyTimeoutMs = 500;

bool ReadEnabled(DBusMessage *reply) {
  DBusMessageIter top;
  DBusMessageIter value;
  if (!dbus_message_iter_init(reply, &top) ||
      dbus_message_iter_get_arg_type(&top) != DBUS_TYPE_VARIANT)
    return false;
  dbus_message_iter_recurse(&top, &value);
  if (dbus_message_iter_get_arg_type(&value) != DBUS_TYPE_BOOLEAN)
    return false;
  dbus_bool_t enabled = FALSE;
  dbus_message_iter_get_basic(&value, &enabled);
  return enabled != FALSE;
}

bool AskBus(DBusConnection *bus) {
  DBusMessage *call = dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus",
                                                   "org.freedesktop.DBus.Properties", "Get");
  if (call == nullptr)
    return false;
  const char *interface = "org.a11y.Status";
  const char *property = "ScreenReaderEnabled";
  dbus_message_append_args(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property,
                           DBUS_TYPE_INVALID);
  // A desktop without the accessibility bus running keeps it that way.
  dbus_message_set_auto_start(call, FALSE);
  DBusError error;
  dbus_error_init(&error);
  DBusMessage *reply = dbus_connection_send_with_reply_and_block(bus, call, ReplyTimeoutMs, &error);
  dbus_message_unref(call);
  dbus_error_free(&error);
  if (reply == nullptr)
    return false;
  const bool enabled = ReadEnabled(reply);
  dbus_message_unref(reply);
  return enabled;
}

} // namespace

bool BusSaysScreenReaderRuns() {
  // Only the bus the session names: libdbus would otherwise launch one.
  const char *address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address == nullptr || *address == '\0')
    return false;
  DBusError error;
  dbus_error_init(&error);
  DBusConnection *bus = dbus_connection_open_private(address, &error);
  if (bus == nullptr) {
    dbus_error_free(&error);
    return false;
  }
  dbus_connection_set_exit_on_disconnect(bus, FALSE);
  bool enabled = false;
  if (dbus_bus_register(bus, &error))
    enabled = AskBus(bus);
  dbus_error_free(&error);
  dbus_connection_close(bus);
  dbus_connection_unref(bus);
  return enabled;
}

} // namespace kelmo::sdl
