// Checks the generated pictures, cues and icon in the folder the game runs
// in, for what a player would notice if it were wrong.

#include "support/asset_readers.h"
#include "support/colour_vision.h"

#include "app/picture_files.h"
#include "art/ball_painter.h"
#include "art/image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kelmo::testing {
namespace {

const std::filesystem::path GameDir = KELMO_GAME_DIR;

Picture LoadPicture(int number) {
  return ReadBmp(GameDir / PictureFileName(number));
}

int Red(std::uint32_t c) {
  return (c >> 16) & 0xFF;
}
int Green(std::uint32_t c) {
  return (c >> 8) & 0xFF;
}
int Blue(std::uint32_t c) {
  return c & 0xFF;
}
double Luma(std::uint32_t c) {
  return 0.299 * Red(c) + 0.587 * Green(c) + 0.114 * Blue(c);
}
// Black as the window around the pictures, give or take a trace of an edge.
bool IsBlack(std::uint32_t c) {
  return std::max({Red(c), Green(c), Blue(c)}) < 16;
}

struct Rect {
  int Left, Top, Right, Bottom; // inclusive
  bool Overlaps(const Rect &other) const {
    return Left <= other.Right && other.Left <= Right && Top <= other.Bottom && other.Top <= Bottom;
  }
};

// Where each side picture is drawn on the screen.
struct Placement {
  int Number, X, Y;
};
constexpr std::array<Placement, 8> SidePictures = {{
    {11, 560, 16},
    {10, 589, 87},
    {12, 588, 143},
    {8, 569, 230},
    {14, 568, 295},
    {15, 568, 295},
    {9, 587, 350},
    {13, 574, 420},
}};

Rect ScreenArea(const Placement &place) {
  Picture picture = LoadPicture(place.Number);
  return {place.X, place.Y, place.X + picture.Width - 1, place.Y + picture.Height - 1};
}

TEST(Pictures, AllSixteenAreUncompressed24BitBmps) {
  for (int number = 0; number < 16; ++number)
    EXPECT_NO_THROW(LoadPicture(number)) << PictureFileName(number);
}

TEST(Pictures, CellPicturesFillTheirCell) {
  for (int number = 0; number <= 7; ++number) {
    Picture cell = LoadPicture(number);
    EXPECT_EQ(cell.Width, 56) << PictureFileName(number);
    EXPECT_EQ(cell.Height, 56) << PictureFileName(number);
  }
}

// Each button is drawn over the whole area its presses count in, so what
// the player sees is what answers.
TEST(Pictures, ButtonsCoverTheAreasThatAnswerPresses) {
  struct Case {
    int Number, X, Y;
    Rect Press;
  };
  const Case cases[] = {
      {8, 569, 230, {570, 231, 714, 279}},
      {14, 568, 295, {569, 296, 714, 339}},
      {15, 568, 295, {569, 296, 714, 339}},
      {9, 587, 350, {588, 351, 693, 399}},
  };
  for (const Case &button : cases) {
    SCOPED_TRACE(PictureFileName(button.Number));
    Picture picture = LoadPicture(button.Number);
    ASSERT_GE(button.X + picture.Width - 1, button.Press.Right);
    ASSERT_GE(button.Y + picture.Height - 1, button.Press.Bottom);
    int lit = 0, total = 0;
    for (int y = button.Press.Top; y <= button.Press.Bottom; ++y)
      for (int x = button.Press.Left; x <= button.Press.Right; ++x, ++total)
        lit += !IsBlack(picture.At(x - button.X, y - button.Y));
    // Only the rounded corners may fall outside the face.
    EXPECT_GT(lit, total * 95 / 100);
  }
}

TEST(Pictures, SidePicturesKeepClearOfEachOtherAndTheField) {
  for (std::size_t i = 0; i < SidePictures.size(); ++i) {
    Rect area = ScreenArea(SidePictures[i]);
    SCOPED_TRACE(PictureFileName(SidePictures[i].Number));
    EXPECT_GT(area.Left, 548) << "reaches into the board's frame";
    EXPECT_LT(area.Right, 737) << "runs off the window's right side";
    for (std::size_t j = i + 1; j < SidePictures.size(); ++j) {
      bool sameSpot =
          SidePictures[i].X == SidePictures[j].X && SidePictures[i].Y == SidePictures[j].Y;
      if (!sameSpot) {
        EXPECT_FALSE(area.Overlaps(ScreenArea(SidePictures[j])))
            << "overlaps " << PictureFileName(SidePictures[j].Number);
      }
    }
  }
}

// Outside a game over the game blacks out 574..714 x 420..549; a larger
// game-over picture would leave remains on screen after a new game.
TEST(Pictures, GameOverFitsTheAreaClearedForIt) {
  Picture over = LoadPicture(13);
  EXPECT_LE(over.Width, 141);
  EXPECT_LE(over.Height, 130);
}

// The score is drawn at (640 - 9n, 152) with a purple text background, about
// 21 pixels per digit wide; up to five digits that box must sit on the same
// purple, not show as a patch.
TEST(Pictures, ScoreBoxIsTheScoreTextsPurple) {
  Picture panel = LoadPicture(12);
  constexpr int PanelX = 588, PanelY = 143;
  for (int digits = 1; digits <= 5; ++digits) {
    int left = 640 - 9 * digits, right = left + 21 * digits;
    for (int y = 152; y <= 190; ++y)
      for (int x = left; x <= right; ++x)
        ASSERT_EQ(panel.At(x - PanelX, y - PanelY), 0x800080u)
            << digits << " digits, at " << x << "," << y;
  }
}

// The empty-cell mark is two white pixels at (27, 27) and (27, 28); the
// cursor and selection frames are white and yellow squares at offsets 2 and
// 54. All of these must stand out on every cell picture.
TEST(Pictures, CellsLetTheMarkAndTheFramesShow) {
  Picture empty = LoadPicture(0);
  for (int y = 25; y <= 30; ++y)
    for (int x = 25; x <= 29; ++x)
      EXPECT_LT(Luma(empty.At(x, y)), 70) << "around the mark at " << x << "," << y;
  for (int number = 0; number <= 7; ++number) {
    Picture cell = LoadPicture(number);
    for (int along = 2; along <= 54; ++along)
      for (int edge : {2, 54}) {
        EXPECT_LT(Luma(cell.At(along, edge)), 110) << PictureFileName(number);
        EXPECT_LT(Luma(cell.At(edge, along)), 110) << PictureFileName(number);
      }
  }
}

// The middle of a ball picture: the ball's body is measured around it, its
// mark inside it.
constexpr double BallCentre = 28;
constexpr double BodyRadius = 15;
constexpr int MarkHalf = 9; // the mark stays within 9 pixels of the centre
bool InMarkBox(int x, int y) {
  return std::abs(x + 0.5 - BallCentre) < MarkHalf && std::abs(y + 0.5 - BallCentre) < MarkHalf;
}

// The average colour of the ball's body, in linear light: its middle, where
// the body colour shows, less the mark.
std::uint32_t BallColour(int number) {
  Picture cell = LoadPicture(number);
  LinearRgb sum{};
  int count = 0;
  for (int y = 0; y < cell.Height; ++y)
    for (int x = 0; x < cell.Width; ++x)
      if (std::hypot(x + 0.5 - BallCentre, y + 0.5 - BallCentre) < BodyRadius && !InMarkBox(x, y)) {
        LinearRgb rgb = ToLinearRgb(cell.At(x, y));
        for (int k = 0; k < 3; ++k)
          sum[k] += rgb[k];
        ++count;
      }
  for (double &v : sum)
    v /= count;
  return FromLinearRgb(sum);
}

// Two small shaded balls 20 apart in CIEDE2000 are told apart at a glance,
// by players who lack red, green or blue cones as well (each seeing the
// screen as the simulation shows it).
TEST(Pictures, BallsInPlayAreEasyToTellApartWithEveryKindOfColourVision) {
  constexpr double MinimumDistance = 20;
  for (const Vision &vision : Visions)
    for (int a = 2; a <= 7; ++a)
      for (int b = a + 1; b <= 7; ++b) {
        double distance = Ciede2000(ToLab(SeenWith(vision, BallColour(a))),
                                    ToLab(SeenWith(vision, BallColour(b))));
        EXPECT_GE(distance, MinimumDistance) << vision.Name << ": balls " << a << " and " << b;
      }
}

// The ball's middle in grey, as a player without any colour vision (or a
// grey screen) sees it: CIE L*, 0 to 100.
using GreyBox = std::array<std::array<double, 2 * MarkHalf>, 2 * MarkHalf>;
constexpr int BoxLeft = static_cast<int>(BallCentre) - MarkHalf;
GreyBox GreyMiddle(int number) {
  Picture cell = LoadPicture(number);
  GreyBox grey{};
  for (int y = 0; y < 2 * MarkHalf; ++y)
    for (int x = 0; x < 2 * MarkHalf; ++x)
      grey[y][x] = ToLab(cell.At(BoxLeft + x, BoxLeft + y))[0];
  return grey;
}

// The same for the plain ball of that colour, shaded as on the board but
// without a mark.
GreyBox PlainGreyMiddle(int number) {
  art::Image ball(56, 56, 0xFF000000u);
  art::PaintBall(ball, {BallCentre, BallCentre, 21.5}, art::BallColor(number));
  GreyBox grey{};
  for (int y = 0; y < 2 * MarkHalf; ++y)
    for (int x = 0; x < 2 * MarkHalf; ++x)
      grey[y][x] = ToLab(ball.At(BoxLeft + x, BoxLeft + y) & 0xFFFFFFu)[0];
  return grey;
}

// The mark's shape in grey: the pixels of the ball's middle that stand 15 L*
// or more apart from the plain ball's. `contrast` is their mean distance.
using Shape = std::array<std::array<bool, 2 * MarkHalf>, 2 * MarkHalf>;
Shape MarkSeenInGrey(int number, double &contrast) {
  constexpr double Apart = 15;
  const GreyBox marked = GreyMiddle(number), plain = PlainGreyMiddle(number);
  Shape shape{};
  double sum = 0;
  int count = 0;
  for (int y = 0; y < 2 * MarkHalf; ++y)
    for (int x = 0; x < 2 * MarkHalf; ++x) {
      double apart = std::abs(marked[y][x] - plain[y][x]);
      if (apart >= Apart) {
        shape[y][x] = true;
        sum += apart;
        ++count;
      }
    }
  contrast = count > 0 ? sum / count : 0;
  return shape;
}

// Seen in grey, every ball in play carries a mark of its own: plain against
// the ball (a step of lightness a glance takes in) and a shape that differs
// from every other ball's in a good number of pixels.
TEST(Pictures, BallsInPlayCarryMarksThatDifferInGrey) {
  constexpr double MinimumContrast = 30;
  constexpr int MinimumDifferentPixels = 25;
  std::array<Shape, 8> marks{};
  for (int number = 2; number <= 7; ++number) {
    double contrast = 0;
    marks[number] = MarkSeenInGrey(number, contrast);
    EXPECT_GE(contrast, MinimumContrast) << "the mark on ball " << number << " is faint in grey";
  }
  for (int a = 2; a <= 7; ++a)
    for (int b = a + 1; b <= 7; ++b) {
      int different = 0;
      for (int y = 0; y < 2 * MarkHalf; ++y)
        for (int x = 0; x < 2 * MarkHalf; ++x)
          different += marks[a][y][x] != marks[b][y][x];
      EXPECT_GE(different, MinimumDifferentPixels)
          << "balls " << a << " and " << b << " look alike in grey";
    }
}

struct CueLimit {
  const char *File;
  double MaxSeconds;
};
// The click repeats for every removed ball with short pauses between; the
// farewell must end inside the exit's wait of a second or two.
constexpr CueLimit Cues[] = {
    {"online.wav", 1.5}, {"arrow.wav", 0.8},    {"hammer.wav", 0.8},
    {"click.wav", 0.08}, {"reminder.wav", 1.5}, {"voltage.wav", 1.2},
};

TEST(Cues, AreShortAudibleUnclippedAndFadeAtBothEnds) {
  for (const CueLimit &cue : Cues) {
    SCOPED_TRACE(cue.File);
    Wave wave;
    ASSERT_NO_THROW(wave = ReadWav(GameDir / cue.File));
    EXPECT_TRUE(wave.SampleRate == 22050 || wave.SampleRate == 44100) << wave.SampleRate;
    ASSERT_GT(wave.Samples.size(), 0u);
    EXPECT_LE(wave.Seconds(), cue.MaxSeconds);
    int peak = 0;
    for (std::int16_t s : wave.Samples)
      peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 32767 / 4) << "too quiet";
    EXPECT_LT(peak, 32767) << "clipped";
    // A cue that starts away from silence, or is cut off while still
    // sounding, pops.
    EXPECT_LT(std::abs(wave.Samples.front()), 330);
    std::size_t tail =
        std::min(wave.Samples.size(), static_cast<std::size_t>(wave.SampleRate / 200));
    for (std::size_t i = wave.Samples.size() - tail; i < wave.Samples.size(); ++i)
      ASSERT_LT(std::abs(wave.Samples[i]), 330) << "sample " << i << " of the last 5 ms";
  }
}

