#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kelmo::platform {

class TextRasterizer;

// The error box as a picture: the message, wrapped to lines of a readable
// width, over an "OK" button, drawn with the canvas's own rules.
struct MessageBoxPicture {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels; // 0xFFRRGGBB, row by row
  // The button, from (Left, Top) up to but not including (Right, Bottom).
  int ButtonLeft = 0, ButtonTop = 0, ButtonRight = 0, ButtonBottom = 0;
  std::vector<std::string> Lines;

  bool OnButton(int x, int y) const {
    return x >= ButtonLeft && x < ButtonRight && y >= ButtonTop && y < ButtonBottom;
  }
};

MessageBoxPicture DrawMessageBox(TextRasterizer &text, std::string_view message);

} // namespace kelmo::platform
