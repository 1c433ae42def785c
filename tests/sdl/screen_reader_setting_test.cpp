#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace kelmo::testing {
namespace {

// What the game reads from a settings database of the test's own (dconf's
// own tool compiles it from a key file, as the desktop's settings service
// writes it), each in a fresh run of the probe program.
std::string Probe(const TempDir &home) {
  const std::string command = "env -u DCONF_PROFILE XDG_CONFIG_HOME=" + home.File("config") +
                              " XDG_RUNTIME_DIR=" + home.File("run") +
                              " HOME=" + home.Path().string() +
                              " " KELMO_DESKTOP_SETTING_PROBE " 2>&1";
  FILE *out = ::popen(command.c_str(), "r");
  if (out == nullptr)
    return "cannot run";
  std::string said;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, out) != nullptr)
    said += buffer;
  const int status = ::pclose(out);
  return status == 0 ? said : said + " (status " + std::to_string(status) + ")";
}

TEST(DesktopScreenReaderSetting, OnlyTheScreenReaderKeySetTrueAsksForOne) {
  const struct {
    const char *What;
    const char *KeyFile; // nullptr: no database at all; "garbage": a file that is none
    const char *Says;
  } cases[] = {
      {"no database", nullptr, "0\n"},
      {"set true", "[org/gnome/desktop/a11y/applications]\nscreen-reader-enabled=true\n", "1\n"},
      {"set false", "[org/gnome/desktop/a11y/applications]\nscreen-reader-enabled=false\n", "0\n"},
      {"a string, not a boolean",
       "[org/gnome/desktop/a11y/applications]\nscreen-reader-enabled='true'\n", "0\n"},
      {"another key of the same folder",
       "[org/gnome/desktop/a11y/applications]\nscreen-keyboard-enabled=true\n", "0\n"},
      {"a file that is no database", "garbage", "0\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.What);
    TempDir home;
    std::filesystem::create_directories(home.Path() / "config" / "dconf");
    std::filesystem::create_directories(home.Path() / "run");
    const std::string database = home.File("config/dconf/user");
    if (c.KeyFile != nullptr && std::string(c.KeyFile) == "garbage") {
      std::ofstream(database) << "not a settings database at all";
    } else if (c.KeyFile != nullptr) {
      std::filesystem::create_directories(home.Path() / "keys");
      std::ofstream(home.Path() / "keys" / "a11y") << c.KeyFile;
      ASSERT_EQ(std::system(("dconf compile " + database + " " + home.File("keys")).c_str()), 0)
          << "dconf's compile (dconf-cli) failed";
    }
    EXPECT_EQ(Probe(home), c.Says);
  }
}

} // namespace
} // namespace kelmo::testing
