// Pictures on Windows: the header checked by us, the pixels decoded by
// Windows itself.
#include "platform/bitmap.h"

#include "platform/bmp_header.h"
#include "platform/file_access.h"
#include "platform/platform_error.h"
#include "platform/windows/wide_text.h"
#include "platform/windows/windows_api.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace kelmo::platform {

namespace {
struct BitmapDeleter {
  void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};
using BitmapHandle = std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDeleter>;

constexpr std::size_t FileHeaderBytes = 14;
constexpr std::uint32_t CompressionBitFields = 3;

std::uint32_t Read32(const std::vector<std::uint8_t> &bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

void Write32(std::vector<std::uint8_t> &bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Whether the rows are stored top row first (a negative height).
bool StoredTopDown(const std::string &fileName) {
  FileStart start = ReadFileStart(fileName, FileHeaderBytes + 12);
  if (start.Bytes.size() < FileHeaderBytes + 12 || Read32(start.Bytes, FileHeaderBytes) < 40)
    return false; // the oldest header has no sign to its height
  return static_cast<std::int32_t>(Read32(start.Bytes, FileHeaderBytes + 8)) < 0;
}

// The ordinary picture file: Windows' own loader reads it.
BitmapHandle LoadWithWindows(const std::string &fileName) {
  SetLastError(ERROR_SUCCESS);
  BitmapHandle loaded(
      static_cast<HBITMAP>(LoadImageW(nullptr, WideText(fileName).c_str(), IMAGE_BITMAP, 0, 0,
                                      LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
  if (!loaded) {
    DWORD error = GetLastError();
    throw PlatformError(fileName, error == ERROR_SUCCESS ? "Windows cannot read this picture"
                                                         : SystemMessage(error));
  }
  return loaded;
}

// A picture stored top row first is an ordinary BMP too, but LoadImage
// refuses it on Windows 10 and later. Its rows have a fixed size (run-length
// coding never goes top-down), so they are turned bottom-up in memory and
// handed to GDI with a copy of the headers whose sizes are those of the copy.
BitmapHandle LoadTopDown(const std::string &fileName, const BmpHeader &header) {
  auto fail = [&](const std::string &reason) { throw PlatformError(fileName, reason); };
  const std::size_t rowBytes =
      (static_cast<std::size_t>(header.Width) * header.BitsPerPixel + 31) / 32 * 4;
  const std::size_t pixelBytes = rowBytes * static_cast<std::size_t>(header.Height);
  // The header check found the rows inside the file; nothing beyond them is read.
  FileStart start = ReadFileStart(fileName, header.PixelOffset + pixelBytes);
  const std::vector<std::uint8_t> &file = start.Bytes;
  if (file.size() < header.PixelOffset + pixelBytes)
    fail("pixel data runs past the end of the file");

  const std::uint32_t infoBytes = Read32(file, FileHeaderBytes);
  std::size_t tableBytes = 0; // the colour table, or the colour masks after a short header
  std::uint32_t colours = 0;
  if (header.BitsPerPixel <= 8) {
    const std::uint32_t most = 1u << header.BitsPerPixel;
    const std::uint32_t used = Read32(file, FileHeaderBytes + 32);
    colours = used == 0 || used > most ? most : used;
    tableBytes = 4u * colours;
  } else if (header.Compression == CompressionBitFields && infoBytes == 40) {
    tableBytes = 12;
  }
  if (FileHeaderBytes + infoBytes + tableBytes > header.PixelOffset)
    fail("colour table runs into the pixel data");

  // Whole words, as GDI reads a BITMAPINFO.
  std::vector<std::uint8_t> info((infoBytes + tableBytes + 3) & ~std::size_t{3}, 0);
  std::copy_n(file.begin() + FileHeaderBytes, infoBytes + tableBytes, info.begin());
  Write32(info, 8, static_cast<std::uint32_t>(header.Height)); // now bottom-up
  Write32(info, 20, static_cast<std::uint32_t>(pixelBytes));
  if (colours)
    Write32(info, 32, colours);

  std::vector<std::uint8_t> rows(pixelBytes);
  for (int y = 0; y < header.Height; ++y)
    std::copy_n(file.begin() + header.PixelOffset + static_cast<std::size_t>(y) * rowBytes,
                rowBytes,
                rows.begin() + static_cast<std::size_t>(header.Height - 1 - y) * rowBytes);

  BITMAPINFO target{};
  target.bmiHeader.biSize = sizeof target.bmiHeader;
  target.bmiHeader.biWidth = header.Width;
  target.bmiHeader.biHeight = -header.Height;
  target.bmiHeader.biPlanes = 1;
  target.bmiHeader.biBitCount = 32;
  target.bmiHeader.biCompression = BI_RGB;
  void *bits = nullptr;
  HDC screen = GetDC(nullptr);
  BitmapHandle decoded(CreateDIBSection(screen, &target, DIB_RGB_COLORS, &bits, nullptr, 0));
  int set = decoded
                ? SetDIBits(screen, decoded.get(), 0, static_cast<UINT>(header.Height), rows.data(),
                            reinterpret_cast<const BITMAPINFO *>(info.data()), DIB_RGB_COLORS)
                : 0;
  ReleaseDC(nullptr, screen);
  if (set != header.Height)
    fail("Windows cannot read this picture's pixels");
  return decoded;
}
} // namespace

void Bitmap::LoadFromFile(const std::string &fileName) {
  // Windows trusts the header's dimensions, so a broken or hostile file is
  // turned away before it allocates anything for it.
  BmpHeader header = CheckBmpHeader(fileName, MaxSide);
  BitmapHandle loaded =
      StoredTopDown(fileName) ? LoadTopDown(fileName, header) : LoadWithWindows(fileName);

  BITMAP shape{};
  if (!GetObjectW(loaded.get(), sizeof shape, &shape) || shape.bmWidth != header.Width ||
      std::abs(shape.bmHeight) != header.Height)
    throw PlatformError(fileName, "picture size differs from its header");

  // Windows converts any depth to 32-bit rows, top row first, on request.
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = header.Width;
  format.bmiHeader.biHeight = -header.Height;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(header.Width) * header.Height);
  HDC screen = GetDC(nullptr);
  int rows = GetDIBits(screen, loaded.get(), 0, static_cast<UINT>(header.Height), pixels.data(),
                       &format, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  if (rows != header.Height)
    throw PlatformError(fileName, "Windows cannot read this picture's pixels");
  // The game's pictures are opaque, whatever a 32-bit file says about alpha.
  for (std::uint32_t &pixel : pixels)
    pixel |= 0xFF000000u;
  Assign(header.Width, header.Height, std::move(pixels));
}

} // namespace kelmo::platform
