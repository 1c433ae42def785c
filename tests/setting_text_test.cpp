// Every setting the player writes is read the same way: blanks around the
// value are not part of it (cmd's `set KELMO_SEED=1234 & kelmo.exe` stores
// "1234 "), blanks inside it or anything that only looks like the value
// make it invalid.
#include "platform/drawing/display_scale.h"
#include "platform/services/narration_setting.h"
#include "platform/services/seed_text.h"

#include <gtest/gtest.h>

#include <optional>

namespace kelmo::testing {
namespace {

using platform::NarrationSetting;

TEST(SettingValue, EverySettingIgnoresBlanksAroundItsValueAndNothingElse) {
  struct Case {
    const char *Text;
    std::optional<std::uint64_t> Seed; // KELMO_SEED, ?seed=
    NarrationSetting Narration;        // KELMO_NARRATION, ?narration=
    std::optional<int> Scale;          // KELMO_SCALE
  };
  constexpr NarrationSetting Auto = NarrationSetting::Auto;
  const Case cases[] = {
      {"2", 2u, Auto, 2},
      {"2 ", 2u, Auto, 2},
      {" \t2\t ", 2u, Auto, 2},
      {"2\r\n", 2u, Auto, 2},
      {"1 2", std::nullopt, Auto, std::nullopt},
      {"on", std::nullopt, NarrationSetting::On, std::nullopt},
      {"on ", std::nullopt, NarrationSetting::On, std::nullopt},
      {"\tOFF", std::nullopt, NarrationSetting::Off, std::nullopt},
      {" Off  ", std::nullopt, NarrationSetting::Off, std::nullopt},
      {"o n", std::nullopt, Auto, std::nullopt},
      {"offf", std::nullopt, Auto, std::nullopt},
      {"\xC5\x8F"
       "ff", // ŏff
       std::nullopt, Auto, std::nullopt},
      {"\xC4\xB1\xC4\xB1\xC4\xB1\xC4\xB1", std::nullopt, Auto, std::nullopt}, // ıııı
      {"", std::nullopt, Auto, std::nullopt},
      {" \t ", std::nullopt, Auto, std::nullopt},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string("'") + c.Text + "'");
    EXPECT_EQ(platform::ParseSeed(c.Text), c.Seed);
    EXPECT_EQ(platform::ParseNarrationSetting(c.Text), c.Narration);
    EXPECT_EQ(platform::ParseWholeScale(c.Text), c.Scale);
  }
}

} // namespace
} // namespace kelmo::testing
