/*
 * Wraps the game form so that its events reach a narration as well: Told announces each handler,
 * runs it on the form and then reports its end. The form gets the caller's services, but with
 * witnesses in place of the media player and stall watch.
 */
#include "narration/narrated_form.h"

namespace kelmo {

// The witnesses hold the narration before it is made; they reach it only
// once the form runs a handler.
NarratedForm::NarratedForm(const FormServices &services, platform::Speaker &speaker)
    : Cues(services.MediaPlayer1, Story), Measurement(services.Stalls, Story),
      Game(FormServices{services.Canvas, Cues, services.Clock, services.Random, services.Host,
                        Measurement}),
      Story(Game, speaker) {}

template <typename Handler> void NarratedForm::Told(Handler handler, HandlerInput input) {
  Story.HandlerStarts(input);
  try {
    handler();
  } catch (...) {
    // A handler that throws is ended here too, so that starts and ends stay paired, and the
    // exception then goes on to the caller.
    Story.HandlerEnded();
    throw;
  }
  Story.HandlerEnded();
}

void NarratedForm::FormCreate() {
  Told([this] { Game.FormCreate(); });
}

void NarratedForm::FormActivate() {
  Told([this] { Game.FormActivate(); });
}

void NarratedForm::FormPaint() {
  Told([this] { Game.FormPaint(); });
}

void NarratedForm::FormKeyDown(int key) {
  Told([this, key] { Game.FormKeyDown(key); }, {key, -1});
}

void NarratedForm::FormMouseDown(platform::MouseButton button, int x, int y) {
  Told([this, button, x, y] { Game.FormMouseDown(button, x, y); }, {-1, FieldCellAt(x, y)});
}

void NarratedForm::FormClose() {
  Told([this] { Game.FormClose(); });
}

} // namespace kelmo
