#include "narration/story.h"

#include "narration/run_story.h"
#include "narration/sentences.h"
#include "narration/spoken_lists.h"

#include <cstdlib>
#include <optional>

namespace kelmo {

namespace {
using platform::Urgency;

bool Valid(int cell) {
  return cell >= 0 && cell < PlayMoment::Cells;
}

std::string PlaceOf(int cell) {
  return PlaceName(RowOf(cell), ColumnOf(cell));
}

// The play of one handler as its moments show it, told as it happens.
class PlayStory {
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

  bool Refused = false, Arrived = false, NewGame = false;
  int Arrival = -1;

private:
  void Tell(std::string text) { Story.push_back({std::move(text)}); }

  // A check opens with the ball it checks: the arrival, or a ball just
  // placed (the first of a handler without a move is a new game's).
  void StartCheck(const PlayMoment &moment) {
    CheckingArrival = Moving && !Arrived;
    if (CheckingArrival) {
      Arrived = true;
      Arrival = moment.Current;
      if (Valid(Arrival))
        Tell(Said(Sentence::Moved, {ColourName(moment.Field[Arrival])}));
    } else {
      if (FirstCheck && !Moving) {
        NewGame = true;
        if (Told.Laid())
          Tell(Said(Sentence::NewGame));
      }
      if (Valid(moment.Current))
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

// What the cursor frame's cell holds; an empty one, while a ball is
// selected, with whether the ball can get there.
std::string Holding(const PlayMoment &now, int cell) {
  if (now.Field[cell] != 0)
    return ColourName(now.Field[cell]);
  if (cell == now.Cursor && now.CursorReach >= 0)
    return Phrase(now.CursorReach == 1 ? Sentence::EmptyInReach : Sentence::EmptyOutOfReach);
  return Phrase(Sentence::Empty);
}

// The cell the cursor frame came to, by what changed: the column after a
// step along the row, the row after a step down or up the column, both
// after a wrap, a jump or a change of what the cell holds.
std::string CursorSentence(const PlayMoment &told, const PlayMoment &now, bool afresh) {
  const int from = afresh ? -1 : told.Cursor, to = now.Cursor;
  const std::string holding = Holding(now, to);
  if (Valid(from) && RowOf(from) == RowOf(to) && std::abs(ColumnOf(from) - ColumnOf(to)) == 1)
    return Said(Sentence::StepToColumn, {std::to_string(ColumnOf(to)), holding});
  if (Valid(from) && ColumnOf(from) == ColumnOf(to) && std::abs(RowOf(from) - RowOf(to)) == 1)
    return Said(Sentence::StepToRow, {std::to_string(RowOf(to)), holding});
  return Said(Sentence::Cell, {PlaceOf(to), holding});
}

// The cursor frame's cell, when it moved or what it holds changed, but not
// when the arrival, the selection or a refusal just named it; then the
// selection, and a pick that changed nothing.
void TellCursor(const PlayMoment &told, const PlayMoment &now, const PlayStory &play,
                HandlerInput input, std::vector<SpokenSentence> &story) {
  const bool selectionChanged = now.Selected != told.Selected;
  if (Valid(now.Cursor) && now.Laid()) {
    bool changed = now.Cursor != told.Cursor || now.Field[now.Cursor] != told.Field[now.Cursor];
    bool namedByArrival = play.Arrived && now.Cursor == play.Arrival;
    bool namedBySelection = selectionChanged && now.Cursor == now.Selected;
    if (changed && !namedByArrival && !namedBySelection && !play.Refused)
      story.push_back({CursorSentence(told, now, input.Afresh)});
  }
  if (selectionChanged) {
    if (Valid(now.Selected))
      story.push_back({Said(Sentence::Selected, {ColourName(now.Field[now.Selected])})});
    else if (!play.Arrived && !play.NewGame)
      story.push_back({Said(Sentence::Deselected)});
    return;
  }
  if (!Valid(input.Picked) || play.Refused || play.Arrived || play.NewGame)
    return;
  if (input.Picked == now.Selected)
    story.push_back({Said(Sentence::StaysSelected, {ColourName(now.Field[now.Selected])})});
  else if (!Valid(now.Selected) && now.Field[input.Picked] == 0)
    story.push_back({Said(Sentence::Deselected)});
}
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
