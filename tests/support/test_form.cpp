/*
 * Builds a form on the fakes and translates between a test's rows of text and the form's bordered
 * board. The nine field rows and columns sit at board indices 2 to 10, inside the border, so
 * SetField, Field and PressCell each shift by the same margin. The remaining helpers count
 * rendered texts or balls and script random draws.
 */
#include "support/test_form.h"

#include <algorithm>

namespace kelmo::testing {

// Picture 1 gets 0x1A2B3C; no channel carries into its neighbour up to k = 17.
platform::Color PictureColor(int k) {
  // Distinct, none of them black, white, purple or yellow.
  return 0x102030u + static_cast<platform::Color>(k) * 0x0A0B0Cu;
}

namespace {
// Sizes as the game's own pictures have them.
std::pair<int, int> PictureSize(int k) {
  if (k <= 7)
    return {56, 56};
  switch (k) {
  case 8:
    return {146, 50};
  case 9:
    return {107, 50};
  case 13:
    return {141, 130};
  case 14:
  case 15:
    return {147, 45};
  default:
    return {120, 50};
  }
}
} // namespace

// Text is declared before Canvas, so it is already built when Canvas receives it.
FormFakes::FormFakes() : Canvas(TForm1::ClientWidth, TForm1::ClientHeight, Text) {}

// The fakes are a base, so they exist before Form is made from them and outlive it.
TestForm::TestForm() : Form(Services()) {
  Form.AppDir = "/game";
  for (int k = 0; k < TForm1::PictureCount; ++k) {
    auto [width, height] = PictureSize(k);
    Form.Pictures[k].Assign(width, height,
                            std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height,
                                                       platform::OpaquePixel(PictureColor(k))));
  }
}

void ClearBoard(TForm1 &form) {
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c)
      form.Board[r][c] =
          (r == 1 || r == BoardSize || c == 1 || c == BoardSize) ? BorderCode : EmptyCode;
  form.CursorRow = form.CursorCol = 1;
  form.NoSelection = 1;
  form.FrameMode = 1;
  form.SoundOn = 1;
  form.Score = 0;
  form.GameOver = 0;
}

void DrawCheaply(TForm1 &form, BoxTextRasterizer &text) {
  text.Blank = true;
  for (int k = 0; k < TForm1::PictureCount; ++k)
    form.Pictures[k].Assign(1, 1, {platform::OpaquePixel(PictureColor(k))});
}

void SetField(TForm1 &form, const std::vector<std::string> &rows) {
  ClearBoard(form);
  // Missing rows or short ones leave their cells empty from ClearBoard; anything past nine is
  // ignored.
  for (int r = 0; r < 9 && r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < 9 && c < static_cast<int>(rows[r].size()); ++c) {
      char cell = rows[r][c];
      // The first character lands on Board[2][2]; '5' is stored as "15".
      form.Board[r + 2][c + 2] = cell == '.' ? std::string(EmptyCode) : std::string("1") + cell;
    }
}

std::vector<std::string> TestForm::Field() const {
  std::vector<std::string> rows;
  for (int r = 2; r <= 10; ++r) {
    std::string row;
    for (int c = 2; c <= 10; ++c) {
      const CellCode &cell = Form.Board[r][c];
      // At counts from 1. The border code or any other unexpected code reads '?', so it shows up
      // in a comparison.
      row += cell == EmptyCode ? '.' : cell.Size() == 2 && cell.At(1) == '1' ? cell.At(2) : '?';
    }
    rows.push_back(row);
  }
  return rows;
}

void TestForm::PressCell(int row, int col, platform::MouseButton button) {
  Form.FormMouseDown(button, CellX(col + 1) + CellSize / 2, CellY(row + 1) + CellSize / 2);
}

int TestForm::DrawScreens() const {
  return static_cast<int>(std::count_if(Text.Rendered.begin(), Text.Rendered.end(),
                                        [](const auto &text) { return text.Size == 26; }));
}

int TestForm::Stars() const {
  return static_cast<int>(std::count_if(Text.Rendered.begin(), Text.Rendered.end(),
                                        [](const auto &text) { return text.Text == "*"; }));
}

void QueueBall(ScriptedRandom &random, int row, int colour, int col) {
  // Row and column come from the digits of r after the first, the colour
  // from those after the second.
  random.Values.push_back((row + 0.5) / 90);
  // Colour 5 queues 3.5 / 600 = 0.00583; past the first two digits that is 0.583, and six times
  // that is 3.5, the middle of the fourth of six colours.
  random.Values.push_back((colour - 2 + 0.5) / 600);
  random.Values.push_back((col + 0.5) / 90);
}

int BallCount(const std::vector<std::string> &field) {
  int count = 0;
  // A '?' from Field counts as a ball too.
  for (const std::string &row : field)
    for (char cell : row)
      count += cell != '.';
  return count;
}

} // namespace kelmo::testing
