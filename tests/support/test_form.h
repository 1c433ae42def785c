#pragma once

#include "app/form.h"
#include "platform/canvas.h"
#include "support/fakes.h"

#include <string>
#include <vector>

namespace kelmo::testing {

// A TForm1 on an in-memory canvas with recording fakes around it: build it,
// place balls, call the handlers, and look at the board, the cues and the
// pixels.
struct TestForm {
  TestForm();

  BoxTextRasterizer Text;
  platform::Canvas Canvas;
  RecordingMediaPlayer Player;
  ScriptedClock Clock;
  ScriptedRandom Random;
  ThrowingHost Host;
  TForm1 Form;

  // A board in a known state: the border "09", the field empty, the cursor
  // on 1, 1, no selection, sound on, pictures as solid squares of distinct
  // colours so that drawings can be told apart.
  void ClearBoard();

  // Pictures of one pixel and text of none: for long runs that check the
  // game and not the screen, where full drawings would only cost time.
  void DrawCheaply();

  // Lays out the play field from nine rows of nine characters: '.' is an
  // empty cell, a digit 1 to 7 a ball of that colour.
  void SetField(const std::vector<std::string> &rows);
  // The play field as nine such rows.
  std::vector<std::string> Field() const;

  // A mouse press at the centre of field cell (row, col), 1 to 9.
  void PressCell(int row, int col, platform::MouseButton button = platform::MouseButton::Left);

  // Has the next spawned ball land on board cell (row, col), 2 to 10, with
  // colour 2 to 7: the three draws that SpawnBalls turns into row, colour
  // and column.
  void ScriptSpawn(int row, int col, int colour);

  // DrawScreen calls so far (each draws the score once at size 26).
  int DrawScreens() const;
  // Drawings of Pause's "*" so far.
  int Stars() const;
};

// The colour that TestForm's solid picture k is filled with.
platform::Color PictureColor(int k);

} // namespace kelmo::testing
