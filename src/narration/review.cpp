/*
 * Answers a review key with sentences built from one snapshot, changing nothing. Review picks the
 * sentences by key, and the helpers gather cells from Field and leave the wording to the sentence
 * table. Rows and columns share one reader, which differs only in its first cell and its step.
 */
#include "narration/review.h"

#include "narration/sentences.h"
#include "narration/spoken_lists.h"

namespace kelmo {

namespace {
std::string Content(std::int8_t content) {
  // A cell that is neither empty nor a known colour is read with ColourName's general word for a
  // ball.
  return content == 0 ? Phrase(Sentence::Empty) : ColourName(content);
}

// A line of nine cells as groups of neighbours alike: "1 to 3 empty, 4 red".
std::string Grouped(const PlayMoment &now, int first, int step) {
  std::vector<std::string> groups;
  for (int k = 0; k < PlayMoment::Side;) {
    // A step of 1 goes along a row and a step of 9 down a column: column 3 starts at cell 2 and
    // goes on to 11 and 20.
    const std::int8_t content = now.Field[first + k * step];
    int end = k;
    while (end + 1 < PlayMoment::Side && now.Field[first + (end + 1) * step] == content)
      ++end;
    // k and end count from 0 and the spoken numbers from 1, so k = 0 and end = 2 are read as 1 to
    // 3.
    groups.push_back(Phrase(Sentence::Group, {NumberSpan(k + 1, end + 1), Content(content)}));
    k = end + 1;
  }
  return JoinedWith(Sentence::ListJoin, groups);
}

int FreeCells(const PlayMoment &now) {
  int free = 0;
  // Cells of -1 are not counted as free.
  for (std::int8_t cell : now.Field)
    free += cell == 0;
  return free;
}

std::string FreeSentence(const PlayMoment &now) {
  return Said(Sentence::FreeCells, {std::to_string(FreeCells(now))});
}

// Where the balls of one colour stand, row by row.
std::string BallsOf(const PlayMoment &now, int colour) {
  std::vector<std::string> rows;
  for (int row = 1; row <= PlayMoment::Side; ++row) {
    std::vector<int> columns;
    for (int column = 1; column <= PlayMoment::Side; ++column)
      if (now.Field[CellOf(row, column)] == colour)
        columns.push_back(column);
    // The third value is not spoken; it is the number of balls, which chooses between "column" and
    // "columns".
    if (!columns.empty())
      rows.push_back(Phrase(Sentence::BallsInRow, {std::to_string(row), NumberSpans(columns),
                                                   std::to_string(columns.size())}));
  }
  if (rows.empty())
    return Said(Sentence::ColourNone, {ColourName(colour)});
  return Said(Sentence::ColourBalls,
              {ColourName(colour), JoinedWith(Sentence::PlaceListJoin, rows)});
}
} // namespace

std::vector<std::string> Review(const PlayMoment &now, int key) {
  // RowOf and ColumnOf do not reject -1, which would come out as row 1, column 0, so a missing
  // cursor must stop here.
  if (!now.Laid() || now.Cursor < 0)
    return {};
  const int row = RowOf(now.Cursor), column = ColumnOf(now.Cursor);
  switch (key) {
  case review::Row:
    return {Said(Sentence::RowReview, {std::to_string(row), Grouped(now, CellOf(row, 1), 1)})};
  case review::Column:
    return {Said(Sentence::ColumnReview,
                 {std::to_string(column), Grouped(now, CellOf(1, column), PlayMoment::Side)})};
  case review::Balls: {
    std::vector<std::string> said;
    // A colour with no ball on the board still gets its sentence, so the list has the same length
    // each time.
    for (int colour = 2; colour <= 7; ++colour)
      said.push_back(BallsOf(now, colour));
    said.push_back(FreeSentence(now));
    return said;
  }
  case review::Info: {
    std::vector<std::string> said = {Said(Sentence::Score, {std::to_string(now.Score)}),
                                     FreeSentence(now)};
    // Selected indexes Field below, so -1 has to take the other branch.
    if (now.Selected >= 0)
      said.push_back(
          Said(Sentence::SelectedAt, {ColourName(now.Field[now.Selected]), PlaceOf(now.Selected)}));
    else
      said.push_back(Said(Sentence::Deselected));
    said.push_back(Said(now.SoundOn == 1 ? Sentence::SoundOn : Sentence::SoundOff));
    return said;
  }
  default:
    return {};
  }
}

} // namespace kelmo
