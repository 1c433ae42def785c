#include "support/media_files.h"

#include <SDL.h>

#include <cmath>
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
