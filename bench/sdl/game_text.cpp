/*
 * Builds a new TrueType text renderer on each call, owned by the caller alone.
 */
#include "support/game_text.h"

#include "backends/sdl/text_rasterizer.h"

namespace kelmo::bench {

std::unique_ptr<platform::TextRasterizer> GameTextRasterizer() {
  return std::make_unique<platform::TtfTextRasterizer>();
}

} // namespace kelmo::bench
