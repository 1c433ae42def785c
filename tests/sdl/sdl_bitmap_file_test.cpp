// The desktop's picture loading next to SDL: SDL's memory untouched by any
// file, SDL's own files read, and the decoded budget.
#include "platform/errors/platform_error.h"
#include "platform/media/bitmap.h"
#include "platform/media/bmp_header.h"
#include "support/bmp_cases.h"
#include "support/media_files.h"
#include "support/temp_dir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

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

// The desktop loads pictures with the shared decoder, beside SDL: whatever a
// file claims, SDL allocates nothing large for it.
TEST(SdlBitmapFile, AllocatesNothingLargeForAnyFile) {
  for (const BmpCase &test : BmpCases()) {
    SCOPED_TRACE(test.Name);
    TempDir dir;
    std::string file = dir.File("picture.bmp");
    if (std::optional<std::string> contents = test.Contents(dir))
      WriteBytes(file, *contents);

    platform::Bitmap picture;
    SdlAllocationWatch watch;
    try {
      picture.LoadFromFile(file);
      EXPECT_TRUE(test.Loads);
    } catch (const platform::PlatformError &error) {
      EXPECT_FALSE(test.Loads) << error.what();
    }
    EXPECT_LT(SdlAllocationWatch::Largest, 1u << 20);
  }
}

// The pictures SDL itself writes load as well as our own.
TEST(SdlBitmapFile, LoadsAPalettedPictureWrittenBySdl) {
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

} // namespace
} // namespace kelmo::testing
