#include "support/narrated_test_form.h"

#include "support/test_form.h"

namespace kelmo::testing {

void RecordingSpeaker::Say(const std::string &sentence, platform::Urgency urgency) {
  Said.push_back((urgency == platform::Urgency::Assertive ? "!" : "") + sentence);
}

void RecordingSpeaker::ShowBoard(const std::vector<std::string> &cellNames, int cursorIndex) {
  Board = cellNames;
  Cursor = cursorIndex;
  ++Shown;
}

NarratedTestForm::NarratedTestForm()
    : Canvas(TForm1::ClientWidth, TForm1::ClientHeight, Text),
      Narrated(FormServices{Canvas, Player, Clock, Random, Host, Stalls}, Voice) {
  Text.Blank = true;
  Game().AppDir = "/game";
  for (int k = 0; k < TForm1::PictureCount; ++k)
    Game().Pictures[k].Assign(1, 1, {platform::OpaquePixel(PictureColor(k))});
}

void NarratedTestForm::SetField(const std::vector<std::string> &rows) {
  TForm1 &form = Game();
  for (int r = 1; r <= BoardSize; ++r)
    for (int c = 1; c <= BoardSize; ++c)
      form.Board[r][c] =
          (r == 1 || r == BoardSize || c == 1 || c == BoardSize) ? BorderCode : EmptyCode;
  for (int r = 0; r < 9 && r < static_cast<int>(rows.size()); ++r)
    for (int c = 0; c < 9 && c < static_cast<int>(rows[r].size()); ++c)
      if (rows[r][c] != '.')
        form.Board[r + 2][c + 2] = std::string("1") + rows[r][c];
  form.CursorRow = form.CursorCol = 1;
  form.NoSelection = 1;
  form.FrameMode = 1;
  form.SoundOn = 1;
}

void NarratedTestForm::PressCell(int row, int col) {
  Narrated.FormMouseDown(platform::MouseButton::Left, CellX(col + 1) + CellSize / 2,
                         CellY(row + 1) + CellSize / 2);
}

} // namespace kelmo::testing
