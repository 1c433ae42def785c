/*
 * Speaks what a handler changed by comparing snapshots of the form's state. HandlerStarts must
 * come first, since it settles whether anyone listens. Cues opened before HandlerEnded add
 * snapshots in order, and HandlerEnded tells the way from Told through them to the present, which
 * then becomes the new Told.
 */
#include "narration/narration.h"

#include "app/form_state.h"
#include "narration/reach.h"
#include "narration/review.h"
#include "narration/sentences.h"
#include "platform/driver/form_events.h"

namespace kelmo {

Narration::Narration(const FormState &state, platform::Speaker &speaker)
    : State(state), Voice(speaker) {
  Moments.reserve(MaxMoments);
}

void Narration::HandlerStarts(HandlerInput input) {
  Listening = Voice.Listening();
  WaitTold = false;
  Moments.clear();
  if (!Listening) {
    Stale = true;
    return;
  }
  Input = input;
  // Handlers that ran unheard left Told behind, so the comparison starts from the state as it is
  // before this handler.
  if (Stale) {
    Told = Observe(State);
    Stale = false;
    Input.Afresh = true;
  }
  if (input.Key == platform::vk::Space)
    Input.Picked = Observe(State).Cursor;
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
  // Lowered at once, so a cue opened between handlers is not kept.
  Listening = false;
  PlayMoment now = Observe(State);
  if (now.Selected >= 0 && now.Cursor >= 0 && now.Field[now.Cursor] == 0)
    now.CursorReach = InReach(State, now.Cursor) ? 1 : 0;
  for (const SpokenSentence &sentence : TellHandler(Told, Moments, now, Input))
    Voice.Say(sentence.Text, sentence.Urgency);
  for (const std::string &sentence : Review(now, Input.Key))
    Voice.Say(sentence, platform::Urgency::Polite);
  Moments.clear();
  Told = now;

  // A change of score alone does not send the board again.
  if (now.Laid() && (!BoardShown || now.Field != Shown.Field || now.Cursor != Shown.Cursor)) {
    Voice.ShowBoard(CellNames(now), now.Cursor);
    Shown = now;
    BoardShown = true;
  }
}

} // namespace kelmo
