#include "platform/web/canvas_presenter.h"

#include "platform/canvas.h"
#include "platform/web/page.h"

namespace kelmo::platform {

CanvasPresenter::CanvasPresenter(Canvas &canvas)
    : Source(canvas), Rgba(static_cast<std::size_t>(canvas.Width()) * canvas.Height()) {}

void CanvasPresenter::Present(bool always) {
  if (!Source.TakeChanges() && !always)
    return;
  // 0xFFRRGGBB to the bytes R, G, B, A: in a little-endian word, 0xFFBBGGRR.
  const std::vector<std::uint32_t> &pixels = Source.Pixels();
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    std::uint32_t pixel = pixels[i];
    Rgba[i] = (pixel & 0xFF00FF00u) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
  }
  kelmo_present(reinterpret_cast<const std::uint8_t *>(Rgba.data()), Source.Width(),
                Source.Height());
}

} // namespace kelmo::platform
