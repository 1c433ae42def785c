#pragma once

#include <optional>
#include <string>

namespace kelmo::platform {

// A font file found for a font name.
struct FontFace {
  std::string File;
  int Index = 0;     // face within a collection file
  bool Bold = false; // the face itself is bold, no emboldening needed
};

// Finds the font file for a font name, as a desktop's font system does.
class FontResolver {
public:
  virtual ~FontResolver() = default;
  // The best face for the name and weight, or nothing when no font at all
  // can stand in for it.
  virtual std::optional<FontFace> Resolve(const std::string &name, bool bold) = 0;
};

} // namespace kelmo::platform
