#include "narration/run_story.h"

#include "game/run_directions.h"
#include "narration/sentences.h"

#include <algorithm>
#include <array>

namespace kelmo {

namespace {
using Removed = std::array<bool, PlayMoment::Cells>;

// How many removed cells join `centre` one way along the line.
int Joined(const Removed &removed, int centre, Direction line, int sense) {
  int joined = 0;
  for (int step = 1;; ++step) {
    int cell =
        CellOf(RowOf(centre) + sense * step * line.Row, ColumnOf(centre) + sense * step * line.Col);
    if (cell < 0 || !removed[cell])
      return joined;
    ++joined;
  }
}

// A run's cells by its ends: a row's or a column's span, a diagonal's two
// ends from the top one.
std::string RunCells(int first, int last, Direction line) {
  if (RowOf(first) > RowOf(last))
    std::swap(first, last);
  if (line.Row == 0)
    return Phrase(Sentence::RunInRow, {std::to_string(RowOf(first)),
                                       std::to_string(std::min(ColumnOf(first), ColumnOf(last))),
                                       std::to_string(std::max(ColumnOf(first), ColumnOf(last)))});
  if (line.Col == 0)
    return Phrase(Sentence::RunInColumn,
                  {std::to_string(ColumnOf(first)), std::to_string(RowOf(first)),
                   std::to_string(RowOf(last))});
  return Phrase(Sentence::RunAcross, {PlaceOf(first), PlaceOf(last)});
}

struct Run {
  int First, Last, Length;
  Direction Line;
};

// The runs cross at the checked ball, one along each line of the game's
// run rule where removed cells join it.
std::vector<Run> RunsThrough(const Removed &removed, int centre) {
  std::vector<Run> runs;
  if (!IsFieldCell(centre) || !removed[centre])
    return runs;
  for (Direction line : Directions) {
    int ahead = Joined(removed, centre, line, 1), behind = Joined(removed, centre, line, -1);
    if (ahead + behind == 0)
      continue;
    runs.push_back({CellOf(RowOf(centre) - behind * line.Row, ColumnOf(centre) - behind * line.Col),
                    CellOf(RowOf(centre) + ahead * line.Row, ColumnOf(centre) + ahead * line.Col),
                    ahead + behind + 1, line});
  }
  return runs;
}
} // namespace

std::vector<std::string> TellRuns(const PlayMoment &checked, const PlayMoment &after,
                                  bool placedAnew) {
  Removed removed{};
  int removedCount = 0;
  for (int cell = 0; cell < PlayMoment::Cells; ++cell) {
    bool wasBall = checked.Field[cell] > 0;
    bool gone = after.Field[cell] == 0 || (placedAnew && cell == after.Current);
    removed[cell] = wasBall && gone;
    removedCount += removed[cell];
  }
  if (removedCount == 0)
    return {};

  const int centre = checked.Current;
  const int points = after.Score - checked.Score;
  const std::string colour = ColourName(IsFieldCell(centre) ? checked.Field[centre] : 0);
  std::vector<std::string> story;
  const std::vector<Run> runs = RunsThrough(removed, centre);
  if (runs.empty())
    story.push_back(Said(Sentence::RunUnplaced,
                         {colour, std::to_string(removedCount), std::to_string(points)}));
  // The points the check added are shared out by the runs' lengths.
  int total = 0;
  for (const Run &run : runs)
    total += run.Length;
  for (const Run &run : runs)
    story.push_back(Said(Sentence::Run, {colour, std::to_string(run.Length),
                                         RunCells(run.First, run.Last, run.Line),
                                         std::to_string(points * run.Length / total)}));
  story.push_back(Said(Sentence::Score, {std::to_string(after.Score)}));
  return story;
}

} // namespace kelmo
