/*
 * Turns one line of text into an InputLine without keeping any state. The line is cut into words,
 * the first word picks the form, and the rest are checked before a field is filled. A line that
 * fits no form comes back as Invalid with the reason in Problem, so bad input is reported by value
 * and not thrown.
 */
#include "backends/headless/input_line.h"

#include <charconv>
#include <vector>

namespace kelmo::headless {

using namespace platform;

namespace {

struct NamedKey {
  std::string_view Name;
  int Key;
};

constexpr NamedKey NamedKeys[] = {
    {"Left", vk::Left},     {"Right", vk::Right}, {"Up", vk::Up},
    {"Down", vk::Down},     {"Space", vk::Space}, {"Enter", vk::Enter},
    {"Escape", vk::Escape}, {"F1", vk::F1},       {"F2", vk::F2},
};

// The words are views into the caller's text and must not outlive it. The comment is cut off
// first, even inside a word: "shot a#b" yields "shot" and "a".
std::vector<std::string_view> Words(std::string_view line) {
  line = line.substr(0, line.find('#'));
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    std::size_t start = line.find_first_not_of(" \t", at);
    if (start == std::string_view::npos)
      break;
    std::size_t end = line.find_first_of(" \t", start);
    if (end == std::string_view::npos)
      end = line.size();
    words.push_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

// A whole decimal number within [low, high], with an optional minus sign.
std::optional<int> Number(std::string_view word, int low, int high) {
  int value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Requiring the parse to reach the word's end refuses "12px"; a number too large for an int
  // fails through the error code.
  if (error != std::errc() || end != word.data() + word.size() || value < low || value > high)
    return std::nullopt;
  return value;
}

InputLine Invalid(std::string problem) {
  InputLine line;
  line.What = InputLine::Kind::Invalid;
  line.Problem = std::move(problem);
  return line;
}

} // namespace

std::optional<int> VirtualKeyNamed(std::string_view name) {
  for (const NamedKey &key : NamedKeys)
    if (key.Name == name)
      return key.Key;
  // Letters and digits are their own codes, as Windows has them.
  if (name.size() == 1 &&
      ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
    return name[0];
  // A single digit never gets here: "5" is the key with code 53, while "05" is read as code 5. A
  // lower-case letter does get here and is refused as no number.
  return Number(name, 0, 255);
}

InputLine ParseInputLine(std::string_view text) {
  // Presses far outside the canvas are still presses, but bounded.
  constexpr int Far = 100000;
  const std::vector<std::string_view> words = Words(text);
  InputLine line;
  if (words.empty())
    return line;
  const std::string_view command = words[0];
  if (command == "key") {
    if (words.size() != 2)
      return Invalid("\"key\" takes one key name");
    std::optional<int> key = VirtualKeyNamed(words[1]);
    if (!key)
      return Invalid("no key is called \"" + std::string(words[1]) + "\"");
    line.What = InputLine::Kind::Key;
    line.Key = *key;
    return line;
  }
  if (command == "click" || command == "right" || command == "middle") {
    // A wrong count of words leaves both numbers empty, so it gets the same message as a word that
    // is no number.
    std::optional<int> x = words.size() == 3 ? Number(words[1], -Far, Far) : std::nullopt;
    std::optional<int> y = words.size() == 3 ? Number(words[2], -Far, Far) : std::nullopt;
    if (!x || !y)
      return Invalid("\"" + std::string(command) + "\" takes two whole numbers, x and y");
    line.What = InputLine::Kind::Mouse;
    line.Button = command == "click"   ? MouseButton::Left
                  : command == "right" ? MouseButton::Right
                                       : MouseButton::Middle;
    line.X = *x;
    line.Y = *y;
    return line;
  }
  // With a further word, as in "close now", this does not match and the line ends as invalid
  // below.
  if ((command == "close" || command == "expose") && words.size() == 1) {
    line.What = command == "close" ? InputLine::Kind::Close : InputLine::Kind::Expose;
    return line;
  }
  if (command == "shot") {
    if (words.size() != 2)
      return Invalid("\"shot\" takes one file name");
    line.What = InputLine::Kind::Shot;
    line.FileName = std::string(words[1]);
    return line;
  }
  return Invalid("not an event (key, click, right, middle, close, expose) or a shot");
}

} // namespace kelmo::headless
