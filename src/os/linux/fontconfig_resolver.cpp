/*
 * Turns a font name and a bold flag into a font file and face index by asking fontconfig for its
 * best match. The constructor with a file loads a private configuration, which Resolve passes to
 * each fontconfig call that takes one and the destructor releases. Without it, Config stays null
 * and fontconfig uses its current one.
 */
#include "os/linux/fontconfig_resolver.h"

#include "platform/errors/platform_error.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace kelmo::platform {

namespace {
struct PatternDestroy {
  void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
};
using PatternHandle = std::unique_ptr<FcPattern, PatternDestroy>;
} // namespace

FontconfigResolver::FontconfigResolver(const std::string &configFile) : Config(FcConfigCreate()) {
  if (!Config ||
      !FcConfigParseAndLoad(Config, reinterpret_cast<const FcChar8 *>(configFile.c_str()),
                            FcTrue) ||
      !FcConfigBuildFonts(Config)) {
    // The destructor does not run for an object whose constructor throws, so the configuration is
    // released here.
    if (Config)
      FcConfigDestroy(Config);
    throw PlatformError(configFile, "unusable font configuration");
  }
}

FontconfigResolver::~FontconfigResolver() {
  if (Config)
    FcConfigDestroy(Config);
}

std::optional<FontFace> FontconfigResolver::Resolve(const std::string &name, bool bold) {
  // The family goes in as a plain value: FcNameParse would read ':' and '-'
  // in a name as syntax.
  PatternHandle pattern(FcPatternCreate());
  if (!pattern)
    return std::nullopt;
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(name.c_str()));
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  // FcFontMatch expects both substitutions beforehand: the first applies the configuration's
  // aliases and rules, the second fills in what is still unset.
  FcConfigSubstitute(Config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());

  FcResult result = FcResultNoMatch;
  PatternHandle match(FcFontMatch(Config, pattern.get(), &result));
  // The string belongs to the match pattern and is valid only while that lives.
  FcChar8 *file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
    return std::nullopt;

  FontFace face;
  face.File = reinterpret_cast<const char *>(file);
  int index = 0, weight = FC_WEIGHT_REGULAR;
  if (FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) == FcResultMatch)
    face.Index = index & 0xFFFF; // the upper bits name a variable-font instance
  // Bold tells what was found, not what was asked: a bold request may be answered by a regular
  // face.
  if (FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight) == FcResultMatch)
    face.Bold = weight >= FC_WEIGHT_DEMIBOLD;
  return face;
}

} // namespace kelmo::platform
