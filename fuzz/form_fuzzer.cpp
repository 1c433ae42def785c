// Feeds random sequences of key presses and mouse presses to a headless game
// and checks after each one that the board and the game's bookkeeping still
// make sense, and that its narration tells the same game: well-formed
// sentences, the score and the end of the game as they are, and the board
// read cell by cell as it stands.
#include "support/narrated_test_form.h"
#include "support/test_form.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using kelmo::testing::NarratedTestForm;
using kelmo::testing::ProcessEnded;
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

bool EndsWith(const std::string &text, const std::string &end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void CheckNarration(const kelmo::TForm1 &form, const kelmo::testing::RecordingSpeaker &voice,
                    int gameOverBefore) {
  bool toldOver = false;
  std::string lastScore;
  for (const std::string &sentence : voice.Said) {
    if (sentence.empty() || sentence.back() != '.' ||
        sentence.find_first_of("{}\n") != std::string::npos)
      Fail("a sentence is empty, unfinished or broken");
    toldOver = toldOver || sentence.rfind("!Game over", 0) == 0;
    if (sentence.rfind("Score ", 0) == 0)
      lastScore = sentence;
  }
  if (!lastScore.empty() && lastScore != "Score " + std::to_string(form.Score) + ".")
    Fail("the score told is not the score");
  if (toldOver != (gameOverBefore == 0 && form.GameOver == 1))
    Fail("the end of the game told when it did not come, or not told when it did");
  if (voice.Board.size() != 81)
    Fail("the board is not shown as 81 cells");
  for (int cell = 0; cell < 81; ++cell)
    if (EndsWith(voice.Board[cell], ": empty") !=
        (form.Board[cell / 9 + 2][cell % 9 + 2] == kelmo::EmptyCode))
      Fail("a cell is shown otherwise than it stands");
  if (voice.Cursor != (form.CursorRow - 1) * 9 + form.CursorCol - 1)
    Fail("the board's active cell is not the cursor frame's");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  NarratedTestForm t; // the pixels are not what is fuzzed here: one each
  t.Random = kelmo::testing::ScriptedRandom(size > 0 ? data[0] + 1u : 1u);
  kelmo::TForm1 &form = t.Game();
  form.SoundOn = 1;
  form.NoSelection = 1;
  form.FrameMode = 1;
  form.NewGame();
  CheckInvariants(form);

  try {
    for (std::size_t i = 1; i + 1 < size; i += 2) {
      std::uint8_t kind = data[i], value = data[i + 1];
      const int gameOverBefore = form.GameOver;
      t.Voice.Said.clear();
      if (kind % 4 == 0) {
        t.Narrated.FormKeyDown(Keys[value % std::size(Keys)]);
      } else {
        // Mostly on the field, sometimes on the buttons or anywhere.
        int x = (value % 16) * 46 + kind % 46, y = (value / 16) * 37 + kind % 37;
        t.Narrated.FormMouseDown(kelmo::platform::MouseButton::Left, x, y);
      }
      CheckInvariants(form);
      CheckNarration(form, t.Voice, gameOverBefore);
    }
  } catch (const ProcessEnded &ended) {
    if (ended.Status != 0)
      Fail("the game ended with a non-zero status");
  }
  return 0;
}
