// Reads sprite sheets: SVG files whose <symbol> elements are the sprites.
#pragma once

#include <string>
#include <vector>

#include "engine/base/node.h"
#include "engine/render/bitmap.h"

namespace lumora {

class Bake;

struct SpriteSource {
  std::vector<std::string> names;  // Each "Atlas/sprite"; the first says where the pixels go.
  Node place;
  Vec2 size{0};  // Native, in canvas units.
  glm::ivec2 pixels{0};
  Vec4 border{0};
  // One of the two: an SVG that stands alone, with every definition it uses, or a PNG.
  std::string svg;
  std::string png;
};

// The sprites of every SVG file in the content that names an atlas.
std::vector<SpriteSource> ReadSvgSheets(Bake& bake);

Bitmap Rasterise(const SpriteSource& sprite);

}  // namespace lumora
