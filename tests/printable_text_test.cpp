#include "platform/text/printable_text.h"

#include <gtest/gtest.h>

namespace kelmo::testing {
namespace {

// What reaches a terminal: control characters and broken UTF-8 as \xNN,
// letters of any script as they are.
TEST(PrintableText, EscapesWhatATerminalWouldObeyAndKeepsTheRest) {
  struct Case {
    std::string Text, Shown;
  };
  const Case cases[] = {
      {"key Up", "key Up"},
      {"C:\\games\\kelmo00.bmp", "C:\\games\\kelmo00.bmp"},
      {"ke\x1b[2Jy", "ke\\x1b[2Jy"},                // clears the screen
      {"bell\a\r\n\t", "bell\\x07\\x0d\\x0a\\x09"}, // C0 controls
      {std::string("a\0b", 3), "a\\x00b"},
      {"del\x7f", "del\\x7f"},
      {"\xc2\x9b"
       "31m",
       "\\xc2\\x9b31m"}, // C1's CSI written in UTF-8
      {"\x9b"
       "31m",
       "\\x9b31m"},                                                // a lone C1 byte
      {"\xc3\xa9t\xc3\xa9 \xc4\xb1 \xe2\x82\xac \xf0\x9f\x8e\xb1", // été ı € 🎱
       "\xc3\xa9t\xc3\xa9 \xc4\xb1 \xe2\x82\xac \xf0\x9f\x8e\xb1"},
      {"\xc3", "\\xc3"},                            // cut short
      {"\xc0\xaf", "\\xc0\\xaf"},                   // overlong "/"
      {"\xed\xa0\x80", "\\xed\\xa0\\x80"},          // a surrogate
      {"\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}, // past U+10FFFF
  };
  for (const Case &c : cases)
    EXPECT_EQ(platform::PrintableText(c.Text), c.Shown) << c.Shown;
}

} // namespace
} // namespace kelmo::testing
