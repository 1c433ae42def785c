// The headless backend's translation: its input lines, its window's
// transcript, its silent player and its text, the shared contract included.
#include "backends/headless/input_line.h"
#include "backends/headless/media_player.h"
#include "backends/headless/text_rasterizer.h"
#include "backends/headless/window.h"
#include "platform/driver/form_driver.h"
#include "platform/errors/platform_error.h"
#include "support/fakes.h"
#include "support/media_files.h"
#include "support/media_player_contract.h"
#include "support/recording_form.h"
#include "support/temp_dir.h"
#include "support/text_rasterizer_contract.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace kelmo::testing {
namespace {

using headless::InputLine;
using platform::MouseButton;
namespace vk = platform::vk;

INSTANTIATE_TEST_SUITE_P(Headless, TextRasterizerTest,
                         ::testing::Values(TextRasterizerMaker{
                             "Headless",
                             [] { return std::make_unique<headless::TextRasterizer>(); }}),
                         TextRasterizerName);

TEST(HeadlessTextRasterizer, RefusesAFontItHasNoFaceFor) {
  headless::TextRasterizer text;
  try {
    text.Render(platform::FontSpec{"arial", 15, true}, "Score");
    FAIL() << "no error";
  } catch (const platform::PlatformError &error) {
    EXPECT_NE(std::string(error.what()).find("arial"), std::string::npos) << error.what();
  }
}

// Each line as the window reads it: its kind and what it carries.
TEST(HeadlessKeyMapping, ReadsEachKindOfLineAndRefusesTheRest) {
  struct Case {
    const char *Line;
    InputLine::Kind What;
    int Key = 0;
    MouseButton Button = MouseButton::Left;
    int X = 0, Y = 0;
  };
  using K = InputLine::Kind;
  const Case cases[] = {
      {"", K::Blank},
      {"   # only a note", K::Blank},
      {"key Left", K::Key, vk::Left},
      {"key Right", K::Key, vk::Right},
      {"key Up", K::Key, vk::Up},
      {"key Down", K::Key, vk::Down},
      {"key Space", K::Key, vk::Space},
      {"key Enter", K::Key, vk::Enter},
      {"key F1", K::Key, vk::F1},
      {"  key\tEscape  # leave", K::Key, vk::Escape},
      {"key F2", K::Key, vk::F2},
      {"key S", K::Key, 'S'},
      {"key R", K::Key, 82},
      {"key C", K::Key, 67},
      {"key B", K::Key, 66},
      {"key I", K::Key, 73},
      {"key 7", K::Key, '7'},
      {"key 229", K::Key, 229},
      {"key 256", K::Invalid},
      {"key up", K::Invalid},
      {"key", K::Invalid},
      {"key Up Down", K::Invalid},
      {"click 360 250", K::Mouse, 0, MouseButton::Left, 360, 250},
      {"right -4 0", K::Mouse, 0, MouseButton::Right, -4, 0},
      {"middle 1 2", K::Mouse, 0, MouseButton::Middle, 1, 2},
      {"click 100000 -100000", K::Mouse, 0, MouseButton::Left, 100000, -100000},
      {"click 100001 5", K::Invalid},
      {"click 99999999999999999999 5", K::Invalid},
      {"click 3", K::Invalid},
      {"click 3x 4", K::Invalid},
      {"close", K::Close},
      {"expose", K::Expose},
      {"close now", K::Invalid},
      {"jump", K::Invalid},
      {"shot board.ppm  # the field", K::Shot},
      {"shot", K::Invalid},
      {"shot a.ppm b.ppm", K::Invalid},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Line);
    const InputLine line = headless::ParseInputLine(c.Line);
    ASSERT_EQ(line.What, c.What);
    if (c.What == K::Invalid) {
      EXPECT_FALSE(line.Problem.empty());
    }
    if (c.What == K::Key) {
      EXPECT_EQ(line.Key, c.Key);
    }
    if (c.What == K::Mouse) {
      EXPECT_EQ(line.Button, c.Button);
      EXPECT_EQ(line.X, c.X);
      EXPECT_EQ(line.Y, c.Y);
    }
    if (c.What == K::Shot) {
      EXPECT_EQ(line.FileName, "board.ppm");
    }
  }
}

