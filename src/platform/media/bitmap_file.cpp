// Pictures on every backend: the file read whole within its bound, its
// headers checked before anything is allocated for the pixels, and the pixels
// decoded by the game's own decoder from memory. A player's picture thus looks
// the same, and is refused for the same reason, wherever the game runs.
#include "platform/media/bitmap.h"

#include "platform/media/bmp_decoder.h"
#include "platform/media/bmp_header.h"

namespace kelmo::platform {

void Bitmap::LoadFromFile(const std::string &fileName) {
  DecodedPicture picture;
  {
    BmpFile file = ReadBmpFile(fileName, MaxSide);
    picture = DecodeBmp(fileName, file.Header, file.Bytes);
  } // the file's bytes are no longer needed
  Assign(picture.Width, picture.Height, std::move(picture.Pixels));
}

} // namespace kelmo::platform