std::uint32_t Crc32(const std::vector<std::uint8_t> &bytes, std::size_t from, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = from; i < from + size; ++i) {
    crc ^= bytes[i];
    for (int k = 0; k < 8; ++k)
      crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
  }
  return crc ^ 0xFFFFFFFFu;
}

void CheckRgbaPng(const std::vector<std::uint8_t> &png, std::uint32_t side) {
  const std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  ASSERT_GE(png.size(), 8u);
  ASSERT_TRUE(std::equal(signature, signature + 8, png.begin()));
  std::vector<std::string> chunks;
  std::size_t at = 8;
  while (at + 12 <= png.size()) {
    std::size_t length = BigEndian32(png, at);
    ASSERT_LE(at + 12 + length, png.size()) << "chunk runs past the end";
    std::string type(png.begin() + at + 4, png.begin() + at + 8);
    EXPECT_EQ(BigEndian32(png, at + 8 + length), Crc32(png, at + 4, length + 4))
        << "bad CRC on " << type;
    if (type == "IHDR") {
      ASSERT_EQ(length, 13u);
      EXPECT_EQ(BigEndian32(png, at + 8), side);
      EXPECT_EQ(BigEndian32(png, at + 12), side);
      EXPECT_EQ(png[at + 16], 8) << "bit depth";
      EXPECT_EQ(png[at + 17], 6) << "colour type RGBA";
    }
    chunks.push_back(type);
    at += 12 + length;
  }
  EXPECT_EQ(at, png.size()) << "bytes after the last chunk";
  ASSERT_GE(chunks.size(), 3u);
  EXPECT_EQ(chunks.front(), "IHDR");
  EXPECT_EQ(chunks.back(), "IEND");
  EXPECT_NE(std::find(chunks.begin(), chunks.end(), "IDAT"), chunks.end());
}

