// Feeds random sequences of key presses and mouse presses to a headless game
// and checks after each one that the board and the game's bookkeeping still
// make sense.
#include "support/test_form.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using kelmo::testing::ProcessEnded;
using kelmo::testing::TestForm;
namespace vk = kelmo::platform::vk;

// The keys worth pressing, and one that does nothing.
constexpr int Keys[] = {vk::Up,    vk::Down, vk::Left, vk::Right,  vk::Space,
                        vk::Space, vk::S,    vk::F2,   vk::Escape, 'A'};

bool IsBallCode(const kelmo::CellCode &code) {
  return code.Size() == 2 && code.At(1) == '1' && code.At(2) >= '2' && code.At(2) <= '7';
}

void Fail(const char *what) {
  std::fprintf(stderr, "invariant broken: %s\n", what);
  std::abort();
}

void CheckInvariants(const kelmo::TForm1 &form) {
  bool full = true;
  for (int r = 1; r <= 11; ++r)
    for (int c = 1; c <= 11; ++c) {
      const kelmo::CellCode &cell = form.Board[r][c];
      bool border = r == 1 || r == 11 || c == 1 || c == 11;
      if (border && !(cell == kelmo::BorderCode))
        Fail("border cell is not \"09\"");
      if (!border && !(cell == kelmo::EmptyCode) && !IsBallCode(cell))
        Fail("field cell holds neither \"10\" nor a ball");
      if (!border && cell == kelmo::EmptyCode)
        full = false;
    }
  if (form.Score < 0 || form.Score % 2 != 0)
    Fail("score is negative or odd");
  if ((form.GameOver == 1) != full)
    Fail("game over does not match a full field");
  if (form.CursorRow < 1 || form.CursorRow > 9 || form.CursorCol < 1 || form.CursorCol > 9)
    Fail("cursor off the field");
  if (form.FrameMode != 1 && form.FrameMode != 2)
    Fail("unknown frame mode");
  if (form.NoSelection == 0 && !IsBallCode(form.Board[form.SelRow][form.SelCol]))
    Fail("the selection is not on a ball");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  TestForm t;
  t.DrawCheaply(); // the pixels are not what is fuzzed here
  t.Random = kelmo::testing::ScriptedRandom(size > 0 ? data[0] + 1u : 1u);
  t.Form.SoundOn = 1;
  t.Form.NoSelection = 1;
  t.Form.FrameMode = 1;
  t.Form.NewGame();
  CheckInvariants(t.Form);

  try {
    for (std::size_t i = 1; i + 1 < size; i += 2) {
      std::uint8_t kind = data[i], value = data[i + 1];
      if (kind % 4 == 0) {
        t.Form.FormKeyDown(Keys[value % std::size(Keys)]);
      } else {
        // Mostly on the field, sometimes on the buttons or anywhere.
        int x = (value % 16) * 46 + kind % 46, y = (value / 16) * 37 + kind % 37;
        t.Form.FormMouseDown(kelmo::platform::MouseButton::Left, x, y);
      }
      CheckInvariants(t.Form);
    }
  } catch (const ProcessEnded &ended) {
    if (ended.Status != 0)
      Fail("the game ended with a non-zero status");
  }
  return 0;
}
