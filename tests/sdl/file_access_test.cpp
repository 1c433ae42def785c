// The game reads only regular files: whatever else a player leaves under a
// picture's or a cue's name is refused at once, by name, by every reader.
#include "platform/errors/platform_error.h"
#include "platform/services/file_access.h"
#include "support/media_files.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

namespace kelmo::testing {
namespace {

using platform::PlatformError;

struct SpecialCase {
  const char *Name;
  SpecialFile Kind;
  const char *Reason; // part of the error's text
};

const SpecialCase SpecialCases[] = {
    {"named pipe without a writer", SpecialFile::NamedPipe, "named pipe"},
    {"endless device", SpecialFile::Device, "device"},
    {"socket", SpecialFile::Socket, "No such device or address"}, // open says so itself
    {"folder", SpecialFile::Folder, "folder"},
};

const std::pair<const char *, std::function<void(const std::string &)>> Readers[] = {
    {"ReadWholeFile", [](const std::string &file) { platform::ReadWholeFile(file, 1u << 20); }},
    {"RequireReadableFile", [](const std::string &file) { platform::RequireReadableFile(file); }},
};

// A blocking open or an endless read would hang here rather than fail.
TEST(FileAccess, RefusesAnythingButARegularFileAtOnce) {
  for (const SpecialCase &test : SpecialCases) {
    TempDir dir;
    const std::string file = dir.File("arrow.wav");
    MakeSpecialFile(file, test.Kind);
    for (const auto &[reader, read] : Readers) {
      SCOPED_TRACE(std::string(test.Name) + ", " + reader);
      try {
        read(file);
        ADD_FAILURE() << "read";
      } catch (const PlatformError &error) {
        EXPECT_EQ(error.File, file);
        EXPECT_NE(error.Reason.find(test.Reason), std::string::npos) << error.Reason;
      }
    }
  }
}

TEST(FileAccess, ReadsRegularFilesWithinTheirBound) {
  TempDir dir;
  const std::string file = dir.File("kelmo00.bmp");
  WriteBytes(file, std::string(1000, 'k'));

  EXPECT_EQ(platform::ReadWholeFile(file, 1000).size(), 1000u);
  EXPECT_NO_THROW(platform::RequireReadableFile(file));
  try {
    platform::ReadWholeFile(file, 999);
    ADD_FAILURE() << "a file past its bound was read";
  } catch (const PlatformError &error) {
    EXPECT_EQ(error.File, file);
    EXPECT_NE(error.Reason.find("larger than 999"), std::string::npos) << error.Reason;
  }
  EXPECT_THROW(platform::ReadWholeFile(dir.File("missing.bmp"), 1000), PlatformError);
}

} // namespace
} // namespace kelmo::testing
