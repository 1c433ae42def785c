/*
 * Checks sdl::BusSaysScreenReaderRuns against private D-Bus daemons, so the answers are the test's
 * own and not the desktop's. FakeSessionBus starts a daemon, and ServeAccessibility adds a thread
 * that owns org.a11y.Bus and answers property calls through Handle. SessionAddress then points
 * DBUS_SESSION_BUS_ADDRESS at that daemon before the question is asked. The service thread records
 * how it was asked, and the test thread reads that afterwards.
 */
#include "backends/sdl/screen_reader_flag.h"
#include "support/temp_dir.h"

#include <dbus/dbus.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

extern char **environ;

namespace kelmo::testing {
namespace {

using namespace std::chrono_literals;

// What the fake accessibility bus holds in a property of org.a11y.Status.
enum class Answer { True, False, NotABoolean };

// A session bus of its own (dbus-daemon on a socket in a fresh folder) and,
// if asked, an accessibility bus service on it that answers the property.
class FakeSessionBus {
public:
  FakeSessionBus() {
    const std::string config = "--config-file=/usr/share/dbus-1/session.conf";
    const std::string address = "--address=" + Address;
    const char *arguments[] = {"dbus-daemon", config.c_str(), address.c_str(),
                               "--nofork",    "--nopidfile",  nullptr};
    // Its complaints (as root it cannot raise its file limit) are not ours.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    // The spawn call returns an error number on failure; -1 then tells Running and the destructor
    // that there is no child.
    if (posix_spawnp(&Daemon, "dbus-daemon", &quiet, nullptr, const_cast<char **>(arguments),
                     environ) != 0)
      Daemon = -1;
    posix_spawn_file_actions_destroy(&quiet);
    // The socket file appears once the daemon listens. The wait ends after about 5 s (200 times 25
    // ms) at the latest, and Running tells how it went.
    for (int i = 0; i < 200 && !std::filesystem::exists(Folder.File("bus")); ++i)
      std::this_thread::sleep_for(25ms);
  }
  ~FakeSessionBus() {
    // Stop comes before the join, or Serve would keep looping. The daemon is ended last, so the
    // service can still close its connection to a live bus.
    Stop = true;
    if (Service.joinable())
      Service.join();
    if (Daemon > 0) {
      kill(Daemon, SIGTERM);
      // Reaps the child, and makes sure it has gone before Folder is destroyed.
      waitpid(Daemon, nullptr, 0);
    }
  }

  bool Running() const { return Daemon > 0 && std::filesystem::exists(Folder.File("bus")); }

  // Starts the accessibility bus's service, its ScreenReaderEnabled holding
  // `readerEnabled` and IsEnabled (accessibility on, with or without a
  // reader) `accessibilityEnabled`; returns once it owns its name. Any other
  // property is an error, as on the real bus.
  void ServeAccessibility(Answer readerEnabled, Answer accessibilityEnabled = Answer::False) {
    // These two are not atomic: they must be written before the thread starts, and stay unchanged
    // while it runs.
    ReaderEnabled = readerEnabled;
    AccessibilityEnabled = accessibilityEnabled;
    std::atomic<bool> ready = false;
    Service = std::thread([this, &ready] { Serve(ready); });
    for (int i = 0; i < 400 && !ready; ++i)
      std::this_thread::sleep_for(25ms);
  }

  TempDir Folder;
  // Built from Folder, so it must stay declared after it.
  const std::string Address = "unix:path=" + Folder.File("bus");

  // Whether every question came with auto-start off (it must never start
  // the bus's service).
  bool AskedWithoutAutoStart() const { return Questions > 0 && !AutoStartAsked; }

private:
  static DBusHandlerResult Handle(DBusConnection *bus, DBusMessage *call, void *data) {
    // The filter sees other bus traffic too; whatever is not this call goes on to libdbus's
    // default handling.
    if (!dbus_message_is_method_call(call, "org.freedesktop.DBus.Properties", "Get") ||
        std::string(dbus_message_get_path(call)) != "/org/a11y/bus")
      return DBUS_HANDLER_RESULT_NOT_YET_HANDLED;
    auto *self = static_cast<FakeSessionBus *>(data);
    ++self->Questions;
    // The auto-start flag travels in the message header, so the receiver can see what the caller
    // chose.
    if (dbus_message_get_auto_start(call))
      self->AutoStartAsked = true;
    const char *interface = "";
    const char *property = "";
    dbus_message_get_args(call, nullptr, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property,
                          DBUS_TYPE_INVALID);
    const Answer *held = nullptr;
    if (std::string(interface) == "org.a11y.Status" &&
        std::string(property) == "ScreenReaderEnabled")
      held = &self->ReaderEnabled;
    else if (std::string(interface) == "org.a11y.Status" && std::string(property) == "IsEnabled")
      held = &self->AccessibilityEnabled;
    DBusMessage *reply = held == nullptr
                             ? dbus_message_new_error(call, DBUS_ERROR_UNKNOWN_PROPERTY, property)
                             : dbus_message_new_method_return(call);
    if (held == nullptr) {
      dbus_connection_send(bus, reply, nullptr);
      dbus_message_unref(reply);
      return DBUS_HANDLER_RESULT_HANDLED;
    }
    DBusMessageIter top, value;
    dbus_message_iter_init_append(reply, &top);
    // A string in the variant where a boolean belongs: "yes" must not be taken for true.
    if (*held == Answer::NotABoolean) {
      const char *text = "yes";
      dbus_message_iter_open_container(&top, DBUS_TYPE_VARIANT, "s", &value);
      dbus_message_iter_append_basic(&value, DBUS_TYPE_STRING, &text);
    } else {
      // libdbus reads a dbus_bool_t through the pointer, which is wider than a C++ bool.
      dbus_bool_t enabled = *held == Answer::True;
      dbus_message_iter_open_container(&top, DBUS_TYPE_VARIANT, "b", &value);
      dbus_message_iter_append_basic(&value, DBUS_TYPE_BOOLEAN, &enabled);
    }
    dbus_message_iter_close_container(&top, &value);
    // Sending queues the reply with a reference of its own, so ours is dropped at once.
    dbus_connection_send(bus, reply, nullptr);
    dbus_message_unref(reply);
    return DBUS_HANDLER_RESULT_HANDLED;
  }

