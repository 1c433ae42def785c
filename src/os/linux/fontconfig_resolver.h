#pragma once

#include "platform/drawing/font_resolver.h"

#include <string>

struct _FcConfig;

namespace kelmo::platform {

// Resolves font names through fontconfig, so that "courier new" finds the
// installed face the desktop's aliases name for it (Liberation Mono, its
// metric twin, on Debian).
class FontconfigResolver : public FontResolver {
public:
  // Uses the desktop's own font configuration.
  FontconfigResolver() = default;
  // Uses only the configuration in this file and the fonts it names.
  explicit FontconfigResolver(const std::string &configFile);
  ~FontconfigResolver() override;
  FontconfigResolver(const FontconfigResolver &) = delete;
  FontconfigResolver &operator=(const FontconfigResolver &) = delete;

  std::optional<FontFace> Resolve(const std::string &name, bool bold) override;

private:
  _FcConfig *Config = nullptr; // null: the current default configuration
};

} // namespace kelmo::platform
