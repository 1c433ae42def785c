/*
 * Wraps a message to a width limit, sizes a box around the lines and paints it all on an in-memory
 * canvas. Widths come from rendering the text, so the measuring font and the canvas font must
 * agree; BoxFont supplies both. DrawMessageBox wraps first, since the box size and the button's
 * place follow from the lines, then paints background, text, button and label in that order.
 */
#include "os/x11/message_box_picture.h"

#include "platform/drawing/canvas.h"
#include "platform/drawing/text_rasterizer.h"

#include <algorithm>

namespace kelmo::platform {

namespace {
constexpr int Margin = 16;
constexpr int MaxTextWidth = 480;
constexpr int ButtonWidth = 88, ButtonHeight = 28;
// Wide enough for twice the button: 2 * 16 + 88 * 2 = 208, so even an empty message gets a box
// that holds the button.
constexpr int MinWidth = 2 * Margin + ButtonWidth * 2;
constexpr Color Face = 0xF0F0F0, Frame = 0x7A7A7A, Ink = clBlack;

FontSpec BoxFont() {
  FontSpec font;
  font.Name = "sans-serif";
  font.Size = 10;
  return font;
}

// Splits the message into lines no wider than MaxTextWidth, breaking after a
// blank or a '/' (file names are long), and inside a word only when it is too
// long for a line of its own.
std::vector<std::string> Wrap(TextRasterizer &text, std::string_view message) {
  const FontSpec font = BoxFont();
  auto fits = [&](const std::string &line) {
    return text.Render(font, line).Width <= MaxTextWidth;
  };
  std::vector<std::string> lines;
  std::string line;
  auto finish = [&] {
    while (!line.empty() && line.back() == ' ')
      line.pop_back();
    if (!line.empty())
      lines.push_back(line);
    line.clear();
  };
  std::size_t start = 0;
  while (start < message.size()) {
    std::size_t end = message.find_first_of(" /", start);
    // The separator stays with the word before it: "a/b c" splits into "a/", "b " and "c".
    end = end == std::string_view::npos ? message.size() : end + 1;
    std::string word(message.substr(start, end - start));
    start = end;
    if (fits(line + word)) {
      line += word;
      continue;
    }
    finish();
    if (fits(word)) {
      line = word;
      continue;
    }
    // A word too long for any line goes character by character (never
    // parting the bytes of one character).
    for (std::size_t at = 0; at < word.size();) {
      std::size_t next = at + 1;
      while (next < word.size() && (static_cast<unsigned char>(word[next]) & 0xC0) == 0x80)
        ++next;
      std::string piece = word.substr(at, next - at);
      // The empty check lets a piece start a fresh line whatever its width; what is left in line
      // after the loop can still take the next word.
      if (!line.empty() && !fits(line + piece))
        finish();
      line += piece;
      at = next;
    }
  }
  finish();
  return lines;
}
} // namespace

MessageBoxPicture DrawMessageBox(TextRasterizer &text, std::string_view message) {
  const FontSpec font = BoxFont();
  MessageBoxPicture box;
  box.Lines = Wrap(text, message);
  int textWidth = 0, lineHeight = text.Render(font, "OK").Height;
  for (const std::string &line : box.Lines)
    textWidth = std::max(textWidth, text.Render(font, line).Width);

  box.Width = std::max(MinWidth, textWidth + 2 * Margin);
  const int textHeight = lineHeight * static_cast<int>(box.Lines.size());
  // With two lines of height 20 this is 16 + 40 + 16 + 28 + 16 = 116, and the button's top is 116
  // - 16 - 28 = 72.
  box.Height = Margin + textHeight + Margin + ButtonHeight + Margin;
  box.ButtonLeft = (box.Width - ButtonWidth) / 2;
  box.ButtonTop = box.Height - Margin - ButtonHeight;
  box.ButtonRight = box.ButtonLeft + ButtonWidth;
  box.ButtonBottom = box.ButtonTop + ButtonHeight;

  Canvas canvas(box.Width, box.Height, text);
  canvas.Fill(Face);
  canvas.Font.Name = font.Name;
  canvas.Font.Size = font.Size;
  canvas.Font.Colour = Ink;
  // TextOut paints its background in the brush colour, so this must match the fill or each line
  // would show as a patch.
  canvas.BrushColor = Face;
  for (std::size_t i = 0; i < box.Lines.size(); ++i)
    canvas.TextOut(Margin, Margin + lineHeight * static_cast<int>(i), box.Lines[i]);

  canvas.PenColor = Frame;
  canvas.BrushColor = 0xFDFDFD;
  canvas.Rectangle(box.ButtonLeft, box.ButtonTop, box.ButtonRight, box.ButtonBottom);
  const TextMask &ok = text.Render(font, "OK");
  canvas.TextOut(box.ButtonLeft + (ButtonWidth - ok.Width) / 2,
                 box.ButtonTop + (ButtonHeight - ok.Height) / 2, "OK");
  box.Pixels = canvas.Pixels();
  return box;
}

} // namespace kelmo::platform
