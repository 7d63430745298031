// Bakes each `Texture` entry: its SVG to a PNG, or just its size if a camera is to draw it.
#include "bake/bake.h"
#include "bake/sprites/svg_sheets.h"

namespace lumora {
namespace {

constexpr int kLargestSize = 4096;

Bitmap DrawTexture(const Node& svg, glm::ivec2 size) {
  SpriteSource source{.place = svg, .pixels = size};
  source.svg =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)", size.x,
                  size.y, svg.Text());
  return Rasterise(source);
}

std::string BakeTexture(Node texture) {
  texture.AllowOnly({"size", "svg", "repeat", "mipmaps"});
  const glm::ivec2 size = texture.Require("size").ToVec2();
  if (size != glm::clamp(size, 1, kLargestSize)) texture["size"].Fail("the size is out of range");
  if (texture["svg"]) texture.Set("png", DrawTexture(texture["svg"], size).EncodePng());
  texture.Remove("svg");
  return texture.Serialize(false);
}

void BakeTextures(Bake& bake) {
  for (const Entry* entry : bake.Entries("Texture")) {
    bake.Job("texture " + entry->path, entry->body.Serialize(false),
             [&bake, entry] { bake.Write(entry->path, "Texture", BakeTexture(entry->body)); });
  }
}

LUMORA_BAKE_STEP(Produce, BakeTextures);

}  // namespace
}  // namespace lumora
