#include "narration/cursor_story.h"

#include "narration/sentences.h"

#include <cstdlib>

namespace kelmo {

namespace {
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
  if (IsFieldCell(from) && RowOf(from) == RowOf(to) && std::abs(ColumnOf(from) - ColumnOf(to)) == 1)
    return Said(Sentence::StepToColumn, {std::to_string(ColumnOf(to)), holding});
  if (IsFieldCell(from) && ColumnOf(from) == ColumnOf(to) && std::abs(RowOf(from) - RowOf(to)) == 1)
    return Said(Sentence::StepToRow, {std::to_string(RowOf(to)), holding});
  return Said(Sentence::Cell, {PlaceOf(to), holding});
}

// The cursor frame's cell, when it moved or what it holds changed, but not
// when the arrival, the selection or a refusal just named it; then the
// selection, and a pick that changed nothing.
} // namespace

void TellCursor(const PlayMoment &told, const PlayMoment &now, const PlayNews &play,
                HandlerInput input, std::vector<SpokenSentence> &story) {
  const bool selectionChanged = now.Selected != told.Selected;
  if (IsFieldCell(now.Cursor) && now.Laid()) {
    bool changed = now.Cursor != told.Cursor || now.Field[now.Cursor] != told.Field[now.Cursor];
    bool namedByArrival = play.Arrived && now.Cursor == play.Arrival;
    bool namedBySelection = selectionChanged && now.Cursor == now.Selected;
    if (changed && !namedByArrival && !namedBySelection && !play.Refused)
      story.push_back({CursorSentence(told, now, input.Afresh)});
  }
  if (selectionChanged) {
    if (IsFieldCell(now.Selected))
      story.push_back({Said(Sentence::Selected, {ColourName(now.Field[now.Selected])})});
    else if (!play.Arrived && !play.NewGame)
      story.push_back({Said(Sentence::Deselected)});
    return;
  }
  if (!IsFieldCell(input.Picked) || play.Refused || play.Arrived || play.NewGame)
    return;
  if (input.Picked == now.Selected)
    story.push_back({Said(Sentence::StaysSelected, {ColourName(now.Field[now.Selected])})});
  else if (!IsFieldCell(now.Selected) && now.Field[input.Picked] == 0)
    story.push_back({Said(Sentence::Deselected)});
}

} // namespace kelmo
