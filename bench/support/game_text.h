#pragma once

#include "platform/drawing/text_rasterizer.h"

#include <memory>

namespace kelmo::bench {

// The text renderer the game draws with on this build's backend, so that a
// benchmark measures the text the player sees. Each backend that runs the
// benchmarks defines it in bench/<backend>/.
std::unique_ptr<platform::TextRasterizer> GameTextRasterizer();

} // namespace kelmo::bench