  void Serve(std::atomic<bool> &ready) {
    DBusError error;
    dbus_error_init(&error);
    // A private connection, since the code under test uses libdbus in the same process and a
    // shared one must not be closed.
    DBusConnection *bus = dbus_connection_open_private(Address.c_str(), &error);
    if (bus == nullptr || !dbus_bus_register(bus, &error)) {
      dbus_error_free(&error);
      return;
    }
    // The filter goes in before the name is requested, so no call to that name can arrive without
    // a handler.
    dbus_connection_add_filter(bus, Handle, this, nullptr);
    dbus_bus_request_name(bus, "org.a11y.Bus", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error);
    dbus_error_free(&error);
    ready = true;
    // Each round blocks for at most 50 ms, which bounds how long the destructor waits for Stop to
    // be noticed.
    while (!Stop && dbus_connection_read_write_dispatch(bus, 50))
      ;
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
  }

  pid_t Daemon = -1;
  Answer ReaderEnabled = Answer::False;
  Answer AccessibilityEnabled = Answer::False;
  // Written on the service thread and read on the test's, hence atomic.
  std::atomic<int> Questions = 0;
  std::atomic<bool> AutoStartAsked = false;
  std::atomic<bool> Stop = false;
  std::thread Service;
};

// The session's bus address for as long as it lives.
class SessionAddress {
public:
  // The old value is copied because setenv may invalidate the pointer getenv gave. Nested objects
  // restore in reverse order: in the test, each case's address gives way to the outer bus's again.
  explicit SessionAddress(const char *address) {
    if (const char *old = std::getenv("DBUS_SESSION_BUS_ADDRESS"))
      Saved = old;
    if (address == nullptr)
      ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
      ::setenv("DBUS_SESSION_BUS_ADDRESS", address, 1);
  }
  ~SessionAddress() {
    if (Saved.empty())
      ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    else
      ::setenv("DBUS_SESSION_BUS_ADDRESS", Saved.c_str(), 1);
  }

private:
  std::string Saved;
};

TEST(DesktopScreenReaderFlag, OnlyTheBusesScreenReaderFlagSayingTrueMeansAReaderRuns) {
  {
    SessionAddress none(nullptr);
    EXPECT_FALSE(sdl::BusSaysScreenReaderRuns()) << "no session bus";
  }
  {
    SessionAddress gone("unix:path=/nonexistent/kelmo-bus");
    EXPECT_FALSE(sdl::BusSaysScreenReaderRuns()) << "a bus that is not there";
  }
  // Declared before its SessionAddress, so the variable is put back before the daemon ends.
  FakeSessionBus bus;
  ASSERT_TRUE(bus.Running()) << "dbus-daemon did not start";
  SessionAddress session(bus.Address.c_str());
  EXPECT_FALSE(sdl::BusSaysScreenReaderRuns()) << "no accessibility bus on the session bus";

  // Accessibility on (IsEnabled) is not a reader: a magnifier or an
  // on-screen keyboard turns it on for a seeing player too.
  const struct {
    Answer ReaderEnabled;
    Answer AccessibilityEnabled;
    bool Runs;
  } cases[] = {{Answer::True, Answer::False, true},
               {Answer::False, Answer::True, false},
               {Answer::False, Answer::False, false},
               {Answer::NotABoolean, Answer::True, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE("ScreenReaderEnabled " + std::to_string(static_cast<int>(c.ReaderEnabled)) +
                 ", IsEnabled " + std::to_string(static_cast<int>(c.AccessibilityEnabled)));
    // A fresh bus for each case, so Questions starts at 0 and an earlier case's question cannot
    // count.
    FakeSessionBus own;
    ASSERT_TRUE(own.Running());
    own.ServeAccessibility(c.ReaderEnabled, c.AccessibilityEnabled);
    SessionAddress address(own.Address.c_str());
    EXPECT_EQ(sdl::BusSaysScreenReaderRuns(), c.Runs);
    // Shows that a false result came from the answer: in the case {False, True}, Handle must have
    // been asked at least once, and IsEnabled being true must still give false.
    EXPECT_TRUE(own.AskedWithoutAutoStart()) << "asked with auto-start on, or not asked";
  }
}

} // namespace
} // namespace kelmo::testing
