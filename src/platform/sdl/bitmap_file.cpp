// Pictures on the desktop: the file read and its headers checked by us, the
// pixels decoded by SDL from memory.
#include "platform/bitmap.h"

#include "platform/bmp_header.h"
#include "platform/sdl/bmp_decoder.h"

namespace kelmo::platform {

void Bitmap::LoadFromFile(const std::string &fileName) {
  // SDL trusts the header's dimensions, so a broken or hostile file is
  // turned away before SDL allocates anything for it.
  DecodeBmp(fileName, ReadBmpFile(fileName, MaxSide), *this);
}

} // namespace kelmo::platform
