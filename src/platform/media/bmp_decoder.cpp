/*
 * Turns the bytes of a BMP file into opaque 0xFFRRGGBB pixels, top row first. DecodeBmp wraps the
 * bytes in a bounds-checking reader, lets ReadLayout work out row direction, palette and channel
 * masks, and hands these to a one-shot Decoder. The Decoder fills the picture with a background
 * colour, then overwrites it either row by row or by following run-length codes. It holds the
 * reader, header and layout by reference, so they must outlive it. A failed check throws a
 * PlatformError carrying the file name, and no partial picture is returned.
 */
#include "platform/media/bmp_decoder.h"

#include "platform/errors/platform_error.h"
#include "platform/media/little_endian.h"

#include <algorithm>
#include <bit>

namespace kelmo::platform {

namespace {
constexpr std::uint32_t Opaque = 0xFF000000u;

// One colour channel of a 16- or 32-bit pixel, scaled to 8 bits the way the
// desktop's converter scales it (rounded down).
class Channel {
public:
  Channel() = default;
  // The mask's lowest set bit gives the shift, and the shifted mask the largest value: 0x03E0
  // gives shift 5 and Largest 31. A zero mask skips countr_zero, whose answer of 32 would be too
  // wide a shift for the type.
  explicit Channel(std::uint32_t mask)
      : Mask(mask), Shift(mask ? std::countr_zero(mask) : 0), Largest(mask >> Shift) {}

  std::uint32_t Of(std::uint32_t pixel) const {
    if (Largest == 0)
      return 0;
    std::uint64_t value = (pixel & Mask) >> Shift;
    // Full scale maps to 255 and the rest rounds down: 16 in a 5-bit channel gives 16 * 255 / 31 =
    // 131. The 64-bit value keeps the product from overflowing under a wide mask.
    return static_cast<std::uint32_t>(value * 255 / Largest);
  }

private:
  std::uint32_t Mask = 0;
  // Must stay declared before Largest, whose initialiser uses it.
  int Shift = 0;
  std::uint32_t Largest = 0;
};

// Reads the file's bytes, every read checked against their end.
class Bytes {
public:
  Bytes(const std::string &fileName, const std::vector<std::uint8_t> &bytes)
      : FileName(fileName), Data(bytes) {}

  bool Has(std::uint64_t at, std::uint64_t count) const {
    // Subtracting from the size, rather than adding the two arguments, keeps a huge offset from
    // wrapping round; the first test keeps the subtraction from going below zero.
    return at <= Data.size() && count <= Data.size() - at;
  }
  std::uint32_t U16(std::uint64_t at) const {
    Require(at, 2);
    return ReadLe16(Data, at);
  }
  std::uint32_t U32(std::uint64_t at) const {
    Require(at, 4);
    return ReadLe32(Data, at);
  }
  std::uint8_t U8(std::uint64_t at) const {
    Require(at, 1);
    return Data[at];
  }
  // Not checked here: the caller must have passed the range to Has first.
  const std::uint8_t *At(std::uint64_t at) const { return Data.data() + at; }
  std::uint64_t Size() const { return Data.size(); }

  [[noreturn]] void Fail(const std::string &reason) const { throw PlatformError(FileName, reason); }

private:
  void Require(std::uint64_t at, std::uint64_t count) const {
    if (!Has(at, count))
      Fail("BMP data runs past the end of the file");
  }

