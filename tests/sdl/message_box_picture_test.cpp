// The error box's picture: the message wrapped to readable lines, file names
// broken at their slashes, over an OK button inside the box.
#include "os/x11/message_box_picture.h"
#include "platform/drawing/color.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelmo::testing {
namespace {

// The test renderer makes every character 10 pixels wide at the box's size,
// so a line holds at most 48 characters.
constexpr std::size_t LineLimit = 48;

std::string Joined(const std::vector<std::string> &lines) {
  std::string all;
  for (const std::string &line : lines)
    all += line;
  return all;
}

// Wrapping may drop the blank at a line break, so the lines and the message are compared with
// blanks removed from both.
std::string WithoutBlanks(std::string text) {
  std::erase(text, ' ');
  return text;
}

TEST(MessageBoxPicture, WrapsLongMessagesAtBlanksAndSlashes) {
  const std::string folder = "/home/player/games/kelmo/a-folder-with-a-long-name";
  const std::string words = std::string(70, 'x');
  // The folder alone has 50 characters, so the long file name cannot fit on one line. Each
  // 70-character word splits into 48 and 22, and the second word starts on a new line, which makes
  // four.
  const struct {
    const char *Name;
    std::string Message;
    std::size_t Lines;
  } cases[] = {
      {"short", "kelmo05.bmp: No such file or directory", 1},
      {"a long file name", folder + "/arrow.wav: not a regular file (a named pipe)", 3},
      {"a word longer than a line", words + " " + words, 4},
  };
  for (const auto &test : cases) {
    SCOPED_TRACE(test.Name);
    BoxTextRasterizer text;
    platform::MessageBoxPicture box = platform::DrawMessageBox(text, test.Message);
    EXPECT_EQ(box.Lines.size(), test.Lines);
    for (const std::string &line : box.Lines) {
      EXPECT_LE(line.size(), LineLimit) << line;
      EXPECT_FALSE(line.empty());
      EXPECT_NE(line.back(), ' ') << line;
    }
    // Nothing but blanks may be lost, added or reordered by the wrapping.
    EXPECT_EQ(WithoutBlanks(Joined(box.Lines)), WithoutBlanks(test.Message));
  }
  BoxTextRasterizer text;
  platform::MessageBoxPicture box =
      platform::DrawMessageBox(text, folder + "/arrow.wav: not a regular file");
  EXPECT_EQ(box.Lines[0].back(), '/') << "a file name breaks after a slash";
}

TEST(MessageBoxPicture, HoldsItsTextAndButtonInside) {
  BoxTextRasterizer text;
  platform::MessageBoxPicture box =
      platform::DrawMessageBox(text, "voltage.wav: No such file or directory");
  // Fatal on a mismatch, because the pixel lookup below indexes this row-by-row array without a
  // bounds check.
  ASSERT_EQ(box.Pixels.size(), static_cast<std::size_t>(box.Width) * box.Height);
  // The message has 38 characters of 10 pixels each, plus 16 pixels on either side: at least 412.
  EXPECT_GE(box.Width, 16 * 2 + 38 * 10);
  EXPECT_GT(box.ButtonLeft, 0);
  EXPECT_LT(box.ButtonRight, box.Width);
  EXPECT_GT(box.ButtonTop, 16 + 20) << "below the one line of text";
  EXPECT_LT(box.ButtonBottom, box.Height);
  // The button's middle must count as a hit, and the column just left of its edge must not.
  EXPECT_TRUE(
      box.OnButton((box.ButtonLeft + box.ButtonRight) / 2, (box.ButtonTop + box.ButtonBottom) / 2));
  EXPECT_FALSE(box.OnButton(box.ButtonLeft - 1, box.ButtonTop));
  auto pixel = [&](int x, int y) {
    return box.Pixels[static_cast<std::size_t>(y) * box.Width + x];
  };
  // (20, 20) lies just past the 16-pixel margin, within the first character, while (2, 2) lies in
  // the margin itself.
  EXPECT_EQ(pixel(20, 20), platform::OpaquePixel(platform::clBlack)) << "the text's ink";
  EXPECT_NE(pixel(2, 2), platform::OpaquePixel(platform::clBlack)) << "the box's face";
}

} // namespace
} // namespace kelmo::testing