// A stream in memory, read or written by the window and the player.
struct MemoryFile {
  // The text is written first and the position set back to the start, so a reader of File begins
  // with its first character.
  explicit MemoryFile(const std::string &text = "") : File(std::tmpfile()) {
    std::fputs(text.c_str(), File);
    std::rewind(File);
  }
  // The struct owns the stream: whoever is handed File must not close it or use it after this.
  ~MemoryFile() { std::fclose(File); }
  std::string Text() {
    // A stream open for both writing and reading must be flushed or repositioned between the two.
    // Rewinding also makes each call return the whole contents.
    std::fflush(File);
    std::rewind(File);
    std::string text;
    // The character stays an int until after the test, so that a byte of 0xFF is not mistaken for
    // EOF.
    for (int c = std::getc(File); c != EOF; c = std::getc(File))
      text += static_cast<char>(c);
    return text;
  }
  std::FILE *File;
};

// A driver around a recording form in a headless window reading `input`.
struct Headless {
  explicit Headless(const std::string &input) : Input(input) {
    Driver.Connect(Form, Window);
    Driver.Start();
  }
  BoxTextRasterizer Text;
  platform::Canvas Screen{737, 586, Text};
  RecordingForm Form{Screen};
  RecordingReporter Reporter;
  RecordingHost Host;
  platform::FormDriver Driver{Screen, Reporter, Host};
  MemoryFile Input;
  MemoryFile Output;
  headless::Window Window{Screen, Driver, Input.File, Output.File};
};

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  // The newline that ends the last line gives no empty line after it: "a\nb\n" becomes two lines.
  for (std::string line; std::getline(stream, line);)
    lines.push_back(line);
  return lines;
}

// Every event line reaches the form in order, one at a time, and the
// transcript gives each the screen's digest after it ran; lines that are no
// events reach nobody, and the end of the input ends the loop.
TEST(HeadlessWindow, PlaysEachLineAndWritesTheScreenAfterIt) {
  Headless game("key Up\n\n# a note\nbogus\nclick 10 20\r\nright 5 6\nexpose\nclose\n");
  const std::string started = headless::Window::Digest(game.Screen);
  game.Form.Log.clear();
  game.Driver.Run();

  EXPECT_EQ(game.Form.Log,
            (std::vector<std::string>{"key 38", "mouse left 10 20", "mouse right 5 6",
                                      "paint on black", "close"}));
  EXPECT_EQ(game.Host.Statuses, std::vector<int>{0});
  const std::string now = headless::Window::Digest(game.Screen);
  const std::vector<std::string> lines = Lines(game.Output.Text());
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "start " + started);
  EXPECT_EQ(lines[1].rfind("key Up ", 0), 0u) << lines[1];
  EXPECT_NE(lines[1], "key Up " + started) << "the key's drawing is not in its digest";
  EXPECT_EQ(lines[2].rfind("click 10 20 ", 0), 0u) << lines[2];
  EXPECT_EQ(lines[3].rfind("right 5 6 ", 0), 0u) << lines[3];
  EXPECT_EQ(lines[4].rfind("expose ", 0), 0u) << lines[4];
  EXPECT_EQ(lines[5], "close " + now);
}

// A line of 256 characters is read; one longer is skipped and the next
// line still comes.
TEST(HeadlessWindow, SkipsALineTooLongToReadAndGoesOn) {
  const std::string longest = "click 1 2" + std::string(256 - 9, ' ');
  Headless game(longest + "\n" + longest + " \nkey Down\n");
  game.Form.Log.clear();
  game.Driver.Run();
  EXPECT_EQ(game.Form.Log, (std::vector<std::string>{"mouse left 1 2", "key 40"}));
}

// A line that is no event is named on the error stream as it came, and an
// event's line in the transcript, but with the bytes a terminal would obey
// escaped (a note after "#" may hold anything).
TEST(HeadlessWindow, EchoesEachLineWithItsControlBytesEscaped) {
  Headless game("key \x1b]0;owned\x07\nkey Up # \x1b[2J\n");
  ::testing::internal::CaptureStderr();
  game.Driver.Run();
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, "kelmo: input line \"key \\x1b]0;owned\\x07\": no key is called "
                  "\"\\x1b]0;owned\\x07\"; skipped\n");
  const std::vector<std::string> lines = Lines(game.Output.Text());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].rfind("key Up # \\x1b[2J ", 0), 0u) << lines[1];
}

