// SDL's own BMP loader as the reference for the shared decoder: the game
// decodes every picture itself, and must show the same pixels SDL shows, for
// the game's own pictures and for every layout SDL reads.
#include "platform/media/bitmap.h"
#include "platform/media/bmp_decoder.h"
#include "platform/media/bmp_header.h"
#include "support/bmp_layouts.h"
#include "support/media_files.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

namespace kelmo::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct SurfaceFree {
  void operator()(SDL_Surface *surface) const { SDL_FreeSurface(surface); }
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The picture as SDL_LoadBMP_RW reads it, in 0xFFRRGGBB pixels (the game's
// pictures are opaque), or nothing with SDL's reason when SDL refuses it.
std::optional<platform::DecodedPicture> LoadWithSdl(const Bytes &bytes, std::string &reason) {
  SurfaceHandle loaded(
      SDL_LoadBMP_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
  if (!loaded) {
    reason = SDL_GetError();
    return std::nullopt;
  }
  platform::DecodedPicture picture;
  picture.Width = loaded->w;
  picture.Height = loaded->h;
  picture.Pixels.resize(static_cast<std::size_t>(loaded->w) * loaded->h);
  SurfaceHandle target(SDL_CreateRGBSurfaceWithFormatFrom(
      picture.Pixels.data(), loaded->w, loaded->h, 32, loaded->w * 4, SDL_PIXELFORMAT_ARGB8888));
  SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE);
  if (!target || SDL_BlitSurface(loaded.get(), nullptr, target.get(), nullptr) != 0) {
    reason = SDL_GetError();
    return std::nullopt;
  }
  for (std::uint32_t &pixel : picture.Pixels)
    pixel |= 0xFF000000u;
  return picture;
}

TEST(SdlBmpReference, TheSharedDecoderShowsWhatSdlShows) {
  std::vector<std::pair<std::string, Bytes>> files;
  for (const auto &entry : std::filesystem::directory_iterator(KELMO_GAME_DIR))
    if (entry.path().extension() == ".bmp") {
      std::string bytes = ReadBytes(entry.path().string());
      files.emplace_back(entry.path().filename().string(), Bytes(bytes.begin(), bytes.end()));
    }
  ASSERT_EQ(files.size(), 16u);
  for (const DecodeCase &test : DecodeCases())
    if (!test.Expected.empty())
      files.emplace_back(test.Name, BuildBmp(test.Layout));

  for (const auto &[name, bytes] : files) {
    SCOPED_TRACE(name);
    platform::BmpHeader header =
        platform::CheckBmpBytes(name, bytes, bytes.size(), platform::Bitmap::MaxSide);
    platform::DecodedPicture picture = platform::DecodeBmp(name, header, bytes);
    std::string reason;
    std::optional<platform::DecodedPicture> sdl = LoadWithSdl(bytes, reason);
    ASSERT_TRUE(sdl) << "SDL refuses it: " << reason;
    ASSERT_EQ(picture.Width, sdl->Width);
    ASSERT_EQ(picture.Height, sdl->Height);
    for (int y = 0; y < picture.Height; ++y)
      for (int x = 0; x < picture.Width; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * picture.Width + x;
        ASSERT_EQ(picture.Pixels[at], sdl->Pixels[at]) << "at " << x << ", " << y;
      }
  }
}

} // namespace
} // namespace kelmo::testing
