/*
 * Replaces the size and pixels together; Pixel and Row index unchecked, so pixels must hold width
 * times height values.
 */
#include "platform/media/bitmap.h"

namespace kelmo::platform {

void Bitmap::Assign(int width, int height, std::vector<std::uint32_t> pixels) {
  Width = width;
  Height = height;
  Pixels = std::move(pixels);
}

} // namespace kelmo::platform
