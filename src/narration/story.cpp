#include "narration/story.h"

#include "narration/cursor_story.h"
#include "narration/run_story.h"
#include "narration/sentences.h"
#include "narration/spoken_lists.h"

#include <optional>

namespace kelmo {

namespace {
using platform::Urgency;

// The play of one handler as its moments show it, told as it happens.
class PlayStory : public PlayNews {
public:
  PlayStory(const PlayMoment &told, std::vector<SpokenSentence> &story)
      : Told(told), Story(story) {}

  void Hear(const PlayMoment &moment) {
    switch (moment.Cue) {
    case CueMeaning::Refused:
      Refused = true;
      Tell(Said(Sentence::Refused));
      break;
    case CueMeaning::Move:
      Moving = true;
      break;
    case CueMeaning::Removal:
      EndCheck(moment, true);
      StartCheck(moment);
      break;
    case CueMeaning::GameOver:
      EndCheck(moment, false);
      break;
    case CueMeaning::Ready:
    case CueMeaning::Other:
    case CueMeaning::Farewell:
      break;
    }
  }

  void End(const PlayMoment &now) {
    EndCheck(now, false);
    TellBalls();
  }

private:
  void Tell(std::string text) { Story.push_back({std::move(text)}); }

  // A check opens with the ball it checks: the arrival, or a ball just
  // placed (the first of a handler without a move is a new game's).
  void StartCheck(const PlayMoment &moment) {
    CheckingArrival = Moving && !Arrived;
    if (CheckingArrival) {
      Arrived = true;
      Arrival = moment.Current;
      if (IsFieldCell(Arrival))
        Tell(Said(Sentence::Moved, {ColourName(moment.Field[Arrival])}));
    } else {
      if (FirstCheck && !Moving) {
        NewGame = true;
        if (Told.Laid())
          Tell(Said(Sentence::NewGame));
      }
      if (IsFieldCell(moment.Current))
        Placed.push_back(Phrase(Sentence::PlacedBall, {ColourName(moment.Field[moment.Current]),
                                                       PlaceOf(moment.Current)}));
    }
    FirstCheck = false;
    Check = moment;
  }

  // The runs a check removed are told after the balls placed before them.
  void EndCheck(const PlayMoment &after, bool placedAnew) {
    if (!Check)
      return;
    std::vector<std::string> runs = TellRuns(*Check, after, placedAnew);
    if (!runs.empty()) {
      TellBalls();
      for (std::string &run : runs)
        Tell(std::move(run));
    }
    Check.reset();
  }

  void TellBalls() {
    if (Placed.empty())
      return;
    Tell(Said(Sentence::NewBalls,
              {std::to_string(Placed.size()), JoinedWith(Sentence::PlaceListJoin, Placed)}));
    Placed.clear();
  }

  const PlayMoment &Told;
  std::vector<SpokenSentence> &Story;
  bool Moving = false, FirstCheck = true, CheckingArrival = false;
  std::optional<PlayMoment> Check; // the run check under way
  std::vector<std::string> Placed; // new balls not told yet
};

} // namespace

std::vector<SpokenSentence> TellHandler(const PlayMoment &told,
                                        const std::vector<PlayMoment> &moments,
                                        const PlayMoment &now, HandlerInput input) {
  std::vector<SpokenSentence> story;
  PlayStory play(told, story);
  bool ready = false;
  for (const PlayMoment &moment : moments) {
    play.Hear(moment);
    ready = ready || moment.Cue == CueMeaning::Ready;
  }
  play.End(now);

  TellCursor(told, now, play, input, story);
  // The sound switched while a game was on the screen.
  if (told.Laid() && now.SoundOn != told.SoundOn)
    story.push_back({Said(now.SoundOn == 1 ? Sentence::SoundOn : Sentence::SoundOff)});
  if (ready)
    story.push_back({Said(Sentence::Ready)});
  if (now.GameOver == 1 && told.GameOver != 1)
    story.push_back({Said(Sentence::GameOver, {std::to_string(now.Score)}), Urgency::Assertive});
  return story;
}

std::vector<std::string> CellNames(const PlayMoment &moment) {
  std::vector<std::string> names;
  names.reserve(PlayMoment::Cells);
  for (int cell = 0; cell < PlayMoment::Cells; ++cell)
    names.push_back(Said(Sentence::CellLabel,
                         {PlaceOf(cell), moment.Field[cell] == 0 ? Phrase(Sentence::Empty)
                                                                 : BallLabel(moment.Field[cell])}));
  return names;
}

} // namespace kelmo
