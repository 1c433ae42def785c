/*
 * Describes the canvas's pixels to GDI as a 32-bit bitmap and copies them to the given device
 * context, one to one or enlarged by a whole factor.
 */
#include "backends/windows/presenter.h"

#include "platform/drawing/canvas.h"

#include "backends/windows/windows_api.h"

namespace kelmo::windows {

using namespace platform;

void Presenter::Present(HDC target) const {
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = Source.Width();
  format.bmiHeader.biHeight = -Source.Height(); // top row first, as the canvas keeps them
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  if (Scale == 1) {
    SetDIBitsToDevice(
        target, 0, 0, static_cast<DWORD>(Source.Width()), static_cast<DWORD>(Source.Height()), 0, 0,
        0, static_cast<UINT>(Source.Height()), Source.Pixels().data(), &format, DIB_RGB_COLORS);
    return;
  }
  // Whole blocks of one colour: no blending of neighbours.
  const int previous = SetStretchBltMode(target, COLORONCOLOR);
  // A 320 x 200 canvas at scale 3 covers 960 x 600 pixels.
  StretchDIBits(target, 0, 0, Source.Width() * Scale, Source.Height() * Scale, 0, 0, Source.Width(),
                Source.Height(), Source.Pixels().data(), &format, DIB_RGB_COLORS, SRCCOPY);
  // SetStretchBltMode returns 0 when it fails, and then there is no earlier mode to put back.
  if (previous)
    SetStretchBltMode(target, previous);
}

} // namespace kelmo::windows
