#include "backends/sdl/screen_reader_process.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace kelmo::testing {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;

constexpr uid_t Player = 1000;
const std::string Session = "DBUS_SESSION_BUS_ADDRESS=unix:path=/run/user/1000/bus";

struct Process {
  std::string Name;
  char State;
  uid_t User;
  std::string Environment = "HOME=/home/p\0"s + Session + "\0DISPLAY=:0"s;
};

// A folder laid out as /proc holds a process's status.
void Lay(const TempDir &proc, const std::string &entry, const Process &process) {
  std::filesystem::create_directories(proc.Path() / entry);
  std::ofstream(proc.Path() / entry / "status")
      << "Name:\t" << process.Name << "\nUmask:\t0022\nState:\t" << process.State
      << " (whatever)\nTgid:\t" << entry << "\nUid:\t" << process.User << "\t" << process.User
      << "\t" << process.User << "\t" << process.User << "\nGid:\t100\t100\t100\t100\n";
  std::ofstream(proc.Path() / entry / "environ") << process.Environment;
}

// Orca of the player, alive, in the player's session: that alone says a
// reader runs. Another user's Orca, one in another session of the same
// user, a process with a name like it, one that has ended, or an entry that
// is not a process says nothing.
TEST(ScreenReaderProcess, OnlyALiveOrcaOfThePlayersSessionCounts) {
  const struct {
    const char *What;
    std::vector<Process> Processes;
    bool Runs;
  } cases[] = {
      {"no reader", {{"bash", 'S', Player}, {"kelmo", 'R', Player}}, false},
      {"the player's Orca", {{"bash", 'S', Player}, {"orca", 'S', Player}}, true},
      {"Orca running", {{"orca", 'R', Player}}, true},
      {"another user's Orca", {{"orca", 'S', Player + 1}}, false},
      {"a user whose number starts alike", {{"orca", 'S', Player * 10}}, false},
      {"a name like it", {{"orca-prefs", 'S', Player}, {"xorca", 'S', Player}}, false},
      {"an Orca that ended", {{"orca", 'Z', Player}}, false},
      {"Orca of another session",
       {{"orca", 'S', Player, "DBUS_SESSION_BUS_ADDRESS=unix:path=/tmp/other\0DISPLAY=:0"s}},
       false},
      {"Orca whose session is a longer one", {{"orca", 'S', Player, Session + "-2\0"s}}, false},
      {"Orca whose environment cannot be read", {{"orca", 'S', Player, ""}}, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    TempDir proc;
    int pid = 100;
    for (const Process &process : c.Processes)
      Lay(proc, std::to_string(pid++), process);
    EXPECT_EQ(sdl::ScreenReaderProcessRuns(proc.Path().string(), Player, Session), c.Runs);
  }
  TempDir proc;
  Lay(proc, "self", {"orca", 'S', Player});
  EXPECT_FALSE(sdl::ScreenReaderProcessRuns(proc.Path().string(), Player, Session))
      << "an entry that is not a process number";
  EXPECT_FALSE(sdl::ScreenReaderProcessRuns((proc.Path() / "none").string(), Player, Session))
      << "no such folder";
}

// The system's own list of processes: a program named orca, started by the
// test as a user of its own in a session of its own (other tests on this
// machine may run the real Orca), is seen while it runs, and not once it has
// ended.
TEST(ScreenReaderProcess, SeesAProgramNamedOrcaOfItsUserOnTheSystem) {
  if (::geteuid() != 0)
    GTEST_SKIP() << "only root can start a program as a user of the test's own";
  constexpr uid_t Own = 54321;
  const std::string session = "DISPLAY=:kelmo-test-" + std::to_string(::getpid());
  ASSERT_FALSE(sdl::ScreenReaderProcessRuns("/proc", Own, session)) << "an Orca runs already";
  TempDir folder;
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_all |
                                                  std::filesystem::perms::others_read |
                                                  std::filesystem::perms::others_exec);
  const std::string orca = folder.File("orca");
  std::filesystem::copy_file("/bin/sleep", orca);
  const pid_t child = ::fork();
  if (child == 0) {
    const char *arguments[] = {orca.c_str(), "30", nullptr};
    const char *environment[] = {session.c_str(), nullptr};
    if (::setgid(Own) == 0 && ::setuid(Own) == 0)
      ::execve(orca.c_str(), const_cast<char **>(arguments), const_cast<char **>(environment));
    ::_exit(127);
  }
  ASSERT_GT(child, 0);
  bool seen = false;
  for (int i = 0; i < 250 && !seen; ++i) {
    seen = sdl::ScreenReaderProcessRuns("/proc", Own, session);
    if (!seen)
      std::this_thread::sleep_for(20ms);
  }
  EXPECT_TRUE(seen);
  EXPECT_FALSE(sdl::ScreenReaderProcessRuns("/proc", Own + 1, session)) << "another user's";
  EXPECT_FALSE(sdl::ScreenReaderProcessRuns("/proc", Own, session + "0")) << "another session";
  ::kill(child, SIGTERM);
  ::waitpid(child, nullptr, 0);
  EXPECT_FALSE(sdl::ScreenReaderProcessRuns("/proc", Own, session)) << "seen after it ended";
}

} // namespace
} // namespace kelmo::testing
