#include "backends/sdl/screen_reader_process.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace kelmo::sdl {

namespace {

// More processes than any desktop runs; past this the rest are not looked at.
constexpr int EntryLimit = 100000;
// A process's status file holds its name, state and users well within this.
constexpr std::size_t StatusLimit = 4096;
// A desktop session's environment is well within this; past it, the rest is
// not looked at.
constexpr std::size_t EnvironmentLimit = 256 * 1024;

// Up to `limit` bytes of a small file; empty when it cannot be read.
std::string ReadSmallFile(const std::string &path, std::size_t limit) {
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
  if (file < 0)
    return {};
  std::string text(limit, '\0');
  std::size_t have = 0;
  while (have < limit) {
    const ssize_t got = ::read(file, text.data() + have, limit - have);
    if (got <= 0)
      break;
    have += static_cast<std::size_t>(got);
  }
  ::close(file);
  text.resize(have);
  return text;
}

// The value after "Key:\t" on its line of a status file.
std::string_view Field(std::string_view status, std::string_view key) {
  for (std::size_t at = 0; at < status.size();) {
    std::size_t end = status.find('\n', at);
    if (end == std::string_view::npos)
      end = status.size();
    std::string_view line = status.substr(at, end - at);
    if (line.size() > key.size() && line.starts_with(key) && line[key.size()] == ':') {
      line.remove_prefix(key.size() + 1);
      while (!line.empty() && (line.front() == '\t' || line.front() == ' '))
        line.remove_prefix(1);
      return line;
    }
    at = end + 1;
  }
  return {};
}

bool IsNumber(const char *name) {
  if (*name == '\0')
    return false;
  for (; *name != '\0'; ++name)
    if (*name < '0' || *name > '9')
      return false;
  return true;
}

bool IsReaderOf(const std::string &status, uid_t user) {
  if (Field(status, "Name") != "orca")
    return false;
  const std::string_view state = Field(status, "State");
  if (state.empty() || state.front() == 'Z' || state.front() == 'X')
    return false; // gone, waiting only to be reaped
  // "Uid:\treal\teffective\tsaved\tfilesystem": the real user runs it.
  const std::string_view uids = Field(status, "Uid");
  std::size_t digits = 0;
  while (digits < uids.size() && uids[digits] >= '0' && uids[digits] <= '9')
    ++digits;
  return digits > 0 && digits < 11 &&
         std::strtoul(std::string(uids.substr(0, digits)).c_str(), nullptr, 10) == user;
}

// Whether a NUL-separated environment holds exactly `entry`.
bool HoldsEntry(const std::string &environment, const std::string &entry) {
  for (std::size_t at = 0; at < environment.size();) {
    std::size_t end = environment.find('\0', at);
    if (end == std::string::npos)
      end = environment.size();
    if (environment.compare(at, end - at, entry) == 0)
      return true;
    at = end + 1;
  }
  return false;
}

} // namespace

std::string OwnSessionEntry() {
  for (const char *name : {"DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char *value = std::getenv(name);
    if (value != nullptr && *value != '\0')
      return std::string(name) + "=" + value;
  }
  return {};
}

bool ScreenReaderProcessRuns() {
  return ScreenReaderProcessRuns("/proc", ::getuid(), OwnSessionEntry());
}

bool ScreenReaderProcessRuns(const std::string &procRoot, uid_t user,
                             const std::string &sessionEntry) {
  if (sessionEntry.empty())
    return false; // no session to be in
  DIR *folder = ::opendir(procRoot.c_str());
  if (folder == nullptr)
    return false;
  bool found = false;
  int entries = 0;
  while (!found && entries++ < EntryLimit) {
    const dirent *entry = ::readdir(folder);
    if (entry == nullptr)
      break;
    if (!IsNumber(entry->d_name))
      continue;
    const std::string process = procRoot + "/" + entry->d_name;
    found = IsReaderOf(ReadSmallFile(process + "/status", StatusLimit), user) &&
            HoldsEntry(ReadSmallFile(process + "/environ", EnvironmentLimit), sessionEntry);
  }
  ::closedir(folder);
  return found;
}

} // namespace kelmo::sdl
