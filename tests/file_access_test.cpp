// What every backend's file access promises the game's readers: a regular
// file is read whole within its bound; a missing file, a folder, a file past
// its bound and, where the system has them, a named pipe, a device or a
// socket are refused at once by a PlatformError naming the file. Each
// backend's tests instantiate these with its own (support/file_access_contract.h).
#include "platform/errors/platform_error.h"
#include "support/file_access_contract.h"
#include "support/media_files.h"
#include "support/temp_dir.h"

#include <filesystem>
#include <utility>

namespace kelmo::testing {
namespace {

using platform::PlatformError;

TEST_P(FileAccessTest, ReadsARegularFileWithinItsBound) {
  TempDir dir;
  const std::string file = dir.File("kelmo00.bmp");
  WriteBytes(file, "0123456789");
  std::vector<std::uint8_t> bytes = GetParam().ReadWholeFile(file, 10);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "0123456789");
  EXPECT_NO_THROW(GetParam().RequireReadableFile(file));
  try {
    GetParam().ReadWholeFile(file, 9);
    ADD_FAILURE() << "a file past its bound was read";
  } catch (const PlatformError &error) {
    EXPECT_EQ(error.File, file);
    EXPECT_NE(error.Reason.find("10 bytes is larger than 9 bytes"), std::string::npos)
        << error.Reason;
  }
}

struct RefusedCase {
  const char *Name;
  std::function<void(const std::string &)> Make; // nothing: the file is missing
  const char *Reason;                            // part of the error's text
  bool Special = false;                          // only where the system has such files
};

const RefusedCase RefusedCases[] = {
    {"missing file", nullptr, ""},
    {"folder", [](const std::string &f) { MakeSpecialFile(f, SpecialFile::Folder); }, "folder"},
    {"named pipe without a writer",
     [](const std::string &f) { MakeSpecialFile(f, SpecialFile::NamedPipe); }, "named pipe", true},
    {"endless device", [](const std::string &f) { MakeSpecialFile(f, SpecialFile::Device); },
     "device", true},
    {"socket", [](const std::string &f) { MakeSpecialFile(f, SpecialFile::Socket); },
     "No such device or address", true}, // open says so itself
};

// A blocking open or an endless read would hang here rather than fail.
TEST_P(FileAccessTest, RefusesAnythingButARegularFileAtOnceByName) {
  const std::pair<const char *, std::function<void(const std::string &)>> readers[] = {
      {"ReadWholeFile", [](const std::string &file) { GetParam().ReadWholeFile(file, 1u << 20); }},
      {"RequireReadableFile", GetParam().RequireReadableFile},
  };
  for (const RefusedCase &test : RefusedCases) {
    if (test.Special && !GetParam().SpecialFiles)
      continue;
    TempDir dir;
    const std::string file = dir.File("arrow.wav");
    if (test.Make)
      test.Make(file);
    for (const auto &[reader, read] : readers) {
      SCOPED_TRACE(std::string(test.Name) + ", " + reader);
      try {
        read(file);
        ADD_FAILURE() << "read";
      } catch (const PlatformError &error) {
        EXPECT_EQ(error.File, file);
        EXPECT_FALSE(error.Reason.empty());
        EXPECT_NE(error.Reason.find(test.Reason), std::string::npos) << error.Reason;
        EXPECT_EQ(std::string(error.what()), file + ": " + error.Reason);
      }
    }
  }
}

} // namespace
} // namespace kelmo::testing
