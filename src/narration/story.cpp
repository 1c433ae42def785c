#include "narration/story.h"

#include "narration/sentences.h"

#include <optional>

namespace kelmo {

namespace {
using platform::Urgency;

std::string PlaceOf(int cell) {
  return PlaceName(RowOf(cell), ColumnOf(cell));
}

std::string Holding(std::int8_t content) {
  return content == 0 ? Phrase(Sentence::Empty) : BallName(content);
}

std::string CellSentence(const PlayMoment &moment, int cell) {
  return Phrase(Sentence::Cell, {Capitalised(PlaceOf(cell)), Holding(moment.Field[cell])});
}

bool Valid(int cell) {
  return cell >= 0 && cell < PlayMoment::Cells;
}

// The rows, columns and diagonals a run can lie along.
struct Line {
  int Row, Column;
};
constexpr Line Lines[4] = {{0, 1}, {1, 0}, {1, 1}, {-1, 1}};

// How many of the removed cells join `centre` along the line, both ways.
int Joined(const std::array<bool, PlayMoment::Cells> &removed, int centre, Line line) {
  int joined = 0;
  for (int sense : {1, -1})
    for (int step = 1;; ++step) {
      int cell = CellOf(RowOf(centre) + sense * step * line.Row,
                        ColumnOf(centre) + sense * step * line.Column);
      if (cell < 0 || !removed[cell])
        break;
      ++joined;
    }
  return joined;
}

// The runs one check removed, from the moment it began (`checked`, with the
// ball it checked) to the next one (`after`). A ball placed at `after`
// may stand on a cell the check had just cleared.
void TellRuns(const PlayMoment &checked, const PlayMoment &after, bool placedAnew,
              std::vector<SpokenSentence> &story) {
  std::array<bool, PlayMoment::Cells> removed{};
  int removedCount = 0;
  for (int cell = 0; cell < PlayMoment::Cells; ++cell) {
    bool wasBall = checked.Field[cell] > 0;
    bool gone = after.Field[cell] == 0 || (placedAnew && cell == after.Current);
    removed[cell] = wasBall && gone;
    removedCount += removed[cell];
  }
  if (removedCount == 0)
    return;

  // The runs cross at the checked ball; the score the check added is shared
  // out by their lengths.
  std::vector<int> lengths;
  const int centre = checked.Current;
  if (Valid(centre) && removed[centre])
    for (Line line : Lines)
      if (int joined = Joined(removed, centre, line); joined > 0)
        lengths.push_back(joined + 1);
  if (lengths.empty())
    lengths.push_back(removedCount);
  int total = 0;
  for (int length : lengths)
    total += length;

  const int points = after.Score - checked.Score;
  const std::string colour =
      Capitalised(Valid(centre) ? ColourName(checked.Field[centre]) : std::string());
  for (int length : lengths)
    story.push_back({Phrase(Sentence::Run, {colour.empty() ? "A" : colour, std::to_string(length),
                                            std::to_string(points * length / total)})});
  story.push_back({Phrase(Sentence::Score, {std::to_string(after.Score)})});
}

std::string JoinBalls(const std::vector<std::string> &balls) {
  std::string text;
  for (const std::string &ball : balls)
    text += (text.empty() ? "" : "; ") + ball;
  return text;
}
} // namespace

std::vector<SpokenSentence>
TellHandler(const PlayMoment &told, const std::vector<PlayMoment> &moments, const PlayMoment &now) {
  std::vector<SpokenSentence> play, arrivalRuns, placedRuns;
  std::vector<std::string> placed;
  bool refused = false, moving = false, arrived = false, newGame = false, ready = false;
  bool firstCheck = true;
  int arrival = -1;
  std::optional<PlayMoment> check; // the run check under way
  bool checkingArrival = false;

  auto endCheck = [&](const PlayMoment &after, bool placedAnew) {
    if (check)
      TellRuns(*check, after, placedAnew, checkingArrival ? arrivalRuns : placedRuns);
    check.reset();
  };

  for (const PlayMoment &moment : moments) {
    switch (moment.Cue) {
    case CueMeaning::Refused:
      refused = true;
      break;
    case CueMeaning::Move:
      moving = true;
      break;
    case CueMeaning::Removal:
      endCheck(moment, true);
      checkingArrival = moving && !arrived;
      if (checkingArrival) {
        arrived = true;
        arrival = moment.Current;
        if (Valid(arrival))
          play.push_back({Phrase(
              Sentence::Moved, {Capitalised(BallName(moment.Field[arrival])), PlaceOf(arrival)})});
      } else {
        newGame = newGame || (firstCheck && !moving);
        if (Valid(moment.Current))
          placed.push_back(Phrase(Sentence::PlacedBall, {BallName(moment.Field[moment.Current]),
                                                         PlaceOf(moment.Current)}));
      }
      firstCheck = false;
      check = moment;
      break;
    case CueMeaning::GameOver:
      endCheck(moment, false);
      break;
    case CueMeaning::Ready:
      ready = true;
      break;
    case CueMeaning::Other:
    case CueMeaning::Farewell:
      break;
    }
  }
  endCheck(now, false);

  std::vector<SpokenSentence> story;
  if (refused)
    story.push_back({Phrase(Sentence::Refused)});
  story.insert(story.end(), play.begin(), play.end());
  story.insert(story.end(), arrivalRuns.begin(), arrivalRuns.end());
  if (!placed.empty())
    story.push_back(
        {Phrase(placed.size() == 1 ? Sentence::NewBall : Sentence::NewBalls, {JoinBalls(placed)})});
  story.insert(story.end(), placedRuns.begin(), placedRuns.end());
  if (now.GameOver == 1 && told.GameOver != 1)
    story.push_back({Phrase(Sentence::GameOver, {std::to_string(now.Score)}), Urgency::Assertive});

  // The cursor frame's cell, when it moved or what it holds changed; not
  // again when the arrival or the selection just named it.
  const bool selectionChanged = now.Selected != told.Selected;
  if (Valid(now.Cursor) && now.Laid()) {
    bool changed = now.Cursor != told.Cursor || now.Field[now.Cursor] != told.Field[now.Cursor];
    bool namedByArrival = arrived && now.Cursor == arrival;
    bool namedBySelection = selectionChanged && now.Cursor == now.Selected;
    if (changed && !namedByArrival && !namedBySelection)
      story.push_back({CellSentence(now, now.Cursor)});
  }
  if (selectionChanged) {
    if (Valid(now.Selected))
      story.push_back(
          {Phrase(Sentence::Selected, {BallName(now.Field[now.Selected]), PlaceOf(now.Selected)})});
    else if (!arrived && !newGame)
      story.push_back({Phrase(Sentence::Deselected)});
  }

  // A game already on the screen is replaced; the sound switched while it was.
  if (told.Laid()) {
    if (newGame)
      story.push_back({Phrase(Sentence::NewGame)});
    if (now.SoundOn != told.SoundOn)
      story.push_back({Phrase(now.SoundOn == 1 ? Sentence::SoundOn : Sentence::SoundOff)});
  }
  if (ready)
    story.push_back({Phrase(Sentence::Ready)});
  return story;
}

std::vector<std::string> CellNames(const PlayMoment &moment) {
  std::vector<std::string> names;
  names.reserve(PlayMoment::Cells);
  for (int cell = 0; cell < PlayMoment::Cells; ++cell)
    names.push_back(
        Phrase(Sentence::CellLabel, {Capitalised(PlaceOf(cell)), Holding(moment.Field[cell])}));
  return names;
}

} // namespace kelmo
