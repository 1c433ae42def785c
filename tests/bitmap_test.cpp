#include "platform/bitmap.h"
#include "platform/bmp_header.h"
#include "platform/platform_error.h"
#include "support/media_files.h"
#include "support/temp_dir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace kelmo::testing {
namespace {

// Notes the largest block SDL asks for while it lives, passing every request
// on to SDL's own allocator.
class SdlAllocationWatch {
public:
  SdlAllocationWatch() {
    SDL_GetMemoryFunctions(&Malloc, &Calloc, &Realloc, &Free);
    Largest = 0;
    SDL_SetMemoryFunctions(WatchMalloc, WatchCalloc, WatchRealloc, Free);
  }
  ~SdlAllocationWatch() { SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, Free); }
  static std::size_t Largest;

private:
  static void *WatchMalloc(std::size_t size) {
    Largest = std::max(Largest, size);
    return Malloc(size);
  }
  static void *WatchCalloc(std::size_t count, std::size_t size) {
    Largest = std::max(Largest, count * size);
    return Calloc(count, size);
  }
  static void *WatchRealloc(void *block, std::size_t size) {
    Largest = std::max(Largest, size);
    return Realloc(block, size);
  }
  static SDL_malloc_func Malloc;
  static SDL_calloc_func Calloc;
  static SDL_realloc_func Realloc;
  static SDL_free_func Free;
};
std::size_t SdlAllocationWatch::Largest = 0;
SDL_malloc_func SdlAllocationWatch::Malloc = nullptr;
SDL_calloc_func SdlAllocationWatch::Calloc = nullptr;
SDL_realloc_func SdlAllocationWatch::Realloc = nullptr;
SDL_free_func SdlAllocationWatch::Free = nullptr;

// A 5 x 3 picture: the odd width gives its rows padding in the file.
constexpr int PatternWidth = 5, PatternHeight = 3;
std::vector<std::uint32_t> Pattern() {
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < PatternHeight; ++y)
    for (int x = 0; x < PatternWidth; ++x)
      pixels.push_back(static_cast<std::uint32_t>(0x10 * x << 16 | 0x20 * y << 8 | (x + y) * 7));
  return pixels;
}

std::string ValidBmp(const TempDir &dir) {
  std::string file = dir.File("valid.bmp");
  WriteBmp(file, PatternWidth, PatternHeight, Pattern());
  return ReadBytes(file);
}

void Put32(std::string &bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
}

// A valid picture's headers claiming other dimensions.
std::string WithSize(std::string bytes, std::int32_t width, std::int32_t height) {
  Put32(bytes, 18, static_cast<std::uint32_t>(width));
  Put32(bytes, 22, static_cast<std::uint32_t>(height));
  return bytes;
}

struct LoadCase {
  const char *Name;
  std::function<std::optional<std::string>(const TempDir &)> Contents; // nothing: no file
  bool Loads;
};

const LoadCase LoadCases[] = {
    {"24-bit picture written by SDL", [](const TempDir &d) { return ValidBmp(d); }, true},
    {"bottom-up rows stored top-down",
     [](const TempDir &d) {
       // Negative height: the same rows, top row first. Flip them by hand.
       std::string bytes = ValidBmp(d);
       std::size_t offset = static_cast<unsigned char>(bytes[10]), stride = 16;
       std::string flipped = bytes.substr(0, offset);
       for (int row = PatternHeight - 1; row >= 0; --row)
         flipped += bytes.substr(offset + row * stride, stride);
       return WithSize(flipped, PatternWidth, -PatternHeight);
     },
     true},
    {"missing file", [](const TempDir &) { return std::nullopt; }, false},
    {"empty file", [](const TempDir &) { return std::string(); }, false},
    {"text file", [](const TempDir &) { return std::string("kelmo pictures are BMPs\n"); }, false},
    {"truncated inside the header", [](const TempDir &d) { return ValidBmp(d).substr(0, 30); },
     false},
    {"truncated pixel rows",
     [](const TempDir &d) {
       std::string bytes = ValidBmp(d);
       return bytes.substr(0, bytes.size() - 10);
     },
     false},
    {"header size absurd",
     [](const TempDir &d) {
       std::string bytes = ValidBmp(d);
       Put32(bytes, 14, 0x7FFFFFF0);
       return bytes;
     },
     false},
    {"pixel offset beyond the file",
     [](const TempDir &d) {
       std::string bytes = ValidBmp(d);
       Put32(bytes, 10, 1u << 30);
       return bytes;
     },
     false},
    {"zero width", [](const TempDir &d) { return WithSize(ValidBmp(d), 0, 3); }, false},
    {"negative width", [](const TempDir &d) { return WithSize(ValidBmp(d), -5, 3); }, false},
    {"huge dimensions", [](const TempDir &d) { return WithSize(ValidBmp(d), 20000, 20000); },
     false},
    {"run-length coded 4096 x 4096 in a kilobyte",
     [](const TempDir &) { return RleBmpBytes(4096, 4096); }, false},
    {"largest side allowed, but no pixels to go with it",
     [](const TempDir &d) {
       return WithSize(ValidBmp(d), platform::Bitmap::MaxSide, platform::Bitmap::MaxSide);
     },
     false},
};

