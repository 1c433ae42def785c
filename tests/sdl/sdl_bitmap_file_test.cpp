#include "platform/bitmap.h"
#include "platform/platform_error.h"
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

// A file is turned away before SDL allocates for what its header claims.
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

} // namespace
} // namespace kelmo::testing
