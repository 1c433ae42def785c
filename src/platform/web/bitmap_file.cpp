// Pictures in the browser: the header checked, the pixels decoded by the
// shared decoder from no more of the file than the picture can use.
#include "platform/bitmap.h"

#include "platform/bmp_decoder.h"
#include "platform/bmp_header.h"
#include "platform/file_access.h"

namespace kelmo::platform {

void Bitmap::LoadFromFile(const std::string &fileName) {
  BmpHeader header = CheckBmpHeader(fileName, MaxSide);
  FileStart file = ReadFileStart(fileName, static_cast<std::size_t>(BmpBytesToRead(header)));
  DecodedPicture picture = DecodeBmp(fileName, header, file.Bytes);
  Assign(picture.Width, picture.Height, std::move(picture.Pixels));
}

} // namespace kelmo::platform
