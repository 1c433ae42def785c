#include "support/media_files.h"

#include <SDL.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kelmo::testing {

void WriteBmp(const std::string &fileName, int width, int height,
              const std::vector<std::uint32_t> &pixels) {
  SDL_Surface *surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
  if (!surface)
    throw std::runtime_error(SDL_GetError());
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::uint32_t colour = pixels[static_cast<std::size_t>(y) * width + x];
      auto *pixel = static_cast<std::uint8_t *>(surface->pixels) + y * surface->pitch + x * 3;
      pixel[0] = colour >> 16 & 0xFF;
      pixel[1] = colour >> 8 & 0xFF;
      pixel[2] = colour & 0xFF;
    }
  int failed = SDL_SaveBMP(surface, fileName.c_str());
  SDL_FreeSurface(surface);
  if (failed)
    throw std::runtime_error(SDL_GetError());
}

namespace {
void Put16(std::string &bytes, unsigned value) {
  bytes += static_cast<char>(value & 0xFF);
  bytes += static_cast<char>(value >> 8 & 0xFF);
}
void Put32(std::string &bytes, unsigned value) {
  Put16(bytes, value & 0xFFFF);
  Put16(bytes, value >> 16);
}
} // namespace

void WriteWav(const std::string &fileName, double seconds) {
  const unsigned rate = 22050, samples = static_cast<unsigned>(rate * seconds);
  std::string data;
  for (unsigned i = 0; i < samples; ++i)
    Put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
  std::string wav = "RIFF";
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
  for (std::uint32_t i = 0; i < dataBytes; ++i)
    wav += static_cast<char>(i * 37 % 251);
  return wav;
}

std::string RleBmpBytes(int width, int height) {
  const unsigned paletteBytes = 256 * 4, pixelOffset = 14 + 40 + paletteBytes;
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
  switch (kind) {
  case SpecialFile::NamedPipe:
    if (mkfifo(fileName.c_str(), 0644) != 0)
      throw std::runtime_error("cannot make a named pipe " + fileName);
    break;
  case SpecialFile::Device:
    std::filesystem::create_symlink("/dev/zero", fileName);
    break;
  case SpecialFile::Socket: {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (fileName.size() >= sizeof address.sun_path)
      throw std::runtime_error("socket name too long: " + fileName);
    std::strcpy(address.sun_path, fileName.c_str());
    int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    bool bound =
        socket >= 0 && bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (socket >= 0)
      close(socket); // the socket file stays
    if (!bound)
      throw std::runtime_error("cannot make a socket " + fileName);
    break;
  }
  case SpecialFile::Folder:
    std::filesystem::create_directory(fileName);
    break;
  }
}

void WriteBytes(const std::string &fileName, const std::string &bytes) {
  std::ofstream file(fileName, std::ios::binary);
  file << bytes;
  if (!file)
    throw std::runtime_error("cannot write " + fileName);
}

std::string ReadBytes(const std::string &fileName) {
  std::ifstream file(fileName, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace kelmo::testing