// A shot is written to a new file or over a regular one, and nowhere else:
// not through a symbolic link (its target stays as it was), not into a
// named pipe, which would otherwise block the game until a reader came.
// Each refusal is one line on the error stream, and the game plays on.
TEST(HeadlessWindow, WritesAShotOnlyToANewOrARegularFile) {
  TempDir dir;
  const std::string target = dir.File("target.txt");
  std::FILE *kept = std::fopen(target.c_str(), "w");
  ASSERT_NE(kept, nullptr);
  std::fputs("precious", kept);
  std::fclose(kept);
  std::filesystem::create_symlink(target, dir.File("link.ppm"));
  std::filesystem::create_symlink(dir.File("nowhere"), dir.File("dangling.ppm"));
  ASSERT_EQ(mkfifo(dir.File("pipe.ppm").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo(dir.File("read.ppm").c_str(), 0600), 0);
  const int reader = open(dir.File("read.ppm").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::filesystem::create_directory(dir.File("folder.ppm"));
  std::FILE *old = std::fopen(dir.File("old.ppm").c_str(), "w");
  ASSERT_NE(old, nullptr);
  std::fputs(std::string(2000000, 'x').c_str(), old); // longer than a shot
  std::fclose(old);

  struct Case {
    const char *Name;
    const char *Refusal; // part of the error line; nullptr: written
  };
  const Case cases[] = {
      {"new.ppm", nullptr},
      {"old.ppm", nullptr},
      {"link.ppm", "a symbolic link, not followed"},
      {"dangling.ppm", "a symbolic link, not followed"},
      {"pipe.ppm", "not a regular file (a named pipe)"},
      {"read.ppm", "not a regular file (a named pipe)"}, // one a reader holds open
      {"folder.ppm", "not a regular file (a folder)"},
  };
  std::string input;
  for (const Case &c : cases)
    input += "shot " + dir.File(c.Name) + "\n";
  Headless game(input + "key Up\n");
  game.Form.Log.clear();
  ::testing::internal::CaptureStderr();
  game.Driver.Run();
  const std::vector<std::string> errors = Lines(::testing::internal::GetCapturedStderr());

  EXPECT_EQ(game.Form.Log, std::vector<std::string>{"key 38"}) << "the game plays on";
  const std::string picture = "P6\n737 586\n255\n";
  std::size_t refused = 0;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    if (!c.Refusal) {
      const std::string bytes = ReadBytes(dir.File(c.Name));
      EXPECT_EQ(bytes.size(), picture.size() + 737 * 586 * 3);
      EXPECT_EQ(bytes.substr(0, picture.size()), picture);
      continue;
    }
    ASSERT_LT(refused, errors.size());
    const std::string &error = errors[refused++];
    const std::string named = "kelmo: " + dir.File(c.Name) + ": ";
    ASSERT_EQ(error.rfind(named, 0), 0u) << error;
    EXPECT_EQ(error.substr(named.size()), std::string(c.Refusal) + "; no shot written");
  }
  EXPECT_EQ(errors.size(), refused) << "one line a refusal";
  char left = 0;
  EXPECT_LE(read(reader, &left, 1), 0) << "nothing went into the pipe";
  close(reader);
  EXPECT_EQ(ReadBytes(target), "precious");
  EXPECT_FALSE(std::filesystem::exists(dir.File("nowhere")));
}

TEST(HeadlessWindow, DigestTellsScreensApartAndSameScreensAlike) {
  BoxTextRasterizer text;
  platform::Canvas one(40, 30, text), other(40, 30, text);
  EXPECT_EQ(headless::Window::Digest(one), headless::Window::Digest(other));
  other.PenColor = platform::clWhite;
  other.Rectangle(39, 29, 40, 30);
  EXPECT_NE(headless::Window::Digest(one), headless::Window::Digest(other));
  EXPECT_EQ(headless::Window::Digest(one).size(), 16u);
}

INSTANTIATE_TEST_SUITE_P(
    Headless, MediaPlayerTest,
    ::testing::Values(MediaPlayerMaker{
        "Headless", [] { return std::make_unique<headless::MediaPlayer>(nullptr); },
        [](const platform::MediaPlayer &player) {
          return static_cast<const headless::MediaPlayer &>(player).CueIsOpen();
        }}),
    MediaPlayerName);

// The player plays into silence, noting each cue it played, and only those.
TEST(HeadlessMediaPlayer, NotesWhatItPlays) {
  TempDir dir;
  WriteWav(dir.File("arrow.wav"));
  MemoryFile output;
  headless::MediaPlayer player(output.File);
  player.FileName = dir.File("arrow.wav");
  player.Open();
  player.Play();
  player.Close();
  player.Play(); // nothing is open
  player.FileName = dir.File("missing.wav");
  EXPECT_THROW(player.Open(), platform::PlatformError);
  player.Play(); // the failed cue is not open
  EXPECT_EQ(output.Text(), "cue arrow.wav\n");
}

} // namespace
} // namespace kelmo::testing
