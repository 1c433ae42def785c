#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kelmo::platform {

// A text of fixed capacity that lives inline, like the game's cell codes (two
// characters) and path entries (six). Assigning a longer text keeps its first
// Capacity characters; comparison looks at the whole text, length included.
template <std::size_t Capacity> class ShortText {
  static_assert(Capacity > 0 && Capacity < 256);

public:
  constexpr ShortText() = default;
  constexpr ShortText(std::string_view text) { Assign(text); }
  constexpr ShortText(const char *text) { Assign(std::string_view(text)); }
  ShortText(const std::string &text) { Assign(text); }

  constexpr void Assign(std::string_view text) {
    const std::size_t length = text.size() < Capacity ? text.size() : Capacity;
    for (std::size_t i = 0; i < length; ++i)
      Chars[i] = text[i];
    Length = static_cast<std::uint8_t>(length);
  }

  // Adds characters at the end, as far as the capacity allows.
  constexpr void Append(std::string_view text) {
    std::size_t length = Length;
    for (std::size_t i = 0; i < text.size() && length < Capacity; ++i)
      Chars[length++] = text[i];
    Length = static_cast<std::uint8_t>(length);
  }

  constexpr std::string_view View() const { return std::string_view(Chars, Length); }
  std::string Str() const { return std::string(View()); }
  constexpr std::size_t Size() const { return Length; }
  constexpr bool Empty() const { return Length == 0; }
  // Characters are counted from 1, as the game counts them.
  constexpr char At(std::size_t position) const { return Chars[position - 1]; }

  friend constexpr bool operator==(const ShortText &a, const ShortText &b) {
    return a.View() == b.View();
  }
  friend constexpr bool operator==(const ShortText &a, std::string_view b) { return a.View() == b; }
  friend bool operator==(const ShortText &a, const std::string &b) { return a.View() == b; }
  friend constexpr bool operator==(const ShortText &a, const char *b) {
    return a.View() == std::string_view(b);
  }

private:
  char Chars[Capacity] = {};
  std::uint8_t Length = 0;
};

} // namespace kelmo::platform
