/*
 * Checks which texts ParseSeed accepts as a 64-bit unsigned seed, from zero to the largest value,
 * and that signs, fractions, hexadecimal and trailing characters are refused.
 */
#include "platform/services/seed_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace kelmo::testing {
namespace {

struct SeedCase {
  const char *Text;
  // Empty means refused, which keeps a refusal apart from the valid seed 0.
  std::optional<std::uint64_t> Seed;
};

TEST(ParseSeed, TakesWholeUnsignedNumbersAndNothingElse) {
  const SeedCase cases[] = {
      {"0", 0u},
      {"7", 7u},
      {"007", 7u},
      {"4294967296", 4294967296u},                     // past 32 bits
      {"18446744073709551615", 18446744073709551615u}, // the largest
      {"18446744073709551616", std::nullopt},          // one past it
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {" 1", 1u}, // blanks around it: setting_text_test
      {"1 2", std::nullopt},
      {"1.5", std::nullopt},
      {"0x10", std::nullopt},
      {"12abc", std::nullopt},
      {"seed", std::nullopt},
  };
  for (const SeedCase &c : cases)
    EXPECT_EQ(platform::ParseSeed(c.Text), c.Seed) << "'" << c.Text << "'";
  // Kept out of the table, whose failure message streams Text and needs a real string.
  EXPECT_EQ(platform::ParseSeed(nullptr), std::nullopt) << "no variable";
}

} // namespace
} // namespace kelmo::testing
