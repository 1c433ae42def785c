#include "font_lookup.h"

#include "os/linux/fontconfig_resolver.h"

#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <optional>
#include <stdexcept>

namespace kelmo::assetgen {

// Through the game's own fontconfig lookup, which finds the desktop's face
// for a family the same way for the game's text and for the pictures.
std::string FindBoldSansFont() {
  if (!FcInit())
    throw std::runtime_error("fontconfig could not be initialised");
  // The lookup is done once; give fontconfig's caches back afterwards.
  struct Finish {
    ~Finish() { FcFini(); }
  } finish;
  platform::FontconfigResolver fonts;
  for (const char *family : {"Liberation Sans", "DejaVu Sans", "sans-serif"}) {
    std::optional<platform::FontFace> face = fonts.Resolve(family, true);
    if (face && face->Bold && std::filesystem::is_regular_file(face->File))
      return face->File;
  }
  throw std::runtime_error("no bold sans-serif font found through fontconfig; "
                           "install fonts-liberation or fonts-dejavu-core");
}

} // namespace kelmo::assetgen
