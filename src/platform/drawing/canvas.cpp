/*
 * Draws lines, boxes, text and pictures into one row-by-row array of opaque pixels, clipping each
 * to the surface before it writes. A finished drawing goes through Changed, or for text straight
 * to Beat, which sets the flag that TakeChanges clears and then calls the listener. The listener
 * may run code inside that call, so pixels and pen are up to date before it.
 */
#include "platform/drawing/canvas.h"

#include "platform/drawing/pace_meter.h"
#include "platform/heartbeat/heartbeat.h"

#include <algorithm>
#include <cstdlib>

namespace kelmo::platform {

Canvas::Canvas(int width, int height, TextRasterizer &text)
    : SurfaceWidth(width), SurfaceHeight(height),
      Surface(static_cast<std::size_t>(width) * height, OpaquePixel(clBlack)), Text(text) {}

// Nothing is checked here: x and y must lie on the surface.
std::uint32_t Canvas::Pixel(int x, int y) const {
  return Surface[static_cast<std::size_t>(y) * SurfaceWidth + x];
}

void Canvas::Plot(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= SurfaceWidth || y >= SurfaceHeight)
    return;
  Surface[static_cast<std::size_t>(y) * SurfaceWidth + x] = OpaquePixel(color);
}

void Canvas::Changed() {
  if (Meter)
    Meter->OtherDrawn();
  Beat();
}

void Canvas::Beat() {
  // Set before the listener is called, since it may present the canvas within the call.
  Dirty = true;
  if (Listener)
    Listener->Beat();
}

bool Canvas::TakeChanges() {
  bool changed = Dirty;
  Dirty = false;
  return changed;
}

void Canvas::MoveTo(int x, int y) {
  PenX = x;
  PenY = y;
}

void Canvas::LineTo(int x, int y) {
  // Straight lines, which are all the game draws, fill their span directly.
  if (y == PenY && x != PenX) {
    // Leftwards the half-open span shifts by one: from pen 5 to x 2 it runs from 3 up to 6,
    // colouring 5, 4 and 3 but not the end point 2.
    if (x > PenX)
      FillSpan(y, PenX, x, PenColor);
    else
      FillSpan(y, x + 1, PenX + 1, PenColor);
    PenX = x;
    Changed();
    return;
  }
  // Bresenham from the pen position, stopping one pixel short of (x, y).
  int dx = std::abs(x - PenX), sx = PenX < x ? 1 : -1;
  int dy = -std::abs(y - PenY), sy = PenY < y ? 1 : -1;
  int error = dx + dy;
  int px = PenX, py = PenY;
  while (px != x || py != y) {
    Plot(px, py, PenColor);
    int twice = 2 * error;
    // Both tests use the error from before either step, so one pass can move diagonally: (0,0) to
    // (4,2) plots (0,0), (1,1), (2,1) and (3,2).
    if (twice >= dy) {
      error += dy;
      px += sx;
    }
    if (twice <= dx) {
      error += dx;
      py += sy;
    }
  }
  PenX = x;
  PenY = y;
  Changed();
}

void Canvas::FillSpan(int y, int x1, int x2, Color color) {
  if (y < 0 || y >= SurfaceHeight)
    return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, SurfaceWidth);
  // A span wholly off one side comes out reversed after clipping and must not reach std::fill.
  if (x1 < x2) {
    auto row = Surface.begin() + static_cast<std::ptrdiff_t>(y) * SurfaceWidth;
    std::fill(row + x1, row + x2, OpaquePixel(color));
  }
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2) {
  if (x2 < x1)
    std::swap(x1, x2);
  if (y2 < y1)
    std::swap(y1, y2);
  for (int y = y1; y < y2; ++y) {
    if (y == y1 || y == y2 - 1) {
      FillSpan(y, x1, x2, PenColor);
    } else {
      FillSpan(y, x1, x1 + 1, PenColor);
      FillSpan(y, x1 + 1, x2 - 1, BrushColor);
      FillSpan(y, x2 - 1, x2, PenColor);
    }
  }
  Changed();
}

namespace {
// Adding 127 rounds to the nearest level: ink 10 over 0 at coverage 100 gives 1127 / 255 = 4,
// where plain division gives 3.
std::uint32_t Blend(Color background, Color foreground, unsigned coverage) {
  auto channel = [&](int shift) {
    unsigned b = (background >> shift) & 0xFF, f = (foreground >> shift) & 0xFF;
    return ((f * coverage + b * (255 - coverage) + 127) / 255) << shift;
  };
  return channel(16) | channel(8) | channel(0);
}
} // namespace

void Canvas::TextOut(int x, int y, std::string_view text) {
  const TextMask &mask = Text.Render(Font, text);
  const std::uint32_t background = OpaquePixel(BrushColor), ink = OpaquePixel(Font.Colour);
  int left = std::max(0, -x), right = std::min(mask.Width, SurfaceWidth - x);
  for (int row = std::max(0, -y); row < mask.Height && y + row < SurfaceHeight; ++row) {
    const std::uint8_t *coverage =
        mask.Coverage.data() + static_cast<std::size_t>(row) * mask.Width;
    std::uint32_t *target = Surface.data() + static_cast<std::size_t>(y + row) * SurfaceWidth + x;
    for (int column = left; column < right; ++column) {
      unsigned amount = coverage[column];
      // Uncovered pixels are written too, which is what wipes an older text underneath.
      target[column] = amount == 0     ? background
                       : amount == 255 ? ink
                                       : OpaquePixel(Blend(BrushColor, Font.Colour, amount));
    }
  }
  // Changed is bypassed because its OtherDrawn would break the meter's chain of repeated texts.
  if (Meter)
    Meter->TextDrawn(x, y, text);
  Beat();
}

void Canvas::Draw(int x, int y, const Bitmap &picture) {
  if (picture.Empty())
    return;
  int left = std::max(0, -x), right = std::min(picture.GetWidth(), SurfaceWidth - x);
  if (left < right)
    for (int row = std::max(0, -y); row < picture.GetHeight() && y + row < SurfaceHeight; ++row)
      std::copy(picture.Row(row) + left, picture.Row(row) + right,
                Surface.begin() + static_cast<std::ptrdiff_t>(y + row) * SurfaceWidth + x + left);
  Changed();
}

void Canvas::Fill(Color color) {
  std::fill(Surface.begin(), Surface.end(), OpaquePixel(color));
  Changed();
}

} // namespace kelmo::platform
