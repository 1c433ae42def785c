#pragma once

#include "app/form.h"
#include "platform/drawing/canvas.h"
#include "support/fakes.h"

#include <string>
#include <vector>

namespace kelmo::testing {

// The recording fakes a form is made on, and the in-memory canvas it draws on.
struct FormFakes {
  FormFakes();
  FormServices Services() { return {Canvas, Player, Clock, Random, Host, Stalls}; }

  BoxTextRasterizer Text;
  platform::Canvas Canvas;
  RecordingMediaPlayer Player;
  ScriptedClock Clock;
  ScriptedRandom Random;
  ThrowingHost Host;
  ScriptedStalls Stalls;
};

// A board in a known state: the border "09", the field empty, the cursor on
// 1, 1, no selection, sound on, score 0.
void ClearBoard(TForm1 &form);
// The board cleared, then the play field laid out from nine rows of nine
// characters: '.' is an empty cell, a digit 1 to 7 a ball of that colour.
void SetField(TForm1 &form, const std::vector<std::string> &rows);
// Pictures of one pixel and text of none.
void DrawCheaply(TForm1 &form, BoxTextRasterizer &text);

// A TForm1 on the fakes: build it, place balls, call the handlers, and look
// at the board, the cues and the pixels.
struct TestForm : FormFakes {
  TestForm();

  TForm1 Form;

  // The board in a known state (the free ClearBoard); the pictures are solid
  // squares of distinct colours from the start, so that drawings can be told
  // apart.
  void ClearBoard() { testing::ClearBoard(Form); }

  // For long runs that check the game and not the screen, where full
  // drawings would only cost time.
  void DrawCheaply() { testing::DrawCheaply(Form, Text); }

  void SetField(const std::vector<std::string> &rows) { testing::SetField(Form, rows); }
  // The play field as nine such rows.
  std::vector<std::string> Field() const;

  // A mouse press at the centre of field cell (row, col), 1 to 9.
  void PressCell(int row, int col, platform::MouseButton button = platform::MouseButton::Left);

  // With Text.Recording on: DrawScreen calls so far (each draws the score,
  // and nothing else, at size 26), and drawings of Pause's "*" so far.
  int DrawScreens() const;
  int Stars() const;
};

// The colour that TestForm's solid picture k is filled with.
platform::Color PictureColor(int k);

// Queues the three draws from which SpawnBalls makes a ball of the given
// colour (2 to 7) on field cell (row, col), both 0 to 8. Each value sits in
// the middle of its outcome's range.
void QueueBall(ScriptedRandom &random, int row, int colour, int col);

// How many cells of the play field hold a ball.
int BallCount(const std::vector<std::string> &field);

} // namespace kelmo::testing
