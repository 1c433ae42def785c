#pragma once

#include "narration/narrated_form.h"
#include "platform/drawing/canvas.h"
#include "platform/services/speaker.h"
#include "support/fakes.h"
#include "support/test_form.h"

#include <string>
#include <vector>

namespace kelmo::testing {

// Keeps what it was told; an assertive sentence is marked with a leading "!".
class RecordingSpeaker : public platform::Speaker {
public:
  bool Listening() const override { return On; }
  void Say(const std::string &sentence, platform::Urgency urgency) override;
  void ShowBoard(const std::vector<std::string> &cellNames, int cursorIndex) override;

  bool On = true;
  std::vector<std::string> Said;
  std::vector<std::string> Board;
  int Cursor = -1;
  int Shown = 0;
};

// The form with its narration, on the same fakes as TestForm, pictures of
// one pixel and text of none.
struct NarratedTestForm : FormFakes {
  NarratedTestForm();

  TForm1 &Game() { return Narrated.Form(); }

  void SetField(const std::vector<std::string> &rows) { testing::SetField(Game(), rows); }
  // A mouse press at the centre of field cell (row, col), 1 to 9.
  void PressCell(int row, int col);

  RecordingSpeaker Voice;
  NarratedForm Narrated;
};

} // namespace kelmo::testing
