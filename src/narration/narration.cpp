#include "narration/narration.h"

#include "app/form_state.h"
#include "narration/sentences.h"
#include "narration/story.h"

namespace kelmo {

Narration::Narration(const FormState &state, platform::Speaker &speaker)
    : State(state), Voice(speaker) {
  Moments.reserve(MaxMoments);
}

void Narration::HandlerStarts() {
  Listening = Voice.Listening();
  WaitTold = false;
  Moments.clear();
  if (!Listening) {
    Stale = true;
    return;
  }
  if (Stale) {
    Told = Observe(State);
    Stale = false;
  }
}

void Narration::CueOpened(CueMeaning meaning) {
  if (Listening && Moments.size() < MaxMoments)
    Moments.push_back(Observe(State, meaning));
}

void Narration::MeasurementStarts() {
  if (!Listening || WaitTold)
    return;
  WaitTold = true;
  Voice.Say(Phrase(Sentence::PleaseWait), platform::Urgency::Polite);
}

void Narration::HandlerEnded() {
  if (!Listening)
    return;
  Listening = false;
  const PlayMoment now = Observe(State);
  for (const SpokenSentence &sentence : TellHandler(Told, Moments, now))
    Voice.Say(sentence.Text, sentence.Urgency);
  Moments.clear();
  Told = now;

  if (now.Laid() && (!BoardShown || now.Field != Shown.Field || now.Cursor != Shown.Cursor)) {
    Voice.ShowBoard(CellNames(now), now.Cursor);
    Shown = now;
    BoardShown = true;
  }
}

} // namespace kelmo
