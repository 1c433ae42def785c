#pragma once

#include <cstdint>
#include <span>

namespace kelmo {

// A language's compiled catalogue, built into the program from po/<language>.po
// (msgfmt compiles it, cmake/embed_catalogues.cmake writes its bytes into a
// source file), so that every backend reads the same bytes and none reads a
// file for it.
struct EmbeddedCatalogue {
  const char *Language; // the po file's name: "de", "pt_BR"
  std::span<const std::uint8_t> Bytes;
};

// Every catalogue the game carries, by language.
std::span<const EmbeddedCatalogue> EmbeddedCatalogues();

} // namespace kelmo