TEST(Bitmap, LoadFromFile) {
  for (const LoadCase &test : LoadCases) {
    SCOPED_TRACE(test.Name);
    TempDir dir;
    std::string file = dir.File("picture.bmp");
    if (std::optional<std::string> contents = test.Contents(dir))
      WriteBytes(file, *contents);

    platform::Bitmap picture;
    picture.Assign(1, 1, {0xFFABCDEF}); // what a failed load must leave alone
    SdlAllocationWatch watch;
    try {
      picture.LoadFromFile(file);
      ASSERT_TRUE(test.Loads) << "a broken file loaded";
      ASSERT_EQ(picture.GetWidth(), PatternWidth);
      ASSERT_EQ(picture.GetHeight(), PatternHeight);
      std::vector<std::uint32_t> expected = Pattern();
      for (int y = 0; y < PatternHeight; ++y)
        for (int x = 0; x < PatternWidth; ++x)
          EXPECT_EQ(picture.Pixel(x, y), 0xFF000000u | expected[y * PatternWidth + x])
              << "at " << x << ", " << y;
    } catch (const platform::PlatformError &error) {
      EXPECT_FALSE(test.Loads) << error.what();
      EXPECT_EQ(error.File, file);
      EXPECT_FALSE(error.Reason.empty());
      ASSERT_EQ(picture.GetWidth(), 1);
      EXPECT_EQ(picture.Pixel(0, 0), 0xFFABCDEFu);
    }
    // A file is turned away before SDL allocates for what its header claims.
    EXPECT_LT(SdlAllocationWatch::Largest, 1u << 20);
  }
}

// Pictures are held decoded, 4 bytes a pixel, for the whole game: each may
// take at most the budget, however few bytes its file has.
struct BudgetCase {
  int Width, Height;
  bool Loads;
};

const BudgetCase BudgetCases[] = {
    {1024, 512, true},   // exactly the budget
    {737, 586, true},    // the whole window
    {4096, 128, true},   // the longest side allowed, within the budget
    {1025, 512, false},  // one column past it
    {4096, 4096, false}, // 64 MB from a kilobyte of file
    {2048, 2048, false},
};

TEST(Bitmap, RunLengthCodedPictureStaysWithinTheDecodedBudget) {
  ASSERT_EQ(std::uint64_t{1024} * 512 * 4, platform::BmpLimits::MaxDecodedBytes);
  for (const BudgetCase &test : BudgetCases) {
    SCOPED_TRACE(std::to_string(test.Width) + " x " + std::to_string(test.Height));
    TempDir dir;
    std::string file = dir.File("kelmo05.bmp");
    WriteBytes(file, RleBmpBytes(test.Width, test.Height));
    platform::Bitmap picture;
    SdlAllocationWatch watch;
    try {
      picture.LoadFromFile(file);
      EXPECT_TRUE(test.Loads);
      EXPECT_EQ(picture.GetWidth(), test.Width);
      EXPECT_EQ(picture.GetHeight(), test.Height);
      EXPECT_EQ(picture.Pixel(test.Width - 1, test.Height - 1), 0xFF000000u);
    } catch (const platform::PlatformError &error) {
      EXPECT_FALSE(test.Loads) << error.what();
      EXPECT_EQ(error.File, file);
      EXPECT_NE(error.Reason.find("once decoded"), std::string::npos) << error.Reason;
      EXPECT_TRUE(picture.Empty());
    }
    EXPECT_LE(SdlAllocationWatch::Largest, platform::BmpLimits::MaxDecodedBytes);
  }
}

TEST(Bitmap, PalettedPictureLoadsOpaque) {
  TempDir dir;
  std::string file = dir.File("paletted.bmp");
  SDL_Surface *surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 8, SDL_PIXELFORMAT_INDEX8);
  ASSERT_NE(surface, nullptr);
  SDL_Color colours[] = {{255, 0, 0, 255}, {0, 128, 255, 255}};
  SDL_SetPaletteColors(surface->format->palette, colours, 0, 2);
  const std::uint8_t indices[2][3] = {{0, 1, 0}, {1, 1, 0}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      static_cast<std::uint8_t *>(surface->pixels)[y * surface->pitch + x] = indices[y][x];
  ASSERT_EQ(SDL_SaveBMP(surface, file.c_str()), 0);
  SDL_FreeSurface(surface);

  platform::Bitmap picture;
  picture.LoadFromFile(file);
  ASSERT_EQ(picture.GetWidth(), 3);
  ASSERT_EQ(picture.GetHeight(), 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(picture.Pixel(x, y), indices[y][x] ? 0xFF0080FFu : 0xFFFF0000u);
}

} // namespace
} // namespace kelmo::testing
