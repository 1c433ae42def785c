// Which plural form a count takes, by a catalogue's Plural-Forms header: the
// rules of the game's languages and of languages with more forms, and
// headers that are no rule, which the catalogue reader refuses.
#include "narration/plural_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelmo {
namespace {

// One catalogue header and what it must yield. The index in FormsOfCounts is the count itself, so
// a list's length decides how far a rule is checked: Polish runs to 25 because 22 to 24 take form
// 1 again while 12 to 14 take form 2.
struct RuleCase {
  const char *Language;
  const char *Header;
  int Forms;
  // The form of each count 0, 1, 2, ...
  std::vector<int> FormsOfCounts;
};

TEST(PluralRule, GivesEachCountTheFormItsLanguageUses) {
  // In the division case both branches give 1, so the 0 expected at count 2 can come only from n /
  // 0. With plural=n, count 2 names form 2 of a two-form rule and falls back to 0.
  const RuleCase cases[] = {
      {"English, German, Spanish", "nplurals=2; plural=(n != 1);", 2, {1, 0, 1, 1, 1, 1}},
      {"French", "nplurals=2; plural=(n > 1);", 2, {0, 0, 1, 1, 1, 1}},
      {"Japanese", "nplurals=1; plural=0;", 1, {0, 0, 0, 0}},
      {"no spaces", "nplurals=2;plural=n>1;", 2, {0, 0, 1}},
      {"Polish",
       "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);",
       3,
       {2, 0, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 2}},
      {"Arabic",
       "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 "
       ": n%100>=11 ? 4 : 5);",
       6,
       {0, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4}},
      {"arithmetic and !",
       "nplurals=3; plural=!(n - 1) ? 0 : (n * 2 + 1) / 7 % 2 + 1;",
       3,
       {1, 0, 1, 2, 2, 2, 2}},
      {"a form the rule names beyond the last is the first",
       "nplurals=2; plural=n;",
       2,
       {0, 1, 0, 0}},
      {"dividing by zero gives the first form",
       "nplurals=2; plural=n / (n - 2) ? 1 : 1;",
       2,
       {1, 1, 0, 1}},
  };
  for (const RuleCase &rule : cases) {
    auto parsed = PluralRule::Parse(rule.Header);
    // Stops the whole test here, since the lines below dereference the parsed rule.
    ASSERT_TRUE(parsed) << rule.Language;
    EXPECT_EQ(parsed->Forms(), rule.Forms) << rule.Language;
    for (std::size_t count = 0; count < rule.FormsOfCounts.size(); ++count)
      EXPECT_EQ(parsed->FormOf(count), rule.FormsOfCounts[count])
          << rule.Language << ", count " << count;
  }
}

TEST(PluralRule, WithoutAHeaderIsEnglishs) {
  // A default-constructed rule must work without any Parse: form 0 for exactly one, form 1 for
  // zero and for more.
  const PluralRule english;
  EXPECT_EQ(english.Forms(), 2);
  EXPECT_EQ(english.FormOf(0), 1);
  EXPECT_EQ(english.FormOf(1), 0);
  EXPECT_EQ(english.FormOf(2), 1);
}

// Wraps n in that many pairs of parentheses; depth 2 gives "plural=((n));".
std::string Nested(int depth) {
  return "nplurals=2; plural=" + std::string(depth, '(') + "n" + std::string(depth, ')') + ";";
}

TEST(PluralRule, RefusesWhatIsNoRule) {
  // An otherwise plain rule padded with spaces, so that its length is what gets it refused.
  const std::string tooLong =
      "nplurals=2; plural=n" + std::string(PluralRule::MaxLength, ' ') + ";";
  // Seven forms are refused here, while the Arabic rule above is accepted with six.
  const std::string cases[] = {
      "",
      "nplurals=2;",
      "plural=(n != 1);",
      "nplurals=0; plural=0;",
      "nplurals=7; plural=n;",
      "nplurals=two; plural=n;",
      "nplurals=2; plural=(n != 1;",
      "nplurals=2; plural=n != 1);",
      "nplurals=2; plural=n ? 1;",
      "nplurals=2; plural=n != ;",
      "nplurals=2; plural=n = 1;",
      "nplurals=2; plural=-n;",
      "nplurals=2; plural=m;",
      "nplurals=2; plural=n 1;",
      "nplurals=2; plural=99999999999999999999999;",
      tooLong,
      Nested(PluralRule::MaxDepth + 2),
      "nplurals=2; plural=" + std::string(60, '!') + "n;",
  };
  for (const std::string &header : cases)
    EXPECT_FALSE(PluralRule::Parse(header)) << header;
  // The same shape within the limit parses, so the nested case above fails for its depth, not its
  // parentheses.
  EXPECT_TRUE(PluralRule::Parse(Nested(PluralRule::MaxDepth - 1)));
}

} // namespace
} // namespace kelmo
