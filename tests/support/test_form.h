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

  // Lays out the play field from nine rows of nine characters: '.' is an
  // empty cell, a digit 1 to 7 a ball of that colour.
  void SetField(const std::vector<std::string> &rows);
  // The play field as nine such rows.
  std::vector<std::string> Field() const;
};

// The colour that TestForm's solid picture k is filled with.
platform::Color PictureColor(int k);

} // namespace kelmo::testing
