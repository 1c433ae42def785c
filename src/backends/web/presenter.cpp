#include "backends/web/presenter.h"

#include "backends/web/page.h"
#include "platform/drawing/canvas.h"

#ifdef __wasm_simd128__
#include <wasm_simd128.h>
#endif

namespace kelmo::web {

using namespace platform;

Presenter::Presenter(Canvas &canvas)
    : Source(canvas), Rgba(static_cast<std::size_t>(canvas.Width()) * canvas.Height()) {}

void Presenter::Present(bool always) {
  if (!Source.TakeChanges() && !always)
    return;
  // 0xFFRRGGBB to the bytes R, G, B, A: in a little-endian word, 0xFFBBGGRR.
  // Four pixels at a time where the browser has SIMD.
  const std::vector<std::uint32_t> &pixels = Source.Pixels();
  std::size_t i = 0;
#ifdef __wasm_simd128__
  for (; i + 4 <= pixels.size(); i += 4) {
    v128_t four = wasm_v128_load(pixels.data() + i);
    wasm_v128_store(Rgba.data() + i, wasm_i8x16_shuffle(four, four, 2, 1, 0, 3, 6, 5, 4, 7, 10, 9,
                                                        8, 11, 14, 13, 12, 15));
  }
#endif
  for (; i < pixels.size(); ++i) {
    std::uint32_t pixel = pixels[i];
    Rgba[i] = (pixel & 0xFF00FF00u) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
  }
  kelmo_present(reinterpret_cast<const std::uint8_t *>(Rgba.data()), Source.Width(),
                Source.Height());
}

} // namespace kelmo::web
