#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct _TTF_Font;

namespace kelmo::platform {

// A line of text as SDL_ttf draws it, white on nothing: how much of each
// pixel the glyphs cover, 0 to 255, row by row.
struct TtfCoverage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Coverage;
  std::uint8_t At(int x, int y) const { return Coverage[static_cast<std::size_t>(y) * Width + x]; }
};

// Draws the line anti-aliased in the open font. Both the game's text and the
// pictures' words are drawn this way, so they look alike. On failure the
// reason is in error and the coverage is empty.
TtfCoverage RenderTtfCoverage(_TTF_Font *font, const std::string &line, std::string &error);

} // namespace kelmo::platform
