#include "platform/heartbeat/heartbeat.h"
#include "support/move_boards.h"
#include "support/move_reference.h"
#include "support/test_form.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelmo::testing {
namespace {

struct Frame {
  int Picture, X, Y;
  friend bool operator==(const Frame &, const Frame &) = default;
};

// Watches the ball's travel on the canvas. Each drawing and each pause (the
// pause draws its "*" once while DelayFactor is 0) is one beat. The ball
// pictures become single pixels whose colour says the picture and how many
// beats came before it, so afterwards every frame can be read off the
// canvas: where it stood, which picture it used, and when it was drawn.
class FrameRecorder : public platform::Heartbeat {
public:
  explicit FrameRecorder(TestForm &t) : T(t) {
    Stamp();
    T.Canvas.SetHeartbeat(this);
  }
  ~FrameRecorder() override { T.Canvas.SetHeartbeat(nullptr); }

  void Beat() override {
    ++Beats;
    Stamp();
  }

  // The frames in the order drawn; each must have come exactly one pause
  // after the one before.
  std::vector<Frame> Frames() const {
    std::vector<std::pair<int, Frame>> stamped;
    for (int y = 0; y < T.Canvas.Height(); ++y)
      for (int x = 0; x < T.Canvas.Width(); ++x) {
        std::uint32_t colour = T.Canvas.Pixel(x, y) & 0xFFFFFFu;
        if (colour >> 20)
          stamped.push_back(
              {static_cast<int>(colour & 0xFFFF), {static_cast<int>(colour >> 20) - 1, x, y}});
      }
    std::sort(stamped.begin(), stamped.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<Frame> frames;
    for (std::size_t i = 0; i < stamped.size(); ++i) {
      EXPECT_EQ(stamped[i].first, static_cast<int>(2 * i)) << "frame " << i + 1;
      frames.push_back(stamped[i].second);
    }
    return frames;
  }

  int Beats = 0;

private:
  void Stamp() {
    for (int k = 0; k <= 7; ++k)
      T.Form.Pictures[k].Assign(1, 1, {platform::OpaquePixel(((k + 1u) << 20) | Beats)});
  }
  TestForm &T;
};

// The frames of one step: the picture's corner moves one pixel per frame
// from the start cell's corner towards the next cell.
std::vector<Frame> StepFrames(int picture, Cell from, Cell to) {
  std::vector<Frame> frames;
  for (int f = 1; f <= 56; ++f)
    frames.push_back({picture, CellX(from.Col) + f * (to.Col - from.Col),
                      CellY(from.Row) + f * (to.Row - from.Row)});
  return frames;
}

TEST(MoveAnimation, OneStepGlidesAPixelPerFrameWithAPauseAfterEach) {
  struct Case {
    const char *Name;
    std::vector<std::string> Field;
    Cell Ball, Target;
    int Picture;
    Frame First, Last;
  };
  std::vector<std::string> upwards(9, ".........");
  upwards[8] = "..4......";
  const Case cases[] = {
      {"right", FieldWithBalls({{2, 2}}), {2, 2}, {2, 3}, 2, {2, 33, 27}, {2, 88, 27}},
      {"up", upwards, {10, 4}, {9, 4}, 4, {4, 144, 474}, {4, 144, 419}},
  };
  for (const auto &test : cases) {
    SCOPED_TRACE(test.Name);
    TestForm t;
    AimMove(t, test.Field, test.Ball, test.Target);
    FrameRecorder recorder(t);
    t.Form.MoveBall();
    const auto frames = recorder.Frames();
    EXPECT_EQ(frames, StepFrames(test.Picture, test.Ball, test.Target));
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front(), test.First);
    EXPECT_EQ(frames.back(), test.Last);
    EXPECT_EQ(recorder.Beats, 2 * 56);
  }
}

TEST(MoveAnimation, EveryBallCodeDrawsItsOwnPicture) {
  for (int k = 0; k <= 7; ++k) {
    TestForm t;
    AimMove(t, FieldWithBalls({{2, 2}}), {2, 2}, {2, 3});
    t.Form.MovingCode = "1" + std::to_string(k);
    FrameRecorder recorder(t);
    t.Form.MoveBall();
    EXPECT_EQ(recorder.Frames(), StepFrames(k, {2, 2}, {2, 3})) << t.Form.MovingCode.View();
  }
}

TEST(MoveAnimation, ClimbPathPlaysItsEightStepsInOrder) {
  TestForm t;
  AimMove(t, FieldWithBalls({{6, 10}, {8, 10}}), {8, 10}, {2, 10});
  FrameRecorder recorder(t);
  t.Form.MoveBall();

  const std::vector<Cell> path = {{8, 10}, {8, 9},  {7, 9},  {6, 9}, {5, 9},
                                  {5, 10}, {4, 10}, {3, 10}, {2, 10}};
  std::vector<Frame> expected;
  for (std::size_t i = 1; i < path.size(); ++i) {
    auto step = StepFrames(2, path[i - 1], path[i]);
    expected.insert(expected.end(), step.begin(), step.end());
  }
  const auto frames = recorder.Frames();
  EXPECT_EQ(frames.size(), 448u);
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(recorder.Beats, 2 * 448);
  // Left first, then up.
  EXPECT_EQ(frames[55].X, CellX(9));
  EXPECT_EQ(frames[111].Y, CellY(7));
}

TEST(MoveAnimation, UnknownCodeTravelsUnseenInTheSameTime) {
  for (const char *code : {"18", "19", "09", "1", ""}) {
    SCOPED_TRACE(code);
    TestForm t;
    AimMove(t, FieldWithBalls({{6, 10}, {8, 10}}), {8, 10}, {2, 10});
    t.Form.MovingCode = code;
    FrameRecorder recorder(t);
    t.Form.MoveBall();
    EXPECT_TRUE(recorder.Frames().empty());
    EXPECT_EQ(recorder.Beats, 448); // pauses only
  }
}

TEST(MoveAnimation, RefusedMoveNeitherDrawsNorPauses) {
  TestForm t;
  AimMove(t, FieldWithBalls({{2, 2}, {2, 3}, {3, 2}}), {2, 2}, {10, 10});
  FrameRecorder recorder(t);
  t.Form.MoveBall();
  EXPECT_EQ(t.Form.PathFound, 0);
  EXPECT_EQ(recorder.Beats, 0);
}

TEST(MoveAnimation, BallFollowsTheFallbackWayToTheDestination) {
  const MoveBoard &board = TracesGoneWrong().front().Board;
  TestForm t;
  AimMove(t, board.Field, board.Ball, board.Target);
  FrameRecorder recorder(t);
  t.Form.MoveBall();
  ASSERT_EQ(t.Form.PathFallback, 1);

  const auto cells = ListedCells(t.Form, t.Form.PathCount);
  std::vector<Frame> expected;
  for (std::size_t i = 1; i < cells.size(); ++i) {
    auto step = StepFrames(3, cells[i - 1], cells[i]);
    expected.insert(expected.end(), step.begin(), step.end());
  }
  EXPECT_EQ(recorder.Frames(), expected);
  EXPECT_EQ(expected.back(), (Frame{3, CellX(board.Target.Col), CellY(board.Target.Row)}));
}

} // namespace
} // namespace kelmo::testing
