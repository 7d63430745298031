// Pixels in memory, and their PNG form.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

// RGBA rows from the top, not premultiplied.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;

  // Transparent black.
  static Bitmap Blank(int width, int height);
  // Throws a Fault on anything but a PNG.
  static Bitmap DecodePng(std::string_view bytes);
  std::string EncodePng() const;

  // Filtering straight colours would bleed those of transparent pixels into every edge.
  static void Premultiply(std::span<uint8_t> pixels);
  // For pixels that came multiplied by their alpha.
  void Unpremultiply();
  // Copies `source` in with its top left at (x, y). It must fit.
  void Paste(const Bitmap& source, int x, int y);
};

}  // namespace lumora