  const std::string &FileName;
  const std::vector<std::uint8_t> &Data;
};

// What a decoder needs beyond the checked headers.
struct Layout {
  std::uint32_t InfoSize = 0;
  bool TopDown = false;
  std::vector<std::uint32_t> Palette; // 0xFFRRGGBB
  Channel Red, Green, Blue;
};

std::vector<std::uint32_t> ReadPalette(const Bytes &bytes, const BmpHeader &header,
                                       std::uint32_t infoSize) {
  std::vector<std::uint32_t> palette;
  if (header.BitsPerPixel > 8)
    return palette;
  const std::uint32_t possible = 1u << header.BitsPerPixel;
  std::uint32_t declared = possible;
  if (infoSize >= BmpPlainInfoSize) {
    // The colour count lies 32 bytes into the info header; 0 stands for the full set, such as 16
    // colours at 4 bits.
    std::uint32_t used = bytes.U32(BmpFileHeaderSize + 32);
    if (used > possible)
      bytes.Fail("palette of " + std::to_string(used) + " colours for " +
                 std::to_string(header.BitsPerPixel) + "-bit pixels");
    if (used != 0)
      declared = used;
  }
  const std::uint64_t start = BmpFileHeaderSize + infoSize;
  const std::uint64_t entryBytes = infoSize == BmpOldInfoSize ? 3 : 4;
  // The palette ends where the pixels start. Entries missing there or at the
  // file's end are left out; a pixel that names one is then refused.
  const std::uint64_t end = header.PixelOffset > start ? header.PixelOffset : bytes.Size();
  for (std::uint32_t entry = 0; entry < declared; ++entry) {
    std::uint64_t at = start + entry * entryBytes;
    // Only the three colour bytes have to fit, so the last entry may lack its fourth byte.
    if (at + 3 > end || !bytes.Has(at, 3))
      break;
    const std::uint8_t *bgr = bytes.At(at);
    palette.push_back(Opaque | std::uint32_t{bgr[2]} << 16 | std::uint32_t{bgr[1]} << 8 | bgr[0]);
  }
  return palette;
}

Layout ReadLayout(const Bytes &bytes, const BmpHeader &header) {
  Layout layout;
  layout.InfoSize = bytes.U32(BmpFileHeaderSize);
  if (layout.InfoSize != BmpOldInfoSize) {
    // The sign of the stored height gives the row order; it is read again here because
    // CheckBmpBytes keeps only the absolute value.
    layout.TopDown = static_cast<std::int32_t>(bytes.U32(BmpFileHeaderSize + 8)) < 0;
    if (layout.InfoSize < BmpPlainInfoSize)
      bytes.Fail("unsupported BMP header size " + std::to_string(layout.InfoSize));
  }
  const int bits = header.BitsPerPixel;
  switch (header.Compression) {
  case BmpCompression::Rgb:
    break;
  case BmpCompression::Rle8:
  case BmpCompression::Rle4:
    if (bits != (header.Compression == BmpCompression::Rle8 ? 8 : 4))
      bytes.Fail("run-length coding does not fit " + std::to_string(bits) + "-bit pixels");
    if (layout.TopDown)
      bytes.Fail("run-length coded picture stored top-down");
    break;
  case BmpCompression::BitFields:
    if (bits != 16 && bits != 32)
      bytes.Fail("bit-field masks do not fit " + std::to_string(bits) + "-bit pixels");
    break;
  default:
    bytes.Fail("unsupported BMP compression " + std::to_string(header.Compression));
  }

  layout.Palette = ReadPalette(bytes, header, layout.InfoSize);
  if (header.Compression == BmpCompression::BitFields) {
    // Version 2 headers and later hold the masks; a plain header is followed by them.
    std::uint64_t masks = BmpFileHeaderSize + BmpPlainInfoSize;
    // Three 32-bit masks at offsets 54, 58 and 62, red first.
    layout.Red = Channel(bytes.U32(masks));
    layout.Green = Channel(bytes.U32(masks + 4));
    layout.Blue = Channel(bytes.U32(masks + 8));
  } else if (bits == 16) {
    // Without masks a 16-bit pixel has 5 bits a channel and its top bit is ignored, so 0x7FFF
    // decodes to white.
    layout.Red = Channel(0x7C00);
    layout.Green = Channel(0x03E0);
    layout.Blue = Channel(0x001F);
  } else if (bits == 32) {
    layout.Red = Channel(0x00FF0000);
    layout.Green = Channel(0x0000FF00);
    layout.Blue = Channel(0x000000FF);
  }
  return layout;
}

class Decoder {
public:
  Decoder(const Bytes &bytes, const BmpHeader &header, const Layout &layout)
      : In(bytes), Header(header), Shape(layout) {
    Picture.Width = header.Width;
    Picture.Height = header.Height;
    // An empty palette, as with pixels deeper than 8 bits, falls back to opaque black.
    std::uint32_t background = Shape.Palette.empty() ? Opaque : Shape.Palette[0];
    Picture.Pixels.assign(static_cast<std::size_t>(header.Width) * header.Height, background);
  }

  DecodedPicture Run() {
    if (Header.Compression == BmpCompression::Rle8 || Header.Compression == BmpCompression::Rle4)
      DecodeRunLengths(Header.Compression == BmpCompression::Rle4);
    else
      DecodeRows();
    // Moves the pixels out, so Run works once per Decoder.
    return std::move(Picture);
  }

private:
  std::uint32_t PaletteColour(std::uint32_t index) const {
    // The palette can be shorter than the depth allows: with 10 entries, a 4-bit pixel of value 10
    // is refused here.
    if (index >= Shape.Palette.size())
      In.Fail("pixel names colour " + std::to_string(index) + " of a palette of " +
              std::to_string(Shape.Palette.size()));
    return Shape.Palette[index];
  }

  std::uint32_t Masked(std::uint32_t pixel) const {
    return Opaque | Shape.Red.Of(pixel) << 16 | Shape.Green.Of(pixel) << 8 | Shape.Blue.Of(pixel);
  }

