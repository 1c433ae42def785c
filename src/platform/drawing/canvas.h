#pragma once

#include "platform/drawing/color.h"
#include "platform/drawing/text_rasterizer.h"
#include "platform/media/bitmap.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace kelmo::platform {

class Heartbeat;
class PaceMeter;

struct CanvasFont : FontSpec {
  Color Colour = clBlack;
};

// The window's drawing surface, kept in memory at the size of the client
// area. Pen, brush and font persist between calls, as the game expects.
// Pixel rules: a segment colours its start point up to but not including its
// end point; Rectangle(x1, y1, x2, y2) covers x1..x2-1 by y1..y2-1 with a
// one-pixel pen border and a brush-coloured inside; text has an opaque
// background in the brush colour. Everything outside the surface is clipped.
class Canvas {
public:
  Canvas(int width, int height, TextRasterizer &text);

  Color PenColor = clBlack;
  // Black like the window, so text drawn before the first full redraw (the
  // start-up message) shows on the window's own colour.
  Color BrushColor = clBlack;
  CanvasFont Font;

  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void TextOut(int x, int y, std::string_view text);
  void Draw(int x, int y, const Bitmap &picture);

  // Fills the whole surface, as the window does before it asks for a paint.
  void Fill(Color color);

  int Width() const { return SurfaceWidth; }
  int Height() const { return SurfaceHeight; }
  std::uint32_t Pixel(int x, int y) const;
  const std::vector<std::uint32_t> &Pixels() const { return Surface; }

  // The window listens here to present what was drawn.
  void SetHeartbeat(Heartbeat *heartbeat) { Listener = heartbeat; }
  // A backend that reports the game's pace times the drawings here.
  void SetPaceMeter(PaceMeter *meter) { Meter = meter; }
  // Counts every change since the last call to TakeChanges.
  bool TakeChanges();

private:
  void Plot(int x, int y, Color color);
  // Colours x1..x2-1 of row y, clipped to the surface.
  void FillSpan(int y, int x1, int x2, Color color);
  // A drawing other than text is done; Beat then tells the listener.
  void Changed();
  void Beat();

  int SurfaceWidth;
  int SurfaceHeight;
  std::vector<std::uint32_t> Surface;
  TextRasterizer &Text;
  int PenX = 0;
  int PenY = 0;
  bool Dirty = false;
  Heartbeat *Listener = nullptr;
  PaceMeter *Meter = nullptr;
};

} // namespace kelmo::platform
