#pragma once

#include "platform/text/number_text.h"

#include <string>

namespace kelmo {

// The file picture `number` is read from: "kelmo00.bmp" to "kelmo15.bmp",
// the number in two digits.
inline std::string PictureFileName(int number) {
  std::string fileName = number < 10 ? "kelmo0" : "kelmo";
  fileName += platform::IntToStr(number);
  fileName += ".bmp";
  return fileName;
}

} // namespace kelmo
