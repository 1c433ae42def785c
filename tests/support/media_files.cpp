/*
 * Builds small BMP and WAV files byte by byte and puts them, or files of other kinds, on disk.
 * Put16 and Put32 append little-endian numbers to a string; the picture and sound builders use
 * them for headers and WriteBytes for the finished file. WavBytes and RleBmpBytes return their
 * bytes instead of writing them.
 */
#include "support/media_files.h"

#ifndef _WIN32
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kelmo::testing {

namespace {
void Put16(std::string &bytes, unsigned value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>(value >> 8 & 0xFF);
}
void Put32(std::string &bytes, unsigned value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}

// The file header and a 40-byte information header; rows follow the palette.
std::string BmpHeaders(int width, int height, int bits, unsigned paletteColours,
                       unsigned imageBytes) {
  // Pixels start after both headers and four bytes for each palette colour: 54 without a palette,
  // 54 + 1024 = 1078 with 256 colours.
  const unsigned offset = 14 + 40 + 4 * paletteColours;
  std::string bytes = "BM";
  Put32(bytes, offset + imageBytes);
  Put32(bytes, 0);
  Put32(bytes, offset);
  Put32(bytes, 40);
  Put32(bytes, static_cast<unsigned>(width));
  Put32(bytes, static_cast<unsigned>(height)); // positive: bottom row first
  Put16(bytes, 1);
  Put16(bytes, static_cast<unsigned>(bits));
  Put32(bytes, 0); // no compression
  Put32(bytes, imageBytes);
  Put32(bytes, 3780); // 96 pixels per inch
  Put32(bytes, 3780);
  Put32(bytes, paletteColours);
  Put32(bytes, 0);
  return bytes;
}

unsigned RowBytes(int width, int bits) {
  // Rounds the row's bits up to whole 32-bit units: 3 pixels of 24 bits are 72 bits, (72 + 31) /
  // 32 = 3 units, so 12 bytes for 9 of colour.
  return (static_cast<unsigned>(width) * static_cast<unsigned>(bits) + 31) / 32 * 4;
}
} // namespace

void WriteBmp(const std::string &fileName, int width, int height,
              const std::vector<std::uint32_t> &pixels) {
  const unsigned rowBytes = RowBytes(width, 24);
  std::string bytes = BmpHeaders(width, height, 24, 0, rowBytes * static_cast<unsigned>(height));
  // The height in the header is positive, so the last row must come first or the picture would
  // stand on its head.
  for (int y = height - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      std::uint32_t colour = pixels[static_cast<std::size_t>(y) * width + x];
      // Blue, green, red: 0x112233 is stored as 33 22 11.
      row += static_cast<char>(colour & 0xFF);
      row += static_cast<char>(colour >> 8 & 0xFF);
      row += static_cast<char>(colour >> 16 & 0xFF);
    }
    row.resize(rowBytes, '\0');
    bytes += row;
  }
  WriteBytes(fileName, bytes);
}

void WritePalettedBmp(const std::string &fileName, int width, int height,
                      const std::vector<std::uint8_t> &indices,
                      const std::vector<std::uint32_t> &palette) {
  const unsigned rowBytes = RowBytes(width, 8);
  std::string bytes = BmpHeaders(width, height, 8, static_cast<unsigned>(palette.size()),
                                 rowBytes * static_cast<unsigned>(height));
  for (std::uint32_t colour : palette) {
    bytes += static_cast<char>(colour & 0xFF);
    bytes += static_cast<char>(colour >> 8 & 0xFF);
    bytes += static_cast<char>(colour >> 16 & 0xFF);
    bytes += '\0';
  }
  for (int y = height - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < width; ++x)
      row += static_cast<char>(indices[static_cast<std::size_t>(y) * width + x]);
    row.resize(rowBytes, '\0');
    bytes += row;
  }
  WriteBytes(fileName, bytes);
}

void WriteWav(const std::string &fileName, double seconds) {
  const unsigned rate = 22050, samples = static_cast<unsigned>(rate * seconds);
  std::string data;
  // The amplitude of 8000 fits 16 bits; a step of 0.1 radians a sample makes about 351 Hz at this
  // rate.
  for (unsigned i = 0; i < samples; ++i)
    Put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
  std::string wav = "RIFF";
  // The RIFF size leaves out its own 8 bytes, the tag and the size: 44 header bytes less 8 is 36.
  Put32(wav, 36 + static_cast<unsigned>(data.size()));
  wav += "WAVEfmt ";
  Put32(wav, 16);
  Put16(wav, 1); // PCM
  Put16(wav, 1); // mono
  Put32(wav, rate);
  Put32(wav, rate * 2);
  Put16(wav, 2);
  Put16(wav, 16);
  wav += "data";
  Put32(wav, static_cast<unsigned>(data.size()));
  WriteBytes(fileName, wav + data);
}

