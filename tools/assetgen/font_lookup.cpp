/*
 * Asks fontconfig for bold families in order of preference and returns the first file that Match
 * accepts. An empty string from Match means the next name is tried, and running out of names
 * throws. The library is shut down on every way out once it has been initialised.
 */
#include "font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace kelmo::assetgen {

namespace {
struct PatternDeleter {
  void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternDeleter>;

// The file fontconfig picks for the name, if it is a bold face that exists.
std::string Match(const char *name) {
  PatternPtr pattern(FcNameParse(reinterpret_cast<const FcChar8 *>(name)));
  if (!pattern)
    return {};
  FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  PatternPtr match(FcFontMatch(nullptr, pattern.get(), &result));
  if (!match || result != FcResultMatch)
    return {};
  FcChar8 *file = nullptr;
  int weight = 0;
  if (FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
      FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &weight) != FcResultMatch)
    return {};
  // The string belongs to the match pattern, so it is copied before that pattern is destroyed on
  // return.
  std::string path(reinterpret_cast<const char *>(file));
  // fontconfig answers with the nearest font it has, which may be lighter than the one asked for,
  // so the weight is checked here.
  if (weight < FC_WEIGHT_DEMIBOLD || !std::filesystem::is_regular_file(path))
    return {};
  return path;
}
} // namespace

std::string FindBoldSansFont() {
  if (!FcInit())
    throw std::runtime_error("fontconfig could not be initialised");
  // The lookup is done once; give fontconfig's caches back afterwards.
  struct Finish {
    // Runs after Match has released its patterns, on return and on throw alike.
    ~Finish() { FcFini(); }
  } finish;
  for (const char *name : {"Liberation Sans:bold", "DejaVu Sans:bold", "sans-serif:bold"}) {
    std::string path = Match(name);
    if (!path.empty())
      return path;
  }
  throw std::runtime_error("no bold sans-serif font found through fontconfig; "
                           "install fonts-liberation or fonts-dejavu-core");
}

} // namespace kelmo::assetgen
