/*
 * Sets a bitmap's size and pixels together; the buffer arrives by value and is moved in, not
 * copied again.
 */
#include "platform/bitmap.h"

#include "platform/platform_error.h"

namespace kelmo::platform {

void Bitmap::Assign(int width, int height, std::vector<std::uint32_t> pixels) {
  Width = width;
  Height = height;
  Pixels = std::move(pixels);
}

void Bitmap::LoadFromFile(const std::string &fileName) {
  throw PlatformError(fileName, "picture loading is not built yet");
}

} // namespace kelmo::platform