std::string WavBytes(std::uint32_t rate, int bits, int channels, std::uint32_t frames) {
  // Whole bytes only: 12 bits count as 1 byte a sample, while the header still states 12.
  const std::uint32_t frameBytes = static_cast<std::uint32_t>(bits / 8 * channels);
  const std::uint32_t dataBytes = frames * frameBytes;
  std::string wav = "RIFF";
  Put32(wav, 36 + dataBytes);
  wav += "WAVEfmt ";
  Put32(wav, 16);
  Put16(wav, 1); // PCM
  Put16(wav, static_cast<unsigned>(channels));
  Put32(wav, rate);
  Put32(wav, rate * frameBytes);
  Put16(wav, frameBytes);
  Put16(wav, static_cast<unsigned>(bits));
  wav += "data";
  Put32(wav, dataBytes);
  wav.reserve(wav.size() + dataBytes);
  // A fixed pattern, so that runs agree: 0, 37, 74 and so on to 222, then 259 % 251 = 8.
  for (std::uint32_t i = 0; i < dataBytes; ++i)
    wav += static_cast<char>(i * 37 % 251);
  return wav;
}

std::string RleBmpBytes(int width, int height) {
  const unsigned paletteBytes = 256 * 4, pixelOffset = 14 + 40 + paletteBytes;
  // The length is given because the text begins with a zero byte, at which a plain C string would
  // end.
  const std::string codes("\x00\x01", 2); // end of picture
  std::string bmp = "BM";
  Put32(bmp, pixelOffset + static_cast<unsigned>(codes.size()));
  Put32(bmp, 0);
  Put32(bmp, pixelOffset);
  Put32(bmp, 40);
  Put32(bmp, static_cast<unsigned>(width));
  Put32(bmp, static_cast<unsigned>(height));
  Put16(bmp, 1); // planes
  Put16(bmp, 8); // bits a pixel
  Put32(bmp, 1); // run-length coded, 8 bits
  Put32(bmp, static_cast<unsigned>(codes.size()));
  Put32(bmp, 2835); // 72 pixels an inch
  Put32(bmp, 2835);
  Put32(bmp, 256);
  Put32(bmp, 0);
  for (unsigned i = 0; i < 256; ++i)
    Put32(bmp, i * 0x010101u); // greys
  return bmp + codes;
}

void MakeSpecialFile(const std::string &fileName, SpecialFile kind) {
#ifdef _WIN32
  // Windows keeps no pipes, devices or sockets among a folder's files.
  if (kind != SpecialFile::Folder)
    throw std::runtime_error("no such special file on Windows: " + fileName);
#else
  switch (kind) {
  case SpecialFile::NamedPipe:
    if (mkfifo(fileName.c_str(), 0644) != 0)
      throw std::runtime_error("cannot make a named pipe " + fileName);
    break;
  case SpecialFile::Device:
    // Making a device node needs privileges; a link to one does not, and opening the name reaches
    // the device.
    std::filesystem::create_symlink("/dev/zero", fileName);
    break;
  case SpecialFile::Socket: {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Equal length is refused too, since the closing zero needs a place in sun_path.
    if (fileName.size() >= sizeof address.sun_path)
      throw std::runtime_error("socket name too long: " + fileName);
    std::strcpy(address.sun_path, fileName.c_str());
    int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    bool bound =
        socket >= 0 && bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    // Closed before the check below, so a failed bind does not leave the descriptor open.
    if (socket >= 0)
      close(socket); // the socket file stays
    if (!bound)
      throw std::runtime_error("cannot make a socket " + fileName);
    break;
  }
  case SpecialFile::Folder:
    break;
  }
#endif
  // Folders are made here for all platforms, which is why the switch passes over them.
  if (kind == SpecialFile::Folder)
    std::filesystem::create_directory(fileName);
}

void WriteBytes(const std::string &fileName, const std::string &bytes) {
  std::ofstream file(fileName, std::ios::binary);
  file << bytes;
  // A failed open sets the stream's fail state too, so this one check catches that as well.
  if (!file)
    throw std::runtime_error("cannot write " + fileName);
}

std::string ReadBytes(const std::string &fileName) {
  // A file that cannot be opened gives an empty string, not an exception.
  std::ifstream file(fileName, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace kelmo::testing
