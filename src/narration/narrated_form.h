#pragma once

#include "app/form.h"
#include "narration/cue_witness.h"
#include "narration/narration.h"
#include "platform/driver/form_events.h"

namespace kelmo {

// The game's form with its narration beside it: the window's events go to
// TForm1 unchanged, and after each handler (whether it ends or fails) the
// narration tells what changed. The form is made on the backend's services
// with only the cue player and the stall watch seen through witnesses.
class NarratedForm : public platform::FormEvents {
public:
  NarratedForm(const FormServices &services, platform::Speaker &speaker);

  void FormCreate() override;
  void FormActivate() override;
  void FormPaint() override;
  void FormKeyDown(int key) override;
  void FormMouseDown(platform::MouseButton button, int x, int y) override;
  void FormClose() override;

  TForm1 &Form() { return Game; }

private:
  template <typename Handler> void Told(Handler handler, HandlerInput input = {});

  CueWitness Cues;
  MeasurementWitness Measurement;
  TForm1 Game;
  Narration Story;
};

} // namespace kelmo
