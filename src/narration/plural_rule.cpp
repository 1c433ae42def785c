/*
 * Compiles a plural expression into a flat list of nodes and evaluates it for a count. Parse cuts
 * the two fields out of the header and lets ExpressionReader append nodes to the rule, operands
 * before the operator that uses them, so the links are plain indices that survive copying the
 * rule. FormOf then walks from the root with unsigned 64-bit arithmetic and falls back to form 0
 * when the walk fails or the result is out of range.
 */
#include "narration/plural_rule.h"

#include <array>
#include <cctype>
#include <charconv>

namespace kelmo {

namespace {
using Node = PluralRule::Node;
using Op = PluralRule::Op;

struct Operator {
  std::string_view Token;
  Op Kind;
};
// C's binary operators, loosest first; a longer token before its prefix.
constexpr std::array<std::array<Operator, 4>, 6> Levels = {{
    {{{"||", Op::Or}}},
    {{{"&&", Op::And}}},
    {{{"==", Op::Equal}, {"!=", Op::NotEqual}}},
    {{{"<=", Op::LessOrEqual}, {">=", Op::GreaterOrEqual}, {"<", Op::Less}, {">", Op::Greater}}},
    {{{"+", Op::Add}, {"-", Op::Subtract}}},
    {{{"*", Op::Multiply}, {"/", Op::Divide}, {"%", Op::Remainder}}},
}};

// A recursive-descent reader of the expression, with C's precedence; each
// level of nesting (a parenthesis, a !, a branch of ?:) counts against the
// depth where it reaches a unary operand, so neither the reading nor the
// evaluation can run deep.
class ExpressionReader {
public:
  ExpressionReader(std::string_view text, std::vector<Node> &nodes) : Text(text), Nodes(nodes) {}

  // The root node's index, or -1 when the whole text is not one expression.
  int ReadAll() {
    // Choice stops at the first character it cannot use, so leftover text such as the second n of
    // "nn" shows only in the comparison of At with the length.
    int root = Choice(0);
    Skip();
    return Failed || At != Text.size() ? -1 : root;
  }

private:
  std::string_view Text;
  std::vector<Node> &Nodes;
  std::size_t At = 0;
  bool Failed = false;

  void Skip() {
    while (At < Text.size() && std::isspace(static_cast<unsigned char>(Text[At])))
      ++At;
  }
  bool Take(std::string_view token) {
    Skip();
    if (Text.substr(At, token.size()) != token)
      return false;
    At += token.size();
    return true;
  }
  // Takes an operator that is not the start of a longer one ("<" of "<=").
  bool TakeAlone(std::string_view token, char notFollowedBy) {
    Skip();
    if (Text.substr(At, token.size()) != token ||
        (At + token.size() < Text.size() && Text[At + token.size()] == notFollowedBy))
      return false;
    At += token.size();
    return true;
  }
  // Failed is never cleared, so callers may pass a -1 along unchecked: Make adds no more nodes,
  // and ReadAll rejects the whole text at the end.
  int Fail() {
    Failed = true;
    return -1;
  }
  int Make(Op kind, int first = -1, int second = -1, int third = -1, std::uint64_t value = 0) {
    if (Failed)
      return -1;
    Nodes.push_back({kind, value, first, second, third});
    return static_cast<int>(Nodes.size()) - 1;
  }

