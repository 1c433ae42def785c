#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace kelmo {

// Which plural form of a sentence a count takes in a language, as a
// catalogue's header says it: "Plural-Forms: nplurals=2; plural=(n > 1);",
// the expression in the C-like grammar gettext reads (n, whole numbers,
// ! * / % + - < > <= >= == != && || ?: and parentheses).
class PluralRule {
public:
  // English's rule, gettext's own when a catalogue names none: form 0 for
  // one, form 1 for any other count.
  PluralRule();

  // The rule of a Plural-Forms value, or none when it is not one: badly
  // formed, longer than MaxLength, nested deeper than MaxDepth, or with
  // nplurals outside 1 to MaxForms.
  static std::optional<PluralRule> Parse(std::string_view header);

  int Forms() const { return FormCount; }
  // The form for `count`, 0 to Forms() - 1. Where the expression divides by
  // zero or names a form the catalogue does not have, form 0, as gettext does.
  int FormOf(std::uint64_t count) const;

  static constexpr std::size_t MaxLength = 256;
  static constexpr int MaxDepth = 24;
  static constexpr int MaxForms = 6;

  enum class Op : std::uint8_t {
    Count,
    Number,
    Not,
    Multiply,
    Divide,
    Remainder,
    Add,
    Subtract,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
    Equal,
    NotEqual,
    And,
    Or,
    Choice
  };
  struct Node {
    Op Kind;
    std::uint64_t Value;      // a Number's
    int First, Second, Third; // operands, by index into Nodes; -1 where none
  };

private:
  int FormCount = 2;
  int Root = 0;
  std::vector<Node> Nodes;
};

} // namespace kelmo
