/*
 * Gets icons from the program's resources or builds them from a picture. Building copies the
 * pixels into a 32-bit colour bitmap, pairs it with a one-bit mask and has Windows combine the
 * two; a failure on the way gives null.
 */
#include "backends/windows/icon_from_bitmap.h"

#include "platform/media/bitmap.h"

#include <algorithm>

namespace kelmo::windows {

using namespace platform;

// Loaded without LR_SHARED, so the caller owns the icon and releases it with DestroyIcon.
HICON ResourceIcon(int side) {
  return static_cast<HICON>(LoadImageW(
      GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ProgramIconResource), IMAGE_ICON, side, side, 0));
}

HICON IconFromBitmap(const Bitmap &picture) {
  if (picture.Empty())
    return nullptr;
  const int width = picture.GetWidth(), height = picture.GetHeight();
  BITMAPV5HEADER format{};
  format.bV5Size = sizeof format;
  format.bV5Width = width;
  format.bV5Height = -height; // top row first
  format.bV5Planes = 1;
  format.bV5BitCount = 32;
  format.bV5Compression = BI_BITFIELDS;
  format.bV5RedMask = 0x00FF0000;
  format.bV5GreenMask = 0x0000FF00;
  format.bV5BlueMask = 0x000000FF;
  format.bV5AlphaMask = 0xFF000000;
  void *bits = nullptr;
  HDC screen = GetDC(nullptr);
  // The bitmap owns the memory that bits points to; it lasts until DeleteObject.
  HBITMAP colour = CreateDIBSection(screen, reinterpret_cast<BITMAPINFO *>(&format), DIB_RGB_COLORS,
                                    &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  if (!colour || !bits)
    return nullptr;
  // 32-bit rows need no padding, so at width 48 row 2 starts at pixel 96.
  for (int y = 0; y < height; ++y)
    std::copy(picture.Row(y), picture.Row(y) + width,
              static_cast<std::uint32_t *>(bits) + static_cast<std::size_t>(y) * width);
  // With alpha in the colour bitmap, Windows ignores the mask's bits.
  HBITMAP mask = CreateBitmap(width, height, 1, 1, nullptr);
  ICONINFO info{};
  info.fIcon = TRUE;
  info.hbmColor = colour;
  info.hbmMask = mask;
  HICON icon = mask ? CreateIconIndirect(&info) : nullptr;
  // CreateIconIndirect copies both bitmaps, so they are deleted here whether or not it succeeded.
  DeleteObject(colour);
  if (mask)
    DeleteObject(mask);
  return icon;
}

} // namespace kelmo::windows