  int Choice(int depth) {
    int condition = Binary(0, depth);
    if (!Take("?"))
      return condition;
    int yes = Choice(depth + 1);
    if (!Take(":"))
      return Fail();
    // Reading the last branch with Choice groups a chain to the right: a ? 0 : b ? 1 : 2 is a ? 0
    // : (b ? 1 : 2).
    int no = Choice(depth + 1);
    return Make(Op::Choice, condition, yes, no);
  }
  // The binary operators from the loosest level of Levels to the tightest,
  // each level's operators taken left to right.
  int Binary(std::size_t level, int depth) {
    if (level == Levels.size())
      return Unary(depth);
    // Operands come from the next tighter level, which gives the precedence. In "n%10==1" the
    // nodes are n (0), 10 (1), % of 0 and 1 (2), 1 (3) and == of 2 and 3 (4), the root; for 21 it
    // yields 1.
    int left = Binary(level + 1, depth);
    for (bool taken = true; taken && !Failed;) {
      taken = false;
      // Levels with fewer than four operators are padded with empty tokens, which Take would match
      // without reading anything.
      for (const Operator &op : Levels[level])
        if (!op.Token.empty() && Take(op.Token)) {
          // The result becomes the left operand of the next operator, so 9-3-2 is (9-3)-2.
          left = Make(op.Kind, left, Binary(level + 1, depth));
          taken = true;
          break;
        }
    }
    return left;
  }
  int Unary(int depth) {
    // Every path into deeper nesting comes through here, so this one test stops the recursion.
    if (depth > PluralRule::MaxDepth)
      return Fail();
    if (TakeAlone("!", '='))
      return Make(Op::Not, Unary(depth + 1));
    return Primary(depth);
  }
  int Primary(int depth) {
    if (Failed)
      return -1;
    if (Take("(")) {
      // A parenthesis starts again from the loosest construct, so it may hold a whole ?:
      // expression.
      int inner = Choice(depth + 1);
      return Take(")") ? inner : Fail();
    }
    if (Take("n"))
      return Make(Op::Count);
    Skip();
    std::uint64_t value = 0;
    // from_chars reads no sign into an unsigned value and reports a number beyond 64 bits as an
    // error, so both "-1" and an overflow fail here.
    auto [end, error] = std::from_chars(Text.data() + At, Text.data() + Text.size(), value);
    if (error != std::errc() || end == Text.data() + At)
      return Fail();
    At = static_cast<std::size_t>(end - Text.data());
    return Make(Op::Number, -1, -1, -1, value);
  }
};

// The value of node `at` for count n; false where it divides by zero.
bool Evaluate(const std::vector<Node> &nodes, int at, std::uint64_t n, std::uint64_t &value) {
  const Node &node = nodes[at];
  std::uint64_t a = 0, b = 0;
  switch (node.Kind) {
  case Op::Count:
    value = n;
    return true;
  case Op::Number:
    value = node.Value;
    return true;
  case Op::Choice:
    if (!Evaluate(nodes, node.First, n, a))
      return false;
    // Only the chosen branch is evaluated; a division by zero in the other one does no harm.
    return Evaluate(nodes, a != 0 ? node.Second : node.Third, n, value);
  case Op::And:
  case Op::Or:
    if (!Evaluate(nodes, node.First, n, a))
      return false;
    // True when the left side alone decides: a zero for &&, a nonzero for ||. With n = 0, "n != 0
    // && 10 / n" ends here with 0 and never divides.
    if ((node.Kind == Op::And) == (a == 0)) {
      value = node.Kind == Op::Or;
      return true;
    }
    if (!Evaluate(nodes, node.Second, n, b))
      return false;
    value = b != 0;
    return true;
  case Op::Not:
    if (!Evaluate(nodes, node.First, n, a))
      return false;
    value = a == 0;
    return true;
  default:
    break;
  }
  if (!Evaluate(nodes, node.First, n, a) || !Evaluate(nodes, node.Second, n, b))
    return false;
  switch (node.Kind) {
  case Op::Multiply:
    value = a * b;
    return true;
  case Op::Divide:
  case Op::Remainder:
    if (b == 0)
      return false;
    value = node.Kind == Op::Divide ? a / b : a % b;
    return true;
  case Op::Add:
    value = a + b;
    return true;
  case Op::Subtract:
    // Unsigned, so it wraps below zero: n - 2 for n = 1 is the largest 64-bit value, and n - 2 < 3
    // is then false.
    value = a - b;
    return true;
  case Op::Less:
    value = a < b;
    return true;
  case Op::Greater:
    value = a > b;
    return true;
  case Op::LessOrEqual:
    value = a <= b;
    return true;
  case Op::GreaterOrEqual:
    value = a >= b;
    return true;
  case Op::Equal:
    value = a == b;
    return true;
  case Op::NotEqual:
    value = a != b;
    return true;
  default:
    return false;
  }
}

// The text after "name=" up to the next ';' (or the end), or none.
std::optional<std::string_view> Field(std::string_view header, std::string_view name) {
  // "plural" also occurs inside "nplurals". A match with a letter before it is passed over, so the
  // search goes on to the field that stands by itself.
  std::size_t at = header.find(name);
  while (at != std::string_view::npos && at > 0 &&
         std::isalpha(static_cast<unsigned char>(header[at - 1])))
    at = header.find(name, at + 1);
  if (at == std::string_view::npos)
    return std::nullopt;
  std::size_t start = at + name.size();
  while (start < header.size() && header[start] == ' ')
    ++start;
  if (start >= header.size() || header[start] != '=')
    return std::nullopt;
  std::string_view rest = header.substr(start + 1);
  return rest.substr(0, rest.find(';'));
}
} // namespace

// The nodes for n and 1 come first and their comparison last, as the reader would lay them out;
// Root names that third node.
PluralRule::PluralRule() {
  // n != 1
  Nodes = {{Op::Count, 0, -1, -1, -1}, {Op::Number, 1, -1, -1, -1}, {Op::NotEqual, 0, 0, 1, -1}};
  Root = 2;
}

std::optional<PluralRule> PluralRule::Parse(std::string_view header) {
  // The length also bounds how deep Evaluate goes: a chain such as n+n+n costs no nesting, but its
  // tree grows one level with each operator.
  if (header.size() > MaxLength)
    return std::nullopt;
  auto forms = Field(header, "nplurals");
  auto expression = Field(header, "plural");
  if (!forms || !expression)
    return std::nullopt;
  std::string_view count = *forms;
  while (!count.empty() && count.front() == ' ')
    count.remove_prefix(1);
  while (!count.empty() && count.back() == ' ')
    count.remove_suffix(1);
  int formCount = 0;
  auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), formCount);
  // The number must fill the trimmed field, so "2x" is refused rather than read as 2.
  if (error != std::errc() || end != count.data() + count.size() || formCount < 1 ||
      formCount > MaxForms)
    return std::nullopt;

  PluralRule rule;
  // The constructor has already filled in English's rule; its nodes must go before the reader
  // appends its own.
  rule.Nodes.clear();
  rule.FormCount = formCount;
  rule.Root = ExpressionReader(*expression, rule.Nodes).ReadAll();
  if (rule.Root < 0)
    return std::nullopt;
  return rule;
}

int PluralRule::FormOf(std::uint64_t count) const {
  std::uint64_t form = 0;
  if (!Evaluate(Nodes, Root, count, form) || form >= static_cast<std::uint64_t>(FormCount))
    return 0;
  return static_cast<int>(form);
}

} // namespace kelmo