  void DecodeRows() {
    const int width = Header.Width, height = Header.Height, bits = Header.BitsPerPixel;
    // Rows are padded to whole 4-byte words: 5 pixels of 24 bits make 120 bits, (120 + 31) / 32 =
    // 4 words, 16 bytes.
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    // This one check covers all rows, which is what lets PixelAt read through bare pointers.
    if (!In.Has(Header.PixelOffset, rowBytes * static_cast<std::uint64_t>(height)))
      In.Fail("pixel data runs past the end of the file");
    for (int fileRow = 0; fileRow < height; ++fileRow) {
      const std::uint8_t *row = In.At(Header.PixelOffset + rowBytes * fileRow);
      // Bottom-up files are flipped: with height 3, file row 0 lands on y = 2.
      const int y = Shape.TopDown ? fileRow : height - 1 - fileRow;
      std::uint32_t *out = Picture.Pixels.data() + static_cast<std::size_t>(y) * width;
      for (int x = 0; x < width; ++x)
        out[x] = PixelAt(row, x, bits);
    }
  }

  std::uint32_t PixelAt(const std::uint8_t *row, int x, int bits) const {
    const std::size_t at = static_cast<std::size_t>(x) * bits / 8;
    switch (bits) {
    case 1:
    case 2:
    case 4: {
      // The leftmost pixel sits in the highest bits: at 4 bits, x = 1 gives 8 - 4 - 4 = 0, the low
      // half of the byte.
      const int shift = 8 - bits - static_cast<int>(static_cast<std::size_t>(x) * bits % 8);
      return PaletteColour(row[at] >> shift & ((1u << bits) - 1));
    }
    case 8:
      return PaletteColour(row[at]);
    case 16:
      return Masked(ReadLe16(row + at));
    case 24:
      // The file stores blue first, then green and red.
      return Opaque | std::uint32_t{row[at + 2]} << 16 | std::uint32_t{row[at + 1]} << 8 | row[at];
    default: // 32
      return Masked(ReadLe32(row + at));
    }
  }

  // Places the next pixel of the current row; pixels beyond the picture's
  // sides are dropped.
  void Put(std::uint32_t index) {
    // Looked up before the position test, so a bad index fails even where the pixel would be
    // dropped.
    std::uint32_t colour = PaletteColour(index);
    if (X < Header.Width && Y < Header.Height)
      Picture.Pixels[static_cast<std::size_t>(Header.Height - 1 - Y) * Header.Width + X] = colour;
    // X stops at the width, so an overlong run neither wraps into the next row nor writes outside
    // the picture.
    X = std::min<std::int64_t>(X + 1, Header.Width);
  }

  // Runs of one colour and stretches of literal pixels, rows bottom-up, up
  // to the end mark. Data without it is refused, as the desktop refuses it;
  // pixels beyond the picture's top are dropped.
  void DecodeRunLengths(bool fourBits) {
    std::uint64_t at = Header.PixelOffset;
    // Captures the position by reference, so each call checks from where reading now stands.
    auto require = [&](std::uint64_t count) {
      if (!In.Has(at, count))
        In.Fail("run-length data ends without its end mark");
    };
    // Each pass consumes at least two bytes, so the loop ends at the end mark or fails when the
    // data runs out.
    for (;;) {
      require(2);
      const std::uint32_t count = In.U8(at), value = In.U8(at + 1);
      at += 2;
      if (count > 0) {
        // A 4-bit run alternates the two halves of its byte: count 3 with value 0x12 gives colours
        // 1, 2, 1.
        for (std::uint32_t i = 0; i < count; ++i)
          Put(fourBits ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
      } else if (value == 0) { // end of the row
        X = 0;
        // Y may climb past the height; Put then drops the pixels.
        ++Y;
      } else if (value == 1) { // end of the picture
        return;
      } else if (value == 2) { // move right and up
        require(2);
        X = std::min<std::int64_t>(X + In.U8(at), Header.Width);
        Y += In.U8(at + 1);
        at += 2;
      } else { // `value` literal pixels, padded to a whole number of 16-bit words
        const std::uint64_t bytes = fourBits ? (value + 1) / 2 : value;
        // The padding byte is not demanded here; if it is missing, the next require fails, since
        // Has refuses a position past the end.
        require(bytes);
        for (std::uint32_t i = 0; i < value; ++i) {
          std::uint32_t byte = In.U8(at + (fourBits ? i / 2 : i));
          Put(fourBits ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte);
        }
        // Rounds up to an even count: five 4-bit pixels take 3 bytes and advance the position by
        // 4.
        at += (bytes + 1) & ~std::uint64_t{1};
      }
    }
  }

  const Bytes &In;
  const BmpHeader &Header;
  const Layout &Shape;
  DecodedPicture Picture;
  std::int64_t X = 0, Y = 0; // position in run-length data, Y counted from the bottom row
};
} // namespace

DecodedPicture DecodeBmp(const std::string &fileName, const BmpHeader &header,
                         const std::vector<std::uint8_t> &bytes) {
  Bytes in(fileName, bytes);
  // A negative side cast to std::size_t would ask for an enormous pixel buffer.
  if (header.Width <= 0 || header.Height <= 0)
    in.Fail("picture has no area");
  Layout layout = ReadLayout(in, header);
  return Decoder(in, header, layout).Run();
}

} // namespace kelmo::platform