// The desktop's icons (the menu's at 64 pixels, the icon theme's at the
// sizes software centres show) and the page's, for a phone's home screen.
TEST(Icon, IsAWellFormedSquareRgbaPngAtEachSize) {
  struct Case {
    const char *File;
    std::uint32_t Side;
  };
  const Case cases[] = {{"kelmo.png", 64},      {"kelmo-48.png", 48},   {"kelmo-128.png", 128},
                        {"kelmo-256.png", 256}, {"kelmo-192.png", 192}, {"kelmo-512.png", 512}};
  for (const Case &icon : cases) {
    SCOPED_TRACE(icon.File);
    CheckRgbaPng(ReadBytes(GameDir / icon.File), icon.Side);
  }
}

// The Windows program's icon: each size up to 64 a 32-bit picture with alpha
// of a red ball on a transparent ground, and the mask older Windows draws
// with; the 256-pixel one for Explorer's large views a PNG, as Windows takes it.
TEST(Icon, WindowsIconHoldsTheBallAtEachSize) {
  std::vector<std::uint8_t> ico = ReadBytes(GameDir / "kelmo.ico");
  ASSERT_GE(ico.size(), 6u);
  auto little16 = [&](std::size_t at) { return ico[at] | ico[at + 1] << 8; };
  EXPECT_EQ(little16(0), 0);
  EXPECT_EQ(little16(2), 1) << "an icon, not a cursor";
  const int count = little16(4);
  ASSERT_GE(ico.size(), 6u + 16u * count);
  std::vector<int> sides;
  for (int entry = 0; entry < count; ++entry) {
    const std::size_t at = 6 + 16 * static_cast<std::size_t>(entry);
    const int side = ico[at] == 0 ? 256 : ico[at]; // 0 stands for 256
    SCOPED_TRACE(side);
    sides.push_back(side);
    EXPECT_EQ(ico[at + 1], ico[at]) << "square";
    EXPECT_EQ(little16(at + 6), 32) << "bits per pixel";
    const std::size_t bytes = LittleEndian32(ico, at + 8), offset = LittleEndian32(ico, at + 12);
    if (side == 256) {
      ASSERT_LE(offset + bytes, ico.size());
      CheckRgbaPng(std::vector<std::uint8_t>(ico.begin() + offset, ico.begin() + offset + bytes),
                   256);
      continue;
    }
    const std::size_t maskRow = (static_cast<std::size_t>(side) + 31) / 32 * 4;
    ASSERT_EQ(bytes, 40 + 4u * side * side + maskRow * side);
    ASSERT_LE(offset + bytes, ico.size());
    EXPECT_EQ(LittleEndian32(ico, offset), 40u);
    EXPECT_EQ(LittleEndian32(ico, offset + 4), static_cast<std::uint32_t>(side));
    EXPECT_EQ(LittleEndian32(ico, offset + 8), 2u * side) << "colours and mask";
    // Rows bottom first, blue-green-red-alpha; then the mask, a set bit transparent.
    auto pixel = [&](int x, int y) {
      return LittleEndian32(ico, offset + 40 + 4 * ((side - 1 - y) * side + x));
    };
    auto masked = [&](int x, int y) {
      std::size_t row = offset + 40 + 4u * side * side + maskRow * (side - 1 - y);
      return (ico[row + x / 8] >> (7 - x % 8) & 1) == 1;
    };
    const std::uint32_t middle = pixel(side / 2, side / 2);
    EXPECT_EQ(middle >> 24, 0xFFu) << "the ball is opaque";
    EXPECT_GT(Red(middle), 2 * Green(middle)) << "and red";
    EXPECT_FALSE(masked(side / 2, side / 2));
    EXPECT_EQ(pixel(0, 0) >> 24, 0u) << "the corner is transparent";
    EXPECT_TRUE(masked(0, 0));
  }
  for (int side : {16, 32, 48, 256})
    EXPECT_NE(std::find(sides.begin(), sides.end(), side), sides.end()) << side;
}

} // namespace
} // namespace kelmo::testing
